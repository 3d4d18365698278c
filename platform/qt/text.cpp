/*
 * Converts between Qt strings and Latin-1 bytes; going through UCS-4 turns a surrogate pair into
 * one "?", not two.
 */
#include "platform/qt/text.h"

#include <QList>

namespace tarvik {

std::string ToText(const QString& s) {
  std::string text;
  text.reserve(s.size());
  for (const char32_t c : s.toUcs4()) text += c < 0x100 ? static_cast<char>(c) : '?';
  return text;
}

QString FromText(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvik
