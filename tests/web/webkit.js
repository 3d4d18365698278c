// WebKit for the page's tests: WebKitGTK's MiniBrowser, driven over W3C WebDriver by
// WebKitWebDriver, behind the part of playwright-core's API that the tests use (playwright's own
// WebKit is a build of its own, which is not to be had here). MiniBrowser runs on the X display
// the test gives (DISPLAY). Each context is a driver and its session, a browser of its own, its
// screen's scale GDK_SCALE (whole numbers only). What WebDriver cannot do
// here (forced colours, a scheme changed while the page runs, intercepting requests, the
// DevTools protocol) throws, saying so; the tests skip it by page.js's `lacks`.
const { spawn } = require('node:child_process');
const net = require('node:net');

const minibrowser = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const unsupported = (what) => new Error(`WebKit through WebDriver: ${what} is not supported`);

const freePort = () => new Promise((resolve, reject) => {
  const server = net.createServer();
  server.on('error', reject);
  server.listen(0, '127.0.0.1', () => { const { port } = server.address(); server.close(() => resolve(port)); });
});
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A WebKitWebDriver, ended once its session is; in the test's process group, which its runner
// ends as a whole. What the browser writes (MiniBrowser writes the page's console to its
// output) goes to `onLine`.
async function startDriver(scale, onLine) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: ['ignore', 'pipe', 'pipe'],
    env: { ...process.env, GDK_SCALE: String(scale) },
  });
  let pending = '';
  const lines = (chunk) => {
    pending += chunk;
    const all = pending.split('\n');
    pending = all.pop();
    all.forEach(onLine);
  };
  driver.stdout.setEncoding('utf8').on('data', lines);
  driver.stderr.setEncoding('utf8').on('data', lines);
  const base = `http://127.0.0.1:${port}`;
  for (const deadline = Date.now() + 30000; ;) {
    try {
      if ((await fetch(`${base}/status`)).ok) break;
    } catch { /* not listening yet */ }
    if (Date.now() > deadline || driver.exitCode !== null) throw new Error('WebKitWebDriver did not start');
    await sleep(50);
  }
  return {
    base,
    end: () => new Promise((resolve) => {
      if (driver.exitCode !== null || driver.signalCode !== null) return resolve();
      driver.once('exit', resolve);
      driver.kill('SIGTERM');
    }),
  };
}

async function call(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (value && value.error) throw Object.assign(new Error(`${method} ${path}: ${value.error}: ${value.message}`), { code: value.error });
  return value;
}

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const KEYS = { Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', Space: ' ', Delete: '\uE017', Backspace: '\uE003',
               ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
               Shift: '\uE008', Control: '\uE009', Alt: '\uE00A' };
// A key as playwright names it ("Shift+Tab", "Control+a", " "), as WebDriver's key actions.
function keyActions(combo) {
  const parts = combo === '+' ? ['+'] : combo.split('+');
  const values = parts.map((p) => KEYS[p] || p);
  return [...values.map((value) => ({ type: 'keyDown', value })), ...values.reverse().map((value) => ({ type: 'keyUp', value }))];
}

// In the page: the elements a locator's steps find, each step within the last one's finds; a
// role and accessible name as a screen reader gets them, for the kinds of element this page has.
const FIND = `
const [steps] = arguments;
const roleOf = (e) => e.getAttribute('role') || ({ BUTTON: 'button', DIALOG: 'dialog', MAIN: 'main', IMG: e.alt ? 'img' : 'presentation',
  H1: 'heading', H2: 'heading', TEXTAREA: 'textbox' })[e.tagName] ||
  (e.tagName === 'INPUT' ? ({ radio: 'radio', checkbox: 'checkbox', button: 'button' })[e.type] || 'textbox' : '');
const textOf = (ids) => ids.split(/\\s+/).map((id) => document.getElementById(id)).filter(Boolean).map((e) => e.textContent).join(' ');
const nameOf = (e) => (e.getAttribute('aria-labelledby') && textOf(e.getAttribute('aria-labelledby'))) || e.getAttribute('aria-label') ||
  (e.labels && e.labels.length ? [...e.labels].map((l) => l.textContent).join(' ') : '') || (e.tagName === 'IMG' ? e.alt : '') ||
  (['button', 'radio', 'heading'].includes(roleOf(e)) ? e.textContent : '');
const shown = (e) => !e.closest('[hidden]') && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
let found = [document];
for (const step of steps) {
  const next = [];
  for (const root of found) {
    if (step.css) next.push(...root.querySelectorAll(step.css));
    if (step.role) next.push(...[...root.querySelectorAll('*')].filter((e) => roleOf(e) === step.role && shown(e) &&
      (step.name === undefined || (step.exact ? nameOf(e).trim() === step.name : nameOf(e).toLowerCase().includes(step.name.toLowerCase())))));
    if (step.nth !== undefined) next.push(found[step.nth]);
  }
  found = step.nth !== undefined ? next.slice(0, 1).filter(Boolean) : [...new Set(next)];
}
return found;`;

class Locator {
  constructor(page, steps) { this.page = page; this.steps = steps; }
  locator(css) { return new Locator(this.page, [...this.steps, { css }]); }
  getByRole(role, { name, exact } = {}) { return new Locator(this.page, [...this.steps, { role, name, exact }]); }
  nth(n) { return new Locator(this.page, [...this.steps, { nth: n }]); }
  async elements() { return this.page.script(FIND, [this.steps]); }
  async count() { return (await this.elements()).length; }
  async all() { return [...Array(await this.count()).keys()].map((n) => this.nth(n)); }
  // The one element it finds, once it is there.
  async element(timeout = this.page.timeout) {
    for (const deadline = Date.now() + timeout; ;) {
      const found = await this.elements();
      if (found.length > 1) throw new Error(`${JSON.stringify(this.steps)} finds ${found.length} elements`);
      if (found.length === 1) return found[0];
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${JSON.stringify(this.steps)}`);
      await sleep(50);
    }
  }
  async on(f, arg) { return this.page.evaluate(f, arg, await this.element()); }
  async waitFor({ state = 'visible', timeout = this.page.timeout } = {}) {
    const wanted = { visible: (e) => e.visible, hidden: (e) => !e.visible, attached: (e) => e.attached, detached: (e) => !e.attached }[state];
    for (const deadline = Date.now() + timeout; ;) {
      const found = await this.elements();
      const seen = found.length ? await this.page.evaluate((e) => ({ attached: true, visible: !e.closest('[hidden]') && e.getClientRects().length > 0 }), undefined, found[0])
                                : { attached: false, visible: false };
      if (wanted(seen)) return;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${JSON.stringify(this.steps)} to be ${state}`);
      await sleep(50);
    }
  }
  async click({ timeout } = {}) {
    const element = await this.element(timeout);
    await this.page.session('POST', `/element/${element[ELEMENT]}/click`, {});
  }
  tap(options) { return this.click(options); }  // a desktop's WebKitGTK has no touch: a click where it would tap
  focus() { return this.on((e) => e.focus()); }
  async press(key) { await this.focus(); await this.page.keyboard.press(key); }
  async pressSequentially(text) { await this.focus(); await this.page.keyboard.type(text); }
  // Its value set and announced as typing would, at once (a megabyte typed key by key takes hours).
  fill(text) {
    return this.on((e, t) => { e.focus(); e.value = t; e.dispatchEvent(new Event('input', { bubbles: true })); }, text);
  }
  async isVisible() { return (await this.elements()).length > 0 && this.on((e) => !e.closest('[hidden]') && e.getClientRects().length > 0); }
  inputValue() { return this.on((e) => e.value); }
  isChecked() { return this.on((e) => e.checked); }
  textContent() { return this.on((e) => e.textContent); }
  getAttribute(name) { return this.on((e, n) => e.getAttribute(n), name); }
  boundingBox() { return this.on((e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; }); }
  evaluate(f, arg) { return this.on(f, arg); }
  // f(elements, arg), the elements found in the same script (WebDriver takes no array of them).
  evaluateAll(f, arg) {
    return this.page.script(`const found = (function () { ${FIND} }).call(null, arguments[0]); return (${f})(found, arguments[1]);`,
                            [this.steps, arg]);
  }
  // A handle kept in the page, which a script can still be given once it has left the document.
  async elementHandle() {
    const n = await this.on((e) => { (window.__handles = window.__handles || []).push(e); return window.__handles.length - 1; });
    return { handle: n };
  }
}

class Page {
  constructor(context) {
    this.context = context;
    this.timeout = 30000;
    this.listeners = { console: [], pageerror: [] };
    const page = this;
    this.keyboard = {
      press: (key) => page.actions([{ type: 'key', id: 'keys', actions: keyActions(key) }]),
      type: (text) => page.actions([{ type: 'key', id: 'keys', actions: [...text].flatMap((c) => keyActions(c)) }]),
    };
    this.mouse = {
      move: (x, y) => page.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
                                      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }] }]),
      click: (x, y) => page.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
                                       actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                                                 { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]),
    };
  }
  session(method, path, body) { return call(this.context.base, method, `/session/${this.context.id}${path}`, body); }
  async actions(actions) {
    await this.session('POST', '/actions', { actions });
    await this.session('DELETE', '/actions');
  }
  // A script run in the page with its arguments, an element handle's (elementHandle) as its element.
  async script(body, args) {
    const wrapped = `const done = arguments[arguments.length - 1];
      const args = [...arguments].slice(0, -1).map((a) => (a && typeof a === 'object' && 'handle' in a && Object.keys(a).length === 1 ?
        (window.__handles || [])[a.handle] : a));
      Promise.resolve().then(() => (function () { ${body} }).apply(null, args))
        .then((value) => done({ value }), (e) => done({ error: String(e && e.stack || e) }));`;
    const { value, error } = await this.session('POST', '/execute/async', { script: wrapped, args });
    if (error) throw new Error(`in the page: ${error}`);
    return value;
  }
  // f(element or arg, arg): as playwright's, with the element first where a locator gives one.
  evaluate(f, arg, element) {
    if (typeof f === 'string') return this.script(f, []);  // a script of its own
    const source = f.toString();
    return element === undefined ? this.script(`return (${source})(arguments[0]);`, [arg])
                                 : this.script(`return (${source})(arguments[0], arguments[1]);`, [element, arg]);
  }
  async waitForFunction(f, arg, { timeout = this.timeout } = {}) {
    for (const deadline = Date.now() + timeout; ;) {
      const value = await this.evaluate(f, arg);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${f}`);
      await sleep(30);
    }
  }
  locator(css) { return new Locator(this, [{ css }]); }
  getByRole(role, options) { return new Locator(this, []).getByRole(role, options); }
  setDefaultTimeout(ms) { this.timeout = ms; }
  on(event, f) {
    if (!this.listeners[event]) throw unsupported(`the page's "${event}" events`);
    this.listeners[event].push(f);
  }
  async goto(url) { await this.session('POST', '/url', { url }); }
  async reload() { await this.session('POST', '/refresh', {}); }
  title() { return this.session('GET', '/title'); }
  url() { return this.session('GET', '/url'); }
  async setViewportSize({ width, height }) {
    // The window less what MiniBrowser draws around its page, measured once.
    if (!this.context.chrome) {
      const rect = await this.session('GET', '/window/rect');
      const inner = await this.evaluate(() => [innerWidth, innerHeight]);
      this.context.chrome = [rect.width - inner[0], rect.height - inner[1]];
    }
    await this.session('POST', '/window/rect', { x: 0, y: 0, width: width + this.context.chrome[0], height: height + this.context.chrome[1] });
    await this.waitForFunction((size) => innerWidth === size[0] && innerHeight === size[1], [width, height]);
  }
  // The page as the screen shows it, once what was changed has been drawn.
  async screenshot() {
    await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 100)))));
    return Buffer.from(await this.session('GET', '/screenshot'), 'base64');
  }
  route() { throw unsupported('intercepting requests'); }
  emulateMedia() { throw unsupported('a scheme changed while the page runs'); }
  problem(kind, text) { this.listeners[kind].forEach((f) => f(kind === 'pageerror' ? { message: text } : { type: () => 'error', text: () => text })); }
}

class Context {
  constructor(browser, driver, id) { this.browser = browser; this.driver = driver; this.base = driver.base; this.id = id; this.page = null; }
  async newPage() {
    if (this.page) throw unsupported('a second page in a context');
    this.page = new Page(this);
    if (this.viewport) await this.page.setViewportSize(this.viewport);
    return this.page;
  }
  pages() { return this.page ? [this.page] : []; }
  newCDPSession() { throw unsupported('the DevTools protocol'); }
  async close() {
    if (!this.id) return;
    const id = this.id;
    this.id = null;
    this.browser.contexts.delete(this);
    await call(this.base, 'DELETE', `/session/${id}`).catch(() => {});
    await this.driver.end();
  }
}

// The browser: a context is a driver of its own (a driver holds one session), with the screen's
// scale it was started with, and a MiniBrowser; all of them end with it.
class Browser {
  constructor() { this.contexts = new Set(); }
  async newContext({ viewport = { width: 1280, height: 720 }, deviceScaleFactor = 1, colorScheme, forcedColors } = {}) {
    if (forcedColors === 'active') throw unsupported('forced colours');
    if (!Number.isInteger(deviceScaleFactor)) throw unsupported(`${deviceScaleFactor} device pixels to a CSS pixel (GDK_SCALE is whole)`);
    // What MiniBrowser writes of the page's console that is a fault, for the page.
    let context;
    const line = (text) => {
      const error = /^CONSOLE (JS|NETWORK|SECURITY|OTHER) ERROR (.*)$/.exec(text);
      if (error && context && context.page) context.page.problem(error[1] === 'JS' ? 'pageerror' : 'console', error[2]);
    };
    const driver = await startDriver(deviceScaleFactor, line);
    const args = ['--automation', '--enable-write-console-messages-to-stdout=true'];
    if (colorScheme === 'dark') args.push('--dark-mode');
    try {
      const { sessionId } = await call(driver.base, 'POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: minibrowser, args } } },
      });
      context = new Context(this, driver, sessionId);
    } catch (e) {
      await driver.end();
      throw e;
    }
    context.viewport = viewport;  // a desktop's browser: isMobile and hasTouch stand for nothing
    this.contexts.add(context);
    return context;
  }
  async close() { await Promise.all([...this.contexts].map((c) => c.close())); }
}

module.exports = { launch: async () => new Browser() };
