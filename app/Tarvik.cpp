// Tarvik: the program's entry. Takes no command line of its own; ends with exit code 0.
#include "platform/application.h"
#include "window/Unit2.h"

int main(int argc, char** argv) {
  tarvik::TApplication application(argc, argv);
  tarvik::Application->Initialize();
  tarvik::Application->CreateForm(tarvik::Form1);
  tarvik::Application->Run();
  return 0;
}
