// The text routines that painting and editing call all the time: Format,
// number and date texts, and string lists that are sorted or split into lines.
#include "support/zyk_bench.h"

#include <string>

#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/float_text.h>
#include <zyk/platform/rtl/sysutils/format.h>

namespace {

using namespace zyk;

// Each runs a batch of 1000 calls, so that the cost of one shows in microseconds.
constexpr int kBatch = 1000;

template <class F>
void Batch(benchmark::State& state, F call) {
  for (auto _ : state)
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(call());
  state.counters["items"] = kBatch;
}

void FormatLine(benchmark::State& state) {
  Batch(state, [] { return Format("%s: %5d items at %.2f (%x)", {"Total", 1234, 56.789, 255}); });
}
void IntegerTexts(benchmark::State& state) {
  Batch(state, [] { return StrToInt(IntToStr(-1234567)); });
}
void FloatTexts(benchmark::State& state) {
  Batch(state, [] { return StrToFloat(FloatToStr(2.0 / 3)); });
}
void DateTexts(benchmark::State& state) {
  Batch(state, [] { return StrToDateTime(DateTimeToStr(46000.5)); });
}

// Adding N lines to a sorted list, then finding each: the cost per line should grow like log N.
void SortedList(benchmark::State& state, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("Line " + std::to_string((i * 7919) % count));
  for (auto _ : state) {
    Owned<TStringList> list(New<TStringList>());
    list->SetSorted(true);
    for (const auto& line : lines) list->Add(line);
    for (const auto& line : lines) benchmark::DoNotOptimize(list->IndexOf(line));
  }
  state.counters["items"] = count;
}
void SortedList1000(benchmark::State& state) { SortedList(state, 1000); }
void SortedList10000(benchmark::State& state) { SortedList(state, 10000); }

void TextOfLines(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "A line of text number " + std::to_string(i) + "\r\n";
  Owned<TStringList> list(New<TStringList>());
  for (auto _ : state) {
    list->SetText(text);
    benchmark::DoNotOptimize(list->Text());
  }
  state.counters["items"] = 10000;
}

}  // namespace

BENCHMARK(FormatLine)->Name("format_line_x1000")->Unit(benchmark::kMillisecond);
BENCHMARK(IntegerTexts)->Name("int_to_str_and_back_x1000")->Unit(benchmark::kMillisecond);
BENCHMARK(FloatTexts)->Name("float_to_str_and_back_x1000")->Unit(benchmark::kMillisecond);
BENCHMARK(DateTexts)->Name("date_time_to_str_and_back_x1000")->Unit(benchmark::kMillisecond);
BENCHMARK(SortedList1000)->Name("sorted_list_1000")->Unit(benchmark::kMillisecond);
BENCHMARK(SortedList10000)->Name("sorted_list_10000")->Unit(benchmark::kMillisecond);
BENCHMARK(TextOfLines)->Name("text_of_10000_lines")->Unit(benchmark::kMillisecond);

ZYK_BENCH_MAIN()
