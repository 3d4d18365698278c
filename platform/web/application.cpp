/*
 * Keeps the program's forms in the order they were created and passes the page's events on to
 * them. The first form is the main one: Run shows it, and CloseForm ends the window only for its
 * handle. The constructor sets the global Application, through which the close, theme and scale
 * exports reach the forms, so it must exist before the page sends those events.
 */
#include "platform/web/application.h"

#include <cctype>
#include <cstdlib>

#include "platform/rtl/fpu.h"
#include "platform/web/dom.h"
#include "platform/web/message_box.h"

namespace tarvik {

TApplication* Application = nullptr;

std::string TitleFromPath(const std::string& path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept; without a dot, the name runs
  // to its end.
  std::string name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  for (size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  return name;
}

TApplication::TApplication(int&, char**) {
  fpu::Reset();
  char* program = tarvik_dom_program();
  title_ = TitleFromPath(program);
  std::free(program);
  tarvik_dom_set_title(title_.c_str());
  Application = this;
}

TApplication::~TApplication() {
  // The forms go first, while Application still points here for their destructors.
  forms_.clear();
  Application = nullptr;
}

void TApplication::Run() {
  if (!forms_.empty()) forms_.front()->Show();
  emscripten_exit_with_live_runtime();
}

void TApplication::HandleException(const Exception& e) {
  if (dynamic_cast<const EAbort*>(&e)) return;
  fpu::Reset();
  ShowBox(ErrorBoxText(e), true);
}

void TApplication::CloseForm(int form) {
  if (!forms_.empty() && forms_.front()->Handle() == form) tarvik_dom_end(form);
}

void TApplication::Recolour() {
  for (const auto& form : forms_) form->Recolour();
}

void TApplication::Rescale(int form, int percent) {
  for (const auto& f : forms_)
    if (f->Handle() == form) f->Rescale(percent);
}

}  // namespace tarvik

extern "C" {

EMSCRIPTEN_KEEPALIVE void tarvik_click(int control) {
  if (tarvik::TControl* c = tarvik::TForm::ControlOf(control)) c->Click();
}

EMSCRIPTEN_KEEPALIVE void tarvik_close(int form) { tarvik::Application->CloseForm(form); }

EMSCRIPTEN_KEEPALIVE void tarvik_theme() { tarvik::Application->Recolour(); }

EMSCRIPTEN_KEEPALIVE void tarvik_scale(int form, int percent) { tarvik::Application->Rescale(form, percent); }

}
