// The site as a browser meets it: what it asks for and from where, and what its page allows.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { lacks, launch, launchWithProfile, open, noProblems, url } = require('./page');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

test('the page asks only its own server, and runs no script but its own files', async () => {
  const t = await open(browser);
  await t.calc.click();
  const asked = await t.page.evaluate(() => performance.getEntries().map((e) => e.name).filter((n) => /^\w+:/.test(n)));
  assert.ok(asked.some((a) => a.endsWith('/Tarvik.wasm')), asked.join('\n'));
  assert.deepEqual(asked.filter((a) => new URL(a).origin !== new URL(url).origin), []);
  // A script put into the page as text, as an injection would, is refused.
  const ran = await t.page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (e) => resolve(`refused: ${e.violatedDirective}`), { once: true });
    const script = document.createElement('script');
    script.textContent = 'window.injected = true';
    document.body.append(script);
    setTimeout(() => resolve(window.injected ? 'ran' : 'neither'), 5000);
  }));
  assert.match(ran, /^refused: script-src/);
  t.problems.splice(0, t.problems.length, ...t.problems.filter((p) => !/Content.Security.Policy/i.test(p)));
  noProblems(t);
  await t.context.close();
});

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { serve } = require('./server');

// The worker of a site's folder as the build makes it (cmake/site_worker.cmake), from the files
// and the version that another site's worker names: another build of the same version.
function buildWorker(site, like) {
  const worker = fs.readFileSync(path.join(like, 'sw.js'), 'utf8');
  const version = /const cache = 'tarvik-(.+)-[0-9a-f]+'/.exec(worker)[1];
  const files = /const files = \[(.*)\]/.exec(worker)[1].split(', ').map((f) => f.slice(1, -1)).filter((f) => f !== './');
  const root = path.join(__dirname, '..', '..');
  execFileSync('cmake', [`-DTEMPLATE=${path.join(root, 'app', 'sw.js.in')}`, `-DOUT=${path.join(site, 'sw.js')}`, `-DSITE=${site}`,
                         `-DFILES=${files.join(';')}`, `-DVERSION=${version}`, '-P', path.join(root, 'cmake', 'site_worker.cmake')]);
}
const cacheOf = (site) => /const cache = '([^']*)'/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];

test('after one visit the page opens and calculates with no network, or one that hangs, at any query; a new build is taken once served', async (run) => {
  const a = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-a-'));
  const b = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-b-'));
  run.after(() => [a, b].forEach((d) => fs.rmSync(d, { recursive: true, force: true })));
  fs.cpSync(process.env.TARVIK_SITE, a, { recursive: true });
  fs.cpSync(process.env.TARVIK_SITE, b, { recursive: true });
  // A's files changed a day ago, so that the browser's HTTP cache holds them as fresh.
  const dayAgo = new Date(Date.now() - 86400000);
  for (const f of fs.readdirSync(a)) fs.utimesSync(path.join(a, f), dayAgo, dayAgo);
  // B: the same version with another page, and the worker the build makes for it.
  const page = path.join(b, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('</body>', '<!-- build B -->\n</body>'));
  buildWorker(b, a);
  assert.notEqual(cacheOf(b), cacheOf(a));  // the worker's cache is the files' bytes'
  let server = await serve(a);
  run.after(() => server.stop());
  const t = await open(browser, { url: server.url });
  await t.page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
  const opens = async (url) => {
    if (url) await t.page.goto(url);
    else await t.page.reload();
    await t.page.locator('.form:not([inert])').waitFor({ state: 'visible', timeout: 15000 });
  };

  // A network that takes the request and never answers: the page from the cache all the same.
  await server.stop();
  server = await serve(a, { port: server.port, hang: true });
  await opens();
  await t.r1.fill('22K');
  await t.calc.click();
  await t.page.waitForFunction(() => !window.TarvikDom.busy);
  assert.deepEqual([await t.rpar.inputValue(), await t.rser.inputValue()], ['3.873 KOhm', '26.700 KOhm']);
  // No network, and the address an installed app is often opened at.
  await server.stop();
  await opens(`${server.url}?source=pwa`);
  await opens(server.url);

  server = await serve(b, { port: server.port });
  const isB = () => t.page.evaluate(() => document.documentElement.outerHTML.includes('build B'));
  await t.page.reload();  // served by A's worker, while the browser installs B's
  for (const deadline = Date.now() + 30000; (await t.page.evaluate(() => caches.keys())).join() !== cacheOf(b);) {
    assert.ok(Date.now() < deadline, 'the new worker took no hold');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await t.page.reload();
  assert.equal(await isB(), true);  // B's page, not the one in the HTTP cache
  await t.page.locator('.form:not([inert])').waitFor({ state: 'visible' });
  // Offline once more, B stays.
  await server.stop();
  await opens();
  assert.equal(await isB(), true);
  t.problems.splice(0, t.problems.length, ...t.problems.filter((p) => !/ERR_CONNECTION_REFUSED/.test(p)));
  noProblems(t);
  await t.context.close();
});

// The worker's install fetches every file of the site: asked for before the first frame, it
// would hold that frame back. Where an engine times no paint, the page waits for its load.
test('the worker is asked for only once the page has drawn its first frame', async (run) => {
  const server = await serve(process.env.TARVIK_SITE);
  run.after(() => server.stop());
  const t = await open(browser, { url: server.url });
  await t.page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
  const drawn = await t.page.evaluate(() => {
    const paints = performance.getEntriesByType('paint');
    const first = paints.length ? Math.min(...paints.map((p) => p.startTime)) : performance.getEntriesByType('navigation')[0].loadEventStart;
    return performance.timeOrigin + first;
  });
  const worker = server.asked.find((a) => a.pathname === '/sw.js');
  assert.ok(worker.at >= drawn - 1, `sw.js asked for ${(drawn - worker.at).toFixed(1)} ms before the first frame`);
  await t.context.close();
});

// Only Chromium says, through the DevTools protocol, what an app's install would miss. The site
// served from a folder, as it may be: the installed app opens in that folder.
test('Chromium finds nothing missing for installing the page as an app, served from a folder', { skip: lacks('the DevTools protocol') }, async (run) => {
  const server = await serve(process.env.TARVIK_SITE, { under: 'tarvik/' });
  run.after(() => server.stop());
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-profile-'));
  const context = await launchWithProfile(profile);
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifestUrl = new URL('manifest.webmanifest', server.url).href;
    const manifest = await (await page.request.get(manifestUrl)).json();
    assert.deepEqual([manifest.name, manifest.display], ['Tarvik', 'standalone']);
    const at = (u) => new URL(u, manifestUrl).href;
    assert.deepEqual([at(manifest.start_url), at(manifest.scope)], [server.url, server.url]);
    assert.equal((await page.request.get(at(manifest.start_url))).status(), 200);
    for (const icon of manifest.icons) {
      const png = await (await page.request.get(at(icon.src))).body();
      assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true });
  }
});
