// What the benchmarks of shown controls share: a workload's median over samples, and waiting until a control's
// change is on the screen.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <zyk/platform/user/display.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk::bench {

/// Runs `sample` once to warm up, then `n` times, and prints the median of what it answers (milliseconds).
template <class F>
void Report(const std::string& workload, int n, F&& sample) {
  sample();
  std::vector<double> samples;
  while (n-- > 0) samples.push_back(sample());
  std::sort(samples.begin(), samples.end());
  std::printf("zyk %s %.3f ms\n", workload.c_str(), samples[samples.size() / 2]);
  std::fflush(stdout);
}

/// Paints what is due, presents it and waits for the server's answer.
inline void Painted(TControl* control) {
  control->Update();
  Application->ProcessMessages();
  user::CurrentDisplay()->Sync();
}

}  // namespace zyk::bench
