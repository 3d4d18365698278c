// TForm: a window with a dialog border (caption and close button; no minimise or maximise
// button, no sizing), built from its window description. Beyond what Qt reads itself, the
// description gives, as dynamic properties:
//   Left, Top              the outer top-left corner on the screen
//   Color                  a colour number, blue * 65536 + green * 256 + red
//   FontName, FontHeight   a font; a negative height is the character height in pixels
//   OnCreate, OnClick      the name of the form's handler, a slot Name(TObject*)
// The window has no default or cancel button: Enter and Esc do nothing of themselves. When
// it is first activated, the focus goes to the first tab stop, its text selected. Before the
// first control, or the form, draws into the window, its surface is prepared in one call.
#pragma once

#include <QWidget>

#include "platform/rtl/object.h"

class QDialog;
class QKeyEvent;

namespace tarvik {

class TForm : public QWidget, public TObject {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);

 protected:
  // Call at the end of the derived constructor, once the description is loaded: applies the
  // settings above to the form and its controls, binds the handlers, then runs OnCreate.
  void Loaded();

  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TNotifyEvent Handler(const QObject* control, const char* event);
  void BeforeFirstPaint();

  bool activated_ = false;
  bool painted_ = false;
};

// The form that was activated last, even while a box of the application is active; a box
// belongs to it and gives the activation back to it. Null before the first activation.
TForm* ActiveForm();

// Shows and activates a box that belongs to ActiveForm() (its parent), runs it modally, then
// gives the activation back to that form: not every window manager does either.
void ExecBox(QDialog& box);

// On an arrow key, moves the focus from the control to the next (Right, Down) or previous
// (Left, Up) control in tab order, wrapping, whether that control is a tab stop or not;
// returns whether the key was an arrow key.
bool SelectNextControlByArrow(QWidget* from, const QKeyEvent* e);

}  // namespace tarvik
