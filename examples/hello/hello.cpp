// Hello: a form with a button made in code, which asks a question in a modal dialog.
#include <string>

#include <zyk/library/init.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/label.h>

using namespace zyk;

// A button of the dialog that ends ShowModal with its result.
TButton* AddButton(TForm* dialog, int left, const char* caption, TModalResult result) {
  auto* button = New<TButton>(dialog);  // the dialog owns the button and frees it with itself
  button->SetParent(dialog);            // and shows it inside
  button->SetBounds(left, 56, 80, 26);
  button->SetCaption(TCaption(caption));
  button->SetModalResult(result);
  return button;
}

// A dialog of a question and two buttons.
TModalResult Ask(const std::string& question) {
  Owned<TForm> dialog = MakeOwned<TForm>(nullptr);  // freed at the end of the function
  dialog->SetCaption(TCaption("Question"));
  dialog->SetBorderStyle(bsDialog);
  dialog->SetPosition(poScreenCenter);
  dialog->SetBounds(0, 0, 300, 130);
  auto* text = New<TLabel>(dialog.Get());
  text->SetParent(dialog.Get());
  text->SetBounds(16, 16, 260, 20);
  text->SetCaption(TCaption(question));
  AddButton(dialog.Get(), 110, "&Yes", mrYes)->SetDefault(true);  // Enter
  AddButton(dialog.Get(), 198, "&No", mrNo)->SetCancel(true);     // Escape
  return dialog->ShowModal();
}

int main() {
  desktop::UseDefaultDisplay();  // X11 through DISPLAY, or none with ZYK_DISPLAY=headless
  InitLibrary();                 // the application, and the library's classes that form files may name
  Application->Initialize();
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption("Hello"));
  auto* answer = New<TLabel>(form);
  answer->SetParent(form);
  answer->SetBounds(20, 64, 260, 20);
  auto* ask = New<TButton>(form);
  ask->SetParent(form);
  ask->SetBounds(20, 20, 120, 28);
  ask->SetCaption(TCaption("&Ask"));
  ask->OnClick = [answer](TObject*) {
    const bool first = Ask("Is this your first program?") == mrYes;
    answer->SetCaption(TCaption(first ? "Welcome!" : "Welcome back!"));
  };
  Application->Run();
  DoneLibrary();
}
