// SPDX-License-Identifier: GPL-3.0-or-later
// The play scene's frame rate in headless Chromium: 8 figures kept moving,
// drawn at 1280x720 through the toy's window and renderer (scripts/web.sh
// --bench builds the page). Prints each second's frames and their median.
//
//   node bench/web/play-fps.mjs [build/web-bench] [seconds]

import {execFileSync} from 'node:child_process';

import {chromium} from '../../tests/web/node_modules/playwright-core/index.mjs';
import {serve} from '../../tests/web/static-server.mjs';

const site = process.argv[2] || 'build/web-bench';
const seconds = Number(process.argv[3] || 10);
const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
const server = await serve(site);
const browser = await chromium.launch({executablePath: chromiumPath});
const rates = [];
try {
  const page = await browser.newPage({viewport: {width: 1280, height: 720}});
  page.on('console', (m) => {
    if (m.text().startsWith('bench: drawing')) console.log(m.text().slice(7));
    const match = m.text().match(/^bench: (\d+) frames in ([\d.]+) s, (\d+) figures/);
    if (!match) return;
    rates.push(Number(match[1]) / Number(match[2]));
    console.log(`${(Number(match[1]) / Number(match[2])).toFixed(1)} fps, ${match[3]} figures`);
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForEvent('console', {predicate: (m) => m.text().startsWith('bench:'), timeout: 30000});
  await page.waitForTimeout((seconds + 1) * 1000);
} finally {
  await browser.close();
  server.close();
}
// The first second holds the start; it is left out.
const sorted = rates.slice(1).sort((a, b) => a - b);
if (!sorted.length) {
  console.log('no frames measured');
  process.exit(1);
}
console.log(`median ${sorted[Math.floor(sorted.length / 2)].toFixed(1)} fps, lowest ${sorted[0].toFixed(1)} fps ` +
            `over ${sorted.length} s`);
