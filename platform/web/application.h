// TApplication in the page (the contract: platform/application.h). The page stands for the
// program as its taskbar entry does: its tab bears the title and MAINICON. Run shows the main
// form and returns to the browser, which runs the events from then on; the application and its
// forms live on with the page. Closing the main form ends the program: its window goes, and
// the page says so.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/web/form.h"

namespace tarvik {

// The title for a script's path: the name after the last "/", cut at its first ".", every
// letter after the first in lower case. "/apps/TARVIK.JS" -> "Tarvik".
std::string TitleFromPath(const std::string& path);

class TApplication : public TObject {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // The caption of every message box and of the error box, UTF-8.
  const std::string& Title() const { return title_; }

  void Initialize() {}

  template <class Form>
  void CreateForm(Form*& reference) {
    forms_.emplace_back(ConstructStored(reference));
  }

  // Shows the main form; the browser's event loop runs from here on, with the program's stack
  // left as it is, so that the application and its forms stay.
  [[noreturn]] void Run();

  // The error box: drops EAbort, appends a period to a message whose last character comes
  // after "." in the code table, resets the floating-point environment and shows the text in a
  // modal box with the stop icon. Returns when it is closed.
  void HandleException(const Exception& e);

  // The form of the page's handle asks to close: the main form ends the program.
  void CloseForm(int form);
  // The system's colours changed.
  void Recolour();
  // The scale of the form of the page's handle changed.
  void Rescale(int form, int percent);

 private:
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

}  // namespace tarvik
