// The message box over QDialog (the contract: platform/message_box.h).
#pragma once

#include <QDialog>
#include <string>

namespace tarvik {

// Returns once the user has closed the box.
void ShowMessage(const std::string& text);

// The box itself, built afresh for each message.
class TMessageForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMessageForm(const QString& text, QWidget* parent = nullptr);
};

}  // namespace tarvik
