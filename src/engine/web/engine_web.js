// SPDX-License-Identifier: GPL-3.0-or-later
// The page's half of engine_web: what the browser's own APIs do for the engine
// (text on a Canvas 2D, tilt, full screen and wake lock, stored settings, links).
// Linked with --js-library; each function is declared extern "C" beside its caller.

mergeInto(LibraryManager.library, {
  $pjText: {
    canvas: null,
    context: function () {
      if (!pjText.canvas) {
        pjText.canvas = typeof OffscreenCanvas != 'undefined' ? new OffscreenCanvas(1, 1)
                                                              : document.createElement('canvas');
      }
      return pjText.canvas.getContext('2d', {willReadFrequently: true});
    },
  },

  pj_font_loaded__deps: ['$pjText'],
  pj_font_loaded: function (family, weight) {
    const wanted = UTF8ToString(family).toLowerCase();
    for (const face of document.fonts) {
      const name = face.family.replace(/^["']|["']$/g, '').toLowerCase();
      if (name == wanted && face.status == 'loaded' && Number(face.weight) == weight) return 1;
    }
    return 0;
  },

  // Lines break at "\n" and, with a wrap width, between words; a word wider than the
  // width alone is broken between its characters.
  pj_font_set_text__deps: ['$pjText'],
  pj_font_set_text: function (utf8, family, weight, pixelSize, wrapWidth, alignment, maxSide, size) {
    const text = UTF8ToString(utf8);
    const font = weight + ' ' + pixelSize + 'px "' + UTF8ToString(family) + '", sans-serif';
    let ctx = pjText.context();
    ctx.font = font;
    const widthOf = (s) => ctx.measureText(s).width;
    const lines = [];
    for (const paragraph of text.split('\n')) {
      if (!(wrapWidth > 0)) {
        lines.push(paragraph);
        continue;
      }
      let line = '';
      for (const word of paragraph.split(/(?<=\s)/)) {
        if (line && widthOf(line + word.trimEnd()) > wrapWidth) {
          lines.push(line.trimEnd());
          line = '';
        }
        let rest = word;
        while (!line && rest.length > 1 && widthOf(rest.trimEnd()) > wrapWidth) {
          let cut = rest.length - 1;
          while (cut > 1 && widthOf(rest.slice(0, cut)) > wrapWidth) --cut;
          lines.push(rest.slice(0, cut));
          rest = rest.slice(cut);
        }
        line += rest;
      }
      lines.push(line.trimEnd());
    }
    const probe = ctx.measureText('Hg');
    const ascent = Math.ceil(probe.fontBoundingBoxAscent || pixelSize * 0.9);
    const descent = Math.ceil(probe.fontBoundingBoxDescent || pixelSize * 0.3);
    const lineHeight = ascent + descent;
    const metrics = lines.map((l) => ctx.measureText(l));
    const widest = Math.max(...metrics.map((m) => m.width));
    const starts = metrics.map((m) => alignment == 1 ? (widest - m.width) / 2
                                    : alignment == 2 ? widest - m.width : 0);
    // The lines' boxes, widened by any glyph that reaches past them.
    let left = 0;
    let right = widest;
    metrics.forEach((m, i) => {
      if (!m.width) return;
      left = Math.min(left, starts[i] - m.actualBoundingBoxLeft);
      right = Math.max(right, starts[i] + m.actualBoundingBoxRight);
    });
    left = Math.floor(left);
    const width = Math.ceil(right) - left;
    const height = lineHeight * lines.length;
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
    if (!lines.some((l) => l.length) || width <= 0 || width > maxSide || height > maxSide) return 0;
    pjText.canvas.width = width;
    pjText.canvas.height = height;
    ctx = pjText.context();
    ctx.font = font;
    ctx.fillStyle = '#fff';
    ctx.textBaseline = 'alphabetic';
    lines.forEach((l, i) => ctx.fillText(l, starts[i] - left, ascent + i * lineHeight));
    return 1;
  },

  pj_font_copy_pixels__deps: ['$pjText'],
  pj_font_copy_pixels: function (out, width, height) {
    HEAPU8.set(pjText.context().getImageData(0, 0, width, height).data, out);
  },

  // The page's size in CSS pixels, which the canvas fills. Its dependencies are what
  // SDL's audio and timers call, which emscripten's own SDL port brings in the same way.
  pj_page_size__deps: ['$autoResumeAudioContext', '$dynCall'],
  pj_page_size: function (size) {
    HEAP32[size >> 2] = Math.max(1, Math.round(window.innerWidth));
    HEAP32[(size >> 2) + 1] = Math.max(1, Math.round(window.innerHeight));
  },
  pj_page_pixel_ratio: function () {
    return window.devicePixelRatio || 1;
  },

  // The languages the browser asks for, best first, as "de-AT:de:en".
  pj_page_languages: function () {
    const list = (navigator.languages && navigator.languages.length) ? navigator.languages
                                                                     : [navigator.language || 'en'];
    return allocateUTF8(list.join(':'));
  },

  // Play fills the screen and keeps it awake; the menu gives both back.
  pj_page_set_playing: function (playing) {
    const page = Module.pjPage || (Module.pjPage = {wakeLock: null});
    if (playing) {
      const root = document.documentElement;
      if (!document.fullscreenElement && root.requestFullscreen)
        root.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
      if (navigator.wakeLock && !page.wakeLock) {
        navigator.wakeLock.request('screen').then((lock) => {
          page.wakeLock = lock;
          lock.addEventListener('release', () => { if (page.wakeLock === lock) page.wakeLock = null; });
        }).catch(() => {});
      }
      return;
    }
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
    if (page.wakeLock) {
      page.wakeLock.release().catch(() => {});
      page.wakeLock = null;
    }
  },

  // Tilt: the pull of gravity from devicemotion events, in g, x right, y up and z out
  // of the screen as the screen is turned now. Where the browser asks for permission
  // first (Safari), it is asked in the first tap. `wake(arg)` is called when the pull
  // has moved by more than the sensor's noise since it was last called.
  pj_tilt_listen: function (wake, arg) {
    const tilt = Module.pjTilt = {value: null, woken: null};
    const noise = 0.04;
    const read = (event) => {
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
      const value = [sign * x / g, sign * y / g, sign * a.z / g];
      tilt.value = value;
      const w = tilt.woken;
      if (!w || Math.hypot(value[0] - w[0], value[1] - w[1], value[2] - w[2]) > noise) {
        tilt.woken = value;
        {{{ makeDynCall('vi', 'wake') }}}(arg);
      }
    };
    let asked = false;
    const ask = () => {
      if (asked || typeof DeviceMotionEvent === 'undefined') return;
      asked = true;
      if (typeof DeviceMotionEvent.requestPermission !== 'function') {
        addEventListener('devicemotion', read);
        return;
      }
      DeviceMotionEvent.requestPermission()
          .then((state) => { if (state === 'granted') addEventListener('devicemotion', read); })
          .catch(() => {});
    };
    for (const type of ['touchend', 'pointerup', 'keydown'])
      addEventListener(type, ask, {capture: true, passive: true});
  },

  // The latest tilt into `out` (3 floats); 0 before any.
  pj_tilt_read: function (out) {
    const value = Module.pjTilt && Module.pjTilt.value;
    if (!value) return 0;
    HEAPF32[out >> 2] = value[0];
    HEAPF32[(out >> 2) + 1] = value[1];
    HEAPF32[(out >> 2) + 2] = value[2];
    return 1;
  },

  // The settings file kept in the browser's storage: restored into the file system
  // before the toy reads it, stored again each time the file is replaced.
  pj_store_restore__deps: ['$FS'],
  pj_store_restore: function (key, path) {
    const text = localStorage.getItem(UTF8ToString(key));
    if (text === null) return 0;
    FS.writeFile(UTF8ToString(path), text);
    return 1;
  },
  pj_store_save__deps: ['$FS'],
  pj_store_save: function (key, path) {
    try {
      localStorage.setItem(UTF8ToString(key), FS.readFile(UTF8ToString(path), {encoding: 'utf8'}));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // 1 when a new tab opened. With noopener the browser hands back no window, so it
  // is opened first and cut loose from the page after.
  pj_page_open: function (url) {
    const tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
  },
  pj_page_vibrate: function () {
    if (navigator.vibrate) navigator.vibrate(40);
  },
});
