// panel_fill_transparent_50, panel_fill_transparent_500: a shown fill panel with a tiled bitmap holds 50 (500)
// transparent child panels, each copying its part of the panel's cached fill; the whole form is painted again and
// the time is given per child. The two figures should be alike: a child's cost does not grow with its siblings.
// Prints `zyk workload value unit` lines: the median of n samples after one warm-up.
#include "support/screen_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <zyk/controls/base/panels.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

void Measure(int children) {
  auto* form = New<TForm>(Application);
  form->SetBounds(20, 20, 860, 660);
  auto* panel = New<TZYKPanelFill>(form);
  panel->SetParent(form);
  panel->SetAlign(alClient);
  Owned<TBitmap> tile(New<TBitmap>());
  tile->SetSize(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) tile->Canvas().SetPixels(x, y, MakeColor(static_cast<uint32_t>(x * 16 + y * 4096)));
  panel->FillObject().SetBitmap(tile.Get());
  panel->FillObject().SetFillStyle(sfBitmap);
  // The same size of child at both counts: 500 of them cover the panel once, 50 a tenth of it.
  for (int i = 0; i < children; ++i) {
    auto* child = New<TZYKSimplePanel>(form);
    child->SetParent(panel);
    child->SetBounds(4 + (i % 25) * 33, 4 + (i / 25) * 31, 30, 28);
    child->SetTransparent(true);
  }
  form->Show();
  bench::Painted(form);
  const auto run = [&] {
    const auto start = std::chrono::steady_clock::now();
    // The whole form is to be painted again, as when it is uncovered.
    win::RedrawWindow(form->Handle(), nullptr, 0, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN);
    bench::Painted(form);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ms * 1000.0 / children;  // microseconds per child
  };
  run();  // warm-up
  std::vector<double> samples;
  for (int i = 0; i < 15; ++i) samples.push_back(run());
  std::sort(samples.begin(), samples.end());
  std::printf("zyk panel_fill_transparent_%d %.2f us_per_control\n", children, samples[samples.size() / 2]);
  std::fflush(stdout);
  form->Free();
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  Measure(50);
  Measure(500);
  return 0;
}
