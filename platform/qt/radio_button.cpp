#include "platform/qt/radio_button.h"

#include <QKeyEvent>

#include "platform/events.h"
#include "platform/qt/form.h"

namespace tarvik {

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  // The group is ours: Qt's exclusive groups have their own rules for Tab and the arrows.
  setAutoExclusive(false);
  Mark(false);
}

void TRadioButton::Mark(bool checked) {
  setChecked(checked);
  // A click still gives it the focus, as do the arrow keys; only Tab passes it by.
  setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == isChecked()) return;
  Mark(checked);
  if (!checked) return;
  for (TRadioButton* other : Group())
    if (other != this) other->Mark(false);
  CallEvent(OnClick, this);
}

QList<TRadioButton*> TRadioButton::Group() const {
  return parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly);
}

void TRadioButton::nextCheckState() { SetChecked(true); }

void TRadioButton::keyPressEvent(QKeyEvent* e) {
  if (!SelectNextControlByArrow(this, e)) QRadioButton::keyPressEvent(e);
}

}  // namespace tarvik
