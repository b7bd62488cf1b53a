// SPDX-License-Identifier: GPL-3.0-or-later
// Page load to the menu's first frame in headless Chromium at 1280x720, each
// load in a fresh browser context (nothing cached, no service worker yet): the
// toy's own line, measured from the page's navigation start.
//
//   node bench/web/first-frame.mjs [build/web] [loads]

import {execFileSync} from 'node:child_process';

import {chromium} from '../../tests/web/node_modules/playwright-core/index.mjs';
import {serve} from '../../tests/web/static-server.mjs';

const site = process.argv[2] || 'build/web';
const loads = Number(process.argv[3] || 7);
const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
const server = await serve(site);
const browser = await chromium.launch({executablePath: chromiumPath});
const times = [];
try {
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({viewport: {width: 1280, height: 720}});
    const page = await context.newPage();
    const line = page.waitForEvent('console', {predicate: (m) => m.text().includes('first frame drawn')});
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    const ms = Number((await line).text().match(/drawn (\d+) ms/)[1]);
    times.push(ms);
    console.log(`${ms} ms`);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
times.sort((a, b) => a - b);
console.log(`median ${times[Math.floor(times.length / 2)]} ms, best ${times[0]} ms, worst ${times[times.length - 1]} ms ` +
            `over ${times.length} loads`);
