/*
 * Shows texts in a modal box under the application's title. ShowMessage converts its Latin-1 text
 * first; ShowBox takes UTF-8 and needs Application to be set.
 */
#include "platform/web/message_box.h"

#include "platform/web/application.h"
#include "platform/web/colours.h"
#include "platform/web/dom.h"
#include "platform/web/text.h"

namespace tarvik {

void ShowMessage(const std::string& text) { ShowBox(FromText(text), false); }

void ShowBox(const std::string& text, bool error) {
  const TColours c = DialogColours();
  tarvik_dom_box(Application->Title().c_str(), text.c_str(), error, RgbNumber(c.text), RgbNumber(c.background));
}

}  // namespace tarvik
