// The seam between the page's scripts and the program, type-checked with them: `Terne` is what
// start.js and page.js give (and what the program's EM_JS functions in form/web/form1.cpp call),
// `Module` what Emscripten's script fills and the page calls. A row is a control's row in the
// control table; texts cross as UTF-16 units.
interface TernePage {
  // start.js
  fail(error?: unknown): void;
  separator(): string;
  ready(): boolean;
  rowOf(control: Element): number;
  setUp(): void;  // page.js has set the window up: the program may start
  // page.js
  control(row: number): HTMLInputElement;
  write(edit: HTMLInputElement, units: Uint16Array): void;
  tip(edit: HTMLInputElement, units: Uint16Array): void;
  warn(units: Uint16Array): void;
  announce(units: Uint16Array): void;
  started(): void;
  warningOpen(): boolean;
}

interface TerneModule {
  compiled?: Promise<WebAssembly.Module>;
  onAbort?: (error?: unknown) => void;
  instantiateWasm?: (imports: WebAssembly.Imports,
                     receive: (instance: WebAssembly.Instance) => void) => object;
  postRun?: Array<() => void>;
  _Form1_Load(): void;
  _Form1_Click(row: number): void;
  _Form1_Edited(row: number): void;
}

// The page's elements, written by the page's build (write_page.cpp) before start.js: the ids of
// its own elements, and the window's controls in tab order.
declare const kPage: Readonly<{
  form: string; failure: string; warning: string; warningTitle: string; warningText: string;
  warningOk: string; verdict: string; cycle: readonly string[];
}>;
