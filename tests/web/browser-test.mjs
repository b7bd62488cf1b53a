// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the web build in headless Chromium: the page loads with no console
// error and shows the menu, taps reach play and change the figure, two fingers
// and the grown-up's hold work, a switch outlives a reload, and the offline copy
// starts the toy with the network cut. Screenshots go to the output folder.
//
//   node tests/web/browser-test.mjs <build/web> <output folder>
//
// The last line says "N passed, M failed"; the exit code is 1 when any failed.

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {chromium} from 'playwright-core';

import {serve} from './static-server.mjs';

const [site, outDir] = process.argv.slice(2);
if (!site || !outDir) {
  console.error('usage: browser-test.mjs <build/web> <output folder>');
  process.exit(2);
}
fs.mkdirSync(outDir, {recursive: true});

const width = 1280;
const height = 720;
// The menu's places, as fractions of the screen (its layout scales with it).
const play = {x: 0.5 * width, y: 0.555 * height};
const parents = {x: 0.883 * width, y: 0.9 * height};
// The gate in front of the parents' area: its ten keys in two rows of five, and OK.
const gateKey = (place) => ({x: (0.3125 + (place % 5) * 0.09375) * width,
                             y: (place < 5 ? 0.5667 : 0.7333) * height});
const gateOk = {x: 0.581 * width, y: 0.411 * height};
// On the parents' screen: the Music switch's track, and where "Rate the app" would be.
const musicSwitch = {x: 0.66 * width, y: 0.25 * height};
const rate = {x: 0.5 * width, y: 0.633 * height};
const firstLoadLimit = 8 * 1024 * 1024;

const results = [];
const began = Date.now();
function check(name, ok, detail = '') {
  results.push(ok);
  const at = ((Date.now() - began) / 1000).toFixed(1);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ` (${detail})` : ''} [${at} s]`);
}

// A screenshot, written to the output folder and kept in the page (decoded by the
// browser itself) under `name` for the checks below, until the page reloads.
async function shoot(page, name) {
  const png = await page.screenshot({path: path.join(outDir, `${name}.png`)});
  await page.evaluate(async ([name, base64]) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    (window.pjShots ||= {})[name] = context.getImageData(0, 0, image.width, image.height);
  }, [name, png.toString('base64')]);
}

// The colour at (x, y) of a kept screenshot, as [r, g, b].
function pixelAt(page, name, x, y) {
  return page.evaluate(([name, x, y]) => {
    const shot = window.pjShots[name];
    const i = (Math.round(y) * shot.width + Math.round(x)) * 4;
    return Array.from(shot.data.slice(i, i + 3));
  }, [name, x, y]);
}

// The share of pixels in a square around (x, y) that differ clearly between two
// kept screenshots.
function changedShare(page, a, b, x, y, half) {
  return page.evaluate(([a, b, x, y, half]) => {
    const one = window.pjShots[a];
    const two = window.pjShots[b];
    let changed = 0;
    let all = 0;
    for (let py = Math.max(0, y - half); py < Math.min(one.height, y + half); py += 2) {
      for (let px = Math.max(0, x - half); px < Math.min(one.width, x + half); px += 2) {
        const i = (py * one.width + px) * 4;
        const d = Math.abs(one.data[i] - two.data[i]) + Math.abs(one.data[i + 1] - two.data[i + 1]) +
            Math.abs(one.data[i + 2] - two.data[i + 2]);
        if (d > 60) ++changed;
        ++all;
      }
    }
    return changed / all;
  }, [a, b, x, y, half]);
}

// The middle of what differs from the top left corner's colour in a kept
// screenshot: where the figures are.
function figuresCentre(page, name) {
  return page.evaluate((name) => {
    const shot = window.pjShots[name];
    const d = shot.data;
    let sx = 0;
    let n = 0;
    for (let y = 0; y < shot.height; y += 4) {
      for (let x = 0; x < shot.width; x += 4) {
        const i = (y * shot.width + x) * 4;
        if (Math.abs(d[i] - d[0]) + Math.abs(d[i + 1] - d[1]) + Math.abs(d[i + 2] - d[2]) > 60) {
          sx += x;
          ++n;
        }
      }
    }
    return n ? sx / n : -1;
  }, name);
}

function waitForLine(page, fragment, timeout = 15000) {
  return page.waitForEvent('console', {predicate: (m) => m.text().includes(fragment), timeout});
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map((p, id) => ({x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1})),
  });
}

function gzipSize(file) {
  return zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
}

const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({executablePath: chromiumPath, args: ['--disable-gpu-sandbox']});
let failed = false;
try {
  const context = await browser.newContext({viewport: {width, height}, hasTouch: true});
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  const cdp = await context.newCDPSession(page);

  // The first load, as a static server sends it compressed.
  const sent = fs.readdirSync(site, {recursive: true})
      .map((f) => path.join(site, f))
      .filter((f) => fs.statSync(f).isFile() && path.basename(f) !== 'sw.js')
      .reduce((sum, f) => sum + gzipSize(f), 0);
  check('the first load is at most 8 MB compressed', sent <= firstLoadLimit,
        `${(sent / 1024 / 1024).toFixed(2)} MB gzip`);

  const started = Date.now();
  const firstFrame = waitForLine(page, 'pebblejar: first frame');
  await page.goto(url);
  const line = (await firstFrame).text();
  console.log(`     ${line}; ${Date.now() - started} ms from navigation to the line`);
  await page.waitForTimeout(1000);
  await shoot(page, 'web-menu');
  check('the page loads with no console error', errors.length === 0, errors.join(' | '));
  // The big Play button: yellow inside an orange ring, in the middle of the screen.
  const [r, g, b] = await pixelAt(page, 'web-menu', play.x - 0.07 * width, play.y);
  check('the canvas shows the menu', r > 230 && g > 170 && g < 230 && b < 120, `Play button at ${r},${g},${b}`);

  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const m = await (await fetch(link.href)).json();
    const icons = await Promise.all(m.icons.map(async (i) => {
      const image = new Image();
      image.src = new URL(i.src, link.href).href;
      return image.decode().then(() => image.naturalWidth, () => 0);
    }));
    return {name: m.name, display: m.display, orientation: m.orientation, icons};
  });
  check('the manifest installs the toy full screen in any orientation, with icons that load',
        manifest.name === 'Pebble Jar' && manifest.display === 'fullscreen' && manifest.orientation === 'any' &&
        manifest.icons.includes(512) && !manifest.icons.includes(0), JSON.stringify(manifest));

  const soundState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ?
                                                   Module.SDL2.audioContext.state : 'none'));
  const soundBefore = await soundState();
  const inPlay = waitForLine(page, 'pebblejar: play');
  await touch(cdp, 'touchStart', [play]);
  await touch(cdp, 'touchEnd', []);
  check('a tap on Play reaches play', await inPlay.then(() => true, () => false));
  const soundAfter = await soundState();
  check('the first tap starts the sound', soundBefore !== 'running' && soundAfter === 'running',
        `audio ${soundBefore}, then ${soundAfter}`);
  await page.waitForTimeout(300);
  check('play fills the screen', await page.evaluate(() => document.fullscreenElement !== null));
  // Left alone the field comes to rest and holds still.
  await page.waitForTimeout(6000);
  await shoot(page, 'web-play');
  const centre = {x: width / 2, y: height / 2};
  await touch(cdp, 'touchStart', [centre]);
  await touch(cdp, 'touchEnd', []);
  await page.waitForTimeout(800);
  await shoot(page, 'web-play-tapped');
  const share = await changedShare(page, 'web-play', 'web-play-tapped', centre.x, centre.y, 120);
  check('a tap on the figure changes it', share > 0.1, `${(share * 100).toFixed(0)} % of its pixels`);

  // The device turned with its right side down: the push sends the figures to the
  // right. The first clear move counts, before they can reach a wall and bounce.
  await page.waitForTimeout(1000);
  await shoot(page, 'web-play-before-tilt');
  const startX = await figuresCentre(page, 'web-play-before-tilt');
  await page.evaluate(() => {
    window.pjTiltTimer = setInterval(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
      accelerationIncludingGravity: {x: -9.8, y: 0, z: 0}, interval: 16,
    })), 16);
  });
  let moved = 0;
  for (let look = 0; look < 15 && Math.abs(moved) <= 0.02 * width; ++look) {
    await shoot(page, 'web-play-tilted');
    moved = (await figuresCentre(page, 'web-play-tilted')) - startX;
  }
  await page.evaluate(() => clearInterval(window.pjTiltTimer));
  check('tilting the device pushes the figures its way', moved > 0.02 * width,
        `their middle moved ${moved.toFixed(0)} px from x ${startX.toFixed(0)}`);

  const fingers = [{x: 500, y: 360}, {x: 780, y: 360}];
  await touch(cdp, 'touchStart', fingers);
  for (let step = 1; step <= 10; ++step) {
    await touch(cdp, 'touchMove', [{x: 500 - 20 * step, y: 360}, {x: 780 + 20 * step, y: 360}]);
    await page.waitForTimeout(16);
  }
  await touch(cdp, 'touchEnd', []);
  const scale = await page.evaluate(() => (window.visualViewport ? visualViewport.scale : 1));
  check('a two-finger touch plays and does not zoom the page', scale === 1 && errors.length === 0,
        `scale ${scale}`);

  const inMenu = waitForLine(page, 'pebblejar: menu', 10000);
  await touch(cdp, 'touchStart', [{x: 4, y: 4}, {x: width - 4, y: 4}]);
  const backInMenu = await inMenu.then(() => true, () => false);
  await touch(cdp, 'touchEnd', []);
  check('holding both top corners goes back to the menu', backInMenu);
  await page.waitForTimeout(300);
  check('the menu leaves full screen', await page.evaluate(() => document.fullscreenElement === null));
  // A page cannot quit: the hold in the menu brings the menu back.
  await page.waitForTimeout(700);
  await touch(cdp, 'touchStart', [{x: 4, y: 4}, {x: width - 4, y: 4}]);
  await page.waitForTimeout(3500);
  await touch(cdp, 'touchEnd', []);
  await page.waitForTimeout(1200);
  await shoot(page, 'web-menu-after-hold');
  const [hr, hg, hb] = await pixelAt(page, 'web-menu-after-hold', play.x - 0.07 * width, play.y);
  check('the hold in the menu brings a fresh menu', hr > 230 && hg > 170 && hg < 230 && hb < 120,
        `Play button at ${hr},${hg},${hb}`);

  // The parents' screen, clicked with the mouse (a finger too on the web), through
  // the gate: its question and the digits' places come in the verbose log.
  const openParents = async (name) => {
    const question = waitForLine(page, 'lock: question');
    const keys = waitForLine(page, 'lock: keys');
    await page.mouse.click(parents.x, parents.y);
    const asked = await Promise.all([question, keys]).catch(() => null);
    if (!asked) return false;
    const [a, b] = asked[0].text().match(/(\d+)\+(\d+)=/).slice(1).map(Number);
    const places = asked[1].text().match(/keys (\d{10})/)[1];
    await page.waitForTimeout(300);
    for (const digit of String(a + b)) {
      const key = gateKey(places.indexOf(digit));
      await page.mouse.click(key.x, key.y);
      await page.waitForTimeout(100);
    }
    const front = waitForLine(page, 'menu: front Parents');
    await page.mouse.click(gateOk.x, gateOk.y);
    const opened = await front.then(() => true, () => false);
    await page.waitForTimeout(700);
    if (opened) await shoot(page, name);
    return opened;
  };
  await page.goto(url + '?verbose');
  await waitForLine(page, 'pebblejar: first frame');
  await page.waitForTimeout(500);
  const parentsOpened = await openParents('web-parents');
  const [pr, pg, pb] = parentsOpened ? await pixelAt(page, 'web-parents', rate.x, rate.y) : [0, 0, 0];
  check('the parents\' screen opens, with no "Rate the app" on the web',
        parentsOpened && !(pr > 240 && pg > 240 && pb > 240), `${pr},${pg},${pb} where it would be`);
  const onBefore = parentsOpened ? (await pixelAt(page, 'web-parents', musicSwitch.x, musicSwitch.y)).join(',') : 'none';
  await page.mouse.click(musicSwitch.x, musicSwitch.y);
  await page.waitForTimeout(700);
  await shoot(page, 'web-parents-music-off');
  const offBefore = (await pixelAt(page, 'web-parents-music-off', musicSwitch.x, musicSwitch.y)).join(',');
  const stored = await page.evaluate(() => localStorage.getItem('pebblejar/settings.json') || '');
  await page.reload();
  await waitForLine(page, 'pebblejar: first frame');
  await page.waitForTimeout(500);
  const reopened = await openParents('web-parents-reloaded');
  const offAfter = reopened ? (await pixelAt(page, 'web-parents-reloaded', musicSwitch.x, musicSwitch.y)).join(',') : 'none';
  check('a switch set on the parents\' screen is still set after a reload',
        onBefore !== offBefore && offAfter === offBefore && /"isPlayMusic":\s*0/.test(stored),
        `on ${onBefore}, off ${offBefore}, after the reload ${offAfter}`);

  // Offline: once the service worker holds every file, a reload needs no network.
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
    return registration.active.state;
  });
  await context.setOffline(true);
  const offlineFrame = waitForLine(page, 'pebblejar: first frame');
  await page.reload();
  check('with the network cut, a reload still starts the toy', await offlineFrame.then(() => true, () => false));
  await context.setOffline(false);
  check('no console error on the way', errors.length === 0, errors.join(' | '));

  failed = results.includes(false);
} finally {
  await browser.close();
  server.close();
}
const passed = results.filter((ok) => ok).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(failed || results.includes(false) ? 1 : 0);
