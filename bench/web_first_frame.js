// The page's first frame against the least page with the same controls and no program: the
// time from navigation to the first contentful paint, which on the page is the first frame of
// the window with its start values (nothing of it is drawn before the program has run). The
// least page is the page's own window as the program left it, saved without its script.
// Loads alternate, each in a fresh context of one browser of the engine TARVIK_ENGINE, with the
// screen of the layout TARVIK_LAYOUT (desk or touch, as the page's tests start them:
// tests/web/page.js); prints the medians.
//   node bench/web_first_frame.js URL LEAST_HTML_PATH [RUNS]
// (bench/web_first_frame.sh serves build-web/site and runs it in each engine).
const fs = require('node:fs');
const { engine, layout, launch, screen } = require('../tests/web/page');

const [url, leastPath, runs = '21'] = process.argv.slice(2);

async function firstContentfulPaint(browser, address) {
  const context = await browser.newContext(screen());
  const page = await context.newPage();
  await page.goto(address);
  const fcp = await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) if (e.name === 'first-contentful-paint') resolve(e.startTime);
    }).observe({ type: 'paint', buffered: true });
  }));
  await context.close();
  return fcp;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

(async () => {
  const browser = await launch();
  // The least page: the window as the program made it, its texts in its fields' attributes.
  const context = await browser.newContext(screen());
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('.form:not([inert])').waitFor({ state: 'visible' });
  const least = await page.evaluate(() => {
    for (const field of document.querySelectorAll('input')) {
      if (field.type === 'text') field.setAttribute('value', field.value);
      if (field.checked) field.setAttribute('checked', '');
    }
    document.querySelectorAll('script, link[rel=preload], meta[http-equiv]').forEach((s) => s.remove());
    return '<!DOCTYPE html>\n' + document.documentElement.outerHTML;
  });
  await context.close();
  fs.writeFileSync(leastPath, least);
  const leastUrl = new URL(leastPath.split('/').pop(), url).href;

  // Three pairs first, uncounted, while the browser and the server warm up.
  const times = { page: [], least: [] };
  for (let i = -3; i < Number(runs); ++i) {
    const [p, l] = [await firstContentfulPaint(browser, url), await firstContentfulPaint(browser, leastUrl)];
    if (i >= 0) times.page.push(p), times.least.push(l);
  }
  await browser.close();
  const [p, l] = [median(times.page), median(times.least)];
  console.log(`${engine}, ${layout} layout: first frame, median of ${runs}: page ${p.toFixed(1)} ms, least page ${l.toFixed(1)} ms, ratio ${(p / l).toFixed(2)}`);
})();
