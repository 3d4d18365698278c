// TButton over QPushButton (the contract: platform/button.h).
#pragma once

#include <QPushButton>

#include "platform/rtl/object.h"

namespace tarvik {

class TButton : public QPushButton, public TObject {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  TNotifyEvent OnClick;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace tarvik
