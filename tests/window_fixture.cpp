/*
 * Drives the main window in-process with synthetic clicks and keys, and collects what its modal
 * boxes show. Each test of the fixture gets a fresh form, shown and active before the body runs.
 * Boxes polls from a zero-interval timer, because an action that opens a modal box returns only
 * once that box is closed. The application object is built before the tests run, since widgets
 * need it.
 */
#include "tests/window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/qt/application.h"
#include "platform/qt/message_box.h"

namespace tarvik::testing {

void PrintTo(const Box& box, std::ostream* os) {
  *os << (box.error ? "error box " : "message box ") << '"' << box.title.toStdString()
      << "\": \"" << box.text.toStdString() << '"';
}

void WindowTest::SetUp() {
  form = std::make_unique<TForm1>();
  Form1 = form.get();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

// Form1 is cleared first, so that it does not point at a destroyed form.
void WindowTest::TearDown() {
  Form1 = nullptr;
  form.reset();
}

std::vector<Box> WindowTest::Boxes(const std::function<void()>& action, int close_key) {
  std::vector<Box> boxes;
  // Turns null when the box is deleted, so a later box at the same address still counts as new.
  QPointer<QWidget> current;  // the box the key went to
  int tries = 0;
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || !modal->isActiveWindow()) return;
    // A box may need several turns of the event loop to close; the hundredth that still finds it
    // fails the test and closes it, so that the action can return.
    if (modal == current) {
      if (++tries < 100) return;
      ADD_FAILURE() << "the key " << close_key << " does not close the box";
      modal->close();
      return;
    }
    current = modal;
    tries = 0;
    if (auto* error = qobject_cast<QMessageBox*>(modal)) {
      boxes.push_back({error->windowTitle(), error->text(), true});
    } else if (auto* box = qobject_cast<TMessageForm*>(modal)) {
      boxes.push_back({box->windowTitle(), box->findChild<QLabel*>("Text")->text(), false});
    } else {
      ADD_FAILURE() << "an unknown modal window";
      modal->close();
      return;
    }
    QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
    QTest::keyClick(target, static_cast<Qt::Key>(close_key));
  });
  watcher.start();
  action();
  watcher.stop();
  // Closing a box gives the activation back to the main window, asynchronously.
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  return boxes;
}

void WindowTest::Click(QWidget* control) {
  const QPoint at = qobject_cast<TRadioButton*>(control) ? QPoint(8, control->height() / 2)
                                                         : control->rect().center();
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

void WindowTest::Key(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = Focused() ? Focused() : form.get();
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void WindowTest::Type(TEdit* field, const QString& text) {
  Click(field);
  // The first typed character replaces the selection; an empty text types none, hence Delete.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    QTest::keyClicks(field, text);
}

QWidget* WindowTest::Focused() const { return QApplication::focusWidget(); }

}  // namespace tarvik::testing

int main(int argc, char** argv) {
  // Qt picks its platform when the application object is built, so this must come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tarvik::TApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
