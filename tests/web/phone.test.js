// The window on a phone: on a screen narrower than the window it fills the width, scaled, with
// nothing cut and no sideways scrolling, and its picture made for the device pixels it covers;
// where the window fits, it is as large as on a desktop.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { launch, open, boxes, type, noProblems } = require('./page');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const phone = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
// The scale of the picture a display of this many device pixels per CSS pixel shows: its own,
// else the next larger one drawn, at most 2.
const pictureScale = (ratio) => [1, 1.25, 1.5, 1.75, 2].find((s) => s >= ratio - 0.005) || 2;

async function shown(t) {
  await t.page.waitForFunction(() => document.querySelector('img.image').complete);
  return t.page.evaluate(() => {
    const form = document.querySelector('.form').getBoundingClientRect();
    const image = document.querySelector('img.image');
    return {
      form: { left: form.left, top: form.top, right: form.right, width: form.width },
      viewport: innerWidth,
      scrollWidth: document.scrollingElement.scrollWidth,
      scrolled: [scrollX, scrollY],
      picture: new URL(image.currentSrc).pathname.split('/').pop(),
      pictureWidth: image.getBoundingClientRect().width,
      fontSizes: [...document.querySelectorAll('input.edit')].map((f) => parseFloat(getComputedStyle(f).fontSize)),
    };
  });
}

for (const width of [360, 390, 412, 430]) {
  test(`on a phone ${width} CSS pixels wide, at 3 device pixels to one`, async () => {
    const t = await open(browser, phone(width, 800));
    const s = await shown(t);
    assert.equal(s.viewport, width);  // the page takes the phone's width, not a desktop's
    assert.ok(Math.abs(s.form.left) < 0.01 && Math.abs(s.form.right - width) < 0.5, JSON.stringify(s.form));
    assert.ok(s.scrollWidth <= width, `scrolls sideways: ${s.scrollWidth}`);
    assert.deepEqual(s.scrolled, [0, 0]);  // the first focus moved nothing
    const covers = 3 * s.pictureWidth / 867;  // device pixels per picture pixel at 100 %
    const scale = pictureScale(covers);
    assert.equal(s.picture, `background${scale === 1 ? '' : `@${scale}x`}.png`, `covering ${covers}`);
    assert.ok(s.fontSizes.every((f) => f >= 16), `fields' fonts ${s.fontSizes}: a phone zooms in on a tap below 16px`);
    // Used by touch: a tap in R1, a text typed, a tap on CALC.
    await t.r1.tap();
    await t.page.keyboard.press('Control+a');
    await t.page.keyboard.type('22K');
    await t.calc.tap();
    await t.page.waitForFunction(() => !window.TarvikDom.busy);
    assert.equal(await t.rpar.inputValue(), '3.873 KOhm');
    noProblems(t);
    await t.context.close();
  });
}

test('where the window fits, on a phone turned or a desktop, it is not scaled', async () => {
  for (const [options, left] of [[phone(915, 412), 915 - 869], [{ viewport: { width: 1024, height: 640 } }, 73]]) {
    const t = await open(browser, options);
    const s = await shown(t);
    assert.deepEqual([s.form.left, s.form.width, s.pictureWidth], [left, 869, 867]);
    assert.ok(s.scrollWidth <= s.viewport);
    assert.equal(path.extname(s.picture), '.png');
    noProblems(t);
    await t.context.close();
  }
});

test('turned from narrow to wide, the window and its picture follow, once the box open meanwhile is closed', async () => {
  const t = await open(browser, phone(390, 800));
  const narrow = await shown(t);
  await type(t.r1, 'abc');
  await boxes(t.page, () => t.calc.click(), async () => {
    await t.page.setViewportSize({ width: 915, height: 412 });
    await t.page.waitForFunction(() => document.querySelector('.form').getBoundingClientRect().width === 869);
    assert.match(await t.page.locator('img.image').getAttribute('src'), /@1\.5x/);  // the program waits in the box
    await t.page.keyboard.press('Enter');
  });
  await t.page.waitForFunction(() => document.querySelector('img.image').src.endsWith('/background@2x.png'));
  const wide = await shown(t);
  assert.deepEqual([narrow.picture, wide.picture, wide.form.width], ['background@1.5x.png', 'background@2x.png', 869]);
  noProblems(t);
  await t.context.close();
});
