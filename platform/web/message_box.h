// The message box in the page (the contract: platform/message_box.h): a modal dialog element
// in the page's message-box font, centred, its measures taken from that font; the program
// waits in it until the user closes it.
#pragma once

#include <string>

namespace tarvik {

void ShowMessage(const std::string& text);

// A box with the application's title and the text (UTF-8), in the system's dialog colours; the
// error box where `error`. Returns once it is closed.
void ShowBox(const std::string& text, bool error);

}  // namespace tarvik
