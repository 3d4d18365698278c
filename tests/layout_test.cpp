// Every text of the window whole in the font that draws it, at the scale the test runs at
// (QT_SCALE_FACTOR): each label the size of its text at its place, every caption and start
// text inside its control; and in the window's pixels no glyph cut at a label's right edge.
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <cstdio>

#include "tests/window_fixture.h"
#include "ui_Unit2.h"  // uic: the description's places

namespace tarvik::testing {
namespace {

// The device pixels that lie wholly inside a widget of the form.
QRect DeviceRect(const QWidget* w, double dpr) {
  const QRect r = w->geometry();
  const int left = static_cast<int>(std::ceil(r.left() * dpr));
  const int top = static_cast<int>(std::ceil(r.top() * dpr));
  const int right = static_cast<int>(std::floor((r.right() + 1) * dpr));
  const int bottom = static_cast<int>(std::floor((r.bottom() + 1) * dpr));
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The pixels of a column (or a row) of the picture that differ from the colour.
int Unlike(const QImage& image, const QRect& line, QColor colour) {
  int unlike = 0;
  for (int y = line.top(); y <= line.bottom(); ++y)
    for (int x = line.left(); x <= line.right(); ++x) unlike += image.pixelColor(x, y) != colour;
  return unlike;
}

TEST_F(WindowTest, EveryLabelTakesTheSizeOfItsTextAtItsPlaceAndNoGlyphIsCut) {
  TForm described;
  Ui::TForm1 ui;
  ui.setupUi(&described);
  const QImage shown = form->grab().toImage();
  const double dpr = shown.devicePixelRatio();
  const QList<TLabel*> labels = form->findChildren<TLabel*>();
  ASSERT_EQ(labels.size(), 6);
  for (const TLabel* label : labels) {
    const std::string name = label->objectName().toStdString();
    SCOPED_TRACE(name + " at " + std::to_string(dpr));
    const QFontMetrics metrics = label->fontMetrics();
    const QRect ink = metrics.boundingRect(label->text());
    std::printf("%s at %.2f: %d x %d, its text %d wide\n", name.c_str(), dpr, label->width(),
                label->height(), metrics.horizontalAdvance(label->text()));
    EXPECT_EQ(label->pos(), described.findChild<QWidget*>(label->objectName())->pos());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
    EXPECT_LT(ink.right(), label->width());
    EXPECT_LE(metrics.height(), label->height());
    // The same label drawn with room to spare: its ink ends within the label's width, so the
    // label cuts nothing of it. (A glyph may well end in the label's last column: under full
    // hinting, "Ohm" does at 100 %.)
    const QColor fill = label->palette().color(label->backgroundRole());
    TLabel roomy;
    roomy.setFont(label->font());
    roomy.setText(label->text());
    roomy.setFixedSize(label->width() + 16, label->height());
    const QImage spare = roomy.grab().toImage();
    const int inside = static_cast<int>(std::floor(label->width() * dpr));
    const QColor blank = spare.pixelColor(spare.width() - 1, 0);
    EXPECT_EQ(Unlike(spare, QRect(inside, 0, spare.width() - inside, spare.height()), blank), 0);
    // The text is drawn there at all.
    EXPECT_GT(Unlike(shown, DeviceRect(label, dpr), fill), 10);
  }
}

TEST_F(WindowTest, ALabelTakesTheSizeOfItsTextAgainWhenItsFontChanges) {
  const QPoint place = form->Label10->pos();
  QFont larger = form->font();
  larger.setPixelSize(40);
  form->setFont(larger);  // the window font, which Label10 takes
  const QFontMetrics metrics = form->Label10->fontMetrics();
  // Its text's size, to the pixel that rounding adds.
  EXPECT_NEAR(form->Label10->height(), metrics.height() + 0.5, 0.5);
  EXPECT_NEAR(form->Label10->width(), metrics.horizontalAdvance("Ohm") + 0.5, 0.5);
  EXPECT_EQ(form->Label10->pos(), place);
}

TEST_F(WindowTest, EveryCaptionAndEveryStartTextFitsItsControl) {
  for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<TRadioButton*>(button);
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), contents.width());
    EXPECT_LE(button->fontMetrics().height(), contents.height());
  }
  for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
    SCOPED_TRACE(field->objectName().toStdString());
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    // QLineEdit keeps two pixels on either side of its text.
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), contents.width() - 4);
    EXPECT_LE(field->fontMetrics().height(), contents.height());
  }
}

}  // namespace
}  // namespace tarvik::testing
