// snapshot-page: the page as built, with the window in it as the program first shows it, so
// that the browser draws the window in its first frame, before the program has loaded. Runs the
// program (Tarvik.js and its .wasm) once under node on a small stand-in for the DOM, which
// holds what the program's page side (platform/web/dom.js) makes, and writes it into the page
// at its marker, the window inert until the program takes it over. What the program sets on the
// elements' style goes into the page's style sheet, by id, for a page that allows no inline style,
// after the style sheets given, in their order.
//   node tools/snapshot_page.js SITE/Tarvik.js PAGE.html OUT.html OUT.css STYLE.css...
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [script, template, out, outStyle, ...styles] = process.argv.slice(2);

const kebab = (name) => name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());
const escape = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// The attributes that the properties the program sets stand for.
const reflected = { id: 'id', className: 'class', type: 'type', name: 'name', alt: 'alt', src: 'src', htmlFor: 'for',
                    tabIndex: 'tabindex', value: 'value', spellcheck: 'spellcheck', autocomplete: 'autocomplete',
                    draggable: 'draggable', lang: 'lang' };
const flags = { hidden: 'hidden', inert: 'inert', checked: 'checked' };

class Element {
  constructor(tag) {
    this.tag = tag;
    this.attributes = new Map();
    this.children = [];
    this.parent = null;
    const styles = new Map();
    this.styles = styles;
    const setProperty = (k, v) => styles.set(k, v);
    this.style = new Proxy({}, { set: (_, k, v) => (styles.set(kebab(k), v), true),
                                 get: (_, k) => (k === 'setProperty' ? setProperty : styles.get(kebab(k))) });
    const data = this.attributes;
    this.dataset = new Proxy({}, { set: (_, k, v) => (data.set('data-' + kebab(k), String(v)), true),
                                   get: (_, k) => data.get('data-' + kebab(k)) });
    this.classList = { add: (c) => { this.className = this.className ? this.className + ' ' + c : c; },
                       contains: (c) => (this.className || '').split(' ').includes(c) };
  }
  setAttribute(k, v) { this.attributes.set(k, String(v)); }
  getAttribute(k) { return this.attributes.has(k) ? this.attributes.get(k) : null; }
  get parentElement() { return this.parent; }
  remove() { this.parent.children = this.parent.children.filter((c) => c !== this); }
  get lastElementChild() { return this.children.findLast((c) => c instanceof Element) || null; }
  append(...nodes) { for (const n of nodes) { n.parent = this; this.children.push(n); } }
  after(node) { node.parent = this.parent; this.parent.children.splice(this.parent.children.indexOf(this) + 1, 0, node); }
  set textContent(text) { this.children = [{ text: String(text) }]; }
  get textContent() { return this.children.map((c) => c.text ?? c.textContent).join(''); }
  addEventListener() {}
  focus() {}
  select() {}
  *all() { for (const c of this.children) if (c instanceof Element) { yield c; yield* c.all(); } }
  querySelector(selector) {  // ".class" or "tag"
    for (const e of this.all()) if (selector[0] === '.' ? e.classList.contains(selector.slice(1)) : e.tag === selector) return e;
    return null;
  }
  // The selector that picks this element alone: its id, or its class under its parent's.
  selector() {
    return this.id ? `#${this.id}` : `${this.parent.selector()} > .${this.className.split(' ')[0]}`;
  }
  *rules() {
    for (const e of [this, ...this.all()])
      if (e.styles.size) yield `${e.selector()} { ${[...e.styles].map(([k, v]) => `${k}: ${v};`).join(' ')} }`;
  }
  html() {
    const attributes = [...this.attributes].filter(([k]) => k !== 'data-handle');
    const open = `<${this.tag}${attributes.map(([k, v]) => (v === '' ? ` ${k}` : ` ${k}="${escape(v)}"`)).join('')}>`;
    if (this.tag === 'img' || this.tag === 'input') return open;
    return open + this.children.map((c) => (c instanceof Element ? c.html() : escape(c.text))).join('') + `</${this.tag}>`;
  }
}
for (const [property, attribute] of Object.entries(reflected)) {
  Object.defineProperty(Element.prototype, property, {
    get() { return this.getAttribute(attribute); },
    set(v) { this.setAttribute(attribute, v); },
  });
}
for (const [property, attribute] of Object.entries(flags)) {
  Object.defineProperty(Element.prototype, property, {
    get() { return this.attributes.has(attribute); },
    set(v) { if (v) this.attributes.set(attribute, ''); else this.attributes.delete(attribute); },
  });
}

const body = new Element('body');
const document = {
  body,
  currentScript: null,
  activeElement: null,
  title: '',
  createElement: (tag) => new Element(tag),
  getElementById: (id) => { for (const e of body.all()) if (e.id === id) return e; return null; },
};
Object.assign(globalThis, {
  document,
  window: globalThis,
  location: new URL('http://localhost/' + path.basename(script)),
  devicePixelRatio: 1,
  getComputedStyle: () => ({ getPropertyValue: () => '' }),
  addEventListener() {},
  matchMedia: () => ({ addEventListener() {} }),
  Module: { wasmBinary: fs.readFileSync(script.replace(/\.js$/, '.wasm')), onAbort: (what) => { throw new Error(`the program aborted: ${what}`); } },
});
vm.runInThisContext(fs.readFileSync(script, 'utf8'), { filename: script });

// The program has shown its window once its start has run (after the .wasm's instantiation).
const deadline = Date.now() + 30000;
(function wait() {
  const form = document.getElementById('form0');
  if (!form || form.hidden) {
    if (Date.now() > deadline) throw new Error('the program showed no window');
    setTimeout(wait, 1);
    return;
  }
  form.inert = true;  // until the program takes it over
  const page = fs.readFileSync(template, 'utf8');
  const marker = '<!-- the window -->';
  if (!page.includes(marker)) throw new Error(`${template} has no marker ${marker}`);
  fs.writeFileSync(out, page.replace(marker, () => form.html()));
  fs.writeFileSync(outStyle, styles.map((style) => fs.readFileSync(style, 'utf8')).join('\n') +
                   '\n/* The window as the program first shows it. */\n' +
                   [...form.rules()].join('\n') + '\n');
})();
