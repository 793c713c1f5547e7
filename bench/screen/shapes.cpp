// graphic_label_200_chars_depth_20, plain_label_200_chars: a graphic label of 200 characters along a half circle,
// each character turned and extruded 20 pixels deep, painted whole, against a plain label of the same text and
// font; graphic_label_to_plain_ratio is the one over the other. shape_button_10k_mouse_moves: ten thousand mouse
// moves over a star-shaped button, in and out of the star, each answered by its hit test; the hit regions built
// meanwhile are counted (shape_button_region_builds_per_10k_moves, 0 when none). Each runs until the last picture
// is on the screen. Prints `zyk workload value unit` lines: the median of n samples after one warm-up.
#include "support/screen_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <zyk/controls/labels/custom_label.h>
#include <zyk/extended/labels/graphic_label.h>
#include <zyk/extended/shapes/shape_button.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  InitializeUnit(ZYKClassUnit);
  auto* form = New<TForm>(Application);
  form->SetBounds(20, 20, 1200, 600);
  form->Show();
  std::string text;
  while (text.size() < 200) text += "Graphic label ";
  text.resize(200);
  auto* graphic = New<TZYKGraphicLabel>(form);
  graphic->SetParent(form);
  graphic->SetBounds(10, 10, 1180, 240);
  graphic->Font().SetSize(12);
  graphic->SetTransform(TZYKTransLabelTypes::tmHalfcircle);
  graphic->SetInteger(2, 800);
  graphic->SetTransAttr({taAutoToggled, taPerspective});
  graphic->SetInteger(4, 20);
  graphic->SetCaption(TCaption(text));
  auto* plain = New<TZYKLabel>(form);
  plain->SetParent(form);
  plain->SetAutoSize(false);
  plain->SetTransparent(false);  // both fill their background, of the same size
  plain->SetBounds(10, 260, 1180, 240);

  plain->Font().Assign(&graphic->Font());
  plain->SetCaption(TCaption(text));
  auto* button = New<TZYKShapeButton>(form);
  button->SetParent(form);
  button->SetBounds(10, 510, 160, 40);
  button->Shape().SetShape(stStar);
  bench::Painted(form);

  const auto painted = [](TControl* control) {
    return [control] {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < 20; ++i) {
        control->Invalidate();
        bench::Painted(control);
      }
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 20;
    };
  };
  std::vector<double> graphicMs, plainMs;
  bench::Report("graphic_label_200_chars_depth_20", 9, [&] { return graphicMs.emplace_back(painted(graphic)()); });
  bench::Report("plain_label_200_chars", 9, [&] { return plainMs.emplace_back(painted(plain)()); });
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf("zyk graphic_label_to_plain_ratio %.2f x\n", median(graphicMs) / std::max(median(plainMs), 1e-9));

  const int before = button->HitRegionBuilds();
  bench::Report("shape_button_10k_mouse_moves", 5, [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10000; ++i) {
      const int x = (i * 7) % 160, y = (i * 13) % 40;
      button->Perform(win::WM_MOUSEMOVE, 0, win::MAKELONG(x, y));
    }
    bench::Painted(button);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  });
  std::printf("zyk shape_button_region_builds_per_10k_moves %d count\n", (button->HitRegionBuilds() - before) / 6);
  std::fflush(stdout);
  form->Free();
  FinalizeUnits();
}
