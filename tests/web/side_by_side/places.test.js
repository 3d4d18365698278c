// The engines side by side, from what ../places.test.js recorded in each (TARVIK_PLACES): each
// view's pictures put next to each other in TARVIK_PLACES/<view>.png, for a person to look at, and
// its controls at the same places in every engine that showed it. The window's controls are
// placed in pixels and agree to a pixel (a label sized to its text to two, its font measured by
// each engine); the box is laid out on the system's message font, which each engine picks for
// itself, so its size is the font's: its parts agree in their centres.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { decode, encode } = require('../png');

const dir = process.env.TARVIK_PLACES;
const engines = ['chromium', 'firefox', 'webkit'].filter((e) => fs.existsSync(path.join(dir, e)));
const centre = (r) => [r.left + r.width / 2, r.top + r.height / 2];
// How far a part may be from the first engine's, and in what.
const apart = (part, a, b) => {
  const off = (p, q, slack) => p.some((v, i) => Math.abs(v - q[i]) > slack);
  if (part === 'box') return off(centre(a), centre(b), 2);
  if (part.startsWith('box')) return off([centre(a)[0]], [centre(b)[0]], 2);
  return off([a.left, a.top], [b.left, b.top], 1) || off([a.width, a.height], [b.width, b.height], 2);
};

for (const view of ['desk', 'box', 'phone']) {
  const shown = engines.filter((e) => fs.existsSync(path.join(dir, e, `${view}.json`)));
  test(`${view}: the same places in ${shown.join(', ')}`, { skip: shown.length < 2 && 'fewer than two engines showed it' }, () => {
    const [first, ...others] = shown.map((e) => JSON.parse(fs.readFileSync(path.join(dir, e, `${view}.json`), 'utf8')));
    const pictures = shown.map((e) => decode(fs.readFileSync(path.join(dir, e, `${view}.png`))));
    const gap = 16, width = pictures.reduce((w, p) => w + p.width + gap, -gap);
    const height = Math.max(...pictures.map((p) => p.height));
    const at = (x, y) => {
      for (const p of pictures) {
        if (x < p.width) return y < p.height ? p.at(x, y) : 0x808080;
        x -= p.width;
        if (x < gap) return 0x808080;
        x -= gap;
      }
      return 0x808080;
    };
    fs.writeFileSync(path.join(dir, `${view}.png`), encode(width, height, at));

    const differ = [];
    others.forEach((places, i) => {
      assert.deepEqual(Object.keys(places).sort(), Object.keys(first).sort(), `the parts in ${shown[i + 1]}`);
      for (const [part, a] of Object.entries(first)) {
        if (apart(part, a, places[part])) differ.push(`${part}: ${shown[0]} ${JSON.stringify(a)}, ${shown[i + 1]} ${JSON.stringify(places[part])}`);
      }
    });
    assert.deepEqual(differ, []);
  });
}
