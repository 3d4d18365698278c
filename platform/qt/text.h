// The platform's text: 8-bit characters, one per character of the field, positions from 1.
// Characters beyond Latin-1 have no 8-bit form and become "?", as in the system's own
// conversion, so every character still counts once.
#pragma once

#include <QString>
#include <string>

namespace tarvik {

std::string ToText(const QString& s);
QString FromText(const std::string& text);

}  // namespace tarvik
