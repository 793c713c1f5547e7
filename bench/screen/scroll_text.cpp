// scroll_text_fill_N: a shown scrolling text is given N lines one by one and painted, until on the screen; the time
// per thousand lines, which should not grow with N. scroll_text_step_N: one step of a text of N lines in the middle of
// its run, painted until on the screen; it should cost the same at 50 lines and at 5,000. scroll_text_ticker_step_N:
// the same in ticker mode, which draws the whole joined line. `zyk workload value unit`, the median of the samples
// after a warm-up.
#include "support/screen_bench.h"

#include <chrono>
#include <string>

#include <zyk/extended/labels/scroll_text.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

TZYKScrollText* MakeText(TForm* form) {
  auto* text = New<TZYKScrollText>(form);
  text->SetParent(form);
  text->SetBounds(10, 10, 400, 300);
  text->Font().SetName("Arial");
  text->Font().SetHeight(-14);
  text->Lines().Clear();
  return text;
}

void Fill(int count) {
  auto* form = New<TForm>(Application);
  form->SetBounds(20, 20, 440, 340);
  form->Show();
  bench::Painted(form);
  bench::Report("scroll_text_fill_" + std::to_string(count), 7, [&] {
    TZYKScrollText* text = MakeText(form);
    bench::Painted(form);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) text->Lines().Add("Line " + std::to_string(i) + " of the scrolling text");
    bench::Painted(form);
    const double ms = Since(start);
    text->Free();
    return ms * 1000 / count;  // per thousand lines
  });
  form->Free();
}

void Step(int count, TZYKScrollMode mode) {
  auto* form = New<TForm>(Application);
  form->SetBounds(20, 20, 440, 340);
  TZYKScrollText* text = MakeText(form);
  for (int i = 0; i < count; ++i) text->Lines().Add("Line " + std::to_string(i) + " of the scrolling text");
  text->SetSteps(1000);
  text->SetMode(mode);
  form->Show();
  bench::Painted(form);
  text->ExecuteEnh(500);  // the block crosses the area
  constexpr int kSteps = 50;
  const std::string name = mode == smTicker ? "scroll_text_ticker_step_" : "scroll_text_step_";
  bench::Report(name + std::to_string(count), 11, [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
      text->PaintImage();
      bench::Painted(text);
    }
    return Since(start) / kSteps;  // per step
  });
  text->Stop();
  form->Free();
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  InitializeUnit(ZYKClassUnit);  // the timer pool
  for (int count : {500, 5000}) Fill(count);
  for (int count : {50, 5000}) Step(count, smMarquee);
  for (int count : {50, 5000}) Step(count, smTicker);
  return 0;
}
