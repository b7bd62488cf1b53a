// The page around the toy: starts the program once its font is loaded, hears
// the tilt, keeps the browser's own gestures off the toy and makes it work offline.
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

// The pull of gravity as the program reads it: in g, x right, y up and z out of
// the screen as the screen is turned now.
function readMotion(event) {
  const a = event.accelerationIncludingGravity;
  if (!a || a.x === null) return;
  // Safari reports the opposite sign of every other browser.
  const sign = /iP(hone|ad|od)/.test(navigator.userAgent) ||
      (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1) ? 1 : -1;
  const angle = ((screen.orientation && screen.orientation.angle) || window.orientation || 0) *
      Math.PI / 180;
  const g = 9.80665;
  const x = a.x * Math.cos(angle) + a.y * Math.sin(angle);
  const y = -a.x * Math.sin(angle) + a.y * Math.cos(angle);
  Module.pjTilt = [sign * x / g, sign * y / g, sign * a.z / g];
}

let motionAsked = false;
function listenToMotion() {
  if (motionAsked || typeof DeviceMotionEvent === 'undefined') return;
  motionAsked = true;
  // Where the browser asks first (Safari), it asks in the first tap.
  if (typeof DeviceMotionEvent.requestPermission === 'function') {
    DeviceMotionEvent.requestPermission()
        .then((state) => { if (state === 'granted') addEventListener('devicemotion', readMotion); })
        .catch(() => {});
  } else {
    addEventListener('devicemotion', readMotion);
  }
}

// The sound starts on the first touch by itself: SDL's audio resumes the page's
// audio context on the first click, touch or key.
for (const type of ['touchend', 'pointerup', 'keydown'])
  addEventListener(type, listenToMotion, {capture: true, passive: true});
addEventListener('contextmenu', (event) => event.preventDefault());

if ('serviceWorker' in navigator) {
  addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch((e) => {
    console.warn('pebblejar: no offline copy (' + e + ')');
  }));
}
