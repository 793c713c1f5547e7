// shape_hint_activate: the time to show one balloon hint over a full-screen form, on the headless screen, and
// shape_hint_screen_read / shape_hint_window: the pixels that showing it read of the screen, against the pixels the
// balloon covers; the two are the same, as the balloon reads only the part of the screen behind it.
#include <chrono>
#include <cstdio>

#include <zyk/forms/hints/shape_hint.h>
#include <zyk/forms/hints/shape_hint_window.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

int main() {
  constexpr int kShown = 500;
  TestUi ui;
  auto* form = New<TForm>(Application);
  form->SetBounds(0, 0, Screen->Width(), Screen->Height());
  ui.Show(form);
  auto* hint = New<TZYKShapeHint>(form);
  hint->SetEnabled(true);
  Owned<TZYKShapeHintWindow> window(New<TZYKShapeHintWindow>(nullptr));
  const uint64_t before = user::ScreenPixelsCopied();
  window->ActivateHint(TRect{400, 300, -1, -1}, "A balloon hint of two words");
  ui.Pump();
  const uint64_t read = user::ScreenPixelsCopied() - before;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kShown; ++i) {
    window->ActivateHint(TRect{300 + i % 200, 300, -1, -1}, "A balloon hint of two words");
    ui.Pump();
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  std::printf("zyk shape_hint_activate %.3f us\n", us / kShown);
  std::printf("zyk shape_hint_screen_read %llu pixels\n", static_cast<unsigned long long>(read));
  std::printf("zyk shape_hint_window %d pixels\n", window->Width() * window->Height());
  window.Reset();
  form->Free();
  return 0;
}
