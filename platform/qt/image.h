// TImage over a widget of its own (the contract: platform/image.h). Where pictures drawn at
// other scales stand beside "name.ext" ("name@1.25x.ext" ... "name@2x.ext", as
// platform/rtl/picture_scale.h names them), a display of device pixel ratio above 1 gets the
// one of its scale. An opaque picture that covers the control paints every pixel of it, so
// nothing beneath it is drawn first.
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
  QImage scaled_;  // the picture of a scale above 100 %, loaded when a display first needs it
  int scaled_percent_ = 100;
};

}  // namespace tarvik
