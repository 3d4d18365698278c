// The page as a screen reader reads it: Chromium's accessibility tree through the DevTools
// protocol (what the browser hands a reader; Chromium's alone), and axe-core's rules over the
// page and its boxes (in every engine).
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { layout, lacks, launch, open, boxes, type, noProblems } = require('./page');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// The nodes a reader meets, in the order it meets them (the ignored left out), each with its
// role, name, description, its properties by name and its descendants' text.
async function readerTree(t) {
  const cdp = await t.context.newCDPSession(t.page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const text = (n) => (n.role.value === 'StaticText' ? n.name.value : (n.childIds || []).map((c) => text(byId.get(c))).join(''));
  const within = (n, ancestor) => { for (let p = n; p; p = byId.get(p.parentId)) if (p === ancestor) return true; return false; };
  const inOrder = (n) => [n, ...(n.childIds || []).flatMap((c) => inOrder(byId.get(c)))];
  return inOrder(nodes.find((n) => !n.parentId)).filter((n) => !n.ignored).map((n) => ({
    node: n,
    role: n.role.value,
    name: n.name ? n.name.value : '',
    description: n.description ? n.description.value : '',
    ...Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value])),
    text: text(n),
    within: (other) => within(n, other.node),
  }));
}
const of = (tree, role) => tree.filter((n) => n.role === role);

test('a reader finds the fields by their labels, the units as one group, CALC, and not the picture', { skip: lacks('the DevTools protocol') }, async () => {
  const t = await open(browser);
  const tree = await readerTree(t);
  assert.deepEqual(of(tree, 'main').map((n) => n.name), ['Vezovor Oruvazo']);
  assert.deepEqual(of(tree, 'textbox').map((n) => n.name), ['R_par:', 'R1:', 'R2', 'R_ser:']);
  // The phone closes an app: the touch layout has no close button.
  assert.deepEqual(of(tree, 'button').map((n) => n.name), layout === 'desk' ? ['Close', 'CALC'] : ['CALC']);
  const [group, ...others] = of(tree, 'radiogroup');
  assert.deepEqual(others, []);
  assert.deepEqual(of(tree, 'radio').filter((r) => r.within(group)).map((r) => [r.name, r.checked]),
                   [['MOhm', 'false'], ['KOhm', 'true'], ['Ohm', 'false']]);
  assert.deepEqual(tree.filter((n) => /image|img/i.test(n.role)), []);  // the picture is decoration
  // The announcer: a polite live region, not read at all while it is empty.
  assert.deepEqual(of(tree, 'status'), []);
  assert.deepEqual(await t.page.evaluate(() => [...document.querySelectorAll('[aria-live]')].map((e) => [e.getAttribute('aria-live'), e.getAttribute('aria-atomic'), e.textContent])),
                   [['polite', 'true', '']]);
  // The order a reader reads in: each field after its label, each unit after its field.
  const controls = ['textbox', 'button', 'radio', 'radiogroup'];
  const shown = tree.filter((n) => n.within(of(tree, 'main')[0]) && (controls.includes(n.role) ||
    (n.role === 'StaticText' && !tree.some((c) => controls.includes(c.role) && n.within(c)))));
  assert.deepEqual(shown.map((n) => (n.role === 'StaticText' ? n.name : `${n.role} ${n.name}`)), [
    'Vezovor Oruvazo', ...(layout === 'desk' ? ['button Close'] : []),
    'R_par:', 'textbox R_par:', 'R1:', 'textbox R1:', 'Ohm', 'R2', 'textbox R2', 'Ohm', 'button CALC',
    'R_ser:', 'textbox R_ser:', 'radiogroup ', 'radio MOhm', 'radio KOhm', 'radio Ohm']);
  noProblems(t);
  await t.context.close();
});

test('the results are announced once after CALC and after a change of unit, in the desktop\'s words', { skip: lacks('the DevTools protocol') }, async () => {
  const t = await open(browser);
  await t.page.evaluate(() => {
    const region = document.querySelector('[aria-live]');
    window.said = [];
    new MutationObserver(() => window.said.push(region.textContent)).observe(region, { childList: true, subtree: true, characterData: true });
  });
  const said = () => t.page.evaluate(() => window.said);
  await type(t.r1, '22K');  // what the user types is not said
  await t.calc.click();
  await t.page.waitForFunction(() => window.said.length);
  assert.deepEqual(await said(), ['R_par 3.873 KOhm, R_ser 26.700 KOhm']);
  assert.equal((await readerTree(t)).filter((n) => n.live === 'polite').map((n) => n.text).join(''), 'R_par 3.873 KOhm, R_ser 26.700 KOhm');
  await t.units[2].click();
  await t.page.waitForFunction(() => window.said.length > 1);
  assert.deepEqual(await said(), ['R_par 3.873 KOhm, R_ser 26.700 KOhm', 'R_par 3872.659 Ohm, R_ser 26700.000 Ohm']);
  // A rejected CALC changes no field, so it says nothing besides its boxes; the announcer is
  // emptied as the first opens, so that nothing old is news when the window comes back.
  await type(t.r2, 'abc');
  await boxes(t.page, () => t.calc.click());
  assert.deepEqual((await said()).slice(2), ['']);
  noProblems(t);
  await t.context.close();
});

// The box has the focus itself, for its OK: a reader says a dialog that takes the focus with its
// text, whatever had the focus before (Orca says nothing of a button that takes it right after
// the box before's OK, gone; tests/e2e/orca_page_test.sh hears it).
test('a box is a modal dialog with the focus, read with its text; the window waits unread', { skip: lacks('the DevTools protocol') }, async () => {
  const t = await open(browser);
  const seen = [];
  const read = async () => {
    const tree = await readerTree(t);
    const [box] = tree.filter((n) => n.role === 'dialog' || n.role === 'alertdialog');
    seen.push([box.role, box.name, box.focused, box.modal, box.text.includes(await t.page.locator('dialog p').textContent()),
               of(tree, 'image').map((n) => n.name)]);
    assert.deepEqual(of(tree, 'textbox'), []);  // the rest of the page is out of reach meanwhile
    await t.page.keyboard.press('Enter');
  };
  await type(t.r1, 'abc');
  await boxes(t.page, () => t.calc.click(), read);
  await type(t.r1, '10K');
  await type(t.r2, '-10K');
  await boxes(t.page, () => t.calc.click(), read);
  assert.deepEqual(seen, [
    ['dialog', 'Tarvik', true, true, true, []],
    ['dialog', 'Tarvik', true, true, true, []],
    ['dialog', 'Tarvik', true, true, true, ['Error']],
  ]);
  noProblems(t);
  await t.context.close();
});

// axe-core run in the page by the test's driver (as the driver's own script, which the page's
// policy does not refuse), with all its rules.
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
async function axe(page) {
  await page.evaluate(`${axeSource}; undefined`);
  const { violations } = await page.evaluate(() => window.axe.run(document));
  return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('axe-core finds no violation on the page, nor with a box or the error box open', async () => {
  const t = await open(browser);
  assert.deepEqual(await axe(t.page), []);
  const found = [];
  const check = async () => { found.push(...await axe(t.page)); await t.page.keyboard.press('Enter'); };
  await type(t.r1, 'abc');
  await boxes(t.page, () => t.calc.click(), check);
  await type(t.r1, '10K');
  await type(t.r2, '-10K');
  await boxes(t.page, () => t.calc.click(), check);
  assert.deepEqual(found, []);
  noProblems(t);
  await t.context.close();
});
