#include "platform/qt/label.h"

#include <QEvent>

namespace tarvik {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::changeEvent(QEvent* e) {
  QLabel::changeEvent(e);
  if (e->type() == QEvent::FontChange) adjustSize();
}

}  // namespace tarvik
