// progress_million_segments, progress_100k_solid_percent: a shown progress bar is given a million (a hundred
// thousand) values in a loop, each drawn at once as it comes,
// until the last one is on the screen; in the default segment style and as a solid bar with its percentage shown.
// Prints `zyk workload value unit` lines: the median of n samples after one warm-up.
#include "support/screen_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <zyk/controls/meters/progress.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

using bench::Painted;
using bench::Report;

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 400, 120);
  form->Show();
  auto* bar = New<TZYKProgress>(form);
  bar->SetParent(form);
  bar->SetBounds(10, 10, 300, 24);
  Painted(form);
  bar->Invalidate();  // the first paint sized the bar; its bar area comes with the next
  Painted(form);
  int count = 1000000;
  const auto run = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) bar->SetPosition(static_cast<uint8_t>(i % 101));
    Painted(bar);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  Report("progress_million_segments", 1, run);
  bar->SetStyle(pgBar);
  bar->SetOptionsText(toPercent);
  Painted(bar);
  count = 100000;
  Report("progress_100k_solid_percent", 1, run);
  form->Free();
  return 0;
}
