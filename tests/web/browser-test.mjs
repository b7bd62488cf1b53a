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
// On the parents' screen: the Music switch's track, and where "Rate the app" would be.
const musicSwitch = {x: 0.66 * width, y: 0.333 * height};
const rate = {x: 0.5 * width, y: 0.78 * height};
const firstLoadLimit = 8 * 1024 * 1024;

const results = [];
function check(name, ok, detail = '') {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ` (${detail})` : ''}`);
}

// The page's pixels as a PNG-decoded RGBA buffer, through the browser itself.
async function pixels(page, file) {
  const png = await page.screenshot({path: path.join(outDir, file)});
  return page.evaluate(async (data) => {
    const image = await createImageBitmap(new Blob([new Uint8Array(data)], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, image.width, image.height).data);
  }, Array.from(png));
}

function pixelAt(rgba, x, y) {
  const i = (Math.round(y) * width + Math.round(x)) * 4;
  return rgba.slice(i, i + 3);
}

// The share of pixels in a square around (x, y) that differ clearly between a and b.
function changedShare(a, b, x, y, half) {
  let changed = 0;
  let all = 0;
  for (let py = Math.max(0, y - half); py < Math.min(height, y + half); py += 2) {
    for (let px = Math.max(0, x - half); px < Math.min(width, x + half); px += 2) {
      const i = (py * width + px) * 4;
      const d = Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      if (d > 60) ++changed;
      ++all;
    }
  }
  return changed / all;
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
  const menu = await pixels(page, 'web-menu.png');
  check('the page loads with no console error', errors.length === 0, errors.join(' | '));
  // The big Play button: yellow inside an orange ring, in the middle of the screen.
  const [r, g, b] = pixelAt(menu, play.x - 0.07 * width, play.y);
  check('the canvas shows the menu', r > 230 && g > 170 && g < 230 && b < 120, `Play button at ${r},${g},${b}`);

  const inPlay = waitForLine(page, 'pebblejar: play');
  await touch(cdp, 'touchStart', [play]);
  await touch(cdp, 'touchEnd', []);
  check('a tap on Play reaches play', await inPlay.then(() => true, () => false));
  // Left alone the field comes to rest and holds still.
  await page.waitForTimeout(7000);
  const before = await pixels(page, 'web-play.png');
  const centre = {x: width / 2, y: height / 2};
  await touch(cdp, 'touchStart', [centre]);
  await touch(cdp, 'touchEnd', []);
  await page.waitForTimeout(800);
  const after = await pixels(page, 'web-play-tapped.png');
  const share = changedShare(before, after, centre.x, centre.y, 120);
  check('a tap on the figure changes it', share > 0.1, `${(share * 100).toFixed(0)} % of its pixels`);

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

  // The parents' screen, clicked with the mouse (a finger too on the web).
  const openParents = async (shot) => {
    const front = waitForLine(page, 'menu: front Parents');
    await page.mouse.click(parents.x, parents.y);
    const opened = await front.then(() => true, () => false);
    await page.waitForTimeout(700);
    return opened && pixels(page, shot);
  };
  await page.goto(url + '?verbose');
  await waitForLine(page, 'pebblejar: first frame');
  await page.waitForTimeout(500);
  const parentsOn = await openParents('web-parents.png');
  const [pr, pg, pb] = parentsOn ? pixelAt(parentsOn, rate.x, rate.y) : [0, 0, 0];
  check('the parents\' screen opens, with no "Rate the app" on the web',
        parentsOn !== false && !(pr > 230 && pg < 150 && pb > 120), `${pr},${pg},${pb} where it would be`);
  await page.mouse.click(musicSwitch.x, musicSwitch.y);
  await page.waitForTimeout(700);
  const switched = await pixels(page, 'web-parents-music-off.png');
  const stored = await page.evaluate(() => localStorage.getItem('pebblejar/settings.json') || '');
  await page.reload();
  await waitForLine(page, 'pebblejar: first frame');
  await page.waitForTimeout(500);
  const reloaded = await openParents('web-parents-reloaded.png');
  const onBefore = pixelAt(parentsOn, musicSwitch.x, musicSwitch.y).join(',');
  const offBefore = pixelAt(switched, musicSwitch.x, musicSwitch.y).join(',');
  const offAfter = reloaded ? pixelAt(reloaded, musicSwitch.x, musicSwitch.y).join(',') : 'none';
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
