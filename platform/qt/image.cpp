#include "platform/qt/image.h"

#include <QFileInfo>
#include <QPainter>

#include "platform/qt/picture.h"

namespace tarvik {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QString& path) {
  path_ = path;
  picture_ = LoadPicture(path);
  picture2x_ = QImage();
  resize(picture_.size());
  UpdateOpaque();
  update();
}

void TImage::resizeEvent(QResizeEvent*) { UpdateOpaque(); }

void TImage::UpdateOpaque() {
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel() &&
                                            QRect(QPoint(), picture_.size()).contains(rect()));
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (devicePixelRatioF() > 1 && picture2x_.isNull()) {
    const QFileInfo file(path_);
    picture2x_ = LoadPicture(file.path() + '/' + file.completeBaseName() + "@2x." + file.suffix());
    picture2x_.setDevicePixelRatio(2);
  }
  painter.drawImage(0, 0, devicePixelRatioF() > 1 && !picture2x_.isNull() ? picture2x_ : picture_);
}

}  // namespace tarvik
