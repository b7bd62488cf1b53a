// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the toy: starts the program once its font is loaded, keeps
// the browser's own gestures off the toy and makes it work offline. The sound
// starts on the first touch by itself: SDL's audio resumes the page's audio
// context on the first click, touch or key.
'use strict';

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: new URLSearchParams(location.search).has('verbose') ? ['--verbose'] : [],
  print: (text) => console.log(text),
  // stderr holds errors ("error: …", "pebblejar: …") and, with ?verbose, the
  // toy's debug lines, which are no errors.
  printErr: (text) => (/^(error|pebblejar): /.test(text) ? console.error : console.info)(text),
  preRun: [() => {
    // The UI's text is set in Comfortaa: the program waits for it as for its files.
    addRunDependency('fonts');
    document.fonts.load('700 32px "Comfortaa"')
        .catch(() => console.error('pebblejar: the font Comfortaa did not load'))
        .finally(() => removeRunDependency('fonts'));
  }],
};

addEventListener('contextmenu', (event) => event.preventDefault());

if ('serviceWorker' in navigator) {
  addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch((e) => {
    console.warn('pebblejar: no offline copy (' + e + ')');
  }));
}
