// What the settings component pays for a numbered list of 255 entries: one
// read and one rewrite of the INI file or of the registry store, written and
// read back; and, beside it, the same entries written one call each.
#include "support/zyk_bench.h"

#include <cstdlib>
#include <filesystem>

#include <zyk/foundation/settings/ini_ctrl.h>

namespace {

using namespace zyk;

Owned<TStringList> Entries() {
  Owned<TStringList> list(New<TStringList>());
  for (int i = 0; i < 255; ++i) list->Add("C:/projects/recent/file number " + std::to_string(i) + ".txt");
  return list;
}

void PrepareOnce() {
  static const bool prepared = [] {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zyk-bench-lists";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    return true;
  }();
  (void)prepared;
}

void WriteList(benchmark::State& state, TZYKIniTarget target) {
  PrepareOnce();
  Owned<TZYKIniCtrl> ini(New<TZYKIniCtrl>(nullptr));
  ini->SetTarget(target);
  ini->SetIniFile("lists");
  ini->SetRegPath("Software\\Bench");
  const Owned<TStringList> list = Entries();
  for (auto _ : state) ini->WriteStringsExt("Recent", "H", *list, 255);
  state.counters["items"] = 255;
}

void ReadList(benchmark::State& state, TZYKIniTarget target) {
  PrepareOnce();
  Owned<TZYKIniCtrl> ini(New<TZYKIniCtrl>(nullptr));
  ini->SetTarget(target);
  ini->SetIniFile("lists");
  ini->SetRegPath("Software\\Bench");
  ini->WriteStringsExt("Recent", "H", *Entries(), 255);
  Owned<TStringList> read(New<TStringList>());
  for (auto _ : state) ini->ReadStringsExt("Recent", "H", *read, 255);
  state.counters["items"] = 255;
}

// The cost that writing the whole list at once avoids.
void WriteEntriesOneByOne(benchmark::State& state) {
  PrepareOnce();
  Owned<TZYKIniCtrl> ini(New<TZYKIniCtrl>(nullptr));
  ini->SetTarget(itIniFile);
  ini->SetIniFile("lists");
  const Owned<TStringList> list = Entries();
  for (auto _ : state)
    for (int i = 0; i < 255; ++i) ini->WriteString("Single", ini->CounterName("H", i), list->Strings(i));
  state.counters["items"] = 255;
}

BENCHMARK_CAPTURE(WriteList, ini, itIniFile)->Name("numbered_list_255_ini_write")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteList, registry, itRegistry)
    ->Name("numbered_list_255_registry_write")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadList, ini, itIniFile)->Name("numbered_list_255_ini_read")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadList, registry, itRegistry)
    ->Name("numbered_list_255_registry_read")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WriteEntriesOneByOne)->Name("numbered_list_255_ini_write_one_call_each")->Unit(benchmark::kMillisecond);

}  // namespace

ZYK_BENCH_MAIN()
