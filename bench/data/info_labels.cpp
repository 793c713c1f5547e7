// db_info_records_N: a thousand compositions (and, per item, one) of an information label's line that shows the record
// count ("Records", a tab, the count) of an open in-memory data set of N records, unfiltered and through a record
// filter that lets every other record through. The count is the data set's own, kept as records come and go, so the
// cost stays the same whatever N is.
#include "support/zyk_bench.h"

#include <string>

#include <zyk/data/filter/db_filter.h>
#include <zyk/data/info/db_information_label.h>
#include <zyk/platform/db/datasets/memory_dataset.h>
#include <zyk/platform/db/links/data_source.h>

namespace {

using namespace zyk;

struct Records {
  Owned<TComponent> owner{New<TComponent>(nullptr)};
  TMemoryDataSet* data = nullptr;
  TDataSource* source = nullptr;
  TZYKDBInformationLabel* label = nullptr;

  Records(int count, bool filtered) {
    data = New<TMemoryDataSet>(owner.Get());
    data->FieldDefs().Add("Number", ftInteger);
    data->Open();
    for (int i = 0; i < count; ++i) {
      data->Append();
      data->FieldByName("Number")->SetAsInteger(i);
      data->Post();
    }
    source = New<TDataSource>(owner.Get());
    source->SetDataSet(data);
    if (filtered) {
      auto* filter = New<TZYKDBFilter>(owner.Get());
      filter->SetDataSource(source);
      filter->SetOnFiltered([](TDataSet* set, bool& accept) { accept = set->Fields(0)->AsInteger() % 2 == 0; });
      filter->SetFiltered(true);
    }
    label = New<TZYKDBInformationLabel>(owner.Get());
    label->SetAutoSize(false);
    label->SetDataSource(source);
  }
};

void RecordCount(benchmark::State& state, int count, bool filtered) {
  Records records(count, filtered);
  std::string line;
  constexpr int kLines = 1000;
  for (auto _ : state) {
    for (int i = 0; i < kLines; ++i) {
      records.label->ReturnCaption(line);
      benchmark::DoNotOptimize(line);
    }
  }
  state.counters["items"] = kLines;
  const std::string expected = "Records\t" + std::to_string(filtered ? (count + 1) / 2 : count);
  if (line != expected) state.SkipWithError(("the label shows " + line).c_str());
}

BENCHMARK_CAPTURE(RecordCount, n100, 100, false)->Name("db_info_records_100")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RecordCount, n100000, 100'000, false)->Name("db_info_records_100000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RecordCount, f100, 100, true)->Name("db_info_records_100_filtered")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RecordCount, f100000, 100'000, true)
    ->Name("db_info_records_100000_filtered")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

ZYK_BENCH_MAIN()
