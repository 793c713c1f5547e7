// tip_dialog_next_first and tip_dialog_next_last: the time of one step to the next tip, drawn, in a tip of the day
// of 10,000 tips, over its first 1,000 steps and over its last 1,000 (when all but a few tips have been shown); the
// two stay alike, as each step draws from the tips left instead of drawing again until it hits one. On the headless
// screen.
#include <chrono>
#include <cstdio>
#include <string>

#include <zyk/forms/dialogs/tip_dialog.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

using namespace zyk;

int main() {
  constexpr int kTips = 10000, kMeasured = 1000;
  TestUi ui;
  auto* tips = New<TZYKTipDlg>(Application);
  tips->Tips()->BeginUpdate();
  for (int i = 0; i < kTips; ++i) tips->Tips()->Add("Tip number " + std::to_string(i) + ": a line of advice.");
  tips->Tips()->EndUpdate();
  double firstUs = 0, lastUs = 0;
  ui.AnswerModal([&](TCustomForm& form) {
    TButton* next = nullptr;
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* b = Cast<TButton>(form.Components(i)); b && b->Caption() == "&Next Tip") next = b;
    if (!next) return;
    auto steps = [&](int count) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < count; ++i) {
        next->OnClick(next);
        ui.Pump();
      }
      return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
    };
    firstUs = steps(kMeasured);
    steps(kTips - 1 - 2 * kMeasured);  // the first tip came with the form
    lastUs = steps(kMeasured);
    form.SetModalResult(mrOk);
  });
  tips->Execute();
  std::printf("zyk tip_dialog_next_first %.3f us\n", firstUs);
  std::printf("zyk tip_dialog_next_last %.3f us\n", lastUs);
  return 0;
}
