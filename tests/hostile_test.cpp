// Hostile input through the real window: huge pasted texts, characters beyond ASCII, and a
// random walk of keys and clicks checked step by step against the core on a plain window.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <random>

#include "platform/rtl/exceptions.h"
#include "tests/window_fixture.h"
#include "platform/qt/text.h"
#include "tools/stand_in_window.h"

namespace tarvik::testing {
namespace {

const QString kTitle = "hostile_test";
const Box kInvalid{kTitle, "Error, invalid input!", false};
// n is the position counted from one, or 0 where the text reads as a number but its value is
// refused.
Box Code(qsizetype n) { return {kTitle, QString("Error, invalid input data [%1] !").arg(n), false}; }
Box Error(const char* message) { return {kTitle, QString::fromUtf8(message), true}; }

using HostileInput = WindowTest;

// Selecting everything first makes the paste replace the old text instead of adding to it.
void Paste(TEdit* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  field->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// The fault stands alone in its row because it ends the calculation before the second message.
// Blanks alone fail one past the end, at 1048577. The last row is as long as the others and reads
// as 1000, which in parallel with 1K gives 500 ohms.
TEST_F(HostileInput, AMegabyteTextGetsItsResultOrMessageAndStaysWhole) {
  constexpr qsizetype kMegabyte = 1 << 20;
  const struct {
    QString text;
    std::vector<Box> boxes;
  } cases[] = {
      {QString(kMegabyte, '1'), {Error("Gleitkommaüberlauf.")}},  // the digits overflow
      {QString(kMegabyte, '0'), {Code(0), kInvalid}},
      {QString(kMegabyte, ' '), {Code(kMegabyte + 1), kInvalid}},
      {QString(kMegabyte, 'K'), {Code(1), kInvalid}},
      {QString(kMegabyte - 3, '0') + "1e3", {}},
  };
  for (const auto& c : cases) {
    Paste(form->Edit4, c.text);
    // Checked before the click: a field that cut the paste short would make the expected positions
    // meaningless.
    ASSERT_EQ(form->Edit4->text().size(), c.text.size());
    Type(form->Edit5, "1K");
    EXPECT_EQ(Boxes([&] { Click(form->Button2); }), c.boxes) << c.text.left(8).toStdString();
    EXPECT_EQ(form->Edit4->text(), c.text);
  }
  EXPECT_EQ(form->Edit3->text(), "0.500 KOhm");  // the last, valid one
}

// Positions count characters, not bytes: the Ω in "12Ω" is the third, though it takes two bytes in
// UTF-8. In "1,5 kΩ" the comma is accepted and the blank, the fourth character, already stops the
// reading.
TEST_F(HostileInput, EachCharacterBeyondAsciiCountsOnceAndNothingIsMangled) {
  const std::pair<QString, qsizetype> cases[] = {
      {QString::fromUtf8("4µ7"), 2},          {QString::fromUtf8("€5"), 1},
      {QString::fromUtf8("5€"), 2},           {QString::fromUtf8("1😀5"), 2},
      {QString::fromUtf8("٣"), 1},            {QString::fromUtf8("12Ω"), 3},
      {QString::fromUtf8("1,5 kΩ"), 4},       {QString::fromUtf8("ÄÖÜ"), 1},
      {QString::fromUtf8("1\u00075"), 2},     {QString::fromUtf8("1\u200b5"), 2},
  };
  Type(form->Edit5, "1K");
  for (const auto& [text, position] : cases) {
    Paste(form->Edit4, text);
    // The field may alter what is pasted, such as a control character, so the text after the click
    // is compared with what it held before it.
    const QString typed = form->Edit4->text();  // as the field holds it
    EXPECT_EQ(Boxes([&] { Click(form->Button2); }), (std::vector<Box>{Code(position), kInvalid}))
        << text.toStdString();
    EXPECT_EQ(form->Edit4->text(), typed) << text.toStdString();
  }
}

// Keys and clicks at random, and after each step the window against the same steps on the
// core's plain window.
TEST_F(HostileInput, ARandomWalkOfKeysAndClicksKeepsTheWindowTrue) {
  // Valid, malformed, zero and negative values, with exponents around the limits of the extended
  // format, whose largest value is about 1.19e4932, so that the walk also meets overflow and
  // underflow.
  const QStringList inputs = {"10K", "4,7K", "-10K", "", "abc", "0", "2M2", "1e4932", "1e-4940",
                              "1e5120", "-1e5120", "1e4930T", "1e-4940p", "1k5k",
                              QString::fromUtf8("4µ7"), "1,5", "mine", " 10K", "1e3k"};
  // The order must match model_fields below, since one index picks the field in both. The place of
  // a radio button is likewise its Unit value.
  TEdit* const fields[] = {form->Edit4, form->Edit5, form->Edit3, form->Edit7};
  TRadioButton* const radios[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
  const int keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                      Qt::Key_Down, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
  const int close_keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space};

  // The model must start with the form's own initial contents, because a step may change the unit
  // or compare the results before the first CALC: 10K and 4,7K give 3197 ohms in parallel,
  // rounded, and 14700 in series.
  tools::StandInWindow model;
  model.Edit4 = "10K";
  model.Edit5 = "4,7K";
  model.Edit3 = "3.197 KOhm";
  model.Edit7 = "14.700 KOhm";
  model.RPar = calc::Extended::FromUint64(3197);
  model.RSer = calc::Extended::FromUint64(14700);
  std::vector<Box> expected;
  // Runs CALC on the model and turns its outcome into the boxes the window must show: the messages
  // in order, then, if the calculation faulted, the error box, whose text ends in a full stop.
  const auto calc = [&] {
    model.boxes.clear();
    QString fault;
    try {
      model.Button2Click(nullptr);
    } catch (const EMathError& e) {
      fault = QString::fromUtf8(e.what()) + ".";
    }
    expected.clear();
    for (const std::string& b : model.boxes)
      expected.push_back({kTitle, QString::fromStdString(b), false});
    if (!fault.isEmpty()) expected.push_back({kTitle, fault, true});
  };
  // Choosing the unit already set must do nothing: the walk also types into the result fields, and
  // showing the results again could overwrite that text.
  const auto select = [&](int unit) {
    if (model.unit == static_cast<tools::Unit>(unit)) return;
    model.unit = static_cast<tools::Unit>(unit);
    model.ShowResults();
  };

  std::string* const model_fields[] = {&model.Edit4, &model.Edit5, &model.Edit3, &model.Edit7};
  // The fixed seed repeats the same walk on each run with the same standard library, so a reported
  // step number can be reached again.
  std::mt19937 random(20261215);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int step = 0; step < 400; ++step) {
    std::vector<Box> boxes;
    // A step that calls for no box leaves this empty, so an unexpected box fails the comparison.
    expected.clear();
    const int close_key = close_keys[pick(3)];
    switch (pick(4)) {
      case 0: {  // type into a field
        const int f = pick(4);
        const QString text = inputs[pick(inputs.size())];
        Type(fields[f], text);
        *model_fields[f] = ToText(text);
        break;
      }
      case 1:  // CALC by a click
        calc();
        boxes = Boxes([&] { Click(form->Button2); }, close_key);
        break;
      case 2: {  // a unit by a click
        const int unit = pick(3);
        select(unit);
        boxes = Boxes([&] { Click(radios[unit]); }, close_key);
        break;
      }
      default: {  // a key where the focus is
        const int key = keys[pick(std::size(keys))];
        // Read before the key is sent, because the key may move the focus. The model acts only for
        // Return or Space on CALC and Space on a radio button; an arrow key that changed the unit
        // would fail the step.
        QWidget* focus = Focused();
        if (focus == form->Button2 && (key == Qt::Key_Return || key == Qt::Key_Space)) calc();
        for (int unit = 0; unit < 3; ++unit)
          if (focus == radios[unit] && key == Qt::Key_Space) select(unit);
        const auto modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        boxes = Boxes([&] { Key(key, modifiers); }, close_key);
        // Space in a field is typing: the field holds what the user typed.
        for (int f = 0; f < 4; ++f)
          if (focus == fields[f] && key == Qt::Key_Space) *model_fields[f] = fields[f]->Text();
        break;
      }
    }
    // The asserts end the walk at the first difference, since later steps build on both states.
    // Edit4 and Edit5 are not compared here; a difference there shows through the next CALC.
    ASSERT_EQ(boxes, expected) << "step " << step;
    // A box left open would block the input of the following steps.
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "step " << step;
    ASSERT_EQ(form->Edit3->Text(), model.Edit3) << "step " << step;
    ASSERT_EQ(form->Edit7->Text(), model.Edit7) << "step " << step;
    for (int unit = 0; unit < 3; ++unit)
      ASSERT_EQ(radios[unit]->Checked(), model.unit == static_cast<tools::Unit>(unit)) << "step " << step;
  }
}

}  // namespace
}  // namespace tarvik::testing
