// TImage over a widget of its own (the contract: platform/image.h). Where a picture
// "name@2x.ext" stands beside "name.ext", a display of device pixel ratio above 1 gets that
// one. An opaque picture that covers the control paints every pixel of it, so nothing beneath
// it is drawn first.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/rtl/object.h"

namespace tarvik {

class TImage : public QWidget, public TObject {
  Q_OBJECT
  Q_PROPERTY(QString Picture READ Picture WRITE SetPicture)

 public:
  explicit TImage(QWidget* parent = nullptr);

  QString Picture() const { return path_; }
  void SetPicture(const QString& path);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void UpdateOpaque();

  QString path_;
  QImage picture_;
  QImage picture2x_;  // loaded the first time a display needs it
};

}  // namespace tarvik
