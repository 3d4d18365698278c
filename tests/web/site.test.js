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
const { serve } = require('./server');

test('after one visit the page opens and calculates with no network; a new version is taken once served', async (run) => {
  const a = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-a-'));
  const b = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-b-'));
  run.after(() => [a, b].forEach((d) => fs.rmSync(d, { recursive: true, force: true })));
  fs.cpSync(process.env.TARVIK_SITE, a, { recursive: true });
  fs.cpSync(process.env.TARVIK_SITE, b, { recursive: true });
  // Version B: another page and another worker, as a new build gives.
  const page = path.join(b, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('</body>', '<!-- version B -->\n</body>'));
  fs.writeFileSync(path.join(b, 'sw.js'), fs.readFileSync(path.join(b, 'sw.js'), 'utf8').replace(/const cache = '[^']*'/, "const cache = 'tarvik-B'"));
  let server = await serve(a);
  run.after(() => server.stop());
  const t = await open(browser, { url: server.url });
  await t.page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
  await server.stop();

  await t.page.reload();
  await t.page.locator('.form:not([inert])').waitFor({ state: 'visible' });
  await t.r1.fill('22K');
  await t.calc.click();
  await t.page.waitForFunction(() => !window.TarvikDom.busy);
  assert.deepEqual([await t.rpar.inputValue(), await t.rser.inputValue()], ['3.873 KOhm', '26.700 KOhm']);

  server = await serve(b, { port: server.port });
  const isB = () => t.page.evaluate(() => document.documentElement.outerHTML.includes('version B'));
  await t.page.reload();  // served by A's worker, while the browser installs B's
  for (const deadline = Date.now() + 30000; (await t.page.evaluate(() => caches.keys())).join() !== 'tarvik-B';) {
    assert.ok(Date.now() < deadline, 'the new worker took no hold');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await t.page.reload();
  assert.equal(await isB(), true);
  await t.page.locator('.form:not([inert])').waitFor({ state: 'visible' });
  // Offline once more, B stays.
  await server.stop();
  await t.page.reload();
  assert.equal(await isB(), true);
  await t.page.locator('.form:not([inert])').waitFor({ state: 'visible' });
  t.problems.splice(0, t.problems.length, ...t.problems.filter((p) => !/ERR_CONNECTION_REFUSED/.test(p)));
  noProblems(t);
  await t.context.close();
});

// Only Chromium says, through the DevTools protocol, what an app's install would miss.
test('Chromium finds nothing missing for installing the page as an app', { skip: lacks('the DevTools protocol') }, async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-profile-'));
  const context = await launchWithProfile(profile);
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await (await page.request.get(new URL('manifest.webmanifest', url).href)).json();
    assert.deepEqual([manifest.name, manifest.display], ['Tarvik', 'standalone']);
    for (const icon of manifest.icons) {
      const png = await (await page.request.get(new URL(icon.src, url).href)).body();
      assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true });
  }
});
