// TLabel: one line of text at its top-left corner, on its own opaque colour, sized to the text.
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
