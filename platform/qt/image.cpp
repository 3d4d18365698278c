/*
 * Draws a picture at its natural size from the control's top-left corner. Setting the picture
 * drops the scaled copy, and painting loads a new one when the display's scale calls for it. Both
 * a new picture and a resize decide again whether painting covers the whole control.
 */
#include "platform/qt/image.h"

#include <QFileInfo>
#include <QPainter>

#include "platform/qt/picture.h"
#include "platform/rtl/picture_scale.h"

namespace tarvik {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QString& path) {
  path_ = path;
  picture_ = LoadPicture(path);
  scaled_ = QImage();
  scaled_percent_ = 100;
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
  const int percent = PictureScaleFor(qRound(devicePixelRatioF() * 100));
  // The percentage is recorded even when loading fails, so a missing variant is tried once and the
  // base picture is drawn instead.
  if (percent != 100 && percent != scaled_percent_) {
    const QFileInfo file(path_);
    scaled_ = LoadPicture(file.path() + '/' + file.completeBaseName() +
                          QString::fromStdString(PictureSuffix(percent)) + '.' + file.suffix());
    // At 125 percent, a variant 250 pixels wide still covers 200 units.
    scaled_.setDevicePixelRatio(percent / 100.0);
    scaled_percent_ = percent;
  }
  painter.drawImage(0, 0, percent != 100 && !scaled_.isNull() ? scaled_ : picture_);
}

}  // namespace tarvik
