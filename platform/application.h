// TApplication: the one application object. It makes the title from the executable's file
// name, carries the icon "MAINICON", creates the main form, runs the event loop until that
// form is closed, and reports in the error box every exception that escapes a handler.
//   TApplication(argc, argv)   the application object; Application points to it meanwhile
//   Initialize()               the start-up hook, which this program does not install
//   CreateForm(Form*& ref)     a form owned by the application, stored in ref before it is
//                              constructed; the first one is the main form
//   Run()                      shows the main form as the system asks, runs the event loop
//                              until the main form is closed
// Each window system implements it in a folder of its own; the build picks one by target.
#pragma once

#if defined(_WIN32)
#include "platform/win32/application.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/web/application.h"
#else
#include "platform/qt/application.h"
#endif
