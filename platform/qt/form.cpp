#include "platform/qt/form.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "platform/qt/button.h"
#include "platform/qt/edit.h"
#include "platform/events.h"
#include "platform/qt/label.h"
#include "platform/qt/radio_button.h"
#include "platform/qt/surface.h"
#include "platform/rtl/contrast.h"
#include "platform/rtl/fonts.h"

namespace tarvik {
namespace {

// The system's text colour where it reads on the fixed background; where it does not (the
// light text of a dark desktop on the window's light panel), black.
QColor Readable(const QColor& text, const QColor& background) {
  const TRgb readable = ReadableText({text.red(), text.green(), text.blue()},
                                     {background.red(), background.green(), background.blue()});
  return readable == TRgb{text.red(), text.green(), text.blue()} ? text : QColor(readable.r, readable.g, readable.b);
}

void ApplyColor(QWidget* w) {
  const QVariant color = w->property("Color");
  if (!color.isValid()) return;
  const int v = color.toInt();
  const QColor background(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  QPalette palette = w->palette();
  // The role each kind of widget fills itself with: Window for forms and labels, Base for an
  // edit field's text area, Button for buttons and radio buttons; and the role of its text.
  palette.setColor(w->backgroundRole(), background);
  const QPalette::ColorRole text =
      w->backgroundRole() == QPalette::Base ? QPalette::Text : QPalette::WindowText;
  palette.setColor(text, Readable(palette.color(text), background));
  w->setPalette(palette);
  // Edit fields paint their text area themselves; other controls fill their rectangle.
  if (!qobject_cast<TEdit*>(w)) w->setAutoFillBackground(true);
}

void ApplyFont(QWidget* w) {
  const QVariant name = w->property("FontName");
  if (!name.isValid()) return;
  const QByteArray named = name.toString().toUtf8();
  const std::string_view family = SubstituteFont(std::string_view(named.constData(), named.size()));
  QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
  font.setPixelSize(std::abs(w->property("FontHeight").toInt()));
  // The face's regular style: nothing, bold or italic, taken over from the desktop's font.
  font.setResolveMask(QFont::AllPropertiesResolved);
  w->setFont(font);
}

QPointer<TForm> active_form;

bool IsFocusable(const QWidget* w, const QWidget* window) {
  return w->focusPolicy() != Qt::NoFocus && w->isEnabled() && w->isVisibleTo(window);
}

}  // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {}

TNotifyEvent TForm::Handler(const QObject* control, const char* event, const TMethodTable& methods) {
  const QVariant name = control->property(event);
  if (!name.isValid()) return {};
  const QByteArray wanted = name.toString().toLatin1();
  TNotifyEvent code = MethodAddress(methods, wanted.constData());
  if (!code) qFatal("%s: no published method %s", event, wanted.constData());
  return code;
}

void TForm::Loaded(const TMethodTable& methods) {
  ApplyColor(this);  // its font came with its description, in event()
  for (QWidget* w : findChildren<QWidget*>()) {
    ApplyColor(w);
    ApplyFont(w);
    // The description's size is its text's in the original's font, not this one's.
    if (auto* label = qobject_cast<TLabel*>(w)) label->AutoSize();
    w->installEventFilter(this);
    if (auto* button = qobject_cast<TButton*>(w)) button->OnClick = Handler(w, "OnClick", methods);
    if (auto* radio = qobject_cast<TRadioButton*>(w)) radio->OnClick = Handler(w, "OnClick", methods);
  }
  setFixedSize(size());
  move(property("Left").toInt(), property("Top").toInt());
  CallEvent(Handler(this, "OnCreate", methods), this);
}

TForm* ActiveForm() { return active_form; }

void TForm::BeforeFirstPaint() {
  painted_ = true;
  for (QWidget* w : findChildren<QWidget*>()) w->removeEventFilter(this);
  PrepareSurface(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Paint && !painted_) BeforeFirstPaint();
  return QWidget::eventFilter(watched, e);
}

bool TForm::event(QEvent* e) {
  if (e->type() == QEvent::Paint && !painted_) BeforeFirstPaint();
  // The form's font as soon as the description gives it, before the controls exist: an edit
  // field lays out its text in the font it inherits when it is made, and would do it twice.
  if (e->type() == QEvent::DynamicPropertyChange) {
    const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
    if ((name == "FontName" || name == "FontHeight") && property("FontName").isValid() &&
        property("FontHeight").isValid())
      ApplyFont(this);
  }
  if (e->type() == QEvent::WindowActivate) active_form = this;
  if (e->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    // As by Tab, so that an edit field comes with its whole text selected.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
      if ((w->focusPolicy() & Qt::TabFocus) && IsFocusable(w, this)) {
        w->setFocus(Qt::TabFocusReason);
        break;
      }
    }
  }
  return QWidget::event(e);
}

void ExecBox(QDialog& box) {
  const QPointer<QWidget> owner = box.parentWidget();
  // Where no window manager activates new windows, the box would open without the keyboard.
  box.show();
  box.activateWindow();
  box.exec();
  if (owner) owner->activateWindow();
}

bool SelectNextControlByArrow(QWidget* from, const QKeyEvent* e) {
  bool forward;
  switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: forward = true; break;
    case Qt::Key_Left:
    case Qt::Key_Up: forward = false; break;
    default: return false;
  }
  const QWidget* window = from->window();
  const auto step = [forward](QWidget* w) {
    return forward ? w->nextInFocusChain() : w->previousInFocusChain();
  };
  for (QWidget* w = step(from); w != from; w = step(w)) {
    if (w->window() == window && IsFocusable(w, window)) {
      w->setFocus(Qt::TabFocusReason);
      break;
    }
  }
  return true;
}

}  // namespace tarvik
