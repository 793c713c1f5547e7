// The greeter: a form read from its form file, which the program holds as a resource.
#include <string>

#include <zyk/library/init.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/resources/greeter_resources.h>

using namespace zyk;

class TGreeterForm : public TForm {
  ZYK_LOCAL_CLASS(TGreeterForm, TForm)

 public:
  TEdit* NameEdit = nullptr;
  TLabel* Greeting = nullptr;

  void FormCreate(TObject*) { Greeting->SetCaption(TCaption("Type a name and greet.")); }
  void SayHello(TObject*) { Greeting->SetCaption(TCaption("Hello, " + std::string(NameEdit->Text()) + "!")); }
};

// What the form file may name: the fields that receive its parts and the methods that its events bind.
void TGreeterForm::Describe(ClassBuilder<TGreeterForm>& c) {
  c.Field("NameEdit", &TGreeterForm::NameEdit);
  c.Field("Greeting", &TGreeterForm::Greeting);
  c.Method("FormCreate", &TGreeterForm::FormCreate);
  c.Method("SayHello", &TGreeterForm::SayHello);
}

int main() {
  desktop::UseDefaultDisplay();
  InitLibrary();
  Application->Initialize();
  RegisterClasses<TGreeterForm>();
  resources::Registergreeter_resources();
  const auto layout = LoadResource("GREETER", RT_RCDATA);
  RegisterFormLayout("TGreeterForm", std::string(layout.begin(), layout.end()));
  Application->CreateForm<TGreeterForm>();
  Application->Run();
  DoneLibrary();
}
