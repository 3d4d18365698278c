/*
 * Passes a click to OnClick, makes Return and Enter click the focused button, and lets the arrow
 * keys move the focus before Qt sees the key.
 */
#include "platform/qt/button.h"

#include <QKeyEvent>

#include "platform/events.h"
#include "platform/qt/form.h"

namespace tarvik {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QAbstractButton::clicked, this, [this] { CallEvent(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    click();
  } else if (!SelectNextControlByArrow(this, e)) {
    QPushButton::keyPressEvent(e);
  }
}

}  // namespace tarvik
