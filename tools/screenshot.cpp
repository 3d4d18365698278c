// tarvik-screenshot: the main window, as it first shows, to a PNG.
//   QT_QPA_PLATFORM=offscreen build/tarvik-screenshot window.png
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/tarvik-screenshot window@2x.png
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "platform/rtl/fpu.h"
#include "window/Unit2.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarvik-screenshot FILE.png\n");
    return 2;
  }
  tarvik::fpu::Reset();
  tarvik::TForm1 form;
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  return form.grab().save(argv[1]) ? 0 : 1;
}
