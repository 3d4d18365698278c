// The window on a phone: where the pointer is a finger or the screen is narrower than the window,
// the touch layout, measured as a person sees it (texts, targets and their gaps, the job in view
// with the phone's keyboard up, nothing wider than the screen); the desktop's layout, control
// for control, wherever the mouse is the pointer and the window fits; and the switch from one to
// the other, which keeps what was typed, the focus, the selection and an open box.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { engine, lacks, phone, launch, open, boxes, type, tap, noProblems } = require('./page');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// A screen of this size where the engine can show it: a phone's in Chromium; a window of that
// width in the others, which is in the touch layout only where it is narrower than the desktop's.
const narrowest = lacks('a window narrower than 447 CSS pixels') ? 447 : 0;
function screenOf(width, height) {
  if (engine === 'chromium') return { options: phone(width, height) };
  if (width < narrowest) return { skip: lacks('a window narrower than 447 CSS pixels') };
  if (width >= 869) return { skip: `${engine}: a finger as the pointer (its driver has no touch screen)` };
  return { options: { viewport: { width, height } } };
}

// The targets (the window's fields, CALC and units, or an open box's buttons) and every text,
// as the screen shows them.
const seen = (page) => page.evaluate(() => {
  const rect = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
  const zoom = window.visualViewport ? visualViewport.scale : 1;
  const shown = (e) => e.getClientRects().length > 0;
  return {
    width: innerWidth,
    height: innerHeight,
    scrollWidth: document.scrollingElement.scrollWidth,
    form: rect(document.querySelector('.form')),
    // Under an open box, the window is inert: the box's buttons are the targets.
    targets: [...document.querySelectorAll(document.querySelector('dialog[open]') ? 'dialog button' : '.form input.edit, .form .button, .form .radio')]
      .filter(shown).map((e) => ({ name: e.id || e.className, ...rect(e) })),
    texts: [...document.querySelectorAll('.form .label, .form .radio span, .form .button, .form input.edit, .form .title, dialog p, dialog .title, dialog .ok')]
      .filter(shown).map((e) => ({ name: e.closest('[id]') ? e.closest('[id]').id : e.className, px: parseFloat(getComputedStyle(e).fontSize) * zoom })),
  };
});

// What of the touch layout's measures the screen breaks.
function faults(s) {
  const found = [];
  for (const t of s.texts) {
    const least = ['Edit3', 'Edit7'].includes(t.name) ? 20 : 16;
    if (t.px < least) found.push(`${t.name}'s text ${t.px}px`);
  }
  for (const [i, a] of s.targets.entries()) {
    if (a.right - a.left < 44 || a.bottom - a.top < 44) found.push(`${a.name} ${a.right - a.left} x ${a.bottom - a.top}`);
    if (a.left < 0 || a.right > s.width) found.push(`${a.name} beyond the screen's sides`);
    for (const b of s.targets.slice(i + 1)) {
      const gap = Math.max(b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom);
      if (gap < 7.99) found.push(`${a.name} and ${b.name} ${gap}px apart`);
    }
  }
  if (s.scrollWidth > s.width) found.push(`scrolls sideways: ${s.scrollWidth}`);
  return found;
}
const inView = (s) => s.targets.filter((t) => t.top < 0 || t.bottom > s.height).map((t) => t.name);

const screens = [[360, 740], [390, 844], [412, 915], [844, 390], [915, 412], [768, 1024]];
for (const [width, height] of screens) {
  const { options, skip } = screenOf(width, height);
  test(`the touch layout at ${width} x ${height}: texts to read, targets to tap, the job in view`, { skip }, async () => {
    const t = await open(browser, options);
    const s = await seen(t.page);
    assert.deepEqual([s.form.left, s.form.right], [0, width]);  // the window takes the screen
    assert.equal(await t.page.locator('.form > .caption .close').isVisible(), false);  // the phone closes an app
    assert.deepEqual(faults(s), []);
    assert.deepEqual(inView(s), []);
    await type(t.r1, 'abc');
    await boxes(t.page, () => tap(t.calc), async () => {
      const box = await seen(t.page);
      assert.deepEqual(faults(box), []);
      assert.deepEqual(inView(box), []);
      await tap(t.page.locator('dialog .ok'));
    });
    noProblems(t);
    await t.context.close();
  });
}

// A phone's keyboard leaves about half the screen: the job in what is left, the result of CALC
// seen without scrolling or closing the keyboard.
for (const [width, height] of [[390, 450], [360, 400]]) {
  const { options, skip } = screenOf(width, height);
  test(`with the keyboard up, in ${width} x ${height}, the whole job in view`, { skip }, async () => {
    const t = await open(browser, options);
    await tap(t.r1);
    await t.page.keyboard.press('Control+a');
    await t.page.keyboard.type('22K');
    await tap(t.calc);
    await t.page.waitForFunction(() => !window.TarvikDom.busy);
    assert.equal(await t.rpar.inputValue(), '3.873 KOhm');
    const s = await seen(t.page);
    assert.deepEqual(inView(s), []);
    assert.deepEqual(await t.page.evaluate(() => [scrollX, scrollY]), [0, 0]);
    noProblems(t);
    await t.context.close();
  });
}

test('a phone\'s keyboard changes nothing typed: no capitals, no corrections, no suggestions', async () => {
  const t = await open(browser);
  const fields = await t.page.locator('input.edit').evaluateAll((all) => all.map((f) =>
    ['autocapitalize', 'autocorrect', 'spellcheck', 'autocomplete'].map((a) => f.getAttribute(a)).join(' ')));
  assert.deepEqual(fields, Array(4).fill('off off false off'));
  noProblems(t);
  await t.context.close();
});

// At every width, a mouse the pointer: the desktop's window where it fits, at its place or as
// near it as it takes, each control where the program put it; else the touch layout.
test('at every width from 320 to 2560 CSS pixels, the desktop\'s window where it fits, else the touch layout', async () => {
  const t = await open(browser, { viewport: { width: 1024, height: 700 } });
  const widths = [320, 359, 447, 500, 640, 768, 800, 867, 868, 869, 870, 900, 941, 942, 943, 1000, 1280, 1366, 1440, 1920, 2560];
  const shown = () => t.page.evaluate(() => {
    const form = document.querySelector('.form').getBoundingClientRect();
    const client = document.querySelector('.form .client').getBoundingClientRect();
    const misplaced = [...document.querySelectorAll('.form .client [id]')].filter((e) => {
      const r = e.getBoundingClientRect();
      return e.style.left && (r.left - client.left !== parseFloat(e.style.left) || r.top - client.top !== parseFloat(e.style.top));
    }).map((e) => e.id);
    return { page: document.documentElement.clientWidth, left: form.left, top: form.top, width: form.width, misplaced,
             scrolls: document.scrollingElement.scrollWidth > innerWidth };
  });
  const expected = (page) => (page >= 869 ? { left: Math.max(0, Math.min(73, page - 869)), top: 69, width: 869, misplaced: [] }
                                          : { left: 0, top: 0, width: page });
  const near = (s) => s.page > 0 && Object.entries(expected(s.page)).every(([k, v]) => (Array.isArray(v) ? v.join() === s[k].join() : Math.abs(s[k] - v) < 0.5));
  for (const width of widths.filter((w) => w >= narrowest)) {
    await t.page.setViewportSize({ width, height: 700 });
    for (const deadline = Date.now() + 10000; !near(await shown());) {
      const s = await shown();
      assert.ok(Date.now() < deadline, `at ${width}: ${JSON.stringify(s)}, not ${JSON.stringify(expected(s.page))}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.equal((await shown()).scrolls, false, `at ${width} the page scrolls sideways`);
  }
  noProblems(t);
  await t.context.close();
});

test('from the touch layout to the desktop\'s and back, the texts, the focus, the selection and an open box stay', async () => {
  const t = await open(browser, { viewport: { width: 600, height: 800 } });
  const wide = () => t.page.evaluate(() => document.querySelector('.form').getBoundingClientRect().width === 869);
  await type(t.r1, '2m2');
  await t.r1.evaluate((f) => f.setSelectionRange(1, 3));
  await t.page.setViewportSize({ width: 1024, height: 640 });
  await t.page.waitForFunction(() => document.querySelector('.form').getBoundingClientRect().width === 869);
  assert.deepEqual(await t.r1.evaluate((f) => [f.value, document.activeElement === f, f.selectionStart, f.selectionEnd]), ['2m2', true, 1, 3]);
  await type(t.r1, 'abc');
  const found = await boxes(t.page, () => t.calc.click(), async (box) => {
    if (await wide()) {
      await t.page.setViewportSize({ width: 600, height: 800 });
      await t.page.waitForFunction(() => document.querySelector('.form').getBoundingClientRect().width === 600);
      assert.equal(await box.evaluate((b) => b.open && document.activeElement === b), true);
    }
    await t.page.keyboard.press('Enter');
  });
  assert.equal(found.length, 2);
  assert.deepEqual(await t.page.evaluate(() => document.activeElement.id), 'Button2');
  assert.equal(await t.r1.inputValue(), 'abc');
  noProblems(t);
  await t.context.close();
});
