// speed_button_10k_hot_changes, push_button_10k_presses: a shown flat speed button with a glyph and a caption
// goes hot and back ten thousand times, each change painted at once; a shown push button is drawn pressed and
// released ten thousand times through its owner-draw requests. Each runs until the last picture is on the
// screen. Prints `zyk workload value unit` lines: the median of n samples after one warm-up.
#include "support/screen_bench.h"

#include <chrono>

#include <zyk/controls/buttons/faces/glyph_kind.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  InitializeUnit(ZYKClassUnit);
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 300, 120);
  form->Show();
  auto* speed = New<TZYKSpeedButton>(form);
  speed->SetParent(form);
  speed->SetBounds(10, 10, 90, 30);
  speed->SetStyle(ubsFlat);
  speed->SetCaption("Open");
  speed->SetGlyphKind(gkFolder);
  auto* push = New<TZYKButton>(form);
  push->SetParent(form);
  push->SetBounds(120, 10, 90, 30);
  push->SetCaption("Open");
  push->SetGlyphKind(gkFolder);
  bench::Painted(form);
  const int count = 10000;
  const auto timed = [&](auto&& step, TControl* shown) {
    return [&, shown] {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < count; ++i) step(i);
      bench::Painted(shown);
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
  };
  bench::Report("speed_button_10k_hot_changes", 5,
                timed([&](int i) { speed->StateChange(i % 2 ? bsUp : bsMouseOver); }, speed));
  bench::Report("push_button_10k_presses", 5,
                timed(
                    [&](int i) {
                      push->Perform(win::BM_SETSTATE, i % 2 ? 0 : 1);
                      push->Update();
                    },
                    push));
  form->Free();
  FinalizeUnits();
  return 0;
}
