#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/rtl/fpu.h"

namespace tarvik {

QString ApplicationTitle() { return QGuiApplication::applicationDisplayName(); }

void HandleException(const Exception& e) {
  fpu::Reset();
  QWidget* active = QApplication::activeWindow();
  QMessageBox::critical(active, ApplicationTitle(), QString::fromUtf8(e.what()));
}

}  // namespace tarvik
