// The window's behaviour in the page: the keys the desktop windows have, undo within a box, the
// boxes kept across Back, the tooltips, the warning, the verdict said to screen readers, and
// offline use. It adds to `Terne` what the program's Form1 calls (start.js began it, in the head).
// It sets the window up once the window has painted: a slow phone shows it sooner so, and the
// program starts only then (start.js).

// The first box has the focus as the window is parsed, before the page has loaded: a screen
// reader says where the focus is only if it is there by then. Given here, before the window's
// first frame, and not with `autofocus`, which the engine gives in that frame: a slowed phone's
// first paint came about 25 ms later so.
document.getElementById(kPage.cycle[0]).focus({preventScroll: true});
requestAnimationFrame(() => setTimeout(function () {
  'use strict';

  function text(units) {  // unit for unit: a lone surrogate stays
    let out = '';
    for (let i = 0; i < units.length; i += 4096) {
      out += String.fromCharCode.apply(null, units.subarray(i, i + 4096));
    }
    return out;
  }
  const byId = (id) => document.getElementById(id);
  const form = byId(kPage.form);
  const control = (row) =>
    /** @type {HTMLInputElement} */ (form.querySelector(':scope > [data-row="' + row + '"]'));
  const boxes = () => Array.from(form.querySelectorAll('input'));
  const warning = /** @type {HTMLDialogElement} */ (byId(kPage.warning));
  const ok = byId(kPage.warningOk);

  // Keys: Tab and Shift+Tab cycle the controls in the window's tab order, wrapping around, and a
  // key held down on a button clicks once, when it is pressed.
  let cycle = null;
  document.addEventListener('keydown', function (event) {
    // WebKitGTK names Shift+Tab's key "Unidentified"; its code is Tab everywhere.
    const tab = event.key === 'Tab' || event.code === 'Tab';
    if (tab && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      if (warning.open) {
        ok.focus();
        return;
      }
      cycle = cycle || kPage.cycle.map(byId);
      const at = cycle.indexOf(document.activeElement);
      const step = event.shiftKey ? cycle.length - 1 : 1;
      const next = at < 0 ? (event.shiftKey ? cycle.length - 1 : 0) : (at + step) % cycle.length;
      cycle[next].focus();
    } else if (event.repeat && event.target instanceof HTMLButtonElement) {
      event.preventDefault();
    }
  }, true);

  // Undo, as in the desktop windows' boxes: in a box a command has written, only what was typed
  // there since; never in another box. Chromium and WebKit keep one undo list for the whole page,
  // which jumps between boxes and replays old edits onto the texts a command wrote.
  const typed = new Map();  // a written box: its texts since, the latest last, and redos left
  document.addEventListener('beforeinput', function (/** @type {InputEvent} */ event) {
    const edit = /** @type {HTMLInputElement} */ (event.target);
    const since = typed.get(edit);
    if ((event.inputType === 'historyUndo' && since && since.texts.length < 2) ||
        (event.inputType === 'historyRedo' && since && since.redos === 0) ||
        (event.inputType.startsWith('history') && edit !== document.activeElement)) {
      event.preventDefault();
    }
  }, true);
  document.addEventListener('input', function (/** @type {InputEvent} */ event) {
    const edit = /** @type {HTMLInputElement} */ (event.target);
    const since = typed.get(edit);
    if (since && event.inputType === 'historyUndo') {
      while (since.texts.length > 1 && since.texts[since.texts.length - 1] !== edit.value) {
        since.texts.pop();
      }
      since.redos += 1;
    } else if (since) {
      since.texts.push(edit.value);
      since.redos = event.inputType === 'historyRedo' ? since.redos - 1 : 0;
    }
    if (Terne.ready() && edit instanceof HTMLInputElement) {
      Module._Form1_Edited(Terne.rowOf(edit));
    }
    keep();
  }, true);

  function write(edit, units) {
    edit.value = text(units);
    typed.set(edit, {texts: [edit.value], redos: 0});
    // A box without the focus shows the beginning of a new text; one with it, where its caret is.
    if (document.activeElement === edit) {
      edit.setSelectionRange(0, 0);
      edit.scrollLeft = 0;
    }
    keep();
  }
  document.addEventListener('blur', function (event) {
    if (event.target instanceof HTMLInputElement) {
      event.target.scrollLeft = 0;  // a box shows its beginning once the focus leaves
    }
  }, true);

  // Back: the boxes come back from the tab's own history entry (no storage of any kind), also
  // where the browser keeps no copy of the page. A fresh open (a new entry, with no state) or a
  // reload starts empty. WebKit calls a return to the entry "navigate", not "back_forward". Firefox
  // takes no change to the entry once the page is leaving, so each change is kept at once, or
  // 0.15 s after the last one kept: browsers allow only so many a second.
  let kept = 0;
  let keeping = 0;
  function keepNow() {
    clearTimeout(keeping);
    keeping = 0;
    kept = performance.now();
    try {
      history.replaceState({boxes: boxes().map((edit) => edit.value)}, '');
    } catch (e) {
      // refused all the same (WebKit): the next change keeps them
    }
  }
  function keep() {
    if (!keeping) {
      keeping = setTimeout(keepNow, Math.max(0, kept + 150 - performance.now()));
    }
  }
  addEventListener('blur', keepNow);  // to the browser's own buttons and address bar
  function restore() {
    const back = history.state && history.state.boxes;
    boxes().forEach((edit, i) => {
      if (!edit.value && Array.isArray(back) && typeof back[i] === 'string' && back[i]) {
        edit.value = back[i].slice(0, edit.maxLength + 1);  // the program cuts it as its own
        if (Terne.ready()) {
          Module._Form1_Edited(Terne.rowOf(edit));
        }
      }
    });
  }
  const navigation = /** @type {PerformanceNavigationTiming | undefined} */ (
    performance.getEntriesByType('navigation')[0]);
  if (!navigation || navigation.type === 'reload' || !history.state) {
    if (history.state !== null) {
      history.replaceState(null, '');
    }
  } else {
    restore();
  }
  // WebKit empties boxes whose texts the browser may not keep as it brings back a page it kept.
  addEventListener('pageshow', (event) => event.persisted && setTimeout(restore, 0));

  // Tooltips: whether a text fits is known only after layout, so the tip is given at the next
  // frame, and a command's nine writes cost one layout, not nine.
  const tips = new Map();
  function tip(edit, units) {
    tips.set(edit, text(units));
    if (tips.size === 1) {
      requestAnimationFrame(function () {
        tips.forEach((shown, edit) => {
          if (edit.scrollWidth > edit.clientWidth) {
            edit.title = shown;
          } else {
            edit.removeAttribute('title');
          }
        });
        tips.clear();
      });
    }
  }

  // The warning: modal, its OK keeps the focus (a click elsewhere does not take it), and the
  // focus goes back where it was once it closes. It is opened as a plain dialog, modal by the
  // page's own hand: a modal dialog makes the page behind inert, and the browsers take the page's
  // accessible objects away before the focus reaches OK, so that screen readers lose the focus and
  // never read the warning (Firefox) or read it three times (Chromium).
  let returnFocus = null;
  function warn(units) {
    returnFocus = document.activeElement;
    unsay();  // the verdict before is no longer what the boxes say
    byId(kPage.warningText).textContent = text(units);
    warning.show();
    ok.focus();
  }
  function outside(event) {
    if (warning.open && !warning.contains(event.target)) {
      event.preventDefault();
      event.stopPropagation();
      if (event.type === 'focusin') {
        ok.focus();
      }
    }
  }
  ['mousedown', 'click', 'focusin'].forEach((type) => addEventListener(type, outside, true));
  warning.addEventListener('keydown', (event) => event.key === 'Escape' && warning.close());
  ok.addEventListener('click', () => warning.close());
  warning.addEventListener('mousedown', (event) => event.target !== ok && event.preventDefault());
  warning.addEventListener('focus', () => ok.focus());
  warning.addEventListener('close', function () {
    if (returnFocus) {
      returnFocus.focus();
      returnFocus = null;
    }
  });

  // The verdict, said each time a click writes one, the same one again too; and taken back when
  // it no longer holds, so that nothing finds it there later and says it again.
  const verdict = byId(kPage.verdict);
  let said = '';
  function announce(units) {
    const sentence = text(units);
    said = said === sentence ? sentence + '\u00a0' : sentence;
    verdict.textContent = said;
  }
  function unsay() {
    verdict.textContent = '';
  }
  document.addEventListener('click', (event) => {
    if (event.target instanceof Element && form.contains(event.target.closest('button'))) {
      unsay();
    }
  }, true);

  // Installable and offline where the page is served; opened as a file it needs neither.
  // Browsers allow a service worker only over HTTPS and from localhost. A page whose program
  // cannot start keeps no copy of itself: the worker comes once the program has started and the
  // page has loaded.
  const served = location.protocol === 'https:' || location.protocol === 'http:';
  // Once the program has started: the boxes that came back, cut and with their tooltips; then,
  // with nothing of them on the line before the program, and once the page is idle (asking for a
  // file takes a slowed phone 10 ms and more, which a first click would wait for), installing,
  // offline use, and the newest page for the next opening.
  const whenIdle = (/** @type {() => void} */ work) =>
    'requestIdleCallback' in window ? requestIdleCallback(work, {timeout: 2000}) : setTimeout(work, 0);
  function started() {
    boxes().forEach((edit) => edit.value && Module._Form1_Edited(Terne.rowOf(edit)));
    whenIdle(function () {
      if (served) {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        document.head.appendChild(manifest);
      }
      offline();
      revalidate();
    });
  }
  // Where no worker answers (plain HTTP, or a first visit), a server that sends no Cache-Control
  // leaves the page in the browser's HTTP cache looking fresh for a tenth of its age: hours or
  // days after the school has put a new release in place. Asked for again here, past that cache,
  // the server answers with the new page (or a 304, without a body), and the next opening shows it.
  function revalidate() {
    if (served && !(navigator.serviceWorker && navigator.serviceWorker.controller)) {
      fetch(location.href.split('#')[0], {cache: 'no-cache'}).catch(() => {});
    }
  }
  function offline() {
    if (served && 'serviceWorker' in navigator && window.isSecureContext) {
      const register = () => navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).catch(() => {});
      if (document.readyState === 'complete') {
        register();
      } else {
        addEventListener('load', register);
      }
    }
  }

  Object.assign(Terne, {
    control: control, write: write, tip: tip, warn: warn, announce: announce, started: started,
    warningOpen: () => warning.open,
  });
  Terne.setUp();
}));
