// The platform's message box: one text and an "OK" button, under the application's title,
// modal to the whole application. Enter, Esc, Space, OK and the close button all close it;
// afterwards the window that was active has its focus back where it was.
//
// Measures, from the box font's average character width W (the 52 letters A-Z and a-z,
// divided by 52) and its line height H: margins 2W at the sides and H at the top and bottom;
// the text broken at word boundaries to at most half the screen width; 1.25H down to the
// button, which is 1.75H high and 12.5W wide, or its caption's width plus 8 if that is more.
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
