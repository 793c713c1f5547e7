// form_styler_caption_present: the pixels that painting a styled caption presents, as a share of the whole
// window of 1200 x 800 (the caption alone is a few percent; a full-window present would be 100); and
// form_styler_caption_paint: the time of one such paint. On the headless screen, which counts what is presented.
#include "support/screen_bench.h"

#include <chrono>

#include <zyk/forms/styler/form_styler.h>
#include <zyk/platform/display/headless/test_driver.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

int main() {
  display::TestDriver driver;
  InitApplication();
  Application->Initialize();
  auto* form = New<TForm>(Application);
  form->SetBounds(10, 10, 1200, 800);
  form->SetCaption(TCaption("A styled caption"));
  auto* styler = New<TZYKFormStyler>(form);
  styler->SetEnabled(false);
  styler->SetEnabled(true);
  form->Show();
  driver.Pump();
  driver.Display().TakePresentedArea();
  double share = 0;
  bench::Report("form_styler_caption_paint", 25, [&] {
    const auto start = std::chrono::steady_clock::now();
    styler->ForceNCPaint();
    driver.Pump();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    share = 100.0 * static_cast<double>(driver.Display().TakePresentedArea()) / (1200.0 * 800.0);
    return ms;
  });
  std::printf("zyk form_styler_caption_present %.2f percent_of_window\n", share);
  form->Free();
  Application->Free();
  Application = nullptr;
  return 0;
}
