// list_fill: 100,000 prepared lines "Item i" go into a shown, focused, empty 600x400 list box in one call,
// until it is painted and the X server has answered a round trip.
#include "support/zyk_bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <zyk/platform/user/display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/list_box.h>

namespace {

using namespace zyk;

void Painted() {
  Application->ProcessMessages();
  user::CurrentDisplay()->Sync();
}

void ListFill(benchmark::State& state) {
  Owned<TStringList> lines = MakeOwned<TStringList>();
  for (int i = 0; i < 100'000; ++i) lines->Add("Item " + std::to_string(i));
  auto* form = New<TForm>(Application);
  form->SetBounds(40, 40, 640, 460);
  form->Show();
  Painted();
  for (auto _ : state) {
    state.PauseTiming();
    auto* list = New<TListBox>(form);
    list->SetParent(form);
    list->SetBounds(10, 10, 600, 400);
    list->SetFocus();
    Painted();
    state.ResumeTiming();
    list->Items().AddStrings(*lines);
    list->Update();
    Painted();
    state.PauseTiming();
    if (list->Items().Count() != 100'000) state.SkipWithError("lines lost");
    list->Free();
    Painted();
    state.ResumeTiming();
  }
  form->Free();
}

}  // namespace

// One warm-up, then the median of three, as the peers measure it.
BENCHMARK(ListFill)->Iterations(1)->Repetitions(4)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Prints the median of the repetitions after the first under the workload's own name.
class MedianReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration) times_.push_back(run.GetAdjustedRealTime());
  }
  void Finalize() override {
    if (times_.size() < 2) return;
    std::vector<double> kept(times_.begin() + 1, times_.end());
    std::sort(kept.begin(), kept.end());
    std::printf("zyk list_fill %.3f ms\n", kept[kept.size() / 2]);
    std::fflush(stdout);
  }

 private:
  std::vector<double> times_;
};
int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_list_fill: no DISPLAY; skipped\n");
    return 0;
  }
  InitApplication();
  Application->Initialize();
  ::benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  ::benchmark::RunSpecifiedBenchmarks(&reporter);
  ::benchmark::Shutdown();
  DoneApplication();
  return 0;
}
