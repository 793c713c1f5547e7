// splitter_instant_drag_move: one mouse move of a drag with InstantUpdate on a 1920 x 1080 form of nested
// splitter panels (an outer panel of two panes, each holding a panel of three), until presented; and
// splitter_panes_repaint: one repaint of the panes that such a move changes (both outer panes with all they hold),
// until presented. splitter_move_per_repaint is the first over the second: at most 1 when a move costs no more
// than the repaint. On the headless screen, which also counts the pixels each presents.
#include "support/screen_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <zyk/extended/splitters/splitter_panel.h>
#include <zyk/platform/display/headless/test_driver.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

TZYKSplitterPanel* NestedPanel(TForm* form, TWinControl* parent, TZYKSplitterOrientation orientation, int panes) {
  auto* panel = New<TZYKSplitterPanel>(form);
  panel->SetParent(parent);
  panel->SetAlign(alClient);
  while (panel->GetPaneCount() < panes) panel->AddPane(New<TZYKSplitterPane>(form));
  panel->SetOrientation(orientation);
  panel->InstantUpdate = true;
  return panel;
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples.empty() ? 0 : samples[samples.size() / 2];
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  display::TestDriver driver;
  driver.ChangeScreen(Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1080));
  InitApplication();
  Application->Initialize();
  auto* form = New<TForm>(Application);
  form->SetBounds(0, 0, 1920, 1080);
  TZYKSplitterPanel* outer = NestedPanel(form, form, spVertRight, 2);
  for (int i = 0; i < 2; ++i) NestedPanel(form, outer->GetPane(i), i == 0 ? spHorzDown : spVertLeft, 3);
  form->Show();
  driver.Pump();
  driver.Display().TakePresentedArea();

  const TRect bar = outer->GetBarRect(0);
  TPoint at = display::TestDriver::ScreenPoint(outer->Handle(), {bar.Left + 1, bar.Top + 500});
  driver.MoveTo(at);
  driver.Press();
  driver.Pump();
  int step = 1;
  double movePixels = 0, repaintPixels = 0;
  std::vector<double> moves, repaints;
  bench::Report("splitter_instant_drag_move", 51, [&] {
    // Back and forth over the middle of the form, one pixel a move.
    if (at.X > 1100) step = -1;
    if (at.X < 800) step = 1;
    at.X += step;
    const auto start = std::chrono::steady_clock::now();
    driver.MoveTo(at);
    driver.Pump();
    moves.push_back(Since(start));
    movePixels = static_cast<double>(driver.Display().TakePresentedArea());
    return moves.back();
  });
  driver.Release();
  driver.Pump();
  driver.Display().TakePresentedArea();
  bench::Report("splitter_panes_repaint", 51, [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 2; ++i)
      win::RedrawWindow(outer->GetPane(i)->Handle(), nullptr, 0,
                        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_ALLCHILDREN);
    driver.Pump();
    repaints.push_back(Since(start));
    repaintPixels = static_cast<double>(driver.Display().TakePresentedArea());
    return repaints.back();
  });
  const double move = Median(moves), repaint = Median(repaints);
  std::printf("zyk splitter_move_per_repaint %.2f ratio\n", repaint > 0 ? move / repaint : 0.0);
  std::printf("zyk splitter_move_presented %.1f percent_of_repaint\n",
              repaintPixels > 0 ? 100.0 * movePixels / repaintPixels : 0.0);
  form->Free();
  Application->Free();
  Application = nullptr;
  return 0;
}
