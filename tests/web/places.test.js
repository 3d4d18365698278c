// Where this engine puts the window's controls and the box's parts, with its picture: at 1000 x 620,
// with a box open there, and on a phone 390 CSS pixels wide. Each view's places and screenshot go
// to TARVIK_PLACES/<engine>/; side_by_side/ holds the engines against each other.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { engine, lacks, launch, open, boxes, type, noProblems } = require('./page');

const out = path.join(process.env.TARVIK_PLACES || path.join(os.tmpdir(), 'tarvik-places'), engine);

let browser;
before(async () => { browser = await launch(); fs.mkdirSync(out, { recursive: true }); });
after(async () => { await browser.close(); });

// Every part with a place of its own, in CSS pixels of the viewport: the window, its caption,
// its client area and each control, and the open box's frame, caption, text and OK.
const places = (page) => page.evaluate(() => {
  const found = {};
  const put = (name, element) => {
    const r = element.getBoundingClientRect();
    found[name] = { left: r.left, top: r.top, width: r.width, height: r.height };
  };
  put('window', document.querySelector('.form'));
  put('caption', document.querySelector('.form > .caption'));
  put('client', document.querySelector('.form .client'));
  for (const control of document.querySelectorAll('.form .client [id]')) put(control.id, control);
  const box = document.querySelector('dialog[open]');
  if (box) {
    put('box', box);
    put('box caption', box.querySelector('.caption'));
    put('box text', box.querySelector('p'));
    put('box OK', box.querySelector('.ok'));
  }
  return found;
});

async function record(t, view) {
  const seen = await places(t.page);
  fs.writeFileSync(path.join(out, `${view}.json`), JSON.stringify(seen, null, 1));
  fs.writeFileSync(path.join(out, `${view}.png`), await t.page.screenshot());
  return seen;
}

test('at 1000 x 620, and with a box open there', async () => {
  const t = await open(browser, { viewport: { width: 1000, height: 620 } });
  const window = await record(t, 'desk');
  assert.ok(Object.keys(window).length > 10, Object.keys(window).join());
  await type(t.r1, 'abc');
  let box;
  await boxes(t.page, () => t.calc.click(), async () => {
    if (!box) box = await record(t, 'box');
    await t.page.keyboard.press('Enter');
  });
  assert.ok(box && box['box OK'].width > 0);
  noProblems(t);
  await t.context.close();
});

test('on a phone 390 CSS pixels wide', { skip: lacks('a window narrower than 447 CSS pixels') }, async () => {
  const t = await open(browser, { viewport: { width: 390, height: 844 } });
  await t.page.waitForFunction(() => document.querySelector('.form').getBoundingClientRect().width <= 390);
  await t.page.waitForFunction(() => document.querySelector('img.image').complete);
  await record(t, 'phone');
  noProblems(t);
  await t.context.close();
});
