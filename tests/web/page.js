// The page in Debian's Chromium, as a user and a screen reader find its controls: by role and
// accessible name. TARVIK_URL is the served site; CHROMIUM the browser (chromium on PATH by
// default). Every wait is for a condition, with a deadline that leaves a loaded machine room.
const { chromium } = require('playwright-core');
const { execFileSync } = require('node:child_process');
const assert = require('node:assert/strict');

const url = process.env.TARVIK_URL || 'http://127.0.0.1:8080/';
const timeout = 30000;

function browserPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

const launchOptions = () => ({
  executablePath: browserPath(),
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run'],
});

async function launch() {
  return chromium.launch(launchOptions());
}

// A browser with a profile in `dir`, as a user's is (not incognito), in one context.
async function launchWithProfile(dir) {
  return chromium.launchPersistentContext(dir, { ...launchOptions(), viewport: { width: 1024, height: 640 } });
}

// A page of its own, opened and started: the program has taken its window over. Every script error
// and console error is kept in `problems`, which a test expects to stay empty. `onRequest` sees
// every request the page makes, from its first.
async function open(browser, { url: address = url, onRequest, ...options } = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 640 }, ...options });
  const page = await context.newPage();
  if (onRequest) page.on('request', onRequest);
  page.setDefaultTimeout(timeout);
  const problems = [];
  page.on('pageerror', (e) => problems.push(`script error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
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
      error: box.getAttribute('role') === 'alertdialog',
    })));
    const handle = await open.elementHandle();
    if (typeof close === 'function') await close(open);
    else await page.keyboard.press(close);
    await page.waitForFunction((box) => !box.isConnected, handle, { timeout });
  }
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

function noProblems(t) {
  assert.deepEqual(t.problems, []);
}

module.exports = { launch, launchWithProfile, open, idle, boxes, type, focusedId, noProblems, url };
