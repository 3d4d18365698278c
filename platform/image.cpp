/*
 * Holds a picture and paints it, loading its double-density sibling file at the first paint that
 * needs it.
 */
#include "platform/image.h"

#include <QFileInfo>
#include <QPainter>

namespace tarvik {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QString& path) {
  path_ = path;
  picture_ = QPixmap(path);
  // Null makes the next high-density paint look beside the new path.
  picture2x_ = QPixmap();
  resize(picture_.size());
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (devicePixelRatioF() > 1 && picture2x_.isNull()) {
    const QFileInfo file(path_);
    picture2x_ = QPixmap(file.path() + '/' + file.completeBaseName() + "@2x." + file.suffix());
    picture2x_.setDevicePixelRatio(2);
  }
  // Without a 2x file, the plain picture is drawn.
  painter.drawPixmap(0, 0, devicePixelRatioF() > 1 && !picture2x_.isNull() ? picture2x_ : picture_);
}

}  // namespace tarvik
