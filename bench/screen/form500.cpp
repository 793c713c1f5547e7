// form500_create: a 1024x768 form of 500 of the library's own controls at fixed places, cycling label, push
// button, check box (captions "Item i") and progress bar (value i mod 100, no text), made, shown and painted in a
// warm process until the X server has answered; its freeing is not counted. form500_repaint: the whole form
// painted again. Prints `zyk workload value unit` lines.
#include "support/screen_bench.h"

#include <chrono>
#include <string>

#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

TForm* OpenForm() {
  auto* form = New<TForm>(Application);
  form->SetBounds(0, 0, 1024, 768);
  form->SetClientWidth(1024);
  form->SetClientHeight(768);
  for (int i = 0; i < 500; ++i) {
    const int x = i % 16 * 64, y = i / 16 * 24;
    const TCaption caption("Item " + std::to_string(i));
    TControl* control = nullptr;
    switch (i % 4) {
      case 0: {
        auto* label = New<TZYKSimpleLabel>(form);
        label->SetCaption(caption);
        control = label;
        break;
      }
      case 1: {
        auto* button = New<TZYKButton>(form);
        button->SetCaption(caption);
        control = button;
        break;
      }
      case 2: {
        auto* check = New<TZYKCheckBox>(form);
        check->SetCaption(caption);
        control = check;
        break;
      }
      default: {
        auto* bar = New<TZYKProgress>(form);
        bar->SetPosition(static_cast<uint8_t>(i % 100));
        control = bar;
        break;
      }
    }
    control->SetBounds(x, y, 62, 22);
    control->SetParent(form);
  }
  form->Show();
  bench::Painted(form);
  return form;
}

}  // namespace

int main() {
  desktop::UseDefaultDisplay();
  InitApplication();
  Application->Initialize();
  bench::Report("form500_create", 5, [] {
    Application->ProcessMessages();  // what the last sample left is done with
    if (user::Display* display = user::CurrentDisplay()) display->Sync();
    const auto start = std::chrono::steady_clock::now();
    TForm* form = OpenForm();
    const double ms = Ms(start);
    form->Free();
    Application->ProcessMessages();
    return ms;
  });
  TForm* form = OpenForm();
  bench::Report("form500_repaint", 50, [form] {
    const auto start = std::chrono::steady_clock::now();
    form->Invalidate();
    bench::Painted(form);
    return Ms(start);
  });
  form->Free();
  DoneApplication();
  return 0;
}
