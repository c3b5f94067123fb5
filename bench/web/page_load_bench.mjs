// The browser page's download and loading time, in Debian's chromium (headless,
// software WebGL) from a local server: the bytes of each file the page fetches
// (and what gzip would make of them), and the time from navigation to the
// game's first drawn frame, over several fresh loads.
//
//   tools/run-web-bench.sh        (builds the page, then runs this)
//   node bench/web/page_load_bench.mjs SITE-DIR [LOADS]
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, openGame, serveSite, viewport } from '../../tests/web/harness.mjs';

const [siteDir, loadsArg] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node bench/web/page_load_bench.mjs SITE-DIR [LOADS]');
  process.exit(2);
}
const loads = Number(loadsArg || 5);

const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
let total = 0;
let totalGzip = 0;
console.log('| file | bytes | gzip -6 |\n|---|---|---|');
for (const name of readdirSync(siteDir).sort()) {
  const body = readFileSync(path.join(siteDir, name));
  const gzip = gzipSync(body).length;
  total += body.length;
  totalGzip += gzip;
  console.log(`| ${name} | ${mb(body.length)} | ${mb(gzip)} |`);
}
console.log(`| all | ${mb(total)} | ${mb(totalGzip)} |`);

const site = await serveSite(siteDir);
const browser = await launchBrowser();
const firstFrames = [];
let served = 0;
try {
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({ viewport });
    site.served();
    const page = await openGame(context, site);
    await page.waitForFunction(() => Module.firstFrameMs !== undefined, null, { timeout: 60000 });
    firstFrames.push(await page.evaluate(() => Module.firstFrameMs));
    served = site.served();
    await context.close();
  }
} finally {
  await browser.close();
  await site.close();
}
firstFrames.sort((a, b) => a - b);
const median = firstFrames[Math.floor(firstFrames.length / 2)];
console.log(`\nfetched by one load: ${mb(served)}`);
console.log(`first frame after navigation over ${loads} loads: median ${Math.round(median)} ms ` +
  `(${Math.round(firstFrames[0])} to ${Math.round(firstFrames[firstFrames.length - 1])} ms)`);
