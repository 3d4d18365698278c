// The page's pictures for the README, in Chromium as the page's tests start it: the window in
// the desktop's layout at 1000 x 620, and the touch layout on a phone 390 CSS pixels wide at two
// device pixels to one, its job (the window's caption to the units).
//   NODE_PATH=tests/web/node_modules node tools/page_pictures.js URL OUT_DIR
// (with the site served: make web-run).
const fs = require('node:fs');
const path = require('node:path');
const { launch, open, phone } = require('../tests/web/page');

const [url, out] = process.argv.slice(2);
(async () => {
  const browser = await launch();
  const desk = await open(browser, { url, viewport: { width: 1000, height: 620 } });
  fs.writeFileSync(path.join(out, 'page.png'), await desk.page.screenshot());
  await desk.context.close();
  const touch = await open(browser, { url, ...phone(390, 844), deviceScaleFactor: 2 });
  const bottom = await touch.page.evaluate(() => document.querySelector('.form .group').getBoundingClientRect().bottom);
  fs.writeFileSync(path.join(out, 'page-touch.png'), await touch.page.screenshot({ clip: { x: 0, y: 0, width: 390, height: Math.ceil(bottom) + 16 } }));
  await touch.context.close();
  await browser.close();
})().catch((e) => { console.error(e); process.exit(1); });
