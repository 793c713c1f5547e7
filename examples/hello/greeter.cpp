// Greeter: a form read from its text form file. The file names the form's parts, and binds the button's OnClick
// to a method of the form by name.
#include <string>

#include <zyk/library/init.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>

using namespace zyk;

constexpr const char* kGreeterForm = R"(object Greeter: TGreeterForm
  Caption = 'Greeter'
  Width = 276
  Height = 130
  object NameEdit: TEdit
    Left = 12
    Top = 12
    Width = 150
    Height = 22
    Text = 'world'
  end
  object HelloButton: TButton
    Left = 172
    Top = 11
    Width = 76
    Height = 24
    Caption = '&Greet'
    Default = True
    OnClick = SayHello
  end
  object Greeting: TLabel
    Left = 12
    Top = 52
    Width = 236
    Height = 18
  end
end
)";

class TGreeterForm : public TForm {
  ZYK_LOCAL_CLASS(TGreeterForm, TForm)

 public:
  TEdit* NameEdit = nullptr;
  TLabel* Greeting = nullptr;

  void SayHello(TObject*) { Greeting->SetCaption(TCaption("Hello, " + std::string(NameEdit->Text()) + "!")); }
};

void TGreeterForm::Describe(ClassBuilder<TGreeterForm>& c) {
  c.Field("NameEdit", &TGreeterForm::NameEdit);
  c.Field("Greeting", &TGreeterForm::Greeting);
  c.Method("SayHello", &TGreeterForm::SayHello);
}

int main() {
  InitLibrary();  // the application, and every class of the library that a form file may name
  desktop::UseDefaultDisplay();
  Application->Initialize();
  RegisterClasses<TGreeterForm>();
  auto* form = Application->CreateForm<TGreeterForm>();
  TextToComponent(kGreeterForm, form);
  Application->Run();
  DoneLibrary();
}
