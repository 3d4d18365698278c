/*
 * Finds pieces of a text as half-open ranges of UTF-16 units. SpanAt clamps the offset and picks
 * the rule for the boundary type; SpanBefore and SpanAfter first find the piece at the offset,
 * then look up the one touching its edge.
 */
#include "platform/qt/text_boundary.h"

#include <algorithm>

namespace tarvik {
namespace {

TextSpan CharacterAt(const QString& text, int i) {
  const int n = static_cast<int>(text.size());
  if (i >= n) return {n, n};
  // An offset between the halves of a pair steps back to its start, so the pair is never split.
  if (i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) --i;
  const bool pair = text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate();
  return {i, i + (pair ? 2 : 1)};
}

TextSpan WordAt(const QString& text, int i) {
  const int n = static_cast<int>(text.size());
  if (n == 0) return {0, 0};
  // The end offset belongs to the last run; the empty text has returned already, so n - 1 is
  // valid.
  i = std::min(i, n - 1);
  const bool blank = text[i].isSpace();
  int start = i;
  int end = i + 1;
  while (start > 0 && text[start - 1].isSpace() == blank) --start;
  while (end < n && text[end].isSpace() == blank) ++end;
  return {start, end};
}

TextSpan Span(const QString& text, int i, QAccessible::TextBoundaryType boundary) {
  switch (boundary) {
    case QAccessible::CharBoundary: return CharacterAt(text, i);
    case QAccessible::WordBoundary: return WordAt(text, i);
    default: return {0, static_cast<int>(text.size())};
  }
}

}  // namespace

TextSpan SpanAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  return Span(text, std::clamp(offset, 0, static_cast<int>(text.size())), boundary);
}

TextSpan SpanBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  const TextSpan at = SpanAt(text, offset, boundary);
  // In "ab cd", offset 3 lies in the word {3, 5}; looking up offset 2 gives the blank run {2, 3}.
  return at.start == 0 ? TextSpan{0, 0} : Span(text, at.start - 1, boundary);
}

TextSpan SpanAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  const int n = static_cast<int>(text.size());
  const TextSpan at = SpanAt(text, offset, boundary);
  return at.end >= n ? TextSpan{n, n} : Span(text, at.end, boundary);
}

}  // namespace tarvik
