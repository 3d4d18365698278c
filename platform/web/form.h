// TForm in the page (the contract: platform/form.h): a window of elements, its title bar
// drawn as a dialog's (the caption and a close button, no icon), at its place in the page,
// with its controls at their places in CSS pixels. The keyboard rules are the form's own: the
// page hands it every key on a control first (tarvik_key). The controls' elements come in the
// order a screen reader meets them: the picture, then the tab order with each label just
// before the field it names, then the labels that name none.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/description.h"
#include "platform/web/control.h"

namespace tarvik {

class TForm : public TObject {
 public:
  TForm() = default;
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // Makes the window (hidden) and its controls from the description.
  void Load(const TFormDescription& description);

  // The control of that name, as the description's class says it is.
  template <class Control>
  Control* Find(std::string_view name) const {
    return static_cast<Control*>(FindControl(name));
  }

  int Handle() const { return handle_; }
  // The controls of the form, in the order of the description.
  std::vector<TControl*> Controls() const;
  const TFormDescription& Description() const { return *description_; }

  // Shows it and gives the focus to its first tab stop, as at its first activation.
  void Show();
  // A key on one of its controls (TDomKey): Tab and Shift+Tab go round the tab stops, the
  // arrows on a button or a radio button to the next or previous control in tab order; Enter
  // and Esc in a field do nothing. Returns whether the key was the form's.
  bool Key(TControl* control, int key, bool shift);
  // The device pixels to a CSS pixel of its window changed, in percent.
  void Rescale(int percent);
  // Its controls' colours for the system's of the moment.
  void Recolour();
  // Says it to a screen reader once the event being handled is done, with whatever else the
  // event said, as on the desktop; nothing before the window shows.
  void Announce(const std::string& message) const;

  // The control of the page's handle, on any form; null for none.
  static TControl* ControlOf(int handle);

 protected:
  // At the end of the derived constructor: binds the handlers, then runs OnCreate.
  void Loaded(const TMethodTable& methods);

 private:
  TControl* FindControl(std::string_view name) const;
  // The next control from `from` in tab order (the previous one unless forward), wrapping;
  // only tab stops where tab_stops, else every control in the tab order.
  TControl* Next(TControl* from, bool forward, bool tab_stops) const;

  const TFormDescription* description_ = nullptr;
  int handle_ = 0;
  bool shown_ = false;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<TControl*> tab_order_;
  TNotifyEvent OnCreate;
};

}  // namespace tarvik
