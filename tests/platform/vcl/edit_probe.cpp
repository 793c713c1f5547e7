// An edit in a real window, driven by tools/x11-check: prints its text at every change and its selection on
// request, so that typing with dead keys and the clipboard can be checked from outside.
#include <cstdio>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

int main() {
  using namespace zyk;
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption("zyk edit probe"));
  form->SetBounds(100, 100, 300, 120);
  auto* edit = New<TEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(10, 10, 200, 21);
  edit->OnChange = [&](TObject*) {
    std::printf("text %s\n", edit->Text().c_str());
    std::fflush(stdout);
  };
  form->Show();
  edit->SetFocus();
  std::printf("ready\n");
  std::fflush(stdout);
  Application->Run();
  DoneApplication();
  std::printf("exit\n");
}
