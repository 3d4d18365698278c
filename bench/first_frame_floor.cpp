// tarvik-floor: the least a Qt Widgets program does before its first frame, as a floor for
// Tarvik's start-up: the application object with Tarvik's choice of platform and desktop
// theme, then a window of the same fixed size that draws one line (no font, no control, no
// picture). What Tarvik takes beyond it is its own; what it takes itself is Qt's and the
// machine's. Run by bench/startup.sh.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "platform/qt/desktop.h"

namespace {

class Floor : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawLine(rect().topLeft(), rect().bottomRight());
  }
};

}  // namespace

int main(int argc, char** argv) {
  tarvik::ChoosePlatform();
  tarvik::ChooseDesktopTheme();
  QApplication application(argc, argv);
  Floor window;
  window.setFixedSize(867, 458);  // Tarvik's window
  window.show();
  return application.exec();
}
