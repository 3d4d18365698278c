// The main window through real keystrokes and clicks.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "platform/qt/message_box.h"
#include "tests/window_fixture.h"

namespace tarvik::testing {
namespace {

const QString kTitle = "window_test";  // the application title: the test's file name
// Built from kTitle, so it must stay below it: globals of one file are initialised from top to
// bottom.
const Box kInvalid{kTitle, "Error, invalid input!", false};
Box Code(int n) { return {kTitle, QString("Error, invalid input data [%1] !").arg(n), false}; }

QString Text(const TEdit* e) { return e->text(); }

// The result fields match the inputs: 10K + 4.7K = 14.7K, and 10K * 4.7K / 14.7K = 3.197K to three
// decimals.
TEST_F(WindowTest, StartsWithItsStartValuesAndTheFocusInRParWithItsTextSelected) {
  EXPECT_EQ(Text(form->Edit4), "10K");
  EXPECT_EQ(Text(form->Edit5), "4,7K");
  EXPECT_EQ(Text(form->Edit7), "14.700 KOhm");
  EXPECT_EQ(Text(form->Edit3), "3.197 KOhm");
  EXPECT_FALSE(form->RadioButton1->Checked());
  EXPECT_TRUE(form->RadioButton2->Checked());
  EXPECT_FALSE(form->RadioButton3->Checked());
  EXPECT_EQ(Focused(), form->Edit3);
  EXPECT_EQ(form->Edit3->selectedText(), "3.197 KOhm");
  EXPECT_EQ(form->windowTitle(), "Vezovor Oruvazo");
  EXPECT_EQ(form->size(), QSize(867, 458));
  // Equal limits mean that the window cannot be resized.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
}

// The focus starts in Edit3, so six Tabs come back to it. Of the three radio buttons only the
// checked one is a stop.
TEST_F(WindowTest, TabCyclesTheTabStopsAndTheSelectedUnitTakesTheRadioStop) {
  const std::vector<QWidget*> cycle = {form->Edit4, form->Edit5, form->Button2, form->Edit7,
                                       form->RadioButton2, form->Edit3};
  for (QWidget* expected : cycle) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), expected) << expected->objectName().toStdString();
  }
  EXPECT_EQ(form->Edit3->selectedText(), Text(form->Edit3));
  Click(form->RadioButton3);
  // The click put the focus on RadioButton3, so the walk back starts there and meets Edit7 first.
  for (QWidget* expected : std::vector<QWidget*>{form->Edit7, form->Button2, form->Edit5}) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), expected) << expected->objectName().toStdString();
  }
  EXPECT_EQ(form->Edit5->selectedText(), "4,7K");  // by the keyboard: all selected
  form->Edit7->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), form->RadioButton3);
}

TEST_F(WindowTest, ArrowKeysOnButtonsWalkEveryControlInTabOrderAndWrap) {
  form->Button2->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Right);
  EXPECT_EQ(Focused(), form->Edit7);
  form->RadioButton2->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Up);
  EXPECT_EQ(Focused(), form->RadioButton1);  // not a tab stop, still reached
  Key(Qt::Key_Left);
  EXPECT_EQ(Focused(), form->Edit7);
  // Edit3 comes first in the tab order and RadioButton3 last, so Down has to wrap here.
  form->RadioButton3->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), form->Edit3);  // wraps
  EXPECT_TRUE(form->RadioButton2->Checked());  // moving the focus selects nothing
  Key(Qt::Key_Right);                          // in an edit field the caret moves
  EXPECT_EQ(Focused(), form->Edit3);
}

// A unit change formats the stored results again and does not read the input fields. The results
// stored at the start are already rounded, hence 3197.000 Ohm; Calc replaces them with 10000 *
// 4700 / 14700 = 3197.279.
TEST_F(WindowTest, AUnitShowsTheStoredResultsBeforeAndAfterCalc) {
  Click(form->RadioButton3);
  EXPECT_EQ(Text(form->Edit3), "3197.000 Ohm");
  EXPECT_EQ(Text(form->Edit7), "14700.000 Ohm");
  EXPECT_TRUE(Boxes([&] { Click(form->Button2); }).empty());
  EXPECT_EQ(Text(form->Edit3), "3197.279 Ohm");
  EXPECT_EQ(Text(form->Edit7), "14700.000 Ohm");
  Type(form->Edit4, "1K");  // edited but not calculated: no effect on the next unit
  Click(form->RadioButton1);
  // Still the results of 10K and 4,7K: 14700 Ohm is 0.0147, shown as 0.015 MOhm. Had the 1K
  // counted, Edit7 would show 0.006 MOhm.
  EXPECT_EQ(Text(form->Edit3), "0.003 MOhm");
  EXPECT_EQ(Text(form->Edit7), "0.015 MOhm");
  EXPECT_TRUE(form->RadioButton1->Checked());
  EXPECT_FALSE(form->RadioButton3->Checked());
}

TEST_F(WindowTest, CalcByTheKeyboardButNotByEnterInAField) {
  Type(form->Edit4, "1K");
  Type(form->Edit5, "1K");
  // Type left the focus in Edit5, so this Enter goes to a field; the next one, after Tab, goes to
  // the button.
  EXPECT_TRUE(Boxes([&] { Key(Qt::Key_Return); }).empty());
  EXPECT_EQ(Text(form->Edit3), "3.197 KOhm");  // Enter in a field calculates nothing
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), form->Button2);
  EXPECT_TRUE(Boxes([&] { Key(Qt::Key_Return); }).empty());
  EXPECT_EQ(Text(form->Edit3), "0.500 KOhm");
  EXPECT_EQ(Text(form->Edit7), "2.000 KOhm");
  Type(form->Edit4, "3K");
  form->Button2->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space);
  // Space presses the button too: 3K + 1K = 4K.
  EXPECT_EQ(Text(form->Edit7), "4.000 KOhm");
  Key(Qt::Key_Escape);  // nothing closes, nothing changes
  EXPECT_TRUE(form->isVisible());
}

TEST_F(WindowTest, TextTypedIntoAResultFieldStaysUntilTheNextCalcOrUnitChange) {
  Type(form->Edit3, "mine");
  Click(form->RadioButton2);  // already selected: no event
  EXPECT_EQ(Text(form->Edit3), "mine");
  Type(form->Edit4, "abc");
  // Code boxes come first, then the general one. Edit5 still holds a valid text and adds no box of
  // its own.
  EXPECT_EQ(Boxes([&] { Click(form->Button2); }), (std::vector<Box>{Code(1), kInvalid}));
  EXPECT_EQ(Text(form->Edit3), "mine");
  Click(form->RadioButton3);
  // The rejected Calc stored nothing, so the unit change brings back the rounded start value, not
  // 3197.279.
  EXPECT_EQ(Text(form->Edit3), "3197.000 Ohm");
  Type(form->Edit7, "yours");
  Type(form->Edit4, "10K");
  Click(form->Button2);
  EXPECT_EQ(Text(form->Edit7), "14700.000 Ohm");
}

// Two unreadable fields give a code box each, but the general box comes once, at the end.
TEST_F(WindowTest, ARejectedCalcShowsItsBoxesInOrderAndChangesNothing) {
  Type(form->Edit4, "abc");
  Type(form->Edit5, "");
  EXPECT_EQ(Boxes([&] { Click(form->Button2); }), (std::vector<Box>{Code(1), Code(1), kInvalid}));
  Type(form->Edit4, "0");
  Type(form->Edit5, "1e-4940p");
  EXPECT_EQ(Boxes([&] { Click(form->Button2); }), (std::vector<Box>{Code(0), kInvalid}));
  EXPECT_EQ(Text(form->Edit3), "3.197 KOhm");
  EXPECT_EQ(Text(form->Edit7), "14.700 KOhm");
  // Boxes waits until the main window is active again before it returns; without that the focus
  // could not be checked here.
  EXPECT_EQ(Focused(), form->Button2);  // the focus is back where it was
}

TEST_F(WindowTest, EveryWayOfClosingTheMessageBoxClosesIt) {
  Type(form->Edit4, "abc");
  // Each Calc opens two boxes and both get the same key. A key that leaves a box open fails inside
  // Boxes, not at the count.
  for (const int key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
    EXPECT_EQ(Boxes([&] { Click(form->Button2); }, key).size(), 2u) << key;
  }
}

// 10K + -10K = 0 makes the division for Edit3 fault. The fault shows one error box without the
// general one, and Edit7 keeps its old text as well, although a sum of 0 could be shown.
TEST_F(WindowTest, AFaultEndsTheHandlerAndTheWindowGoesOn) {
  Type(form->Edit4, "10K");
  Type(form->Edit5, "-10K");
  const std::vector<Box> boxes = Boxes([&] { Click(form->Button2); });
  EXPECT_EQ(boxes, (std::vector<Box>{{kTitle, "Gleitkommadivision durch Null.", true}}));
  EXPECT_EQ(Text(form->Edit3), "3.197 KOhm");
  EXPECT_EQ(Text(form->Edit7), "14.700 KOhm");
  Type(form->Edit5, "10K");
  EXPECT_TRUE(Boxes([&] { Click(form->Button2); }).empty());
  // The next Calc works as usual: 10K * 10K / 20K = 5K.
  EXPECT_EQ(Text(form->Edit3), "5.000 KOhm");
}

// The boxes are built but not shown, so their sizes must be final once the constructor returns.
TEST(MessageBox, ALongMessageBreaksIntoLinesAndTheBoxGrows) {
  const TMessageForm short_box("Error, invalid input!");
  const QString long_text = QString("Error, invalid input data [1] ! ").repeated(60);
  const TMessageForm long_box(long_text);
  const QLabel* label = long_box.findChild<QLabel*>("Text");
  const QFontMetrics metrics(long_box.font());
  const int H = metrics.height();
  // For a one-line message, H = 16 gives 16 + 16 + 20 + 28 + 16 = 96 pixels. The two fractions are
  // rounded separately, which matters when H is not a multiple of 4.
  EXPECT_EQ(short_box.height(), H + H + std::lround(1.25 * H) + std::lround(1.75 * H) + H);
  // The 60 repeats make 1920 characters, enough for more than three further lines at the width
  // allowed below.
  EXPECT_GT(long_box.height(), short_box.height() + 3 * H);
  EXPECT_LE(label->width(), QGuiApplication::primaryScreen()->geometry().width() / 2);
  EXPECT_EQ(long_box.windowTitle(), kTitle);
}

}  // namespace
}  // namespace tarvik::testing
