// check_group_100_values: a shown check group of 32 items is given a hundred values in a loop, each drawn at
// once on every button, until the last is on the screen. check_box_1000_states, check_box_1000_states_offscreen:
// a shown check box changes its state a thousand times, painted at once each time, directly and through
// the off-screen bitmap. Prints `zyk workload value unit` lines: the median of n samples after one warm-up.
#include "support/screen_bench.h"

#include <chrono>
#include <string>

#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/groups/check_group.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

template <class F>
double Timed(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 640, 420);
  form->Show();
  auto* group = New<TZYKCheckGroup>(form);
  group->SetParent(form);
  group->SetBounds(10, 10, 600, 320);
  group->SetColumns(4);
  for (int i = 0; i < 32; ++i) group->Items().Add("Item " + std::to_string(i));
  auto* box = New<TZYKCheckBox>(form);
  box->SetParent(form);
  box->SetBounds(10, 340, 200, 20);
  box->SetCaption("A check box");
  bench::Painted(form);
  bench::Report("check_group_100_values", 3, [&] {
    return Timed([&] {
      for (int i = 0; i < 100; ++i) group->SetValue(i * 7919);
      bench::Painted(group);
    });
  });
  for (const bool offscreen : {false, true}) {
    box->UseBitmap = offscreen;
    bench::Report(offscreen ? "check_box_1000_states_offscreen" : "check_box_1000_states", 3, [&] {
      return Timed([&] {
        for (int i = 0; i < 1000; ++i) box->SetState(static_cast<TCheckBoxState>(i % 3));
        bench::Painted(box);
      });
    });
  }
  form->Free();
  return 0;
}
