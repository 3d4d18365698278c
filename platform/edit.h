// TEdit: a single-line field with a sunken border and no length limit. Its whole text is
// selected when it takes the focus by the keyboard or by the window's activation; a click
// puts the caret where it lands. Enter does nothing. What the program writes into a shown
// field is announced to a screen reader.
#pragma once

#include <QLineEdit>
#include <string>

#include "platform/rtl/object.h"

namespace tarvik {

class TEdit : public QLineEdit, public TObject {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(const std::string& text);
};

}  // namespace tarvik
