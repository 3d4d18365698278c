// TForm over a Qt widget (the contract: platform/form.h). Beyond what Qt reads itself, the
// description (a Designer .ui file, made into code by uic) gives, as dynamic properties:
//   Left, Top              the outer top-left corner on the screen
//   Color                  a colour number, blue * 65536 + green * 256 + red
//   FontName, FontHeight   a font; a negative height is the character height in pixels
//   OnCreate, OnClick      the name of the form's published handler
// Before the first control, or the form, draws into the window, its surface is prepared in
// one call.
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
  // settings above to the form and its controls, binds the handlers from `methods`, then runs
  // OnCreate.
  void Loaded(const TMethodTable& methods);

  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  static TNotifyEvent Handler(const QObject* control, const char* event, const TMethodTable& methods);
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
