// The window's font, Carlito cut to what a triple needs, given to the page as bytes before the
// window is parsed. As a data: URL in the style it was fetched like any other file, once the
// window's first frame asked for it, and on a slow line the window's captions waited for it.
(function () {
  'use strict';
  if (typeof FontFace === 'function') {  // else the captions are in the browser's sans-serif
    const text = atob('@FONT@');
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i);
    }
    document.fonts.add(new FontFace('Terne Carlito', bytes));
  }
})();
