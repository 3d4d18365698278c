// TButton: a push button that is never a default or cancel button. A click, or Enter or Space
// while it has the focus, raises OnClick; the arrow keys move the focus along the tab order.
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
