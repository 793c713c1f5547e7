// Hello: a form that counts the clicks on it.
#include <string>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>

int main() {
  using namespace zyk;
  desktop::UseDefaultDisplay();  // X11 through DISPLAY, or none with ZYK_DISPLAY=headless
  InitApplication();
  Application->Initialize();
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption("Hello"));
  int clicks = 0;
  form->OnClick = [&](TObject*) { ++clicks, form->Invalidate(); };
  form->OnPaint = [&](TObject*) {
    form->Canvas().Brush().SetStyle(bsClear);
    form->Canvas().TextOut(20, 20, "Hello! Clicks: " + std::to_string(clicks));
  };
  Application->Run();
  DoneApplication();
}
