// Reading list streams of 1,000 and 10,000 string list items: the cost of one
// item should not grow with the size of the list.
#include <benchmark/benchmark.h>

#include <zyk/foundation/containers/string_list.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/streams/stream.h>

#include "support/zyk_bench.h"

namespace {

using namespace zyk;

// Builds the input by saving a real list, each item carrying a description, an ident and two lines
// of text.
Owned<TMemoryStream> ListStream(int count) {
  Owned<TZYKStringList> list(New<TZYKStringList>(nullptr));
  for (int i = 0; i < count; ++i) {
    TZYKStringListItem* item = list->Items(list->Add(nullptr));
    item->SetDescription("item " + std::to_string(i));
    // The ident has 16 bits: the largest index used here, 9999, fits, while counts above 65,536
    // would repeat idents.
    item->SetIdent(static_cast<uint16_t>(i));
    item->Items()->Add("first line of " + std::to_string(i));
    item->Items()->Add("second line");
  }
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  list->SaveToStream(*stream);
  return stream;
}

void BM_ListRead(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Owned<TMemoryStream> stream = ListStream(count);
  Owned<TZYKStringList> list(New<TZYKStringList>(nullptr));
  for (auto _ : state) {
    // Saving and each load move the position, so every pass must rewind first.
    stream->SetPosition(0);
    list->LoadFromStream(*stream);
    benchmark::DoNotOptimize(list->Count());
  }
  state.counters["items"] = count;
}

// With a constant cost per item, the second size takes about ten times as long as the first.
BENCHMARK(BM_ListRead)->Name("list_read")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

ZYK_BENCH_MAIN()
