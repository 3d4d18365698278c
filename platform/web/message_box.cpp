#include "platform/web/message_box.h"

#include "platform/web/application.h"
#include "platform/web/colours.h"
#include "platform/web/dom.h"
#include "platform/web/text.h"

namespace tarvik {

void ShowMessage(const std::string& text) {
  const TColours c = DialogColours();
  tarvik_dom_box(Application->Title().c_str(), FromText(text).c_str(), 0, RgbNumber(c.text), RgbNumber(c.background));
}

}  // namespace tarvik
