// track_bar_paint_0_100, track_bar_paint_0_1000000: a shown track bar with automatic ticks painted whole, until it
// is on the screen, for a range of 0 to 100 and one of 0 to 1,000,000 (one tick a pixel column, so the same work);
// track_bar_key_step: a key step of the bar of a million, which paints only where the thumb was and is, against
// the whole paint. Prints `zyk workload value unit` lines: the median of n samples after one warm-up, per paint.
#include "support/screen_bench.h"

#include <chrono>

#include <zyk/extended/bars/track_bar.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

using bench::Painted;
using bench::Report;

constexpr int kRounds = 200;

double Milliseconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 760, 140);
  form->Show();
  auto* bar = New<TZYKTrackBar>(form);
  bar->SetParent(form);
  bar->SetBounds(10, 10, 720, 40);
  Painted(form);
  const auto wholePaints = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
      bar->Invalidate();
      Painted(bar);
    }
    return Milliseconds(start) / kRounds;
  };
  bar->SetMaxValue(100);
  Report("track_bar_paint_0_100", 9, wholePaints);
  bar->SetMaxValue(1000000);
  bar->SetLineSize(1000);
  Report("track_bar_paint_0_1000000", 9, wholePaints);
  bar->SetFocus();
  Painted(bar);
  int direction = win::VK_RIGHT;
  const auto steps = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
      if (bar->Position() == bar->MaxValue()) direction = win::VK_LEFT;
      if (bar->Position() == bar->MinValue()) direction = win::VK_RIGHT;
      bar->Perform(win::WM_KEYDOWN, static_cast<win::WPARAM>(direction), 0);
      Painted(bar);
    }
    return Milliseconds(start) / kRounds;
  };
  Report("track_bar_key_step", 9, steps);
  form->Free();
  return 0;
}
