// What the web platform asks of the page: the imports that platform/web/dom.js gives the
// program (an emscripten JavaScript library), and the exports through which the page hands it
// the user's input. Texts are UTF-8. A control is known by the handle the page gives it.
#pragma once

#include <emscripten/emscripten.h>

extern "C" {

// A form's window, hidden, at its outer top-left corner, with a client area of that size in
// CSS pixels, its colour (0xRRGGBB), its caption in a title bar with a close button.
int tarvik_dom_form(const char* caption, int left, int top, int width, int height, int rgb);
// A control of the form of the kind (TControlClass's number) at its place in the client area,
// in DOM order, which is the order a screen reader reads, in its kind's colours; `font` a face
// list for CSS. A label names the control called `names` (null for none).
int tarvik_dom_control(int form, int kind, const char* name, int left, int top, int width, int height,
                       const char* caption, const char* font, int font_px, const char* names);
// Its text and background colour (0xRRGGBB).
void tarvik_dom_set_colours(int control, int text, int background);
// The system's colours of the moment (CSS's system colours of the page's scheme), into
// colours[0..4]: the window's text and ground, the buttons' text and face (0xRRGGBB), and 1
// where the browser forces its colours (a contrast theme), else 0.
void tarvik_dom_theme(int* colours);
void tarvik_dom_set_text(int control, const char* text);
// Said by the form's live region once the input being handled is done, after what it said before
// in that handling (", " between).
void tarvik_dom_announce(int form, const char* text);
// The text of an edit field, in memory of malloc's that the caller frees.
char* tarvik_dom_text(int control);
void tarvik_dom_set_checked(int control, int checked);
// Whether the browser's own Tab would stop on it (the form moves the focus itself).
void tarvik_dom_set_tab_stop(int control, int tab_stop);
// Gives it the focus; an edit field's whole text selected where `select_all`.
void tarvik_dom_focus(int control, int select_all);
// The picture drawn at `percent` of the control's size, one of its pixels to a device pixel.
void tarvik_dom_set_picture(int control, const char* url, int percent);
// The device pixels to a CSS pixel of the form's window, in percent (the page may show the
// window smaller than its CSS size, on a narrow screen).
int tarvik_dom_scale(int form);
void tarvik_dom_show(int form);
// The form's window goes; the page says the program has ended.
void tarvik_dom_end(int form);
// The page's title: the tab's, and the boxes' caption.
void tarvik_dom_set_title(const char* title);
// The path of the program's script, as the page loaded it.
char* tarvik_dom_program(void);
// A modal box with the text and OK under the title, the error box's stop icon where `error`, its
// text and ground in those colours (0xRRGGBB); returns once the user has closed it (the program
// waits, through Asyncify).
void tarvik_dom_box(const char* title, const char* text, int error, int text_rgb, int background_rgb);

// From the page: a click on a button or a radio button.
void tarvik_click(int control);
// A key on a control before it sees it (TDomKey); whether the key was the form's.
enum TDomKey { kKeyTab = 1, kKeyEnter, kKeyEscape, kKeyLeft, kKeyUp, kKeyRight, kKeyDown };
int tarvik_key(int control, int key, int shift);
// The close button of the form's title bar.
void tarvik_close(int form);
// The system's colours changed (the page's scheme, forced colours on or off).
void tarvik_theme(void);
// The device pixels to a CSS pixel of the form's window changed (a zoom, another monitor, a
// narrow screen turned), in percent.
void tarvik_scale(int form, int percent);

}
