// The twenty-control program of the start-up, idle and compile workloads: a form of 400x150 with five each of the
// library's label, push button, check box and progress bar. It says "painted <peak memory in kB>" once the form is
// on the screen and the X server has answered, then idles for the milliseconds given, and ends. Saying so is the
// benchmark's own part (support/painted.cpp), not the program's, and is compiled apart.
#include <cstdlib>

#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

#include "../support/painted.h"

using namespace zyk;

int main(int argc, char** argv) {
  const int idleMs = argc > 1 ? std::atoi(argv[1]) : 0;
  desktop::UseDefaultDisplay();
  InitApplication();
  Application->Initialize();
  auto* form = Application->CreateForm<TForm>();
  form->SetCaption(TCaption("startup"));
  form->SetBounds(100, 100, 400, 150);
  form->SetClientWidth(400);
  form->SetClientHeight(150);
  for (int top = 4; top < 150; top += 30) {
    auto* label = New<TZYKSimpleLabel>(form);
    label->SetCaption(TCaption("Label"));
    label->SetBounds(4, top, 92, 22);
    label->SetParent(form);
    auto* button = New<TZYKButton>(form);
    button->SetCaption(TCaption("Button"));
    button->SetBounds(104, top, 92, 22);
    button->SetParent(form);
    auto* check = New<TZYKCheckBox>(form);
    check->SetCaption(TCaption("Check"));
    check->SetBounds(204, top, 92, 22);
    check->SetParent(form);
    auto* bar = New<TZYKProgress>(form);
    bar->SetBounds(304, top, 92, 22);
    bar->SetParent(form);
    bar->SetPosition(50);
  }
  form->Show();
  Application->ProcessMessages();  // presents at the end
  SayPainted();
  auto* timer = New<TTimer>(form);
  timer->SetInterval(static_cast<uint32_t>(idleMs));
  timer->OnTimer = [](TObject*) { Application->Terminate(); };
  timer->SetEnabled(true);
  Application->Run();
  DoneApplication();
  return 0;
}
