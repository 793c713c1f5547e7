// progress_million_*: a shown progress bar is given a million values in a loop, each drawn at once as it comes,
// until the last one is on the screen; in the default segment style and as a solid bar with its percentage shown.
// Prints `zyk workload value unit` lines: the median of n samples after one warm-up.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <zyk/controls/meters/progress.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

template <class F>
void Report(const std::string& workload, int n, F&& sample) {
  sample();
  std::vector<double> samples;
  while (n-- > 0) samples.push_back(sample());
  std::sort(samples.begin(), samples.end());
  std::printf("zyk %s %.3f ms\n", workload.c_str(), samples[samples.size() / 2]);
  std::fflush(stdout);
}

void Painted(TControl* control) {
  control->Update();
  Application->ProcessMessages();
  user::CurrentDisplay()->Sync();
}

}  // namespace

int main() {
  InitApplication();
  Application->Initialize();
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 400, 120);
  form->Show();
  auto* bar = New<TZYKProgress>(form);
  bar->SetParent(form);
  bar->SetBounds(10, 10, 300, 24);
  Painted(form);
  const auto run = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000000; ++i) bar->SetPosition(static_cast<uint8_t>(i % 101));
    Painted(bar);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  Report("progress_million_segments", 3, run);
  bar->SetStyle(pgBar);
  bar->SetOptionsText(toPercent);
  Painted(bar);
  Report("progress_million_solid_percent", 3, run);
  form->Free();
  return 0;
}
