// Reading a form of N controls of one class, each with its place and caption, into a form that is not shown: the
// cost per control should not grow with N. Labels, buttons, check boxes and progress bars hear no insertions.
#include "support/zyk_bench.h"

#include <string>

#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/meters/progress.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace {

using namespace zyk;

template <class T>
std::vector<uint8_t> MakeForm(int count) {
  Owned<TForm> form(New<TForm>(nullptr));
  form->SetName("Form1");
  for (int i = 0; i < count; ++i) {
    auto* c = New<T>(form.Get());
    c->SetName("Control" + std::to_string(i));
    c->SetParent(form.Get());
    c->SetBounds(i % 16 * 64, i / 16 % 32 * 24, 60, 20);
    if constexpr (requires { c->SetCaption(TCaption()); }) c->SetCaption(TCaption("Item " + std::to_string(i)));
  }
  Owned<TMemoryStream> s(New<TMemoryStream>());
  WriteComponentToStream(*s, form.Get());
  return {s->Bytes().begin(), s->Bytes().end()};
}

template <class T>
void ReadControls(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  InitApplication();
  RegisterClasses<TForm, T>();
  const auto bytes = MakeForm<T>(count);
  for (auto _ : state) {
    Owned<TBytesStream> s(New<TBytesStream>(std::span<const uint8_t>(bytes)));
    Owned<TComponent> root(ReadComponentFromStream(*s, nullptr));
    benchmark::DoNotOptimize(root.Get());
    state.PauseTiming();  // freeing tells each listener of every other: not the reading's cost
    root.Reset();
    state.ResumeTiming();
  }
  state.counters["items"] = count;
}

}  // namespace

BENCHMARK(ReadControls<TLabel>)->Name("form_read_labels")->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadControls<TButton>)->Name("form_read_buttons")->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadControls<TZYKLabel>)->Name("form_read_zyk_labels")->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadControls<TZYKButton>)
    ->Name("form_read_zyk_buttons")
    ->Arg(2000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadControls<TZYKCheckBox>)
    ->Name("form_read_zyk_check_boxes")
    ->Arg(2000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadControls<TZYKProgress>)
    ->Name("form_read_zyk_progress_bars")
    ->Arg(2000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

ZYK_BENCH_MAIN()
