// The platform's 8-bit texts (Latin-1, as the core reads them) and the page's UTF-8.
#pragma once

#include <string>

namespace tarvik {

// A character beyond Latin-1 becomes "?".
std::string ToText(const std::string& utf8);
std::string FromText(const std::string& text);
// A wide text of the window description.
std::string FromWide(const wchar_t* s);

}  // namespace tarvik
