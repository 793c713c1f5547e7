// A program to start more than once, for tools/x11-check-instance. Its main form holds a one-instance component
// and is read from a form file, as a program's would be. The first start says "first", minimises itself with
// --minimised, says "restored" when a later start brings it back, and ends when killed; a later start raises the
// first and ends inside the form's loading, before it could say "first".
#include <cstring>

#include <zyk/foundation/application/application.h>
#include <zyk/library/init.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/thread.h>
#include <zyk/platform/rtl/units.h>

#include "support/x11_probe.h"

using namespace zyk;

namespace {
constexpr const char* kForm = R"(object InstanceForm: TForm
  Left = 200
  Top = 150
  Width = 320
  Height = 200
  Caption = 'zyk one instance form'
  object Instance: TZYKOneInstance
  end
end
)";
}  // namespace

int main(int argc, char** argv) {
  const bool minimised = argc > 1 && std::strcmp(argv[1], "--minimised") == 0;
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  Application->SetTitle("zyk one instance");
  InitLibrary();
  InitializeUnit(ZYKClassUnit);  // the library's application object, with the start-up lock
  probe::Say("start");
  auto* form = Application->CreateForm<TForm>();
  TextToComponent(kForm, form);
  probe::Say("first");
  Application->OnRestore = [](TObject*) { probe::Say("restored"); };
  form->Show();
  Application->ProcessMessages();
  if (minimised) Application->Minimize();
  Application->ProcessMessages();
  probe::Say("ready");
  // Its own loop rather than Run: on the headless display, which has no input to wait for, the program still
  // waits for what a later start asks of it.
  while (!Application->Terminated()) {
    CheckSynchronize(50);
    Application->ProcessMessages();
  }
  DoneLibrary();
  return 0;
}
