// What a settings component pays per call: it makes an INI file object or a
// registry INI object, reads or writes one value and frees it again, against
// a file of 100 sections of 10 values and a store of 1,000 keys.
#include "support/zyk_bench.h"

#include <cstdlib>
#include <filesystem>

#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/registry.h>

namespace {

using namespace zyk;

void PrepareOnce() {
  static const bool prepared = [] {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zyk-bench-settings";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    Owned<TMemIniFile> ini(New<TMemIniFile>("bench.ini"));
    for (int s = 0; s < 100; ++s)
      for (int k = 0; k < 10; ++k) ini->WriteString("Section" + std::to_string(s), "Key" + std::to_string(k), "value");
    ini->UpdateFile();
    Owned<TRegistry> reg(New<TRegistry>());
    for (int s = 0; s < 1000; ++s) {
      reg->OpenKey("\\Software\\Bench\\Key" + std::to_string(s), true);
      reg->WriteString("Name", "value");
    }
    return true;
  }();
  (void)prepared;
}

void IniReadPerCall(benchmark::State& state) {
  PrepareOnce();
  for (auto _ : state) {
    Owned<TIniFile> ini(New<TIniFile>("bench.ini"));
    benchmark::DoNotOptimize(ini->ReadString("Section99", "Key9", ""));
  }
}

void IniWritePerCall(benchmark::State& state) {
  PrepareOnce();
  int i = 0;
  for (auto _ : state) {
    Owned<TIniFile> ini(New<TIniFile>("bench.ini"));
    ini->WriteInteger("Section50", "Counter", ++i);
  }
}

void RegIniReadPerCall(benchmark::State& state) {
  PrepareOnce();
  for (auto _ : state) {
    Owned<TRegIniFile> ini(New<TRegIniFile>("Software\\Bench"));
    benchmark::DoNotOptimize(ini->ReadString("Key999", "Name", ""));
  }
}

BENCHMARK(IniReadPerCall)->Name("settings_ini_read_per_call")->Unit(benchmark::kMicrosecond);
BENCHMARK(IniWritePerCall)->Name("settings_ini_write_per_call")->Unit(benchmark::kMicrosecond);
BENCHMARK(RegIniReadPerCall)->Name("settings_registry_read_per_call")->Unit(benchmark::kMicrosecond);

}  // namespace

ZYK_BENCH_MAIN()
