// The window on a phone: on a screen narrower than the window it fills the width, scaled, with
// nothing cut and no sideways scrolling, and its picture made for the device pixels it covers;
// where the window fits, it is as large as on a desktop.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { lacks, launch, open, boxes, type, tap, noProblems } = require('./page');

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
      page: document.documentElement.clientWidth,
      scrollWidth: document.scrollingElement.scrollWidth,
      scrolled: [scrollX, scrollY],
      picture: new URL(image.currentSrc).pathname.split('/').pop(),
      pictureWidth: image.getBoundingClientRect().width,
      fontSizes: [...document.querySelectorAll('input.edit')].map((f) => parseFloat(getComputedStyle(f).fontSize)),
    };
  });
}

const narrow = lacks('a window narrower than 447 CSS pixels');
for (const width of [360, 390, 412, 430]) {
  test(`on a phone ${width} CSS pixels wide, at 3 device pixels to one`, { skip: narrow }, async () => {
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
    await tap(t.r1);
    await t.page.keyboard.press('Control+a');
    await t.page.keyboard.type('22K');
    await tap(t.calc);
    await t.page.waitForFunction(() => !window.TarvikDom.busy);
    assert.equal(await t.rpar.inputValue(), '3.873 KOhm');
    noProblems(t);
    await t.context.close();
  });
}

test('where the window fits, on a phone turned or a desktop, it is not scaled', async () => {
  for (const [options, left] of [[phone(915, 412), (page) => page - 869], [{ viewport: { width: 1024, height: 640 } }, () => 73]]) {
    const t = await open(browser, options);
    const s = await shown(t);
    assert.deepEqual([s.form.left, s.form.width, s.pictureWidth], [left(s.page), 869, 867]);
    assert.ok(s.scrollWidth <= s.viewport);
    assert.equal(path.extname(s.picture), '.png');
    noProblems(t);
    await t.context.close();
  }
});

// At every width, the window where it should be and as wide, and its picture for its scale.
test('at every width from 320 to 2560 CSS pixels, the window fits and its picture is its scale\'s', async () => {
  const t = await open(browser, { viewport: { width: 1024, height: 700 } });
  const widths = [320, 359, 447, 500, 640, 768, 800, 867, 868, 869, 870, 900, 941, 942, 943, 1000, 1280, 1366, 1440, 1920, 2560];
  for (const width of widths.filter((w) => !narrow || w >= 447)) {
    await t.page.setViewportSize({ width, height: 700 });
    // Against the page's width: the screen's less a scroll bar where one shows.
    const expected = (page) => {
      const fit = Math.min(1, page / 869);
      return { left: fit < 1 ? 0 : Math.max(0, Math.min(73, page - 869)), top: 69 * fit, width: 869 * fit,
               picture: `background${pictureScale(fit) === 1 ? '' : `@${pictureScale(fit)}x`}.png` };
    };
    const seen = () => t.page.evaluate(() => {
      const form = document.querySelector('.form').getBoundingClientRect();
      return { page: document.documentElement.clientWidth, left: form.left, top: form.top, width: form.width,
               picture: document.querySelector('img.image').src.split('/').pop(), scrolls: document.scrollingElement.scrollWidth > innerWidth };
    });
    const near = (s) => s.page > width - 20 && ['left', 'top', 'width'].every((k) => Math.abs(s[k] - expected(s.page)[k]) < 0.5) &&
                        s.picture === expected(s.page).picture;
    for (const deadline = Date.now() + 10000; !near(await seen());) {
      const s = await seen();
      assert.ok(Date.now() < deadline, `at ${width}: ${JSON.stringify(s)}, not ${JSON.stringify(expected(s.page))}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.equal((await seen()).scrolls, false, `at ${width} the page scrolls sideways`);
  }
  noProblems(t);
  await t.context.close();
});

test('turned from narrow to wide, the window and its picture follow, once the box open meanwhile is closed', { skip: narrow }, async () => {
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
