// form_fill_resize_plain, form_fill_resize_tiled, form_fill_resize_gradient: a shown form of 1920 x 1080 grows or
// shrinks by 8 pixels and is painted again, with its own erase, with a tiled bitmap fill and with a gradient fill
// (drawn again for each new size); form_fill_ratio_tiled and form_fill_ratio_gradient: against the plain erase,
// which they should stay within twice of. Prints `zyk workload value unit` lines: medians of 15 samples.
#include "support/screen_bench.h"

#include <chrono>

#include <zyk/forms/fills/form_fill.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

enum class Kind { Plain, Tiled, Gradient };

double ResizeStep(Kind kind) {
  auto* form = New<TForm>(Application);
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 1920, 1080);
  form->SetColor(clTeal);
  if (kind != Kind::Plain) {
    auto* fill = New<TZYKFormFill>(form);
    fill->SetEnabled(false);
    fill->SetEnabled(true);
    if (kind == Kind::Gradient) {
      fill->FillObject()->SetFillStyle(sfGradient);
    } else {
      Owned<TBitmap> tile(New<TBitmap>());
      tile->SetSize(32, 32);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) tile->Canvas().SetPixels(x, y, MakeColor(static_cast<uint32_t>(x * 8 + y * 2048)));
      fill->FillObject()->SetBitmap(tile.Get());
      fill->FillObject()->SetFillStyle(sfBitmap);
    }
  }
  form->Show();
  bench::Painted(form);
  bool wide = false;
  double median = 0;
  const char* names[] = {"form_fill_resize_plain", "form_fill_resize_tiled", "form_fill_resize_gradient"};
  std::vector<double> samples;
  const auto sample = [&] {
    wide = !wide;
    const auto start = std::chrono::steady_clock::now();
    form->SetBounds(0, 0, wide ? 1912 : 1920, wide ? 1072 : 1080);
    bench::Painted(form);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    samples.push_back(ms);
    return ms;
  };
  bench::Report(names[static_cast<int>(kind)], 15, sample);
  std::sort(samples.begin() + 1, samples.end());
  median = samples[1 + (samples.size() - 1) / 2];
  form->Free();
  return median;
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  const double plain = ResizeStep(Kind::Plain);
  const double tiled = ResizeStep(Kind::Tiled);
  const double gradient = ResizeStep(Kind::Gradient);
  std::printf("zyk form_fill_ratio_tiled %.2f x\n", tiled / plain);
  std::printf("zyk form_fill_ratio_gradient %.2f x\n", gradient / plain);
  return 0;
}
