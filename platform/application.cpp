/*
 * Shows an exception's message in a modal error box, then reactivates the form that was active.
 */
#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "platform/form.h"
#include "platform/rtl/fpu.h"

namespace tarvik {

QString ApplicationTitle() { return QGuiApplication::applicationDisplayName(); }

void HandleException(const Exception& e) {
  fpu::Reset();
  // The box runs an event loop, so the form may die meanwhile; QPointer then turns null.
  const QPointer<QWidget> active = ActiveForm();
  QMessageBox::critical(active, ApplicationTitle(), QString::fromUtf8(e.what()));
  if (active) active->activateWindow();
}

}  // namespace tarvik
