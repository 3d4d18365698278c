// The real main window on the offscreen platform, driven by keystrokes and clicks, with a
// watcher that reads and closes every modal box, so that a test fails on an unexpected box
// instead of hanging in its nested event loop.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "window/Unit2.h"

namespace tarvik::testing {

// A box as the watcher found it.
struct Box {
  QString title;
  QString text;
  bool error;  // the error box, not a message box
  friend bool operator==(const Box&, const Box&) = default;
};
void PrintTo(const Box& box, std::ostream* os);

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the action; closes each modal box that opens meanwhile with the key (Enter by
  // default) and returns them in order.
  std::vector<Box> Boxes(const std::function<void()>& action, int close_key = Qt::Key_Return);

  // Clicks a control as a person would: a radio button on its circle, others in the middle.
  void Click(QWidget* control);
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Replaces the field's whole text by typing.
  void Type(TEdit* field, const QString& text);
  QWidget* Focused() const;

  std::unique_ptr<TForm1> form;
};

}  // namespace tarvik::testing
