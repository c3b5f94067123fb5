// The browser build in a real browser (Debian's chromium, headless, software
// WebGL): the page loads and draws, music waits for a gesture, the scenario
// files play as they do headless, saves survive a reload, the journey looks as
// on the desktop, and the game-over OK opens the maker's page in a new tab.
//
//   node tests/web/browser.test.mjs SITE-DIR DESKTOP-BINARY
// (tools/run-web-tests.sh builds both and runs this.)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  comparePngs, drive, launchBrowser, openGame, runScenario, serveSite, settle, viewport, waitForGame,
} from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const [siteDir, desktopBinary] = process.argv.slice(2);
if (!siteDir || !desktopBinary) {
  console.error('usage: node tests/web/browser.test.mjs SITE-DIR DESKTOP-BINARY');
  process.exit(2);
}

const driven = '?driver&seed=1';
const webScenario = (name) => readFileSync(path.join(here, 'scenarios', name), 'utf8');

let site;
let browser;
before(async () => {
  site = await serveSite(siteDir);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

async function inFreshContext(body) {
  const context = await browser.newContext({ viewport });
  try {
    return await body(context);
  } finally {
    await context.close();
  }
}

test('the page loads, draws the title without a gesture and starts the music on the first tap', () =>
  inFreshContext(async (context) => {
    // Headless chromium lets any page play sound at once; a player's browser
    // holds a page's audio suspended until its first gesture. Put that rule back.
    await context.addInitScript(() => {
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(...args) {
          super(...args);
          this.suspend();
        }
      };
    });
    site.served();
    const page = await openGame(context, site);
    await page.waitForFunction(() => Module.firstFrameMs !== undefined, null, { timeout: 60000 });
    const downloaded = site.served();
    console.log(`# download: ${(downloaded / 1e6).toFixed(2)} MB (html, js, wasm and data)`);
    assert.ok(downloaded < 15e6, `the page fetched ${downloaded} bytes`);
    assert.equal((await drive(page, 'scene')).scene, 'title');
    const loading = await page.evaluate(() => ({
      progress: document.querySelector('#loading progress').value,
      shown: getComputedStyle(document.getElementById('loading')).display !== 'none',
    }));
    assert.deepEqual(loading, { progress: 1, shown: false }, 'the progress bar filled, then gave way to the game');

    const audioState = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext.state);
    assert.equal(await audioState(), 'suspended', 'no sound before a gesture');
    assert.equal((await drive(page, 'audio')).music, 'audio/QuillmarshOpening.mp3', 'the music is under way');
    await page.mouse.click(20, 20);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 });
    assert.deepEqual(page.errors, []);
  }));

test('the scenario files play in the browser as they do headless', async () => {
  const dir = path.join(repo, 'tests/scenarios');
  const files = readdirSync(dir).filter((f) => f.endsWith('.txt')).sort();
  const problems = [];
  let played = 0;
  for (const file of files) {
    const text = readFileSync(path.join(dir, file), 'utf8');
    if (/^# level:/m.test(text)) continue;  // fixture levels are not in the page's data
    await inFreshContext(async (context) => {
      const page = await openGame(context, site, driven);
      const { mismatches } = await runScenario(page, text);
      problems.push(...mismatches.map((m) => `${file}: ${m}`), ...page.errors.map((e) => `${file}: ${e}`));
      ++played;
    });
  }
  console.log(`# scenarios played in the browser: ${played} of ${files.length}`);
  assert.ok(played > 0, 'no scenario ran');
  assert.deepEqual(problems, []);
});

test('a save survives a reload of the page: Load brings back gold, food and the caravan', () =>
  inFreshContext(async (context) => {
    const page = await openGame(context, site, driven);
    const saving = await runScenario(page, webScenario('before_reload_shop_and_save.txt'));
    assert.deepEqual(saving.mismatches, []);
    await page.waitForFunction(() => !Module.syncingDocuments(), null, { timeout: 10000 });
    await page.reload();
    await waitForGame(page);
    const files = await page.evaluate(() => FS.readdir('/documents').filter((f) => f.endsWith('.json')).sort());
    assert.equal(files.length, 7, `the seven save files come back from IndexedDB: ${files}`);
    const loading = await runScenario(page, webScenario('after_reload_load.txt'));
    assert.deepEqual(loading.mismatches, []);
    assert.deepEqual(page.errors, []);
  }));

test('the journey on the canvas looks as on the desktop', () =>
  inFreshContext(async (context) => {
    // The first scenario's steps up to the journey's first picture.
    const text = webScenario('before_reload_shop_and_save.txt');
    const prefix = text.slice(0, text.indexOf('get gold'));
    const work = mkdtempSync(path.join(os.tmpdir(), 'quillmarsh-web-'));
    try {
      const desktopPng = path.join(work, 'desktop.png');
      const script = path.join(work, 'journey.txt');
      writeFileSync(script, `${prefix}\nscreenshot ${desktopPng}\n`);
      execFileSync(desktopBinary, ['--headless', '--seed', '1', '--documents', work, '--script', script],
        { stdio: 'ignore' });

      const page = await openGame(context, site, driven);
      const { mismatches } = await runScenario(page, prefix);
      assert.deepEqual(mismatches, []);
      assert.equal((await drive(page, 'scene')).scene, 'mainGameScreen');
      await settle(page);
      const canvasPng = await page.screenshot('#canvas');
      const difference = await comparePngs(browser, canvasPng, readFileSync(desktopPng));
      console.log(`# journey, canvas against desktop: mean difference ${difference.meanDifference?.toFixed(3)} ` +
        `of 255 per channel, ${((difference.differingShare ?? 1) * 100).toFixed(3)} % of pixels off by more than 24`);
      assert.equal(difference.sizes, undefined, 'both pictures are 1724 x 1024');
      assert.ok(difference.meanDifference < 2, JSON.stringify(difference));
      assert.ok(difference.differingShare < 0.01, JSON.stringify(difference));
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  }));

test('the canvas follows the window, the game letterboxes inside it, and the page goes full screen', () =>
  inFreshContext(async (context) => {
    const page = await openGame(context, site, driven);
    for (const line of ['frames 1', 'wait 5500']) assert.equal((await drive(page, line)).ok, true);
    const english = (await drive(page, 'objects')).objects.find((o) => o.text === 'English');
    assert.ok(english, 'the language menu is up');

    const size = { width: 1000, height: 900 };
    await page.setViewportSize(size);
    await settle(page);
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(canvas, [size.width, size.height]);
    // A real click where the letterboxed button is drawn picks English.
    const scale = Math.min(size.width / viewport.width, size.height / viewport.height);
    const left = (size.width - viewport.width * scale) / 2;
    const top = (size.height - viewport.height * scale) / 2;
    await page.mouse.click(left + english.x * scale, top + english.y * scale);
    await settle(page);
    assert.equal((await drive(page, 'wait 400')).ok, true);
    assert.equal((await drive(page, 'scene')).scene, 'chooseDifficulty');
    assert.equal((await drive(page, 'get language')).value, 'English');

    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 10000 });
    assert.deepEqual(page.errors, []);
  }));

test("the game-over OK opens the maker's page in a new tab and the game goes on", () =>
  inFreshContext(async (context) => {
    const maker = site.url + 'maker-page.html';
    const page = await openGame(context, site, `${driven}&maker-page=${encodeURIComponent(maker)}`);
    for (const line of ['frames 1', 'goto GameOver', 'frames 2']) assert.equal((await drive(page, line)).ok, true);
    const ok = (await drive(page, 'objects')).objects.find((o) => o.text === 'OK');
    assert.ok(ok, 'the OK button is on screen');
    await settle(page);
    const [tab] = await Promise.all([context.waitForPage(), page.mouse.click(ok.x, ok.y)]);
    await tab.waitForLoad();
    assert.equal(tab.url(), maker);
    assert.equal((await drive(page, 'frames 1')).ok, true, 'the game page still runs');
    assert.deepEqual(page.errors, []);
  }));
