// Where the pieces of a single-line text begin and end, as a screen reader asks for them: the
// character, word, sentence or line at, before or after an offset. A character is one code
// point (a surrogate pair counts once); a word is a run of characters that are not blanks, or
// a run of blanks; a sentence, a paragraph and a line are the whole text. Offsets outside the
// text count as its ends. Each answer looks only at the piece it returns.
#pragma once

#include <QAccessible>
#include <QString>

namespace tarvik {

struct TextSpan {
  int start;
  int end;  // one past the last character; start == end for nothing
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The piece that holds the offset; at the end of the text, the character there is nothing,
// and the word there is the last one, which the caret stands after.
TextSpan SpanAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
// The piece just before that one, and the one just after it; nothing beyond the ends.
TextSpan SpanBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan SpanAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

}  // namespace tarvik
