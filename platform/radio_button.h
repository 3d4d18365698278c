// TRadioButton: the radio buttons of one parent form one group, and only the selected one is
// a tab stop. Selecting one that is not selected, by the user or by SetChecked(true), marks it
// and makes it the tab stop, then deselects the others without any event, then raises its
// OnClick, so the handler sees the new choice. Selecting the selected one, or deselecting,
// raises nothing.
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
