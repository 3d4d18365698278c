// tarvik-screenshot: the main window, as it first shows, to a PNG.
//   QT_QPA_PLATFORM=offscreen build/tarvik-screenshot window.png
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/tarvik-screenshot window@2x.png
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "platform/qt/application.h"
#include "window/Unit2.h"

int main(int argc, char** argv) {
  tarvik::TApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarvik-screenshot FILE.png\n");
    return 2;
  }
  application.CreateForm(tarvik::Form1);
  tarvik::Form1->show();
  tarvik::Form1->activateWindow();
  QApplication::processEvents();
  return tarvik::Form1->grab().save(argv[1]) ? 0 : 1;
}
