// Benchmarks print `zyk workload value unit` lines, as the peers' benchmarks do,
// so that figures taken in one run can be set side by side.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace zyk::bench {

/// Reports each benchmark's time per iteration in ms, and each counter in its own unit.
class LineReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      const double ms = run.GetAdjustedRealTime() * ToMs(run.time_unit);
      std::printf("zyk %s %.3f ms\n", name.c_str(), ms);
      // A benchmark that handles `items` things per iteration also reports the cost of one.
      if (auto it = run.counters.find("items"); it != run.counters.end() && it->second.value > 0)
        std::printf("zyk %s_per_item %.3f us\n", name.c_str(), ms * 1000 / it->second.value);
    }
    std::fflush(stdout);
  }

 private:
  static double ToMs(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-6;
      case benchmark::kMicrosecond:
        return 1e-3;
      case benchmark::kMillisecond:
        return 1;
      default:
        return 1e3;
    }
  }
};

}  // namespace zyk::bench

#define ZYK_BENCH_MAIN()                            \
  int main(int argc, char** argv) {                 \
    ::benchmark::Initialize(&argc, argv);           \
    ::zyk::bench::LineReporter reporter;            \
    ::benchmark::RunSpecifiedBenchmarks(&reporter); \
    ::benchmark::Shutdown();                        \
    return 0;                                       \
  }
