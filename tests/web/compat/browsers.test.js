// What the page and its worker need of a browser, held to the oldest browsers the page supports
// (README) with MDN's compatibility data: every CSS property of its style sheet, and each of the
// CSS features, HTML elements and script APIs below. A feature the page does without where it is
// missing is listed with what happens there.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const bcd = require('@mdn/browser-compat-data');

const oldest = { chrome: '111', chrome_android: '111', firefox: '115', safari: '16.4', safari_ios: '16.4' };

const needed = [
  // tarvik.css, and the styles the program sets
  'css.types.calc', 'css.types.min', 'css.types.max', 'css.properties.custom-property',
  'css.types.basic-shape.inset', 'css.properties.image-rendering.pixelated', 'css.properties.gap.flex_context',
  'css.types.gradient.radial-gradient', 'css.properties.color-scheme', 'css.selectors.backdrop', 'css.selectors.modal', 'css.properties.flex', 'css.at-rules.media.prefers-color-scheme',
  // the window's touch layout
  'css.at-rules.media.pointer', 'css.properties.grid-template-areas', 'css.properties.gap.grid_context',
  'css.types.length.viewport_percentage_units_dynamic',
  // index.html, the elements the program makes
  'html.elements.dialog', 'html.elements.meta.name.viewport', 'html.global_attributes.inert', 'html.elements.script.async',
  'html.global_attributes.autocapitalize', 'html.global_attributes.spellcheck', 'html.elements.input.autocomplete',
  'http.headers.Content-Security-Policy', 'http.headers.Content-Security-Policy.script-src.wasm-unsafe-eval',
  // dom.js, pre.js, site.js
  'api.HTMLDialogElement.showModal', 'api.HTMLDialogElement.close_event', 'api.HTMLElement.inert', 'api.HTMLElement.focus.options_preventScroll_parameter',
  'api.HTMLInputElement.select', 'api.Window.matchMedia', 'api.MediaQueryList.change_event',
  'api.Window.devicePixelRatio', 'api.Element.getBoundingClientRect', 'api.CanvasRenderingContext2D.measureText',
  'api.TextMetrics.fontBoundingBoxAscent', 'api.TextMetrics.fontBoundingBoxDescent', 'api.Window.getComputedStyle',
  'api.Document.currentScript', 'api.URL.URL', 'api.fetch', 'api.Response.arrayBuffer', 'webassembly.api.instantiate_static',
  'javascript.builtins.Promise', 'api.PerformanceObserver', 'api.PerformanceObserver.supportedEntryTypes_static',
  'api.PerformancePaintTiming', 'api.ServiceWorkerContainer.register',
  // sw.js
  'api.ServiceWorkerGlobalScope.skipWaiting', 'api.Clients.claim', 'api.CacheStorage.open', 'api.CacheStorage.keys',
  'api.CacheStorage.delete', 'api.Cache.addAll', 'api.Cache.match', 'api.FetchEvent.respondWith',
  'api.ServiceWorkerGlobalScope.install_event', 'api.ServiceWorkerGlobalScope.activate_event',
];
// Missing somewhere, and what the page does there.
const optional = {
  'api.TextMetrics.fontBoundingBoxAscent': 'Firefox 115: the box takes its line height from the text as laid out',
  'api.TextMetrics.fontBoundingBoxDescent': 'Firefox 115: the box takes its line height from the text as laid out',
  'css.properties.forced-color-adjust': 'Safari: WebKit has no forced colours, so nothing is forced',
  'css.at-rules.media.forced-colors': 'the same',
  'api.PerformancePaintTiming': 'Safari 16.4: the worker is registered once the page has loaded',
  'html.elements.meta.name.viewport': 'desktop browsers lay the page out at their window\'s width, as it asks',
  'api.HTMLElement.focus.options_preventScroll_parameter': 'Chrome for Android: the focus may scroll the page to its field',
  'api.Window.devicePixelRatio': 'Safari\'s stays the screen\'s in a zoom: the picture stays the one for it',
  'html.global_attributes.autocapitalize': 'a desktop\'s Firefox: its keyboard capitalises nothing anyway',
};

const entry = (key) => key.split('.').reduce((o, part) => o && o[part], bcd);
const number = (v) => v.split('.').map(Number);
const atMost = (a, b) => { const [x, y] = [number(a), number(b)]; for (let i = 0; i < 2; ++i) if ((x[i] || 0) !== (y[i] || 0)) return (x[i] || 0) < (y[i] || 0); return true; };
// The browsers of `oldest` that lack it, unprefixed and without a flag.
function lacking(key) {
  const found = entry(key);
  if (!found || !found.__compat) return [`no entry of MDN's data`];
  return Object.entries(oldest).filter(([browser, version]) => ![].concat(found.__compat.support[browser] || []).some((s) =>
    typeof s.version_added === 'string' && !s.prefix && !s.alternative_name && !s.flags && !s.partial_implementation &&
    s.version_removed === undefined && atMost(s.version_added.replace('≤', ''), version))).map(([b, v]) => `${b} ${v}`);
}

test('every feature the page needs is in the oldest browsers it supports, or the page does without it', () => {
  const missing = needed.map((key) => [key, lacking(key)]).filter(([key, where]) => where.length && !optional[key]);
  assert.deepEqual(missing, []);
});

test('so is every CSS property of its style sheets', () => {
  const root = path.join(__dirname, '..', '..', '..');
  const sheet = ['platform/web/tarvik.css', 'window/Unit2.touch.css'].map((f) => fs.readFileSync(path.join(root, f), 'utf8'))
    .join('\n').replace(/\/\*[\s\S]*?\*\//g, '');
  const properties = [...new Set([...sheet.matchAll(/[{;]\s*(-?[a-z][a-z-]*)\s*:/g)].map((m) => m[1]))];
  const missing = properties.filter((p) => !p.startsWith('-')).map((p) => [p, lacking(`css.properties.${p}`)])
    .filter(([p, where]) => where.length && !optional[`css.properties.${p}`] && !properties.includes(`-webkit-${p}`));
  assert.deepEqual(missing, []);
});
