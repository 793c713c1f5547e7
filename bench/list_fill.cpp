// list_fill: 100,000 prepared lines "Item i" go into a shown, focused, empty 600x400 list box in one call,
// until it is painted and the X server has answered a round trip.
#include "support/zyk_bench.h"

#include <cstdlib>
#include <string>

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
  state.counters["items"] = 100'000;
  form->Free();
}

}  // namespace

BENCHMARK(ListFill)->Name("list_fill")->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_list_fill: no DISPLAY; skipped\n");
    return 0;
  }
  InitApplication();
  Application->Initialize();
  ::benchmark::Initialize(&argc, argv);
  ::zyk::bench::LineReporter reporter;
  ::benchmark::RunSpecifiedBenchmarks(&reporter);
  ::benchmark::Shutdown();
  DoneApplication();
  return 0;
}
