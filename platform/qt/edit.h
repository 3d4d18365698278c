// TEdit over QLineEdit (the contract: platform/edit.h). What the program writes into a shown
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
