// The site as a browser meets it: what it asks for and from where, and what its page allows.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, open, noProblems, url } = require('./page');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

test('the page asks only its own server, and runs no script but its own files', async () => {
  const asked = [];
  const t = await open(browser, { onRequest: (r) => asked.push(r.url()) });
  await t.calc.click();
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
  t.problems.splice(0, t.problems.length, ...t.problems.filter((p) => !/Content Security Policy/.test(p)));
  noProblems(t);
  await t.context.close();
});
