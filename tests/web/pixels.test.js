// The window as the screen shows it at device pixel ratios 1, 1.5 and 2: the picture made for
// the ratio, one of its pixels to a device pixel over the circuits (so their wires are whole
// black pixels, as drawn), and no text cut at its control's edge.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { lacks, launch, open, noProblems } = require('./page');
const { decode } = require('./png');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

for (const ratio of [1, 1.5, 2]) {
  test(`at ${ratio} device pixels to a CSS pixel`, { skip: !Number.isInteger(ratio) && lacks('a fractional device pixel ratio') }, async () => {
    const t = await open(browser, { deviceScaleFactor: ratio });
    const suffix = { 1: '', 1.5: '@1.5x', 2: '@2x' }[ratio];
    const image = t.page.locator('img.image');
    await t.page.waitForFunction(() => document.querySelector('img.image').complete);
    assert.equal(path.basename(new URL(await image.evaluate((i) => i.currentSrc)).pathname), `background${suffix}.png`);
    const picture = decode(fs.readFileSync(path.join(process.env.TARVIK_SITE, `background${suffix}.png`)));
    const client = await t.page.locator('.form .client').boundingBox();
    const shown = decode(await t.page.screenshot());
    // The circuits, from (60, 90) to (240, 400) of the window's client area.
    let differ = 0, first = '';
    for (let y = Math.round(90 * ratio); y < Math.round(400 * ratio); ++y) {
      for (let x = Math.round(60 * ratio); x < Math.round(240 * ratio); ++x) {
        if (shown.at(Math.round(client.x * ratio) + x, Math.round(client.y * ratio) + y) === picture.at(x, y)) continue;
        if (!differ++) first = `${x}, ${y}`;
      }
    }
    assert.equal(differ, 0, `pixels unlike the picture's, the first at ${first}`);

    // Every text inside its control: the fields' texts, the captions, the labels in the client.
    const cut = await t.page.evaluate(() => {
      const found = [];
      const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
                                       inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
      for (const field of document.querySelectorAll('input.edit')) {
        if (field.scrollWidth > field.clientWidth) found.push(field.id);
      }
      const client = document.querySelector('.form .client').getBoundingClientRect();
      for (const text of document.querySelectorAll('.label, .radio span, .button')) {
        const range = document.createRange();
        range.selectNodeContents(text);
        const box = text.closest('.radio, .label, .button').getBoundingClientRect();
        const ink = range.getBoundingClientRect();
        if (!inside(ink, box) || !inside(box, client)) found.push(text.closest('[id]').id);
      }
      return found;
    });
    assert.deepEqual(cut, []);
    noProblems(t);
    await t.context.close();
  });
}
