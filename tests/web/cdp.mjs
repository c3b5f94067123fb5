// A small client of chromium's DevTools protocol, just what the browser tests
// and the page-load bench use. Chromium is started headless with
// --remote-debugging-pipe: it reads commands from its fd 3 and writes answers
// and events to its fd 4, each message one JSON text ended by a NUL byte.
// Every page gets a session of its own on that one pipe ("flat" sessions: the
// session id rides in each message).
import { spawn } from 'node:child_process';
import { EventEmitter } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// What a scripted chromium should not do on its own: fetch updates and field
// trials, slow down a tab it thinks is hidden (the game page goes on running
// behind the maker's tab), block a popup, show scroll bars that eat into the
// viewport, or colour-manage a screenshot. Its own log (some thirty lines on
// the missing D-Bus of a container) would bury the tests' output: only fatal
// errors reach stderr. (The GPU process still notes a few WebGL stalls.)
const quietFlags = [
  '--headless',
  '--log-level=3',
  '--no-sandbox',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-default-apps',
  '--disable-extensions',
  '--disable-sync',
  '--disable-breakpad',
  '--disable-dev-shm-usage',
  '--disable-field-trial-config',
  '--disable-background-timer-throttling',
  '--disable-backgrounding-occluded-windows',
  '--disable-renderer-backgrounding',
  '--disable-popup-blocking',
  '--hide-scrollbars',
  '--force-color-profile=srgb',
  '--password-store=basic',
  '--use-mock-keychain',
];

class Connection extends EventEmitter {
  constructor(writable, readable) {
    super();
    this.writable = writable;
    this.nextId = 1;
    this.pending = new Map();
    this.closed = null;
    let chunks = [];
    readable.on('data', (data) => {
      let start = 0;
      for (let end = data.indexOf(0); end !== -1; end = data.indexOf(0, start)) {
        chunks.push(data.subarray(start, end));
        this.dispatch(JSON.parse(Buffer.concat(chunks).toString('utf8')));
        chunks = [];
        start = end + 1;
      }
      if (start < data.length) chunks.push(data.subarray(start));
    });
    readable.on('close', () => this.fail(new Error('chromium closed its DevTools pipe')));
    readable.on('error', (e) => this.fail(e));
    writable.on('error', (e) => this.fail(e));
  }

  fail(error) {
    if (this.closed) return;
    this.closed = error;
    for (const { reject } of this.pending.values()) reject(error);
    this.pending.clear();
    this.emit('closed', error);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.closed) return Promise.reject(this.closed);
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.writable.write(JSON.stringify(message) + '\0');
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      if (!call) return;
      this.pending.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    this.emit('event', message);
  }
}

function delay(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Waits until `check()` answers something other than undefined; rejects with
// `what` after `timeout` ms.
async function poll(check, what, timeout, interval = 50) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
    await delay(interval);
  }
}

// A function and its argument as one expression for Runtime.evaluate.
function callExpression(fn, arg) {
  return `(${fn})(${arg === undefined ? '' : JSON.stringify(arg)})`;
}

function remoteText(object) {
  if (!object) return '';
  if ('value' in object) return String(object.value);
  return object.description ?? object.type;
}

// A navigation from the page itself (as a reload or a load) replaces the
// document under a pending evaluation; the wait tries again in the new one.
const lostContext = /Execution context was destroyed|Cannot find context|Inspected target navigated/;

export class Page extends EventEmitter {
  constructor(connection, targetId, sessionId, viewport) {
    super();
    this.connection = connection;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.viewport = viewport;
    this.loads = new Set();  // the loader ids whose document has fired load
    this.loadWaiters = [];
    this.currentUrl = 'about:blank';
    this.mouse = { click: (x, y) => this.clickAt(x, y) };
  }

  send(method, params) {
    return this.connection.send(method, params, this.sessionId);
  }

  async start(initScripts) {
    await Promise.all([
      this.send('Page.enable'),
      this.send('Page.setLifecycleEventsEnabled', { enabled: true }),
      this.send('Runtime.enable'),
      // Every page believes it has the focus, as a visible tab does.
      this.send('Emulation.setFocusEmulationEnabled', { enabled: true }),
      this.viewport && this.setViewportSize(this.viewport),
      ...initScripts.map((source) => this.send('Page.addScriptToEvaluateOnNewDocument', { source })),
    ]);
  }

  onEvent(method, params) {
    if (method === 'Page.lifecycleEvent' && params.frameId === this.targetId && params.name === 'load') {
      this.loads.add(params.loaderId);
      this.loadWaiters = this.loadWaiters.filter((w) => !w(params.loaderId));
    } else if (method === 'Page.frameNavigated' && !params.frame.parentId) {
      this.currentUrl = params.frame.url + (params.frame.urlFragment ?? '');
    } else if (method === 'Runtime.exceptionThrown') {
      const d = params.exceptionDetails;
      this.emit('pageerror', d.exception?.description ?? d.text);
    } else if (method === 'Runtime.consoleAPICalled') {
      const text = params.args.map(remoteText).join(' ');
      this.emit('console', { type: params.type, text });
    }
  }

  // Resolves when a load of the main frame whose loader id `accepts` fires.
  waitForLoadOf(accepts, timeout = 60000) {
    for (const id of this.loads) if (accepts(id)) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no load within ${timeout} ms`)), timeout);
      this.loadWaiters.push((id) => {
        if (!accepts(id)) return false;
        clearTimeout(timer);
        resolve();
        return true;
      });
    });
  }

  async goto(url) {
    const { loaderId, errorText } = await this.send('Page.navigate', { url });
    if (errorText) throw new Error(`navigating to ${url}: ${errorText}`);
    await this.waitForLoadOf((id) => id === loaderId);
  }

  async reload() {
    const before = new Set(this.loads);
    await this.send('Page.reload');
    await this.waitForLoadOf((id) => !before.has(id));
  }

  url() {
    return this.currentUrl;
  }

  // Calls `fn(arg)` in the page and answers its value (awaited if a promise);
  // an exception in the page rejects with its description.
  async evaluate(fn, arg) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression: callExpression(fn, arg),
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) {
      throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    }
    return result.value;
  }

  // Polls `fn(arg)` in the page until it answers a truthy value.
  waitForFunction(fn, arg, { timeout = 30000 } = {}) {
    return poll(async () => {
      try {
        return (await this.evaluate(fn, arg)) || undefined;
      } catch (e) {
        if (lostContext.test(e.message)) return undefined;
        throw e;
      }
    }, String(fn), timeout);
  }

  // Waits for a tab opened by a page: it starts on an empty document, then
  // loads its address.
  async waitForLoad(timeout = 60000) {
    await this.waitForFunction(() => document.readyState === 'complete' && location.href !== 'about:blank',
      undefined, { timeout });
    this.currentUrl = await this.evaluate(() => location.href);
  }

  async setViewportSize({ width, height }) {
    this.viewport = { width, height };
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
  }

  // A left click as a player's mouse makes it: move, press, release.
  async clickAt(x, y) {
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y, button: 'none', buttons: 0 });
    await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount: 1 });
    await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount: 1 });
  }

  async boxOf(selector) {
    const box = await this.evaluate((s) => {
      const element = document.querySelector(s);
      if (!element) return null;
      const r = element.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    }, selector);
    if (!box || !box.width || !box.height) throw new Error(`no visible ${selector} on the page`);
    return box;
  }

  async click(selector) {
    const box = await this.boxOf(selector);
    await this.clickAt(box.x + box.width / 2, box.y + box.height / 2);
  }

  // A PNG of the element `selector` covers, at one pixel per CSS pixel.
  async screenshot(selector) {
    const clip = { ...(await this.boxOf(selector)), scale: 1 };
    const { data } = await this.send('Page.captureScreenshot', { format: 'png', clip, fromSurface: true });
    return Buffer.from(data, 'base64');
  }
}

// A browser context: its own cookies and storage, like a fresh profile.
export class Context {
  constructor(browser, id, viewport) {
    this.browser = browser;
    this.id = id;
    this.viewport = viewport;
    this.initScripts = [];
    this.pageWaiters = [];
  }

  // `fn` runs in every document of the pages opened after this call, before
  // the document's own scripts.
  addInitScript(fn) {
    this.initScripts.push(`(${fn})()`);
  }

  async newPage() {
    const { targetId } = await this.browser.connection.send('Target.createTarget',
      { url: 'about:blank', browserContextId: this.id });
    return this.browser.attach(targetId, this.viewport, this.initScripts);
  }

  // The next tab a page of this context opens, attached.
  waitForPage(timeout = 30000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no new tab within ${timeout} ms`)), timeout);
      this.pageWaiters.push((targetId) => {
        clearTimeout(timer);
        this.browser.attach(targetId, undefined, []).then(resolve, reject);
      });
    });
  }

  async close() {
    await this.browser.connection.send('Target.disposeBrowserContext', { browserContextId: this.id });
  }
}

export class Browser {
  constructor(child, connection, profile) {
    this.child = child;
    this.connection = connection;
    this.profile = profile;
    this.pages = new Map();  // session id -> Page
    this.contexts = new Map();  // browser context id -> Context
    this.exited = new Promise((resolve) => child.once('exit', resolve));
    connection.on('event', ({ method, params, sessionId }) => {
      if (sessionId) {
        this.pages.get(sessionId)?.onEvent(method, params);
      } else if (method === 'Target.targetCreated') {
        const { targetId, type, browserContextId } = params.targetInfo;
        const context = this.contexts.get(browserContextId);
        if (type === 'page' && context?.pageWaiters.length) context.pageWaiters.shift()(targetId);
      } else if (method === 'Target.detachedFromTarget') {
        this.pages.delete(params.sessionId);
      }
    });
  }

  async newContext({ viewport } = {}) {
    const { browserContextId } = await this.connection.send('Target.createBrowserContext', { disposeOnDetach: true });
    const context = new Context(this, browserContextId, viewport);
    this.contexts.set(browserContextId, context);
    return context;
  }

  async attach(targetId, viewport, initScripts) {
    const { sessionId } = await this.connection.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this.connection, targetId, sessionId, viewport);
    this.pages.set(sessionId, page);
    await page.start(initScripts);
    return page;
  }

  async close() {
    try {
      if (!this.connection.closed) await Promise.race([this.connection.send('Browser.close'), this.exited]);
    } catch {
      // The pipe closing under the call is the browser going away.
    }
    const gone = await Promise.race([this.exited.then(() => true), delay(10000).then(() => false)]);
    if (!gone) {
      this.child.kill('SIGKILL');
      await this.exited;
    }
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// Starts chromium at `executable`, headless, with a throwaway profile and
// `extraArgs` after the flags above.
export async function launch(executable, extraArgs = []) {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'quillmarsh-chromium-'));
  const args = [...quietFlags, ...extraArgs, `--user-data-dir=${profile}`, '--remote-debugging-pipe', 'about:blank'];
  const child = spawn(executable, args, { stdio: ['ignore', 'ignore', 'inherit', 'pipe', 'pipe'] });
  const started = new Promise((resolve, reject) => {
    child.once('spawn', resolve);
    child.once('error', reject);
  });
  try {
    await started;
  } catch (e) {
    rmSync(profile, { recursive: true, force: true });
    throw new Error(`cannot start ${executable}: ${e.message}`);
  }
  const connection = new Connection(child.stdio[3], child.stdio[4]);
  const browser = new Browser(child, connection, profile);
  try {
    await connection.send('Target.setDiscoverTargets', { discover: true });
  } catch (e) {
    await browser.close();
    throw e;
  }
  return browser;
}
