// The window and its boxes readable in every scheme: light, the system's dark scheme, and the
// browser's forced colours (as Windows' contrast themes make them), light and dark. Measured in
// the pixels: within each text's box, the ink that stands out most against the ground (its most
// common colour) at 4.5 : 1 or more, the ratio of the readable-text rule (platform/rtl/contrast);
// each control's edge at 3 : 1 or more against the ground around it, and a unit's circle hollow
// until it is checked, then filled at 3 : 1 against the hollow one.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { lacks, launch, open, boxes, type, noProblems } = require('./page');
const { decode } = require('./png');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const linear = (v) => (v / 255 <= 0.03928 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4);
const luminance = (c) => 0.2126 * linear(c >> 16 & 255) + 0.7152 * linear(c >> 8 & 255) + 0.0722 * linear(c & 255);
const ratio = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) / (Math.min(luminance(a), luminance(b)) + 0.05);
const hex = (c) => '#' + c.toString(16).padStart(6, '0');

// Each text's box on the page, named: the labels, the units' captions, CALC, the fields' text
// areas, the title bars, and an open box's text and OK.
function textBoxes(page) {
  return page.evaluate(() => {
    const found = [];
    const ink = (element) => { const r = document.createRange(); r.selectNodeContents(element); return r.getBoundingClientRect(); };
    for (const e of document.querySelectorAll('.label, .radio span, .button, .title, dialog p, dialog .ok')) {
      found.push({ name: e.closest('[id]') ? `${e.closest('[id]').id} ${e.textContent}` : e.textContent, box: ink(e) });
    }
    for (const e of document.querySelectorAll('input.edit')) {
      const r = e.getBoundingClientRect();
      found.push({ name: e.id, box: { left: r.left + 3, top: r.top + 3, right: r.right - 3, bottom: r.bottom - 3 } });
    }
    return found;
  });
}

// The page as the screen shows it, with the colours in a box given in CSS pixels, counted.
async function shot(page) {
  const shown = decode(await page.screenshot());
  const k = shown.width / await page.evaluate(() => innerWidth);  // device pixels to a CSS pixel
  const colours = (box, counts = new Map()) => {
    for (let y = Math.ceil(box.top * k); y < Math.floor(box.bottom * k); ++y)
      for (let x = Math.ceil(box.left * k); x < Math.floor(box.right * k); ++x) counts.set(shown.at(x, y), (counts.get(shown.at(x, y)) || 0) + 1);
    return counts;
  };
  return { colours, at: (x, y) => shown.at(Math.floor(x * k), Math.floor(y * k)) };
}
const commonest = (counts) => [...counts].sort((a, b) => b[1] - a[1])[0][0];
const strongest = (counts, ground) => [...counts.keys()].reduce((best, c) => (ratio(c, ground) > ratio(best, ground) ? c : best), ground);

// For each, its ground, its strongest ink and their ratio.
async function measured(page) {
  const { colours } = await shot(page);
  return (await textBoxes(page)).map(({ name, box }) => {
    const counts = colours(box);
    const ground = commonest(counts);
    const ink = strongest(counts, ground);
    return { name, ground: hex(ground), ink: hex(ink), ratio: ratio(ink, ground) };
  });
}

// Each control's edge, the strongest colour from a CSS pixel outside it to 4 inside (a frame
// drawn around it, its border, or its face where that is what stands out), against its ground,
// the commonest between 2 and 4 pixels outside it; and each unit's circle at its centre.
async function edges(page) {
  const { colours, at } = await shot(page);
  // Under an open box the window is inert, and partly hidden: the box's OK alone.
  const controls = await page.evaluate(() => [...document.querySelectorAll(document.querySelector('dialog[open]') ? 'dialog .ok' : 'input.edit, .button, .radio input')]
    .filter((e) => e.getClientRects().length)
    .map((e) => { const r = e.getBoundingClientRect(); return { name: e.id || e.closest('[id]')?.id || e.className, checked: e.checked, left: r.left, top: r.top, right: r.right, bottom: r.bottom }; }));
  const band = (r, from, to) => {
    const counts = new Map();
    const grown = (d) => ({ left: r.left - d, top: r.top - d, right: r.right + d, bottom: r.bottom + d });
    const [outer, inner] = [grown(Math.max(from, to)), grown(Math.min(from, to))];
    colours({ ...outer, bottom: inner.top }, counts);
    colours({ ...outer, top: inner.bottom }, counts);
    colours({ ...outer, top: inner.top, bottom: inner.bottom, right: inner.left }, counts);
    colours({ ...outer, top: inner.top, bottom: inner.bottom, left: inner.right }, counts);
    return counts;
  };
  return controls.map((c) => {
    const ground = commonest(band(c, 2, 4));
    const edge = strongest(band(c, -4, 1), ground);
    return { ...c, ground, edge: ratio(edge, ground), centre: at((c.left + c.right) / 2, (c.top + c.bottom) / 2) };
  });
}
// Where the engine draws a button's edge itself, it is the engine's to answer for.
const drawn = (c) => !(lacks('a shadow on a native button') && /^(Button2|ok)$/.test(c.name));
function unmarked(found) {
  const faults = found.filter((c) => c.edge < 3 && drawn(c)).map((c) => `${c.name}'s edge ${c.edge.toFixed(2)} : 1 on ${hex(c.ground)}`);
  const circles = found.filter((c) => c.checked !== undefined && /^RadioButton/.test(c.name));
  const hollow = circles.find((c) => !c.checked);
  for (const c of circles) {
    if (!c.checked && ratio(c.centre, c.ground) >= 1.5) faults.push(`${c.name}, unchecked, filled with ${hex(c.centre)} on ${hex(c.ground)}`);
    if (c.checked && hollow && ratio(c.centre, hollow.centre) < 3) faults.push(`${c.name}, checked, ${hex(c.centre)} against ${hex(hollow.centre)}`);
  }
  return faults;
}

const unreadable = (found) => found.filter((m) => m.ratio < 4.5).map((m) => `${m.name}: ${m.ink} on ${m.ground}, ${m.ratio.toFixed(2)}`);

const schemes = {
  light: {},
  dark: { colorScheme: 'dark' },
  'forced colours': { forcedColors: 'active' },
  'forced colours, dark': { forcedColors: 'active', colorScheme: 'dark' },
};

for (const [scheme, options] of Object.entries(schemes)) {
  test(`readable in the ${scheme} scheme, and so are its boxes`, { skip: options.forcedColors && lacks('forced colours') }, async () => {
    const t = await open(browser, options);
    await t.page.waitForFunction(() => document.querySelector('img.image').complete);
    await t.page.evaluate(() => document.activeElement.blur());  // no selection over a field's text
    const window = await measured(t.page);
    assert.deepEqual(unreadable(window), []);
    assert.deepEqual(unmarked(await edges(t.page)), []);
    const of = (name) => window.find((m) => m.name === name);
    if (scheme === 'dark') {
      // The system's fields and buttons are dark; on the window's fixed light panels the
      // system's light text would not read, so the rule gives black there.
      assert.ok(luminance(parseInt(of('Edit4').ground.slice(1), 16)) < 0.1, `R1's ground ${of('Edit4').ground}`);
      assert.deepEqual([of('Label3 R_par:').ink, of('Label3 R_par:').ground], ['#000000', '#f7f4f0']);
      assert.deepEqual([of('Edit3').ink, of('Edit3').ground], ['#000000', '#eefdc1']);
    }
    if (scheme === 'light') assert.deepEqual([of('Label3 R_par:').ink, of('Label3 R_par:').ground], ['#000000', '#f7f4f0']);
    const inBoxes = [];
    await type(t.r1, 'abc');
    await boxes(t.page, () => t.calc.click(), async () => {
      await t.page.mouse.move(0, 0);  // no hover on OK
      const inBox = (await measured(t.page)).filter((m) => /^(Error|OK)/.test(m.name) || m.name === 'Tarvik');
      inBoxes.push(...unreadable(inBox), ...unmarked(await edges(t.page)));
      // A box has the system's dialog face for its ground, not the window's colours.
      if (!options.forcedColors) {
        const face = await t.page.evaluate(() => {
          const probe = document.body.appendChild(document.createElement('span'));
          probe.style.color = 'ButtonFace';
          const rgb = getComputedStyle(probe).color.match(/\d+/g).map(Number);
          probe.remove();
          return '#' + ((rgb[0] << 16 | rgb[1] << 8 | rgb[2]) >>> 0).toString(16).padStart(6, '0');
        });
        assert.equal(inBox.find((m) => m.name.startsWith('Error')).ground, face);
      }
      await t.page.keyboard.press('Escape');
    });
    assert.deepEqual(inBoxes, []);
    noProblems(t);
    await t.context.close();
  });
}

test('a change of scheme while the page runs recolours the window', { skip: lacks('a scheme changed while the page runs') }, async () => {
  const t = await open(browser);
  await t.page.evaluate(() => document.activeElement.blur());
  const before = (await measured(t.page)).find((m) => m.name === 'Edit4');
  await t.page.emulateMedia({ colorScheme: 'dark' });
  await t.page.waitForFunction(() => getComputedStyle(document.getElementById('Edit4')).backgroundColor !== 'rgb(255, 255, 255)');
  const now = await measured(t.page);
  assert.notEqual(now.find((m) => m.name === 'Edit4').ground, before.ground);
  assert.deepEqual(unreadable(now), []);
  noProblems(t);
  await t.context.close();
});
