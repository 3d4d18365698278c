// The page's side of the web platform (platform/web/dom.h): the elements of the forms and
// their controls, the focus, the boxes, and the user's input handed to the program. While a
// handler runs, or waits in a box, every other input is refused: handlers never interleave.
mergeInto(LibraryManager.library, {
  $TarvikDom: {
    nodes: [null],  // by handle: a form's window, or a control's element
    busy: false,    // a handler runs or waits in a box
    said: {},       // by form: what the input being handled has announced
    waiting: [],    // what waits until no handler runs
    // Runs it once no handler runs: the program is not entered while it waits in a box.
    whenIdle: function (f) {
      if (TarvikDom.busy) TarvikDom.waiting.push(f);
      else f();
    },
    add: function (node) {
      TarvikDom.nodes.push(node);
      node.dataset.handle = TarvikDom.nodes.length - 1;
      return TarvikDom.nodes.length - 1;
    },
    handleOf: function (element) {
      for (let e = element; e; e = e.parentElement) {
        if (e.dataset && e.dataset.handle) return Number(e.dataset.handle);
      }
      return 0;
    },
    colour: function (rgb) {
      return '#' + rgb.toString(16).padStart(6, '0');
    },
    // What the user asks of the program, one at a time; refused while another runs.
    run: function (name, args) {
      if (TarvikDom.busy) return;
      TarvikDom.busy = true;
      const done = function () {
        TarvikDom.busy = false;
        for (const form in TarvikDom.said) {
          TarvikDom.nodes[form].querySelector('.announcer').textContent = TarvikDom.said[form].join(', ');
        }
        TarvikDom.said = {};
        const waiting = TarvikDom.waiting;
        TarvikDom.waiting = [];
        waiting.forEach(TarvikDom.whenIdle);
      };
      Promise.resolve(ccall(name, null, args.map(function () { return 'number'; }), args, {async: true}))
          .then(done, function (e) { done(); throw e; });
    },
    // The focus on its way back from a box: the window first, its control two frames later.
    // A screen reader is told of both, and says both (Orca takes a focus that comes right after a
    // removed element for that element redrawn, and says nothing of it). A key pressed meanwhile
    // finds the focus at its control; a click, where it clicked.
    focusing: 0,    // the frame that gives the control its focus
    focusTo: null,  // that control
    returnFocus: function (form, control) {
      TarvikDom.stopFocus();
      form.focus({preventScroll: true});
      TarvikDom.focusTo = control;
      document.addEventListener('keydown', TarvikDom.endFocus, true);
      document.addEventListener('pointerdown', TarvikDom.stopFocus, true);
      TarvikDom.focusing = requestAnimationFrame(function () {
        TarvikDom.focusing = requestAnimationFrame(TarvikDom.endFocus);
      });
    },
    endFocus: function () {
      const control = TarvikDom.focusTo;
      TarvikDom.stopFocus();
      if (control) control.focus({preventScroll: true});
    },
    stopFocus: function () {
      if (!TarvikDom.focusTo) return;
      cancelAnimationFrame(TarvikDom.focusing);
      TarvikDom.focusTo = null;
      document.removeEventListener('keydown', TarvikDom.endFocus, true);
      document.removeEventListener('pointerdown', TarvikDom.stopFocus, true);
    },
    // The field a label stands beside, right of it on its row: a unit, read after its field.
    fieldBeside: function (parent, left, top, height) {
      const middle = top + height / 2;
      let found = null, foundRight = -Infinity;
      Array.from(parent.children).forEach(function (c) {
        if (!c.classList || !c.classList.contains('edit')) return;
        const [l, t, w, h] = ['left', 'top', 'width', 'height'].map(function (k) { return parseFloat(c.style[k]); });
        if (t <= middle && middle <= t + h && l + w <= left && l + w > foundRight) [found, foundRight] = [c, l + w];
      });
      return found;
    },
    scales: {},     // by form: the scale its pictures are drawn for, in percent
    // The device pixels to a CSS pixel of the form's pictures, which are shown one to one.
    scale: function () {
      return Math.round((window.devicePixelRatio || 1) * 100);
    },
    // The form's pictures made for its scale where that changed.
    rescale: function (form) {
      TarvikDom.whenIdle(function () {
        const percent = TarvikDom.scale();
        if (percent !== TarvikDom.scales[form]) ccall('tarvik_scale', null, ['number', 'number'], [form, TarvikDom.scales[form] = percent]);
      });
    },
    // A system colour as the page's scheme gives it (under forced colours, the browser's
    // palette's), read from a probe that the browser does not force.
    systemColour: function (probe, name, otherwise) {
      probe.style.color = name;
      const rgb = /(\d+), (\d+), (\d+)/.exec(getComputedStyle(probe).color || '');
      return rgb ? (rgb[1] << 16 | rgb[2] << 8 | rgb[3]) : otherwise;
    },
    // The element that shows a control: a radio button's label, which holds its circle.
    shown: function (control) {
      const element = TarvikDom.nodes[control];
      return element.type === 'radio' ? element.parentElement : element;
    },
    keys: {Tab: 1, Enter: 2, Escape: 3, ArrowLeft: 4, ArrowUp: 5, ArrowRight: 6, ArrowDown: 7},
    // A key's name; one the browser could not name (WebKitGTK's Shift+Tab from WebDriver) by
    // the key it is on.
    keyOf: function (e) {
      return e.key === 'Unidentified' ? e.code : e.key;
    },
    // The parts of a dialog's frame: a title bar with the caption, the heading of its window
    // (`level`, 1 for the page's window), and a close button.
    frame: function (element, caption, id, level) {
      const bar = document.createElement('div');
      bar.className = 'caption';
      const title = document.createElement('h' + level);
      title.className = 'title';
      title.id = id;
      title.textContent = caption;
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.tabIndex = -1;
      close.setAttribute('aria-label', 'Close');
      close.textContent = '\u00d7';
      bar.append(title, close);
      element.append(bar);
    },
    // The message box's measures, from its font's average character width W (the 52 letters
    // A to Z and a to z, divided by 52) and its line height H: margins 2W at the sides and H
    // above and below, the text at most half the screen wide, OK 1.25H below it, 1.75H high and
    // 12.5W wide, or as wide as its caption and 8 more.
    measure: function (box, message, ok) {
      const style = getComputedStyle(message);
      const context = document.createElement('canvas').getContext('2d');
      context.font = style.fontStyle + ' ' + style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
      const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
      const letters = context.measureText(alphabet);
      const W = Math.floor(letters.width / 52);
      let H = letters.fontBoundingBoxAscent + letters.fontBoundingBoxDescent;
      if (isNaN(H)) {  // a browser whose text metrics have no font box (Firefox before 116): as laid out
        const line = document.createElement('span');
        line.style.font = context.font;
        line.textContent = alphabet;
        document.body.append(line);
        H = line.getBoundingClientRect().height;
        line.remove();
      }
      H = Math.round(H);
      box.style.padding = '0 0 ' + H + 'px';
      box.querySelector('.body').style.margin = H + 'px ' + 2 * W + 'px 0';
      message.style.maxWidth = Math.floor(screen.width / 2) + 'px';
      message.style.lineHeight = H + 'px';
      ok.style.marginTop = Math.round(1.25 * H) + 'px';
      ok.style.height = Math.round(1.75 * H) + 'px';
      ok.style.width = Math.max(Math.round(12.5 * W), Math.ceil(context.measureText(ok.textContent).width) + 8) + 'px';
    },
    // A control's element of the kind (TControlClass's number), with its caption; a label names
    // `names`.
    make: function (kind, text, form, width, height, names) {
      let element;
      switch (kind) {
        case 0:  // a picture, decorative, sized by the scale it is drawn at
          element = document.createElement('img');
          element.alt = '';
          element.draggable = false;
          element.dataset.width = width;
          element.dataset.height = height;
          break;
        case 1:  // a label, the size of its text
          element = document.createElement(names ? 'label' : 'span');
          if (names) element.htmlFor = names;
          element.textContent = text;
          break;
        case 2:
          element = document.createElement('input');
          element.type = 'text';
          // A phone's keyboard changes nothing typed: "2m2" is not "2M2".
          element.spellcheck = false;
          element.autocomplete = 'off';
          element.setAttribute('autocapitalize', 'off');
          element.setAttribute('autocorrect', 'off');
          element.value = text;
          break;
        case 3:
          element = document.createElement('button');
          element.type = 'button';
          element.textContent = text;
          break;
        case 4: {  // the circle, and its caption beside it
          element = document.createElement('label');
          const circle = document.createElement('input');
          circle.type = 'radio';
          circle.name = 'group' + form;  // the radio buttons of one form are one group
          circle.tabIndex = -1;  // a tab stop once it is selected
          const span = document.createElement('span');
          span.textContent = text;
          element.append(circle, span);
          break;
        }
      }
      return element;
    },
  },

  // A form's window, or the one the page already shows: the page as built holds the window as
  // the program first shows it (tools/snapshot_page.js), inert until the program runs, so that
  // its first frame needs no program. The program takes it over as it would make it.
  tarvik_dom_form__deps: ['$TarvikDom'],
  tarvik_dom_form: function (caption, left, top, width, height, rgb) {
    const id = 'form' + TarvikDom.nodes.filter(function (n) { return n && n.classList.contains('form'); }).length;
    let form = document.getElementById(id);
    if (!form) {
      form = document.createElement('div');
      form.id = id;
      form.className = 'form';
      form.setAttribute('role', 'main');  // the page's one window, named by its caption
      form.setAttribute('aria-labelledby', id + '-title');
      form.tabIndex = -1;  // the focus's way back from a box
      form.hidden = true;
      form.style.setProperty('--left', left + 'px');
      form.style.setProperty('--top', top + 'px');
      form.style.setProperty('--client-width', width + 'px');
      TarvikDom.frame(form, UTF8ToString(caption), id + '-title', 1);
      const client = document.createElement('div');
      client.className = 'client';
      client.style.width = width + 'px';
      client.style.height = height + 'px';
      client.style.backgroundColor = TarvikDom.colour(rgb);
      // What the program writes into its fields, for a screen reader: a live region, read last,
      // and not read at all while it is empty (a status would be read as an empty status bar).
      const announcer = document.createElement('div');
      announcer.className = 'announcer';
      announcer.setAttribute('aria-live', 'polite');
      announcer.setAttribute('aria-atomic', 'true');
      form.append(client, announcer);
      document.body.append(form);
    }
    const handle = TarvikDom.add(form);
    form.querySelector('.close').addEventListener('click', function () { TarvikDom.run('tarvik_close', [handle]); });
    // The form's keys before its controls see them; a click refused while a handler runs.
    const client = form.querySelector('.client');
    client.addEventListener('keydown', function (e) {
      const key = TarvikDom.keys[TarvikDom.keyOf(e)];
      const control = TarvikDom.handleOf(e.target);
      if (TarvikDom.busy || (key && control && _tarvik_key(control, key, e.shiftKey ? 1 : 0))) e.preventDefault();
    }, true);
    client.addEventListener('click', function (e) {
      if (TarvikDom.busy) e.preventDefault();
    }, true);
    return handle;
  },

  // A control of the form, or the one of that name the page already shows.
  tarvik_dom_control__deps: ['$TarvikDom'],
  tarvik_dom_control: function (form, kind, name, left, top, width, height, caption, font, fontPx, names) {
    let element = document.getElementById(UTF8ToString(name));
    if (!element) {
      element = TarvikDom.make(kind, UTF8ToString(caption), form, width, height, UTF8ToString(names));
      element.id = UTF8ToString(name);
      element.classList.add(['image', 'label', 'edit', 'button', 'radio'][kind]);
      element.style.left = left + 'px';
      element.style.top = top + 'px';
      if (kind > 1) {
        element.style.width = width + 'px';
        element.style.height = height + 'px';
      }
      if (fontPx) {
        element.style.fontFamily = UTF8ToString(font);
        element.style.fontSize = fontPx + 'px';
      }
      // Radio buttons one after another are one group, for a screen reader as for the keyboard.
      let parent = TarvikDom.nodes[form].querySelector('.client');
      if (kind === 4) {
        if (!parent.lastElementChild || !parent.lastElementChild.classList.contains('group')) {
          const group = document.createElement('div');
          group.className = 'group';
          group.setAttribute('role', 'radiogroup');
          parent.append(group);
        }
        parent = parent.lastElementChild;
      }
      const field = kind === 1 && !names && TarvikDom.fieldBeside(parent, left, top, height);
      if (field) field.after(element);
      else parent.append(element);
    }
    // A radio button is known by its circle, which takes the focus and the check.
    const focusable = kind === 4 ? element.querySelector('input') : element;
    const handle = TarvikDom.add(focusable);
    // A click on a button; on a radio button once the browser has checked it, and unchecked the
    // others, as the program does.
    if (kind >= 3) focusable.addEventListener('click', function () { TarvikDom.run('tarvik_click', [handle]); });
    return handle;
  },

  tarvik_dom_set_text__deps: ['$TarvikDom'],
  tarvik_dom_set_text: function (control, text) {
    TarvikDom.nodes[control].value = UTF8ToString(text);
  },

  tarvik_dom_set_colours__deps: ['$TarvikDom'],
  tarvik_dom_set_colours: function (control, text, background) {
    const element = TarvikDom.shown(control);
    element.style.color = TarvikDom.colour(text);
    element.style.backgroundColor = TarvikDom.colour(background);
  },

  tarvik_dom_theme__deps: ['$TarvikDom'],
  tarvik_dom_theme: function (colours) {
    const probe = document.createElement('span');
    probe.style.forcedColorAdjust = 'none';
    document.body.append(probe);
    [['CanvasText', 0x000000], ['Canvas', 0xffffff], ['ButtonText', 0x000000], ['ButtonFace', 0xf0f0f0]].forEach(function (c, i) {
      HEAP32[(colours >> 2) + i] = TarvikDom.systemColour(probe, c[0], c[1]);
    });
    HEAP32[(colours >> 2) + 4] = matchMedia('(forced-colors: active)').matches ? 1 : 0;
    probe.remove();
  },

  tarvik_dom_announce__deps: ['$TarvikDom'],
  tarvik_dom_announce: function (form, text) {
    (TarvikDom.said[form] = TarvikDom.said[form] || []).push(UTF8ToString(text));
  },

  tarvik_dom_text__deps: ['$TarvikDom', 'malloc'],
  tarvik_dom_text: function (control) {
    const text = TarvikDom.nodes[control].value;
    const size = lengthBytesUTF8(text) + 1;
    const memory = _malloc(size);
    stringToUTF8(text, memory, size);
    return memory;
  },

  tarvik_dom_set_checked__deps: ['$TarvikDom'],
  tarvik_dom_set_checked: function (control, checked) {
    TarvikDom.nodes[control].checked = !!checked;
  },

  tarvik_dom_set_tab_stop__deps: ['$TarvikDom'],
  tarvik_dom_set_tab_stop: function (control, stop) {
    TarvikDom.nodes[control].tabIndex = stop ? 0 : -1;
  },

  tarvik_dom_focus__deps: ['$TarvikDom'],
  tarvik_dom_focus: function (control, selectAll) {
    const element = TarvikDom.nodes[control];
    TarvikDom.stopFocus();
    element.focus({preventScroll: true});
    if (selectAll && element.select) element.select();
  },

  tarvik_dom_set_picture__deps: ['$TarvikDom'],
  tarvik_dom_set_picture: function (control, url, percent) {
    const image = TarvikDom.nodes[control];
    const size = function (css) { return Math.round(css * percent / 100) * 100 / percent + 'px'; };
    image.style.width = size(parseFloat(image.dataset.width));
    image.style.height = size(parseFloat(image.dataset.height));
    image.src = UTF8ToString(url);
  },

  tarvik_dom_scale__deps: ['$TarvikDom'],
  tarvik_dom_scale: function (form) {
    return TarvikDom.scales[form] = TarvikDom.scale();
  },

  tarvik_dom_show__deps: ['$TarvikDom'],
  tarvik_dom_show: function (form) {
    TarvikDom.nodes[form].hidden = false;
    TarvikDom.nodes[form].inert = false;
    // A zoom, a monitor of another scale: the pictures made for it.
    const watch = function () {
      matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)').addEventListener('change', function () {
        TarvikDom.rescale(form);
        watch();
      }, {once: true});
    };
    watch();
    // The system's colours of another scheme, or forced colours on or off.
    ['(prefers-color-scheme: dark)', '(forced-colors: active)'].forEach(function (query) {
      matchMedia(query).addEventListener('change', function () { TarvikDom.whenIdle(function () { ccall('tarvik_theme', null, [], []); }); });
    });
  },

  tarvik_dom_end__deps: ['$TarvikDom'],
  tarvik_dom_end: function (form) {
    TarvikDom.nodes[form].remove();
    const ended = document.getElementById('ended');
    if (ended) ended.hidden = false;
  },

  tarvik_dom_set_title: function (title) {
    document.title = UTF8ToString(title);
  },

  tarvik_dom_program__deps: ['malloc'],
  tarvik_dom_program: function () {
    const path = new URL(Module['script'] || location.href).pathname;
    const size = lengthBytesUTF8(path) + 1;
    const memory = _malloc(size);
    stringToUTF8(path, memory, size);
    return memory;
  },

  // The box: a modal dialog with the focus, the rest of the page inert meanwhile; its one
  // button OK the default, taking Enter and Space, Esc and the close button closing it as well;
  // Tab takes the focus to OK and keeps it there, and Enter closes it wherever the focus went.
  // Closed, it gives the focus back to where it was.
  tarvik_dom_box__deps: ['$TarvikDom'],
  tarvik_dom_box__sig: 'viiiii',
  tarvik_dom_box: function (title, text, error, textRgb, backgroundRgb) {
    return Asyncify.handleSleep(function (wakeUp) {
      // A box right after another returns where the first would have.
      const returnTo = TarvikDom.focusTo || document.activeElement;
      TarvikDom.stopFocus();
      const form = returnTo && returnTo.closest('.form');
      // A dialog that takes the focus itself, read with its text (Orca reads a focus that comes
      // right after a removed element, the box before, as that element redrawn, and says nothing
      // of it; but a dialog's it says); the error box too (Orca reads an alert dialog as it
      // comes, and again as a control in it takes the focus).
      const box = document.createElement('dialog');
      box.className = 'box';
      box.tabIndex = -1;
      box.style.color = TarvikDom.colour(textRgb);
      box.style.backgroundColor = TarvikDom.colour(backgroundRgb);
      TarvikDom.frame(box, UTF8ToString(title), 'box-title', 2);
      box.querySelector('.close').addEventListener('click', function () { box.close(); });
      box.setAttribute('aria-labelledby', 'box-title');
      const body = document.createElement('div');
      body.className = 'body';
      if (error) {
        const icon = document.createElement('span');
        icon.className = 'stop';
        icon.setAttribute('role', 'img');
        icon.setAttribute('aria-label', 'Error');
        body.append(icon);
      }
      const message = document.createElement('p');
      message.textContent = UTF8ToString(text);
      if (error) message.lang = 'de';
      body.append(message);
      const ok = document.createElement('button');
      ok.type = 'button';
      ok.className = 'ok';
      ok.textContent = 'OK';
      ok.addEventListener('click', function () { box.close(); });
      box.append(body, ok);
      // Its keys wherever the focus is: OK is the default button, Enter and Space on the box
      // press it; Tab takes the focus to it and keeps it there.
      const keys = function (e) {
        const key = TarvikDom.keyOf(e);
        if (key === 'Tab' || (key === 'Enter' && e.target !== ok) || (key === ' ' && e.target === box)) {
          e.preventDefault();
          ok.focus();
          if (key !== 'Tab') box.close();
        }
      };
      document.addEventListener('keydown', keys, true);
      // A click beside its buttons leaves the focus on OK.
      box.addEventListener('mousedown', function (e) {
        if (!e.target.closest('button')) e.preventDefault();
      });
      box.addEventListener('close', function () {
        document.removeEventListener('keydown', keys, true);
        box.remove();
        if (form) TarvikDom.returnFocus(form, returnTo);
        wakeUp();
      });
      // The results said before the box are not news when the window comes back from under it.
      document.querySelectorAll('.announcer').forEach(function (announcer) { announcer.textContent = ''; });
      document.body.append(box);
      TarvikDom.measure(box, message, ok);
      // The window has the focus as the box opens, so that the browser gives it back there.
      if (form) form.focus({preventScroll: true});
      box.showModal();
      box.focus();
    });
  },
});
