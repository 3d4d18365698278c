// TLabel over QLabel (the contract: platform/label.h).
#pragma once

#include <QLabel>

#include "platform/rtl/object.h"

namespace tarvik {

class TLabel : public QLabel, public TObject {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  // Takes the size of its text in the font that draws it; its top-left corner stays.
  void AutoSize();

 protected:
  bool event(QEvent* e) override;
};

}  // namespace tarvik
