/*
 * Builds a window from its description and routes the page's keys and clicks by handle to its
 * controls. Load makes the control objects, works out the tab order and then creates their
 * elements in reading order. Loaded binds the handlers and runs OnCreate, and Show makes the
 * window visible; both rely on what Load stored.
 */
#include "platform/web/form.h"

#include <cstdlib>
#include <map>

#include "platform/events.h"
#include "platform/rtl/controls.h"
#include "platform/web/button.h"
#include "platform/web/colours.h"
#include "platform/web/dom.h"
#include "platform/web/edit.h"
#include "platform/web/image.h"
#include "platform/web/label.h"
#include "platform/web/radio_button.h"
#include "platform/web/text.h"

namespace tarvik {
namespace {

// The controls of all forms, so that an event carrying only a handle finds its object. Load adds
// the entries and the form's destructor removes them while the controls still exist.
std::map<int, TControl*> controls_by_handle;

// A description that names a handler the form does not publish is a fault of the program.
TNotifyEvent Bound(const TMethodTable& methods, const char* name) {
  if (!name) return {};
  TNotifyEvent code = MethodAddress(methods, name);
  if (!code) {
    EM_ASM({ console.error('No published method ' + UTF8ToString($0)); }, name);
    std::abort();
  }
  return code;
}

}  // namespace

TForm::~TForm() {
  for (const auto& c : controls_) controls_by_handle.erase(c->Handle());
}

void TForm::Load(const TFormDescription& description) {
  // Only the pointer is kept, so the description must outlive the form.
  description_ = &description;
  handle_ = tarvik_dom_form(FromWide(description.Caption).c_str(), description.Left, description.Top,
                            description.ClientWidth, description.ClientHeight, RgbOf(description.Color));
  for (int i = 0; i < description.ControlCount; ++i)
    controls_.push_back(MakeControl<TControl, TImage, TLabel, TEdit, TButton, TRadioButton>(this, description.Controls[i]));
  tab_order_ = TabOrder(Controls());
  // The page's elements: the pictures beneath, then in the order a screen reader meets them.
  std::vector<TControl*> order;
  for (TControl* c : Controls())
    if (dynamic_cast<TImage*>(c)) order.push_back(c);
  for (TControl* c : ReadingOrder(Controls(), tab_order_, [](TControl* c) { return dynamic_cast<TLabel*>(c) != nullptr; }))
    order.push_back(c);
  for (TControl* c : order) {
    c->Create();
    // The handle is 0 until Create has run, so the entry can only be made after it.
    controls_by_handle[c->Handle()] = c;
  }
  // Colours and pictures are set through the handles, so both calls must follow the creation of
  // the elements.
  Recolour();
  Rescale(tarvik_dom_scale(handle_));
}

void TForm::Loaded(const TMethodTable& methods) {
  // Clicks are bound before OnCreate runs, so a radio button checked in that handler already
  // raises its OnClick.
  for (const auto& c : controls_) c->OnClick = Bound(methods, c->ClickHandler());
  OnCreate = Bound(methods, description_->OnCreate);
  CallEvent(OnCreate, this);
}

// Compares the characters, not the pointers; of two controls with the same name, the first in the
// description is found.
TControl* TForm::FindControl(std::string_view name) const {
  for (const auto& c : controls_)
    if (name == c->Name()) return c.get();
  return nullptr;
}

std::vector<TControl*> TForm::Controls() const {
  std::vector<TControl*> all;
  for (const auto& c : controls_) all.push_back(c.get());
  return all;
}

TControl* TForm::ControlOf(int handle) {
  const auto found = controls_by_handle.find(handle);
  return found == controls_by_handle.end() ? nullptr : found->second;
}

TControl* TForm::Next(TControl* from, bool forward, bool tab_stops) const {
  return NextInTabOrder(tab_order_, from, forward, [tab_stops](TControl* c) { return !tab_stops || c->TabStop(); });
}

void TForm::Show() {
  tarvik_dom_show(handle_);
  // Announce is silent until this is set, so texts written during OnCreate are not read out.
  shown_ = true;
  if (TControl* first = Next(nullptr, true, true)) first->Focus();
}

bool TForm::Key(TControl* control, int key, bool shift) {
  const bool button = dynamic_cast<TButton*>(control) || dynamic_cast<TRadioButton*>(control);
  switch (key) {
    case kKeyTab:
      if (TControl* next = Next(control, !shift, true)) next->Focus();
      return true;
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown:
      if (!button) return false;  // the caret moves
      // Every control in the tab order counts here, not just tab stops: an unchecked radio button
      // is no tab stop, and the arrows could not reach it otherwise.
      if (TControl* next = Next(control, key == kKeyRight || key == kKeyDown, false)) next->Focus();
      return true;
    case kKeyEnter:
      // False leaves Enter to the browser, whose click then arrives through tarvik_click; on a
      // field or a radio button the key is swallowed.
      return !dynamic_cast<TButton*>(control);  // a button takes it as a click
    case kKeyEscape:
      return true;  // no cancel button
  }
  return false;
}

void TForm::Announce(const std::string& message) const {
  if (shown_) tarvik_dom_announce(handle_, message.c_str());
}

void TForm::Recolour() {
  const TThemeColours system = SystemColours();
  for (const auto& c : controls_) c->Recolour(system);
}

void TForm::Rescale(int percent) {
  for (const auto& c : controls_) c->Rescale(percent);
}

}  // namespace tarvik

extern "C" {

EMSCRIPTEN_KEEPALIVE int tarvik_key(int control, int key, int shift) {
  tarvik::TControl* c = tarvik::TForm::ControlOf(control);
  // An unknown handle gives 0, so the key is not taken as the form's.
  return c && c->Form()->Key(c, key, shift != 0);
}

}
