// TControl: what every control of a form has on the web: its name, its place and its settings
// from the window description, the form it belongs to, and its element in the page.
#pragma once

#include "platform/rtl/contrast.h"
#include "platform/rtl/description.h"
#include "platform/rtl/object.h"

namespace tarvik {

class TForm;

class TControl : public TObject {
 public:
  TControl(TForm* form, const TControlDescription& description);
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const char* Name() const { return description_.Name; }
  int TabOrder() const { return description_.TabOrder; }
  const char* Buddy() const { return description_.Buddy; }  // for a label, the field it names
  int Handle() const { return handle_; }  // the page's handle of its element
  TForm* Form() const { return form_; }

  // Whether Tab stops on it.
  virtual bool TabStop() const { return description_.TabOrder >= 0; }
  // Gives it the focus, as the keyboard does.
  virtual void Focus();
  // A click of the user's.
  virtual void Click() {}
  // The page shows it at another scale.
  virtual void Rescale(int) {}
  // Its colours for the system's: a fixed background with text that reads on it.
  void Recolour(const TThemeColours& system);
  // The name of the published method that OnClick is bound to; null for none.
  const char* ClickHandler() const { return description_.OnClick; }
  TNotifyEvent OnClick;  // raised by buttons and radio buttons

  // Its element in the page, made at its place; in DOM order, the order a screen reader reads.
  void Create();

 protected:
  TForm* form_;
  const TControlDescription& description_;
  int handle_ = 0;
};

}  // namespace tarvik
