/*
 * Builds a fixed-size box whose measures all derive from its font and its wrapped text, then runs
 * it modally for the active form. The constructor works in sequence: font, text bounds, label,
 * button, window size, position. Each step uses results of the ones before, so their order
 * matters.
 */
#include "platform/qt/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/qt/application.h"
#include "platform/qt/form.h"
#include "platform/qt/text.h"

namespace tarvik {
namespace {

int Times(double factor, int measure) { return static_cast<int>(std::lround(factor * measure)); }

}  // namespace

TMessageForm::TMessageForm(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(Application->Title());
  setWindowModality(Qt::ApplicationModal);
  setFont(QApplication::font("QMessageBox"));

  const QFontMetrics metrics(font());
  const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // The average width of the 52 letters is the horizontal unit, and the font height the vertical
  // one.
  const int W = metrics.horizontalAdvance(letters) / 52;
  const int H = metrics.height();

  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
  // Text wraps at half the screen's width; the huge height keeps the rectangle from limiting the
  // number of lines.
  const QRect bounds = metrics.boundingRect(QRect(0, 0, area.width() / 2, 1 << 20), kFlags, text);

  auto* label = new QLabel(text, this);
  label->setObjectName("Text");
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(2 * W, H, bounds.width(), bounds.height());

  auto* ok = new QPushButton("OK", this);
  ok->setDefault(true);  // Enter; Esc rejects the dialog; Space presses the focused button
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // With W = 7 and H = 16, the button is 88 by 28 (87.5 rounds up). A text of 300 by 32 then gives
  // a client width of 328, the button at 120, 68, and a height of 112.
  const int button_width = std::max(Times(12.5, W), metrics.horizontalAdvance(ok->text()) + 8);
  const int button_height = Times(1.75, H);
  const int client_width = std::max(bounds.width(), button_width) + 4 * W;
  const int button_top = H + bounds.height() + Times(1.25, H);
  ok->setGeometry((client_width - button_width) / 2, button_top, button_width, button_height);

  setFixedSize(client_width, button_top + button_height + H);
  // Centring needs the final size, so this follows setFixedSize.
  move(area.center() - rect().center());
  ok->setFocus();
}

void ShowMessage(const std::string& text) {
  TMessageForm box(FromText(text), ActiveForm());
  ExecBox(box);
}

}  // namespace tarvik
