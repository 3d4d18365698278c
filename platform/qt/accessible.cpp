#include "platform/qt/accessible.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/qt/atspi_groups.h"
#include "platform/qt/edit.h"
#include "platform/qt/radio_button.h"
#include "platform/qt/text_boundary.h"

namespace tarvik {
namespace {

// The read side of a text, from the widget's text: every boundary answered by
// text_boundary, and the whole text one run of attributes, in its language if it has one.
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  using QAccessibleWidget::text;

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // End -1 is the text's end, as AT-SPI asks for the rest of a text.
  QString text(int start, int end) const override {
    const QString all = Text();
    const int n = static_cast<int>(all.size());
    start = std::clamp(start, 0, n);
    end = end == -1 ? n : std::clamp(end, start, n);
    return all.mid(start, end - start);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    return Piece(SpanAt(Text(), offset, boundary), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    return Piece(SpanBefore(Text(), offset, boundary), start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    return Piece(SpanAfter(Text(), offset, boundary), start, end);
  }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    const QString language = widget()->property("Language").toString();
    return language.isEmpty() ? QString() : QStringLiteral("language:") + language;
  }

  // What a label lacks: caret, selection, extents. A single line takes no scrolling.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}

 protected:
  virtual QString Text() const = 0;

 private:
  QString Piece(TextSpan span, int* start, int* end) const {
    *start = span.start;
    *end = span.end;
    return Text().mid(span.start, span.end - span.start);
  }
};

// A label of a message box, which holds the box's text or its icon.
class BoxLabelAccessible : public TextAccessible {
 public:
  explicit BoxLabelAccessible(QLabel* label) : TextAccessible(label) {}

  QAccessible::Role role() const override {
    return Label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
    return TextAccessible::text(t);
  }
  using TextAccessible::text;
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && !Label()->pixmap().isNull()) return nullptr;
    return TextAccessible::interface_cast(t);
  }

 protected:
  QString Text() const override { return Label()->text(); }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

// An edit field: its text, caret and selection, read and changed.
class EditAccessible : public TextAccessible, public QAccessibleEditableTextInterface {
 public:
  explicit EditAccessible(TEdit* edit) : TextAccessible(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return TextAccessible::interface_cast(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = TextAccessible::state();
    s.editable = !Edit()->isReadOnly();
    s.readOnly = Edit()->isReadOnly();
    s.selectableText = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? Edit()->text() : TextAccessible::text(t);
  }
  using TextAccessible::text;

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *start = Edit()->selectionStart();
    *end = *start + Edit()->selectionLength();
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    start = Clamp(start);
    Edit()->setSelection(start, Clamp(end) - start);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(Clamp(position)); }

  // On the screen, from the caret's place and the advances of the characters before it. Both
  // are found once for each text, caret and width, so that a reader that asks for the extents
  // of every character of a long text is answered at once.
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= Edit()->text().size()) return {};
    const std::vector<qreal>& x = Layout();
    const QRectF local(origin_ + x[offset], caret_.y(), x[offset + 1] - x[offset], caret_.height());
    return QRect(Edit()->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Edit()->mapFromGlobal(point);
    return Edit()->rect().contains(local) ? Edit()->cursorPositionAt(local) : -1;
  }

  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    start = Clamp(start);
    Edit()->setText(Edit()->text().replace(start, std::max(Clamp(end), start) - start, text));
  }

 protected:
  QString Text() const override { return Edit()->text(); }

 private:
  TEdit* Edit() const { return static_cast<TEdit*>(widget()); }
  int Clamp(int offset) const { return std::clamp(offset, 0, static_cast<int>(Edit()->text().size())); }

  // The x of each offset from the text's start, and where the text starts in the field.
  const std::vector<qreal>& Layout() const {
    const QString all = Edit()->text();
    // The field changes its text by detaching it from the copy kept here.
    const bool text_changed = !summed_.isSharedWith(all) || font_ != Edit()->font() || advances_.empty();
    if (text_changed) {
      summed_ = all;
      font_ = Edit()->font();
      const QFontMetricsF metrics(font_);
      advances_.assign(1, 0);
      for (const QChar c : all) advances_.push_back(advances_.back() + metrics.horizontalAdvance(c));
    }
    if (text_changed || caret_at_ != Edit()->cursorPosition() || width_ != Edit()->width()) {
      caret_at_ = Edit()->cursorPosition();
      width_ = Edit()->width();
      caret_ = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      origin_ = caret_.x() - advances_[caret_at_];
    }
    return advances_;
  }

  mutable QString summed_;
  mutable QFont font_;
  mutable std::vector<qreal> advances_;
  mutable int caret_at_ = -1;
  mutable int width_ = -1;
  mutable QRect caret_;
  mutable qreal origin_ = 0;
};

// A radio button: Qt takes one whose exclusivity it does not keep itself for a check box.
class RadioAccessible : public QAccessibleWidget {
 public:
  explicit RadioAccessible(TRadioButton* radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Radio()->isChecked();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Radio()->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  // As Qt presses its buttons: after the reader's call is answered, as what the click runs
  // may open a box; and by a click, which keeps the group's rules.
  void doAction(const QString& action) override {
    if (action != pressAction()) QAccessibleWidget::doAction(action);
    else if (Radio()->isEnabled()) Radio()->animateClick();
  }

 private:
  TRadioButton* Radio() const { return static_cast<TRadioButton*>(widget()); }
};

// What the program said last in a form: a notification that shows itself for each new text.
// Hidden until the first one.
class AnnouncerAccessible : public QAccessibleObject {
 public:
  explicit AnnouncerAccessible(QObject* announcer) : QAccessibleObject(announcer) {}

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = message_.isEmpty();
    return s;
  }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? message_ : QString(); }

  void Say(const QString& message) {
    message_ = message;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

 private:
  QString message_;
};

// A form: a frame, with its announcer as its last child.
class FormAccessible : public QAccessibleWidget {
 public:
  explicit FormAccessible(QWidget* form)
      : QAccessibleWidget(form, QAccessible::Window), announcer_(new QObject(form)) {
    announcer_accessible_ = new AnnouncerAccessible(announcer_);
    QAccessible::registerAccessibleInterface(announcer_accessible_);
  }

  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  QAccessibleInterface* child(int index) const override {
    return index == QAccessibleWidget::childCount() ? announcer_accessible_ : QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == announcer_accessible_ ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(child);
  }

  void Queue(const QString& message) {
    if (pending_.isEmpty()) QTimer::singleShot(0, announcer_, [this] { Flush(); });
    pending_ += message;
  }

 private:
  void Flush() {
    announcer_accessible_->Say(pending_.join(QStringLiteral(", ")));
    pending_.clear();
  }

  QObject* announcer_;  // the form's child, so the cache drops its interface with the form
  AnnouncerAccessible* announcer_accessible_;
  QStringList pending_;
};

// A box: a dialog, or the error box's alert, that keeps the rest of the application from input.
class BoxAccessible : public QAccessibleWidget {
 public:
  BoxAccessible(QDialog* box, QAccessible::Role role) : QAccessibleWidget(box, role) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.modal = widget()->isModal();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    auto* box = qobject_cast<QMessageBox*>(widget());
    return t == QAccessible::Value && box ? box->text() : QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
  if (key == QLatin1String("tarvik::TEdit")) return new EditAccessible(static_cast<TEdit*>(object));
  if (key == QLatin1String("tarvik::TRadioButton")) return new RadioAccessible(static_cast<TRadioButton*>(object));
  if (key == QLatin1String("tarvik::TForm")) return new FormAccessible(static_cast<QWidget*>(object));
  if (key == QLatin1String("tarvik::TMessageForm")) return new BoxAccessible(static_cast<QDialog*>(object), QAccessible::Dialog);
  if (key == QLatin1String("QMessageBox")) return new BoxAccessible(static_cast<QDialog*>(object), QAccessible::AlertMessage);
  // Its labels are asked for before their texts and icons are set, while the box is made.
  if (key == QLatin1String("QLabel") && qobject_cast<QMessageBox*>(object->parent()))
    return new BoxLabelAccessible(static_cast<QLabel*>(object));
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(Factory);
  ExposeRadioGroups();
}

void Announce(QWidget* control, const QString& text) {
  if (!QAccessible::isActive()) return;
  if (auto* form = dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(control->window())))
    form->Queue(control->accessibleName() + QLatin1Char(' ') + text);
}

}  // namespace tarvik
