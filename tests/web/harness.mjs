// What the browser tests share: a local server for the built page, Debian's
// chromium (never a downloaded browser) driven over its DevTools pipe
// (cdp.mjs), the page's driver, the scenario format of tests/scenarios, and a pixel comparison.
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

import { launch } from './cdp.mjs';

export const chromiumPath = process.env.QUILLMARSH_CHROMIUM || '/usr/bin/chromium';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves `siteDir` on a free local port, plus /maker-page.html standing in for
// the maker's web page. `served()` answers the bytes sent since the last call.
export async function serveSite(siteDir) {
  const root = path.resolve(siteDir);
  let bytes = 0;
  const server = http.createServer(async (request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    if (name === '/maker-page.html') {
      response.writeHead(200, { 'content-type': contentTypes['.html'] });
      response.end('<!doctype html><title>The maker</title>');
      return;
    }
    const file = path.join(root, path.normalize(name === '/' ? '/index.html' : name));
    try {
      if (!file.startsWith(root + path.sep)) throw new Error('outside the site');
      const body = await readFile(file);
      bytes += body.length;
      response.writeHead(200, {
        'content-type': contentTypes[path.extname(file)] || 'application/octet-stream',
        'cache-control': 'no-store',
      });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served() {
      const b = bytes;
      bytes = 0;
      return b;
    },
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Headless, with software WebGL (SwiftShader).
export function launchBrowser() {
  return launch(chromiumPath, ['--enable-unsafe-swiftshader']);
}

// The content size: a viewport of it holds the canvas at one pixel per pixel.
export const viewport = { width: 1724, height: 1024 };

// Opens the game and waits until main() has run. `query` is the page address's
// query (see tools/web/pre.js). Page errors are collected in page.errors.
export async function openGame(context, site, query = '') {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (message) => page.errors.push(message));
  page.on('console', ({ type, text }) => {
    if (type === 'error') page.errors.push(text);
  });
  await page.goto(site.url + 'index.html' + query);
  await waitForGame(page);
  return page;
}

export async function waitForGame(page) {
  await page.waitForFunction(() => window.Module && Module.calledRun === true, null, { timeout: 120000 });
}

// One driver command; the answer parsed.
export async function drive(page, line) {
  return JSON.parse(await page.evaluate((l) => Module.driver(l), line));
}

// Waits for two animation frames, so the canvas shows the game's latest picture.
export function settle(page) {
  return page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// ---- Scenarios (the format of tests/scenarios/README.md) ----

function isCommandLine(line) {
  const t = line.replace(/^[ \t\r]+/, '');
  return t !== '' && t[0] !== '#' && t[0] !== '?';
}

// Expected values are a deep subset of the answer: objects by key, arrays
// element by element and of equal length, scalars exactly.
export function isSubset(expected, actual) {
  if (expected !== null && typeof expected === 'object' && !Array.isArray(expected)) {
    if (actual === null || typeof actual !== 'object' || Array.isArray(actual)) return false;
    return Object.keys(expected).every((k) => k in actual && isSubset(expected[k], actual[k]));
  }
  if (Array.isArray(expected)) {
    return Array.isArray(actual) && actual.length === expected.length &&
      expected.every((e, i) => isSubset(e, actual[i]));
  }
  return expected === actual;
}

export function parseScenario(text) {
  const steps = [];
  const faults = [];
  text.split('\n').forEach((raw, index) => {
    const line = raw.replace(/\r$/, '');
    if (isCommandLine(line)) {
      steps.push({ line: index + 1, command: line, expected: [] });
      return;
    }
    const t = line.trim();
    if (!t.startsWith('?')) return;
    let expected;
    try {
      expected = JSON.parse(t.slice(1));
    } catch {
      expected = undefined;
    }
    if (!steps.length) faults.push(`line ${index + 1}: expectation before any command`);
    else if (expected === null || typeof expected !== 'object' || Array.isArray(expected))
      faults.push(`line ${index + 1}: expectation is not a JSON object`);
    else steps[steps.length - 1].expected.push(expected);
  });
  return { steps, faults };
}

// Runs a scenario's commands in the page in one go; answers the mismatches
// (empty when every answer fits) and the answers themselves.
export async function runScenario(page, text) {
  const { steps, faults } = parseScenario(text);
  const lines = await page.evaluate((cs) => cs.map((c) => Module.driver(c)), steps.map((s) => s.command));
  const mismatches = [...faults];
  const answers = [];
  steps.forEach((step, i) => {
    let answer;
    try {
      answer = JSON.parse(lines[i]);
    } catch {
      mismatches.push(`line ${step.line} \`${step.command}\`: answer is not JSON: ${lines[i]}`);
      return;
    }
    answers.push(answer);
    if (!step.expected.length && answer.ok !== true)
      mismatches.push(`line ${step.line} \`${step.command}\`: failed: ${lines[i]}`);
    for (const e of step.expected)
      if (!isSubset(e, answer))
        mismatches.push(`line ${step.line} \`${step.command}\`: expected ${JSON.stringify(e)}, answered ${lines[i]}`);
  });
  return { mismatches, answers };
}

// ---- Pictures ----

// Compares two PNGs of the same size inside a blank page: the mean difference
// per channel (0 to 255) and the share of pixels where a channel differs by
// more than `tolerance`.
export async function comparePngs(browser, pngA, pngB, tolerance = 24) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    return await page.evaluate(
      async ({ a, b, tolerance }) => {
        const pixels = async (base64) => {
          const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
          const bitmap = await createImageBitmap(blob);
          const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
          const g = canvas.getContext('2d');
          g.drawImage(bitmap, 0, 0);
          return { w: bitmap.width, h: bitmap.height, data: g.getImageData(0, 0, bitmap.width, bitmap.height).data };
        };
        const [p, q] = await Promise.all([pixels(a), pixels(b)]);
        if (p.w !== q.w || p.h !== q.h) return { sizes: [p.w, p.h, q.w, q.h] };
        let sum = 0;
        let differing = 0;
        for (let i = 0; i < p.data.length; i += 4) {
          let worst = 0;
          for (let c = 0; c < 3; ++c) {
            const d = Math.abs(p.data[i + c] - q.data[i + c]);
            sum += d;
            worst = Math.max(worst, d);
          }
          if (worst > tolerance) ++differing;
        }
        const count = p.w * p.h;
        return { meanDifference: sum / (count * 3), differingShare: differing / count };
      },
      { a: pngA.toString('base64'), b: pngB.toString('base64'), tolerance },
    );
  } finally {
    await context.close();
  }
}
