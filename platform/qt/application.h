// TApplication over Qt (the contract: platform/application.h).
//
// On X11 there is no taskbar entry of the application's own: the title is the application's
// name, which Qt gives the windows as their WM_CLASS, so docks and task switchers that match
// the desktop file (StartupWMClass) show it with the icon; window captions stay the forms'.
#pragma once

#include <QString>
#include <memory>
#include <thread>
#include <vector>

#include "platform/qt/form.h"
#include "platform/rtl/exceptions.h"

class QApplication;

namespace tarvik {

// The title for an executable's path: the name after the last "/", cut at its first ".",
// every character after the first in lower case. "/usr/bin/TARVIK.EXE" -> "Tarvik".
QString TitleFromPath(const QString& path);

class TApplication : public TObject {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // The caption of every message box and of the error box.
  QString Title() const { return title_; }

  // Runs the start-up hook, which this program does not install.
  void Initialize() {}

  // Creates a form owned by the application, stored in reference before it is constructed
  // and reset to null if the construction fails. The first form is the main form.
  template <class Form>
  void CreateForm(Form*& reference);

  // Applies the desktop's settings (see ApplyDesktopSettings), shows and activates the main
  // form and runs the event loop until it is closed.
  void Run();

  // The error box: cancels a mouse capture, drops EAbort, appends a period to a message whose
  // last character comes after "." in the code table, resets the floating-point unit and
  // shows the text in the system's critical message box, its icon named and its text's
  // language given to screen readers. Returns when it is closed.
  void HandleException(const Exception& e);

 private:
  void Adopt(TForm* form);

  std::thread fontconfig_;   // fontconfig's start, overlapping Qt's; joined before the end
  std::thread session_bus_;  // the session bus connection, overlapping the first form's making
  QString title_;
  std::unique_ptr<QApplication> app_;
  std::vector<std::unique_ptr<TForm>> forms_;
  bool translated_ = false;
};

// The application object, from its construction to its destruction.
extern TApplication* Application;

template <class Form>
void TApplication::CreateForm(Form*& reference) {
  Adopt(ConstructStored(reference));
}

}  // namespace tarvik
