// SPDX-License-Identifier: GPL-3.0-or-later
// What the toy's page costs the browser's main thread in play while a finger
// drags across the field, and once the field rests, in headless Chromium: the
// share of wall time spent in tasks and in script, from the DevTools metrics.
//
//   node bench/web/rest-cost.mjs [build/web]

import {execFileSync} from 'node:child_process';

import {chromium} from '../../tests/web/node_modules/playwright-core/index.mjs';
import {serve} from '../../tests/web/static-server.mjs';

const site = process.argv[2] || 'build/web';
const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
const server = await serve(site);
const browser = await chromium.launch({executablePath: chromiumPath});
try {
  const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = async () => Object.fromEntries(
      (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  // Main-thread busy shares over `seconds` while `during` runs.
  const measure = async (seconds, during) => {
    const a = await metrics();
    const t = Date.now();
    await during(seconds);
    const b = await metrics();
    const wall = (Date.now() - t) / 1000;
    return `tasks ${(100 * (b.TaskDuration - a.TaskDuration) / wall).toFixed(1)} %, ` +
        `script ${(100 * (b.ScriptDuration - a.ScriptDuration) / wall).toFixed(1)} % of ${wall.toFixed(1)} s`;
  };
  const firstFrame = page.waitForEvent('console', {predicate: (m) => m.text().includes('first frame')});
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await firstFrame;
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  await touch('touchStart', [{x: 640, y: 400, id: 0}]);
  await touch('touchEnd', []);
  await page.waitForTimeout(2000);
  console.log('dragging: ' + await measure(5, async (seconds) => {
    await touch('touchStart', [{x: 200, y: 360, id: 0}]);
    for (let i = 0; i < seconds * 30; ++i) {
      await touch('touchMove', [{x: 200 + (i * 29) % 880, y: 360 + 200 * Math.sin(i / 10), id: 0}]);
      await page.waitForTimeout(33);
    }
    await touch('touchEnd', []);
  }));
  await page.waitForTimeout(7000);
  console.log('at rest:  ' + await measure(5, (seconds) => page.waitForTimeout(seconds * 1000)));
} finally {
  await browser.close();
  server.close();
}
