// TRadioButton over QRadioButton, without Qt's exclusive groups (the contract:
// platform/radio_button.h).
#pragma once

#include <QRadioButton>

#include "platform/rtl/object.h"

namespace tarvik {

class TRadioButton : public QRadioButton, public TObject {
  Q_OBJECT

 public:
  explicit TRadioButton(QWidget* parent = nullptr);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);

  // The radio buttons of its group, itself among them: those of its parent, in their order.
  QList<TRadioButton*> Group() const;

  TNotifyEvent OnClick;

 protected:
  void nextCheckState() override;  // a click, or Space
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Mark(bool checked);
};

}  // namespace tarvik
