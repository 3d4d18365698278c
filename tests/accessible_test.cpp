// What a screen reader asks of an edit field, through Qt's accessibility interface on the
// offscreen platform: the text boundaries, and the field's text read piece by piece with its
// extents. The offscreen platform has no accessibility bridge, so the rest (roles, relations,
// the boxes, the announcements) is checked on the real program: over AT-SPI by
// tests/e2e/atspi_check.py, and by what Orca says, in tests/e2e/orca_test.sh.
#include <QAccessible>
#include <QAccessibleInterface>

#include "platform/qt/text_boundary.h"
#include "tests/window_fixture.h"

namespace tarvik {

void PrintTo(const TextSpan& s, std::ostream* os) { *os << '[' << s.start << ", " << s.end << ')'; }

namespace testing {
namespace {

constexpr auto kChar = QAccessible::CharBoundary;
constexpr auto kWord = QAccessible::WordBoundary;
constexpr auto kSentence = QAccessible::SentenceBoundary;
constexpr auto kParagraph = QAccessible::ParagraphBoundary;
constexpr auto kLine = QAccessible::LineBoundary;
constexpr auto kWhole = QAccessible::NoBoundary;

struct SpanCase {
  QString text;
  int offset;
  QAccessible::TextBoundaryType boundary;
  TextSpan at, before, after;
};

TEST(TextBoundary, EachPieceAtBeforeAndAfterAnOffset) {
  const QString emoji = QString::fromUtf8("1\xF0\x9F\x98\x80x");  // a surrogate pair between two
  const SpanCase cases[] = {
      {"", 0, kChar, {0, 0}, {0, 0}, {0, 0}},
      {"", 0, kWord, {0, 0}, {0, 0}, {0, 0}},
      {"", 0, kLine, {0, 0}, {0, 0}, {0, 0}},
      {"K", 0, kChar, {0, 1}, {0, 0}, {1, 1}},
      {"K", 1, kChar, {1, 1}, {0, 1}, {1, 1}},
      {"K", 1, kWord, {0, 1}, {0, 0}, {1, 1}},
      {"3.197 KOhm", 0, kWord, {0, 5}, {0, 0}, {5, 6}},
      {"3.197 KOhm", 5, kWord, {5, 6}, {0, 5}, {6, 10}},
      {"3.197 KOhm", 7, kWord, {6, 10}, {5, 6}, {10, 10}},
      // At the end, the word the caret stands after: what Ctrl+Left asks for.
      {"3.197 KOhm", 10, kWord, {6, 10}, {5, 6}, {10, 10}},
      {"3.197 KOhm", 10, kChar, {10, 10}, {9, 10}, {10, 10}},
      {"  4 k7  ", 0, kWord, {0, 2}, {0, 0}, {2, 3}},
      {"  4 k7  ", 8, kWord, {6, 8}, {4, 6}, {8, 8}},
      // A sentence, a paragraph, a line and no boundary at all: the whole text, wherever.
      {"3.197 KOhm", 0, kSentence, {0, 10}, {0, 0}, {10, 10}},
      {"3.197 KOhm", 7, kSentence, {0, 10}, {0, 0}, {10, 10}},
      {"3.197 KOhm", 10, kSentence, {0, 10}, {0, 0}, {10, 10}},
      {"4. 7K. 1", 3, kSentence, {0, 8}, {0, 0}, {8, 8}},
      {"3.197 KOhm", 0, kParagraph, {0, 10}, {0, 0}, {10, 10}},
      {"3.197 KOhm", 6, kParagraph, {0, 10}, {0, 0}, {10, 10}},
      {"  4 k7  ", 4, kLine, {0, 8}, {0, 0}, {8, 8}},
      {"  4 k7  ", 8, kLine, {0, 8}, {0, 0}, {8, 8}},
      {"3.197 KOhm", 2, kWhole, {0, 10}, {0, 0}, {10, 10}},
      {emoji, 1, kChar, {1, 3}, {0, 1}, {3, 4}},
      {emoji, 2, kChar, {1, 3}, {0, 1}, {3, 4}},
      {emoji, 3, kChar, {3, 4}, {1, 3}, {4, 4}},
      // Outside the text: its ends.
      {"4k7", -5, kChar, {0, 1}, {0, 0}, {1, 2}},
      {"4k7", 99, kWord, {0, 3}, {0, 0}, {3, 3}},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text.toStdString() << "\" at " << c.offset << ", boundary " << c.boundary);
    EXPECT_EQ(SpanAt(c.text, c.offset, c.boundary), c.at);
    EXPECT_EQ(SpanBefore(c.text, c.offset, c.boundary), c.before);
    EXPECT_EQ(SpanAfter(c.text, c.offset, c.boundary), c.after);
  }
}

TEST_F(WindowTest, AFieldsTextIsReadWholeAndPieceByPieceWithItsExtents) {
  const QString text = "  4,7K  1e3";
  Type(form->Edit4, text);
  QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(form->Edit4)->textInterface();
  ASSERT_NE(t, nullptr);
  int start = -1, end = -1;
  EXPECT_EQ(t->attributes(3, &start, &end), "");
  EXPECT_EQ(std::pair(start, end), std::pair(0, int(text.size())));
  int right = -1;
  for (int offset = 0; offset <= text.size(); ++offset) {
    for (const auto boundary : {kChar, kWord, kSentence, kParagraph, kLine}) {
      const TextSpan at = SpanAt(text, offset, boundary);
      EXPECT_EQ(t->textAtOffset(offset, boundary, &start, &end), text.mid(at.start, at.end - at.start));
      EXPECT_EQ(TextSpan(start, end), at);
    }
    if (offset == text.size()) break;
    // Each character's box starts where the one before it ends.
    const QRect box = t->characterRect(offset);
    EXPECT_GT(box.width(), 0) << offset;
    if (right >= 0) {
      EXPECT_NEAR(box.left(), right, 1) << offset;
    }
    right = box.left() + box.width();
  }
}

QAccessibleTextInterface* TextOf(QWidget* field) {
  return QAccessible::queryAccessibleInterface(field)->textInterface();
}

TEST_F(WindowTest, AFieldsTextBetweenTwoOffsetsEndsAtTheSecondOrAtTheEndForMinusOne) {
  Type(form->Edit4, "abcdefgh 123456");
  QAccessibleTextInterface* t = TextOf(form->Edit4);
  ASSERT_NE(t, nullptr);
  const struct {
    int start, end;
    std::string text;
  } cases[] = {
      {0, 15, "abcdefgh 123456"}, {5, 9, "fgh "}, {5, 5, ""},    {5, 2, ""},
      {5, -1, "fgh 123456"},      {0, -1, "abcdefgh 123456"},     {-3, 3, "abc"},
      {9, 99, "123456"},          {15, -1, ""},                   {99, 100, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(t->text(c.start, c.end).toStdString(), c.text) << c.start << ", " << c.end;
}

// A selection reads as [start, end), whether a reader made it or the user in the field, and
// either way round.
TEST_F(WindowTest, ASelectionReadsFromItsStartToItsEndWhoeverMadeIt) {
  Type(form->Edit4, "abcdefgh 123456");
  QAccessibleTextInterface* t = TextOf(form->Edit4);
  const struct {
    bool by_reader;
    int from, to;  // a reader's start and end; the field's start and length
    TextSpan read;
    QString selected;
  } cases[] = {
      {true, 2, 5, {2, 5}, "cde"},        {true, 0, 15, {0, 15}, "abcdefgh 123456"},
      {true, 9, 99, {9, 15}, "123456"},   {false, 6, 4, {6, 10}, "gh 1"},
      {false, 10, -4, {6, 10}, "gh 1"},  // from 10 back to 6
  };
  for (const auto& c : cases) {
    if (c.by_reader)
      t->setSelection(0, c.from, c.to);
    else
      form->Edit4->setSelection(c.from, c.to);
    int start = -1, end = -1;
    t->selection(0, &start, &end);
    EXPECT_EQ(TextSpan(start, end), c.read) << c.from << ", " << c.to;
    EXPECT_EQ(t->selectionCount(), 1);
    EXPECT_EQ(form->Edit4->selectedText(), c.selected);
  }
  t->removeSelection(0);
  EXPECT_EQ(t->selectionCount(), 0);
  EXPECT_FALSE(form->Edit4->hasSelectedText());
}

// There is no character at the end of the text or beyond it, nor before its start.
TEST_F(WindowTest, NoCharacterBoxOutsideTheText) {
  Type(form->Edit4, "4,7K");
  QAccessibleTextInterface* t = TextOf(form->Edit4);
  for (const int offset : {-1, 4, 5, 99}) {
    const QRect box = t->characterRect(offset);
    EXPECT_TRUE(box.isNull()) << offset << ": " << box.x() << ", width " << box.width();
  }
  EXPECT_GT(t->characterRect(3).width(), 0);
}

// A text longer than the field scrolls with the caret; the boxes go with it.
TEST_F(WindowTest, TheCharacterBoxesMoveWithTheScrolledText) {
  const QString digits(80, '7');
  Type(form->Edit4, digits);  // the caret at the end, the text's start scrolled out
  form->Edit4->repaint();     // a field scrolls its text as it paints it
  QAccessibleTextInterface* t = TextOf(form->Edit4);
  const QRect field(form->Edit4->mapToGlobal(QPoint(0, 0)), form->Edit4->size());
  const QRect first = t->characterRect(0);
  EXPECT_LT(first.right(), field.left());
  EXPECT_TRUE(field.contains(t->characterRect(79).center()));

  Key(Qt::Key_Home);
  form->Edit4->repaint();
  ASSERT_EQ(form->Edit4->cursorPosition(), 0);
  const QRect moved = t->characterRect(0);
  EXPECT_TRUE(field.contains(moved.center())) << moved.x() << " in " << field.x() << "..." << field.right();
  EXPECT_GT(t->characterRect(79).left(), field.right());
  EXPECT_EQ(moved.size(), first.size());
}

}  // namespace
}  // namespace testing
}  // namespace tarvik
