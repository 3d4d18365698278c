// The page in a browser engine, as a user and a screen reader find its controls: by role and
// accessible name. TARVIK_ENGINE is the engine: chromium (Debian's, driven by playwright-core
// over the DevTools protocol; CHROMIUM its path, chromium on PATH by default), firefox (Debian's
// firefox-esr, by playwright-core over WebDriver BiDi; FIREFOX its path) or webkit (WebKitGTK's
// MiniBrowser over WebDriver, ./webkit.js). TARVIK_URL is the served site. TARVIK_LAYOUT is the
// window's layout the page is opened in, unless a test asks for a screen of its own: desk (a
// desktop's window, the mouse the pointer) or touch (a phone's screen, as near as the engine
// comes to one). Every wait is for a condition, with a deadline that leaves a loaded machine room.
const { chromium, firefox } = require('playwright-core');
const { execFileSync } = require('node:child_process');
const assert = require('node:assert/strict');

const engine = process.env.TARVIK_ENGINE || 'chromium';
const url = process.env.TARVIK_URL || 'http://127.0.0.1:8080/';
const layout = process.env.TARVIK_LAYOUT || 'desk';
const timeout = 30000;

// What an engine's driver cannot do here; a test that needs it runs where it can, and says so.
const lacking = {
  chromium: {},
  firefox: {
    'the DevTools protocol': 'Chromium\'s own',
    'a scheme changed while the page runs': 'Firefox takes its scheme from its settings, as it starts',
  },
  webkit: {
    'the DevTools protocol': 'Chromium\'s own',
    'a scheme changed while the page runs': 'MiniBrowser takes its scheme as it starts',
    'forced colours': 'WebKit has none',
    'a fractional device pixel ratio': 'GTK scales a screen by whole numbers',
    'a window narrower than 447 CSS pixels': 'MiniBrowser\'s window is no narrower',
    'a shadow on a native button': 'WebKitGTK draws none on one: a button\'s edge is its own',
  },
};
// False where the engine can, else why not: for node:test's `skip`.
const lacks = (what) => (lacking[engine][what] ? `${engine}: ${lacking[engine][what]}` : false);

// A phone's screen where the engine's driver has one (Chromium's: a finger the pointer, three
// device pixels to one); else a window narrower than the desktop's, which takes the touch layout
// as well (Firefox's 390 pixels, WebKit's 600: MiniBrowser's window is no narrower than 447).
const phone = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const screens = {
  desk: { viewport: { width: 1024, height: 640 } },
  touch: { chromium: phone(390, 844), firefox: { viewport: { width: 390, height: 844 } }, webkit: { viewport: { width: 600, height: 800 } } }[engine],
};
// The options of a context in the layout of this run.
const screen = () => ({ ...screens[layout] });
// What a test needs of the layout; false where this run's has it, else why not.
const needs = (what) => (what === layout ? false : `the ${what} layout's`);

const path = (variable, name) => process.env[variable] ||
  execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();

const chromiumOptions = () => ({
  executablePath: path('CHROMIUM', 'chromium'),
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run'],
});

// Firefox's scheme is its settings', given as it starts: a context of another scheme gets a
// browser of its own, closed with it, or with the shared one where a failed test left it open.
const schemePrefs = ({ colorScheme, forcedColors }) => {
  const prefs = {};
  if (colorScheme) prefs['layout.css.prefers-color-scheme.content-override'] = colorScheme === 'dark' ? 0 : 1;
  if (forcedColors === 'active') {
    Object.assign(prefs, { 'browser.display.document_color_use': 2, 'browser.display.use_system_colors': false },
                  colorScheme === 'dark' ? { 'browser.display.foreground_color': '#ffffff', 'browser.display.background_color': '#000000' } : {});
  }
  return prefs;
};
function launchFirefox() {
  const start = (prefs) => firefox.launch({ channel: 'moz-firefox', executablePath: path('FIREFOX', 'firefox-esr'), firefoxUserPrefs: prefs });
  const shared = start({});
  const owns = new Set();
  return {
    async newContext({ colorScheme, forcedColors, ...options } = {}) {
      const prefs = schemePrefs({ colorScheme, forcedColors });
      if (!Object.keys(prefs).length) return (await shared).newContext(options);
      const own = await start(prefs);
      owns.add(own);
      const context = await own.newContext(options);
      const close = context.close.bind(context);
      context.close = async () => { await close(); await own.close(); owns.delete(own); };
      return context;
    },
    async close() { await Promise.all([shared, ...owns].map(async (b) => (await b).close())); },
  };
}

async function launch() {
  if (engine === 'webkit') return require('./webkit').launch();
  if (engine === 'firefox') return launchFirefox();
  return chromium.launch(chromiumOptions());
}

// A browser with a profile in `dir`, as a user's is (not incognito), in one context.
async function launchWithProfile(dir) {
  return chromium.launchPersistentContext(dir, { ...chromiumOptions(), ...screen() });
}

// A page of its own, opened and started: the program has taken its window over. Every script error
// and console error is kept in `problems`, which a test expects to stay empty; but for the style
// a driver puts into the page for its screenshot (playwright's, which hides the caret), which
// the page's policy refuses.
async function open(browser, { url: address = url, ...options } = {}) {
  const context = await browser.newContext({ ...screen(), ...options });
  const page = await context.newPage();
  page.setDefaultTimeout(timeout);
  const problems = [];
  let shooting = 0;
  const problem = (text) => { if (!(shooting && /inline style|style-src/.test(text))) problems.push(text); };
  page.on('pageerror', (e) => problem(`script error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problem(`console: ${m.text()}`); });
  const screenshot = page.screenshot.bind(page);
  page.screenshot = async (...args) => {
    ++shooting;
    try { return await screenshot(...args); } finally { setTimeout(() => --shooting, 500); }  // its report comes late
  };
  await page.goto(address);
  await page.locator('.form:not([inert])').waitFor({ state: 'visible' });  // the program has taken it over
  const controls = {
    r1: page.getByRole('textbox', { name: 'R1:', exact: true }),
    r2: page.getByRole('textbox', { name: 'R2', exact: true }),
    rser: page.getByRole('textbox', { name: 'R_ser:', exact: true }),
    rpar: page.getByRole('textbox', { name: 'R_par:', exact: true }),
    calc: page.getByRole('button', { name: 'CALC', exact: true }),
    units: ['MOhm', 'KOhm', 'Ohm'].map((name) => page.getByRole('radio', { name, exact: true })),
  };
  return { page, context, problems, ...controls };
}

// Whether the program is between handlers: none runs, none waits in a box.
function idle(page) {
  return page.waitForFunction(() => !window.TarvikDom.busy, null, { timeout });
}

// Runs the action, then closes each box that opens meanwhile with `close` (a key, or a
// function of the box's locator), until the handler is done; returns the boxes in order as
// {title, text, error}.
async function boxes(page, action, close = 'Enter') {
  const found = [];
  await action();
  for (;;) {
    const open = page.locator('dialog[open]');
    await page.waitForFunction(() => document.querySelector('dialog[open]') || !window.TarvikDom.busy, null, { timeout });
    if (!(await open.count())) break;
    found.push(await open.evaluate((box) => ({
      title: box.querySelector('.title').textContent,
      text: box.querySelector('p').textContent,
      error: !!box.querySelector('.stop'),
    })));
    const handle = await open.elementHandle();
    if (typeof close === 'function') await close(open);
    else await page.keyboard.press(close);
    await page.waitForFunction((box) => !box.isConnected, handle, { timeout });
  }
  // The focus back where it was (by way of the window, two frames on).
  await page.waitForFunction(() => !window.TarvikDom.focusTo, null, { timeout });
  return found;
}

// Replaces a field's whole text by typing, as a user does.
async function type(field, text) {
  await field.click();
  await field.press('Control+a');
  if (text) await field.pressSequentially(text);
  else await field.press('Delete');
}

async function focusedId(page) {
  return page.evaluate(() => document.activeElement && document.activeElement.closest('[id]').id);
}

// A tap where the engine's driver makes one a tap as a phone's is (Chromium's); a click in the
// others, whose taps on a desktop focus nothing.
const tap = (locator) => (engine === 'chromium' ? locator.tap() : locator.click());

function noProblems(t) {
  assert.deepEqual(t.problems, []);
}

module.exports = { engine, layout, lacks, needs, phone, screen, launch, launchWithProfile, open, idle, boxes, type, tap, focusedId,
                   noProblems, url };
