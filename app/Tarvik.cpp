// Tarvik: the program's entry.
#include <QApplication>

#include "platform/rtl/fpu.h"
#include "window/Unit2.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvik::fpu::Reset();
  tarvik::TForm1 form;
  tarvik::Form1 = &form;
  form.show();
  return app.exec();
}
