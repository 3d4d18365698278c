/*
 * Converts between the page's UTF-8 and the core's Latin-1, and from wide strings to UTF-8. A
 * character that Latin-1 lacks becomes one question mark, however many bytes it had.
 */
#include "platform/web/text.h"

namespace tarvik {

std::string ToText(const std::string& utf8) {
  std::string text;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The length of the character from its lead byte; a stray byte stands alone.
    const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The bytes C3 A9 give 3 << 6 | 0x29 = 0xE9. A lead of 0xC4 or more starts above U+00FF and
    // falls to the question mark.
    if (length == 2 && lead < 0xC4 && i + 1 < utf8.size())  // U+0080 to U+00FF
      text += static_cast<char>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
    else
      text += length == 1 && lead < 0x80 ? static_cast<char>(lead) : '?';
    // A character cut short at the end can carry i past the size, which simply ends the loop.
    i += length;
  }
  return text;
}

std::string FromText(const std::string& text) {
  std::string utf8;
  for (const char c : text) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      utf8 += c;
    } else {
      // 0xE9 becomes C3 A9, the reverse of ToText.
      utf8 += static_cast<char>(0xC0 | (b >> 6));
      utf8 += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return utf8;
}

std::string FromWide(const wchar_t* s) {
  std::string utf8;
  // A null pointer gives an empty string.
  for (; s && *s; ++s) {
    const unsigned c = static_cast<unsigned>(*s);
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12 & 0x0F));
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

}  // namespace tarvik
