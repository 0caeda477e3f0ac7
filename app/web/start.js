// Program start, first in the page's head: it fits the window to the screen before its first
// layout, takes clicks from the start (one that comes before the program is ready is answered
// once it is), has a worker read the number format while the page arrives, and says so
// when the program cannot run here. The window's own behaviour is page.js's, after the window;
// the module's script at the page's end fills `Module`.
/** @type {TerneModule} */
var Module = /** @type {TerneModule} */ (/** @type {unknown} */ ({}));
/** @type {TernePage} */
var Terne = (function () {
  'use strict';
  const root = document.documentElement;
  root.dataset.script = '';  // the alert written for a page whose scripts cannot run goes

  // The style scales the window to the layout viewport's width, never up. It is given here, as a
  // plain number, before the window is laid out: a phone's layout viewport widens to content that
  // overflows it, and engines disagree on the trigonometry that would let the style do it alone.
  function fit() {
    root.style.setProperty('--viewport-width', String(root.clientWidth));
  }
  fit();
  addEventListener('resize', fit);

  // A page that cannot start says so, whatever the cause: no WebAssembly, a module cut short or
  // corrupted on its way, or a policy the server sent that forbids compiling it, which is the
  // site's to mend, not the browser's.
  let failed = false;
  let forbidden = false;
  function say() {
    const alert = document.getElementById(kPage.failure);
    alert.textContent = '';
    setTimeout(() => {  // new text: a screen reader says it
      alert.textContent = forbidden ? alert.dataset.site : alert.dataset.browser;
    }, 0);
  }
  function fail(error) {
    // WebKit tells of a policy's refusal only in the error it gives.
    if (error && /content security policy/i.test(String(error.message))) {
      forbidden = true;
    }
    if (!failed) {
      failed = true;
      root.dataset.failed = '';
      say();
    }
  }
  document.addEventListener('securitypolicyviolation', (event) => {
    // A worker refused costs only the number format's read on this thread (below).
    if (!forbidden && event.effectiveDirective !== 'worker-src') {
      forbidden = true;
      if (failed) {
        say();
      }
    }
  });
  Module.onAbort = fail;
  addEventListener('load', () => {
    if (!('compiled' in Module)) {
      fail();  // the module's script never ran
    }
  });

  // The browser's number format takes 20 to 110 ms to load the first time. A worker reads it,
  // on a thread of its own, while the page arrives and the window paints; on this thread it would
  // delay the window's first paint or the program's answer to a first click. Where no worker can
  // run, or it has not answered yet, it is read here when the program first needs it.
  const decimalOf = () => {
    const decimal = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    return decimal ? decimal.value : '.';
  };
  let separator = null;
  function readSeparator() {
    if (separator === null) {
      try {
        separator = decimalOf();
      } catch (e) {
        separator = '.';  // no number format
      }
    }
    return separator;
  }
  try {
    const code = URL.createObjectURL(new Blob(['postMessage((' + decimalOf + ')())'], {type: 'text/javascript'}));
    const reader = new Worker(code);
    URL.revokeObjectURL(code);  // the worker has taken its script; a worker that fails keeps none
    reader.onmessage = (event) => {
      if (separator === null && typeof event.data === 'string') {
        separator = event.data;
      }
      reader.terminate();
    };
  } catch (e) {
    // no worker here: read on this thread
  }

  // The program, once page.js has set the window up. A click before it is ready waits for it, in
  // order, and runs once.
  let ready = false;
  const waiting = [];
  /** @type {(value?: unknown) => void} */
  let setUp = () => {};
  const windowSetUp = new Promise((resolve) => { setUp = resolve; });
  Module.instantiateWasm = function (imports, receive) {
    Promise.all([Module.compiled, windowSetUp])
      .then(([module]) => WebAssembly.instantiate(module, imports))
      .then((instance) => receive(instance), fail);
    return {};
  };
  Module.postRun = [function () {
    ready = true;
    root.dataset.ready = '';
    performance.mark('terne-ready');  // read by the start-up benchmark
    Terne.started();
    waiting.splice(0).forEach(run);
  }];
  // Each of the window's elements carries its row in the control table.
  const rowOf = (control) => Number(/** @type {HTMLElement} */ (control).dataset.row);
  function run(button) {
    if (!failed) {
      button.focus();  // where the focus goes back after a warning, in every browser
      Module._Form1_Click(rowOf(button));
    }
  }
  document.addEventListener('click', function (event) {
    const form = document.getElementById(kPage.form);
    const button = event.target instanceof Element && event.target.closest('button');
    if (button && form.contains(button)) {
      if (ready) {
        run(button);
      } else {
        waiting.push(button);
      }
    }
  });

  // The rest is page.js's, once the window is there.
  const begun = {fail: fail, separator: readSeparator, ready: () => ready, rowOf: rowOf, setUp: setUp};
  return /** @type {TernePage} */ (/** @type {unknown} */ (begun));
})();
