// list_fill: 100,000 prepared lines "Item i" go into a shown, focused, empty 600x400 list box in one call,
// until it is painted and the X server has answered a round trip. list_fill_each: the same, a call per line.
#include "support/zyk_bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

namespace {

using namespace zyk;

void Painted() {
  Application->ProcessMessages();
  user::CurrentDisplay()->Sync();
}

void ListFill(benchmark::State& state, bool eachLine) {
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
    if (eachLine) {
      for (int i = 0; i < lines->Count(); ++i) list->Items().Add((*lines)[i]);
    } else {
      list->Items().AddStrings(*lines);
    }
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

/// Prints the median of the repetitions after the first under the workload's own name.
class MedianReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration)
        times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
  }
  void Finalize() override {
    for (auto& [name, times] : times_) {
      if (times.size() < 2) continue;
      std::vector<double> kept(times.begin() + 1, times.end());
      std::sort(kept.begin(), kept.end());
      std::printf("zyk %s %.3f ms\n", name.c_str(), kept[kept.size() / 2]);
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};
int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_list_fill: no DISPLAY; skipped\n");
    return 0;
  }
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  // One warm-up, then the median of three, as the peers measure it.
  for (const auto& [name, eachLine] : {std::pair{"list_fill", false}, std::pair{"list_fill_each", true}})
    ::benchmark::RegisterBenchmark(name, ListFill, eachLine)
        ->Iterations(1)
        ->Repetitions(4)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  ::benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  ::benchmark::RunSpecifiedBenchmarks(&reporter);
  ::benchmark::Shutdown();
  DoneApplication();
  return 0;
}
