// TLabel over QLabel (the contract: platform/label.h).
#pragma once

#include <QLabel>

#include "platform/rtl/object.h"

namespace tarvik {

class TLabel : public QLabel, public TObject {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* e) override;  // a new font resizes it
};

}  // namespace tarvik
