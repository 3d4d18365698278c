#include "platform/qt/label.h"

#include <QEvent>

namespace tarvik {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::AutoSize() { resize(sizeHint()); }

bool TLabel::event(QEvent* e) {
  const bool handled = QLabel::event(e);
  // A new font, its own or the form's, and a screen of another resolution, whose fonts
  // measure anew, resize it.
  if (e->type() == QEvent::FontChange || e->type() == QEvent::ScreenChangeInternal) AutoSize();
  return handled;
}

}  // namespace tarvik
