// The window in the page as its users meet it: the start values, CALC and the units across the
// core's own table of CALCs, the keyboard rules, every box and every way to close it, the
// fault's error box, and input refused while a box is open.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { engine, layout, needs, screen, launch, open, idle, boxes, type, focusedId, noProblems } = require('./page');
const { serve } = require('./server');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const title = 'Tarvik';
const invalid = { title, text: 'Error, invalid input!', error: false };
const code = (n) => ({ title, text: `Error, invalid input data [${n}] !`, error: false });
const values = (t) => Promise.all([t.r1, t.r2, t.rser, t.rpar].map((f) => f.inputValue()));
const results = async (t) => [await t.rpar.inputValue(), await t.rser.inputValue()];

test('it opens with its start values, the focus in R_par with its text selected', async () => {
  const t = await open(browser);
  assert.deepEqual(await values(t), ['10K', '4,7K', '14.700 KOhm', '3.197 KOhm']);
  assert.deepEqual(await Promise.all(t.units.map((u) => u.isChecked())), [false, true, false]);
  assert.equal(await focusedId(t.page), 'Edit3');
  assert.equal(await t.page.evaluate(() => String(window.getSelection())), '3.197 KOhm');
  assert.equal(await t.page.title(), title);
  assert.equal(await t.page.locator('.form > .caption .title').textContent(), 'Vezovor Oruvazo');
  // On a phone the phone closes the app: the touch layout has no close button.
  assert.equal(await t.page.getByRole('button', { name: 'Close', exact: true }).count(), layout === 'desk' ? 1 : 0);
  if (layout === 'desk') {
    const client = await t.page.locator('.form .client').boundingBox();
    assert.deepEqual([client.width, client.height], [867, 458]);
  }
  assert.equal(await t.page.locator('link[rel=icon]').getAttribute('href'), 'MAINICON.png');
  noProblems(t);
  await t.context.close();
});

// Each row of tests/tables/calc.txt, which the core's probes answer: the unit chosen, R1 and R2
// typed, CALC clicked; the boxes in order, and the results, or none where the row has none.
// In one layout: the other has the same controls and handlers, only placed otherwise.
test('the core\'s table of CALCs, through the page', { skip: layout === 'touch' && 'run in the desktop\'s layout' }, async () => {
  const table = fs.readFileSync(path.join(__dirname, '..', 'tables', 'calc.txt'), 'utf8').split('\n');
  const t = await open(browser);
  let rows = 0;
  for (let i = 0; i < table.length; ++i) {
    const [command, r1, r2, unit] = table[i].split('\t');
    if (command !== 'calc') continue;
    const answer = table[i + 1].slice(2).split('\t');
    const expected = [];
    const fields = {};
    for (const item of answer) {
      const [kind, ...rest] = item.split(':');
      const text = rest.join(':');
      if (kind === 'box') expected.push({ title, text, error: false });
      if (kind === 'fault') {
        const message = rest.slice(1).join(':');
        expected.push({ title, text: message && message.at(-1) > '.' ? message + '.' : message, error: true });
      }
      if (kind === 'Edit3' || kind === 'Edit7') fields[kind] = text;
    }
    const where = `${r1} ${r2} ${unit}`;
    await t.units[['MOhm', 'KOhm', 'Ohm'].indexOf(unit)].click();
    const [before3, before7] = await results(t);
    await type(t.r1, r1);
    await type(t.r2, r2);
    assert.deepEqual(await boxes(t.page, () => t.calc.click()), expected, where);
    assert.deepEqual(await results(t), [fields.Edit3 === '-' ? before3 : fields.Edit3,
                                        fields.Edit7 === '-' ? before7 : fields.Edit7], where);
    ++rows;
  }
  assert.equal(rows, 57);
  noProblems(t);
  await t.context.close();
});

// A megabyte pasted into each field: the boxes the core gives on the desktop (tarvik-probe), and
// nothing else changes.
test('a megabyte in each field gets its boxes and nothing else', async () => {
  const t = await open(browser);
  await t.r1.fill('4k7 '.repeat(1 << 18));
  await t.r2.fill('9'.repeat(1 << 20));
  assert.deepEqual(await boxes(t.page, () => t.calc.click()),
                   [code(4), { title, text: 'Gleitkommaüberlauf.', error: true }]);
  assert.deepEqual(await results(t), ['3.197 KOhm', '14.700 KOhm']);
  // WebKit keeps no more of a field's text than 524,288 characters, its own limit.
  assert.equal((await t.r1.inputValue()).length, engine === 'webkit' ? 1 << 19 : 1 << 20);
  noProblems(t);
  await t.context.close();
});

test('a unit shows the stored results again; the same unit again does nothing', async () => {
  const t = await open(browser);
  await t.units[2].click();
  assert.deepEqual(await results(t), ['3197.000 Ohm', '14700.000 Ohm']);
  await t.calc.click();
  await idle(t.page);
  assert.deepEqual(await results(t), ['3197.279 Ohm', '14700.000 Ohm']);
  await type(t.r1, '1K');  // edited, not calculated
  await t.units[0].click();
  assert.deepEqual(await results(t), ['0.003 MOhm', '0.015 MOhm']);
  assert.deepEqual(await Promise.all(t.units.map((u) => u.isChecked())), [true, false, false]);
  await type(t.rpar, 'mine');
  await t.units[0].click();
  assert.equal(await t.rpar.inputValue(), 'mine');
  noProblems(t);
  await t.context.close();
});

test('Tab and Shift+Tab go round the tab stops; the selected unit takes the radio stop', async () => {
  const t = await open(browser);
  for (const id of ['Edit4', 'Edit5', 'Button2', 'Edit7', 'RadioButton2', 'Edit3']) {
    await t.page.keyboard.press('Tab');
    assert.equal(await focusedId(t.page), id);
  }
  assert.equal(await t.page.evaluate(() => String(window.getSelection())), '3.197 KOhm');
  await t.units[2].click();
  for (const id of ['Edit7', 'Button2', 'Edit5']) {
    await t.page.keyboard.press('Shift+Tab');
    assert.equal(await focusedId(t.page), id);
  }
  assert.equal(await t.page.evaluate(() => document.activeElement.selectionEnd - document.activeElement.selectionStart), 4);
  await t.rser.click();
  await t.page.keyboard.press('Tab');
  assert.equal(await focusedId(t.page), 'RadioButton3');
  noProblems(t);
  await t.context.close();
});

test('the arrows on a button walk every control in tab order and select nothing', async () => {
  const t = await open(browser);
  await t.calc.focus();
  await t.page.keyboard.press('ArrowRight');
  assert.equal(await focusedId(t.page), 'Edit7');
  await t.units[1].focus();
  await t.page.keyboard.press('ArrowUp');
  assert.equal(await focusedId(t.page), 'RadioButton1');  // not a tab stop, still reached
  await t.page.keyboard.press('ArrowLeft');
  assert.equal(await focusedId(t.page), 'Edit7');
  await t.units[2].focus();
  await t.page.keyboard.press('ArrowDown');
  assert.equal(await focusedId(t.page), 'Edit3');  // wraps
  assert.deepEqual(await Promise.all(t.units.map((u) => u.isChecked())), [false, true, false]);
  await t.page.keyboard.press('ArrowRight');  // in a field, the caret
  assert.equal(await focusedId(t.page), 'Edit3');
  noProblems(t);
  await t.context.close();
});

test('Enter and Esc in a field do nothing; Enter and Space on CALC calculate', async () => {
  const t = await open(browser);
  await t.page.evaluate(() => { window.stayed = true; });  // gone if the page reloads
  await type(t.r1, '1K');
  await type(t.r2, '1K');
  await t.page.keyboard.press('Enter');
  await t.page.keyboard.press('Escape');
  assert.equal(await t.rpar.inputValue(), '3.197 KOhm');
  await t.page.keyboard.press('Tab');
  assert.equal(await focusedId(t.page), 'Button2');
  await t.page.keyboard.press('Enter');
  await idle(t.page);
  assert.deepEqual(await results(t), ['0.500 KOhm', '2.000 KOhm']);
  await type(t.r1, '3K');
  await t.calc.focus();
  await t.page.keyboard.press(' ');
  await idle(t.page);
  assert.equal(await t.rser.inputValue(), '4.000 KOhm');
  assert.equal(await t.page.evaluate(() => window.stayed), true);
  noProblems(t);
  await t.context.close();
});

test('a rejected CALC shows its boxes in order, each closed another way, and changes nothing', async () => {
  const t = await open(browser);
  await type(t.r1, 'abc');
  await type(t.r2, '');
  const ways = ['Enter', 'Escape', 'Space', (box) => box.getByRole('button', { name: 'OK' }).click(),
                (box) => box.getByRole('button', { name: 'Close' }).click()];
  for (const way of ways) {
    let n = 0;
    const closeEach = async (box) => {
      assert.equal(await box.evaluate((b) => b.matches(':modal')), true);
      assert.equal(await box.evaluate((b) => document.activeElement === b), true);  // for OK, its default
      // Its text at most half the screen wide (on a phone, in lines).
      assert.ok(await box.evaluate((b) => b.querySelector('p').getBoundingClientRect().width <= Math.floor(screen.width / 2)));
      if (typeof way === 'function') await way(box);
      else await t.page.keyboard.press(way);
      ++n;
    };
    await t.calc.focus();
    assert.deepEqual(await boxes(t.page, () => t.page.keyboard.press('Enter'), closeEach), [code(1), code(1), invalid]);
    assert.equal(n, 3);
    assert.equal(await focusedId(t.page), 'Button2');  // back where it was
  }
  assert.deepEqual(await results(t), ['3.197 KOhm', '14.700 KOhm']);
  noProblems(t);
  await t.context.close();
});

// From the box font's W (the 52 letters' width, divided by 52) and H (their line's height):
// the text 2W from the left and H from the top, OK 1.25H below it, 1.75H high, 12.5W wide
// (or its caption and 8 more), centred, and H below it.
test('the message box is measured on its font', { skip: needs('desk') }, async () => {
  const t = await open(browser);
  await type(t.r1, 'abc');
  await boxes(t.page, () => t.calc.click(), async (box) => {
    const m = await box.evaluate((b) => {
      const text = b.querySelector('p'), ok = b.querySelector('.ok');
      const style = getComputedStyle(text);
      const context = document.createElement('canvas').getContext('2d');
      context.font = `${style.fontSize} ${style.fontFamily}`;
      const letters = context.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
      const rect = (e) => e.getBoundingClientRect();
      const frame = rect(b), caption = rect(b.querySelector('.caption'));
      return { W: Math.floor(letters.width / 52), H: Math.round(letters.fontBoundingBoxAscent + letters.fontBoundingBoxDescent),
               clientTop: caption.bottom, clientLeft: frame.left + 1, clientRight: frame.right - 1, clientBottom: frame.bottom - 1,
               text: rect(text), ok: rect(ok), okText: context.measureText('OK').width };
    });
    const { W, H } = m;
    assert.equal(Math.round(m.text.left - m.clientLeft), 2 * W);
    assert.equal(Math.round(m.text.top - m.clientTop), H);
    assert.equal(Math.round(m.ok.top - m.text.bottom), Math.round(1.25 * H));
    assert.equal(Math.round(m.ok.height), Math.round(1.75 * H));
    assert.equal(Math.round(m.ok.width), Math.max(Math.round(12.5 * W), Math.ceil(m.okText) + 8));
    assert.ok(Math.abs((m.ok.left + m.ok.right) / 2 - (m.clientLeft + m.clientRight) / 2) <= 1);
    assert.equal(Math.round(m.clientBottom - m.ok.bottom), H);
    await t.page.keyboard.press('Enter');
  });
  noProblems(t);
  await t.context.close();
});

test('Tab stays in an open box; a click on CALC meanwhile does nothing', async () => {
  const t = await open(browser);
  await type(t.r1, 'abc');
  const found = await boxes(t.page, () => t.calc.click(), async (box) => {
    // Looked at after each key: a Tab that left the box and a Shift+Tab that came back would pass.
    const at = [];
    for (const key of ['Tab', 'Tab', 'Shift+Tab', 'Shift+Tab']) {
      await t.page.keyboard.press(key);
      at.push(await box.evaluate((b) => (b.contains(document.activeElement) ? document.activeElement.textContent : document.activeElement.id)));
    }
    assert.deepEqual(at, ['OK', 'OK', 'OK', 'OK']);
    await t.page.evaluate(() => document.getElementById('Button2').click());  // past the modal box
    await t.calc.click({ force: true, timeout: 2000 }).catch(() => {});
    await t.page.keyboard.press('Enter');
  });
  assert.deepEqual(found, [code(1), invalid]);
  noProblems(t);
  await t.context.close();
});

// The browser's own Shift+Tab, from beside the window (by way of its own bar, where it has one),
// comes into the window at the checked unit, the one tab stop of the group.
test('a click beside the window, then Shift+Tab: the checked unit', { skip: needs('desk') }, async () => {
  const t = await open(browser);
  await t.units[2].click();
  await idle(t.page);
  const form = await t.page.locator('.form').boundingBox();
  await t.page.mouse.click(form.x + form.width + 20, form.y + form.height + 20);
  assert.equal(await t.page.evaluate(() => document.activeElement === document.body), true);
  const inWindow = () => t.page.evaluate(() => !!document.activeElement.closest('.form'));
  for (let n = 0; n < 2 && !(await inWindow()); ++n) await t.page.keyboard.press('Shift+Tab');
  assert.equal(await focusedId(t.page), 'RadioButton3');
  noProblems(t);
  await t.context.close();
});

test('a fault ends the handler in the error box, and the window goes on', async () => {
  const t = await open(browser);
  await type(t.r1, '10K');
  await type(t.r2, '-10K');
  const found = await boxes(t.page, () => t.calc.click(), async (box) => {
    assert.equal(await box.getAttribute('role'), null);  // a dialog, as the other box
    assert.equal(await box.getByRole('img', { name: 'Error' }).count(), 1);
    assert.equal(await box.locator('p').getAttribute('lang'), 'de');
    await t.page.keyboard.press('Enter');
  });
  assert.deepEqual(found, [{ title, text: 'Gleitkommadivision durch Null.', error: true }]);
  assert.deepEqual(await results(t), ['3.197 KOhm', '14.700 KOhm']);
  await type(t.r2, '10K');
  assert.deepEqual(await boxes(t.page, () => t.calc.click()), []);
  assert.equal(await t.rpar.inputValue(), '5.000 KOhm');
  noProblems(t);
  await t.context.close();
});

test('closing the window ends the program and the page says so', { skip: needs('desk') }, async () => {
  const t = await open(browser);
  await t.page.locator('.form > .caption .close').click();
  await t.page.locator('#ended').waitFor({ state: 'visible' });
  assert.equal(await t.page.locator('.form').count(), 0);
  noProblems(t);
  await t.context.close();
});

// The window's parts and their places, and what its title bar says.
const frame = (page) => page.evaluate(() => ({
  title: document.querySelector('.form > .caption .title').textContent +
         getComputedStyle(document.querySelector('.form > .caption .title'), '::after').content.replace(/^none$|^"|"$/g, ''),
  places: [...document.querySelectorAll('.form, .form [id]')].map((e) => {
    const r = e.getBoundingClientRect();
    return `${e.id} ${r.left} ${r.top} ${r.width} ${r.height}`;
  }),
}));

test('the first frame shows the window with its start values before the program has run, and that it is starting', async (run) => {
  const server = await serve(process.env.TARVIK_SITE, { withhold: ['Tarvik.js'] });
  run.after(() => server.stop());
  const context = await browser.newContext(screen());
  const page = await context.newPage();
  await page.goto(server.url);
  const form = page.locator('.form');
  await form.waitFor({ state: 'visible' });
  assert.equal(await form.getAttribute('inert'), '');  // no input until the program runs
  assert.deepEqual(await page.locator('input.edit').evaluateAll((fields) => fields.map((f) => f.value)),
                   ['3.197 KOhm', '10K', '4,7K', '14.700 KOhm']);
  assert.equal(await page.getByRole('radio', { name: 'KOhm', exact: true }).isChecked(), true);
  // Its picture the one of a device pixel to a CSS pixel, the least to load, at its own size (the
  // program takes the one of the screen's scale).
  await page.waitForFunction(() => document.querySelector('img.image').complete);
  assert.deepEqual(await page.locator('img.image').evaluate((i) => [new URL(i.currentSrc || i.src).pathname.split('/').pop(), i.naturalWidth, i.naturalHeight]),
                   ['background.png', 867, 458]);
  const first = await frame(page);
  await context.close();
  // Started, the window as it was, but for the word.
  const t = await open(browser);
  const started = await frame(t.page);
  assert.deepEqual([first.title, started.title], ['Vezovor Oruvazo \u2014 starting\u2026', 'Vezovor Oruvazo']);
  assert.deepEqual(first.places, started.places);
  noProblems(t);
  await t.context.close();
});

// Firefox runs the program from a file; the others fetch no .wasm from one, and say so.
test('opened as a file, the page runs where the browser lets it, else says how to serve it', async () => {
  const site = process.env.TARVIK_SITE;
  const context = await browser.newContext(screen());
  const page = await context.newPage();
  await page.goto('file://' + path.resolve(site, 'index.html'));
  if (engine === 'firefox') {
    await page.locator('.form:not([inert])').waitFor({ state: 'visible' });
    await page.getByRole('button', { name: 'CALC', exact: true }).click();
    await page.waitForFunction(() => !window.TarvikDom.busy);
    assert.equal(await page.getByRole('textbox', { name: 'R_par:', exact: true }).inputValue(), '3.197 KOhm');
    assert.equal(await page.locator('#served').isVisible(), false);
  } else {
    await page.locator('#served').waitFor({ state: 'visible', timeout: 30000 });
    assert.match(await page.locator('#served').textContent(), /http\.server/);
    assert.equal(await page.locator('.form').count(), 0);
  }
  await context.close();
});
