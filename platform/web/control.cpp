#include "platform/web/control.h"

#include <string>

#include "platform/rtl/fonts.h"
#include "platform/web/colours.h"
#include "platform/web/dom.h"
#include "platform/web/form.h"
#include "platform/web/text.h"

namespace tarvik {
namespace {

// The face and the generic family of its kind after it, where the page's system lacks it.
std::string FontList(const TControlDescription& d, const TFormDescription& form) {
  const std::string name = FromWide(d.FontName ? d.FontName : form.FontName);
  const bool fixed = name == "Terminal";
  return "\"" + std::string(SubstituteFont(name)) + "\", " + (fixed ? "monospace" : "sans-serif");
}

}  // namespace

TControl::TControl(TForm* form, const TControlDescription& description) : form_(form), description_(description) {}

void TControl::Create() {
  const TBounds& b = description_.Bounds;
  const TFormDescription& form = form_->Description();
  const int height = description_.FontName ? description_.FontHeight : form.FontHeight;
  handle_ = tarvik_dom_control(form_->Handle(), static_cast<int>(description_.Class), description_.Name, b.Left, b.Top,
                               b.Width, b.Height, FromWide(description_.Caption).c_str(),
                               FontList(description_, form).c_str(), height < 0 ? -height : height,
                               description_.Buddy);
}

void TControl::Recolour(const TThemeColours& system) {
  // A label is opaque: without a colour of its own it fills its rectangle with the form's.
  const bool label = description_.Class == TControlClass::Label;
  const int fixed = description_.Color >= 0 || !label ? description_.Color : form_->Description().Color;
  if (fixed < 0) return;  // its kind's colours, the system's
  const TColours c = SurfaceColours(RgbFrom(RgbOf(fixed)), description_.Class == TControlClass::Edit, system);
  tarvik_dom_set_colours(handle_, RgbNumber(c.text), RgbNumber(c.background));
}

void TControl::Focus() { tarvik_dom_focus(handle_, 0); }

}  // namespace tarvik
