// Reading a form of N components with ten properties each: the cost per
// component should not grow with N. Components whose class listens to
// insertions and removals (TFixtureThing) are told of every other one, as the
// object model defines; plain components (TPlainThing) are not.
#include "support/zyk_bench.h"

#include "platform/rtl/form_fixture.h"

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace {

using namespace zyk;
using namespace zyk::test;

ZYK_ENUM(TPlainAlign, paNone, paTop, paClient)

class TPlainThing : public TComponent {
  // Describe, defined below the class, gets its declaration from this macro.
  ZYK_LOCAL_CLASS(TPlainThing, TComponent)

 public:
  int Count() const { return count_; }
  void SetCount(int v) { count_ = v; }
  int Left() const { return left_; }
  void SetLeft(int v) { left_ = v; }
  int Top() const { return top_; }
  void SetTop(int v) { top_ = v; }
  int Width() const { return width_; }
  void SetWidth(int v) { width_ = v; }
  TPlainAlign Align() const { return align_; }
  void SetAlign(TPlainAlign v) { align_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  long double Ratio() const { return ratio_; }
  void SetRatio(long double v) { ratio_ = v; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { caption_ = v; }

 private:
  int count_ = 0, left_ = 0, top_ = 0, width_ = 0;
  // This initial value and that of visible_ agree with the Default values given in Describe.
  // Change them together, as a declared default has to be what a fresh object holds.
  TPlainAlign align_ = paNone;
  bool visible_ = true;
  long double ratio_ = 0;
  std::string caption_;
};

// Ties each property name to its getter and setter, which is how the stream code reaches the
// private fields. A property not listed here takes no part in the form, and the count of ten per
// component changes with this list.
void TPlainThing::Describe(ClassBuilder<TPlainThing>& c) {
  c.Published("Count", &TPlainThing::Count, &TPlainThing::SetCount);
  c.Published("Left", &TPlainThing::Left, &TPlainThing::SetLeft);
  c.Published("Top", &TPlainThing::Top, &TPlainThing::SetTop);
  c.Published("Width", &TPlainThing::Width, &TPlainThing::SetWidth);
  c.Published("Align", &TPlainThing::Align, &TPlainThing::SetAlign).Default(paNone);
  c.Published("Visible", &TPlainThing::Visible, &TPlainThing::SetVisible).Default(true);
  c.Published("Ratio", &TPlainThing::Ratio, &TPlainThing::SetRatio);
  c.Published("Caption", &TPlainThing::Caption, &TPlainThing::SetCaption);
}

// Builds the form in memory and returns its streamed bytes. The components are created with the
// root as owner, so they are held here by plain pointers and go when it does. A count of 0 gives a
// root alone.
std::vector<uint8_t> MakePlainForm(int count) {
  Owned<TFixtureRoot> root(New<TFixtureRoot>(nullptr));
  root->SetName("Form1");
  for (int i = 0; i < count; ++i) {
    auto* t = New<TPlainThing>(root.Get());
    t->SetName("Thing" + std::to_string(i));  // with Name and Tag, ten properties each
    t->SetTag(i + 1);
    t->SetCount(i);
    // Left and Top lay the components out in rows of 640: number 1000 gets Left 360 and Top 1.
    t->SetLeft(i % 640);
    t->SetTop(i / 640);
    t->SetWidth(62);
    t->SetAlign(paClient);
    t->SetVisible(false);
    // The long double divisor keeps the fraction: number 1 gets a third, which has no exact binary
    // form, while number 3 gets exactly 1.
    t->SetRatio(i / 3.0L);
    t->SetCaption("Item " + std::to_string(i));
  }
  Owned<TMemoryStream> s(New<TMemoryStream>());
  WriteComponentToStream(*s, root.Get());
  // The bytes are copied into the result before the stream is freed on return.
  return {s->Bytes().begin(), s->Bytes().end()};
}

std::vector<uint8_t> MakeForm(int count) {
  Owned<TFixtureRoot> root(New<TFixtureRoot>(nullptr));
  root->SetName("Form1");
  for (int i = 0; i < count; ++i) {
    auto* t = New<TFixtureThing>(root.Get());
    t->SetName("Thing" + std::to_string(i));
    t->SetCount(i);  // with Name, ten properties each
    // The cast keeps the low eight bits, so the values repeat every 256 components: number 300
    // gets 44.
    t->SetSmall(static_cast<uint8_t>(i));
    // The largest listening form here has 10,000 components, so the lowest value is -9999, well
    // inside int16_t; a count above 32,769 would wrap.
    t->SetOffset(static_cast<int16_t>(-i));
    t->SetAlign(faClient);
    t->SetVisible(false);
    t->SetStyles({fsBold});
    t->SetRatio(i / 3.0L);
    t->SetCaption(TFixtureCaption("Item " + std::to_string(i)));
    // Sizes run from 9 to 13, so number 7 gets 11.
    t->Font().SetSize(9 + i % 5);
  }
  Owned<TMemoryStream> s(New<TMemoryStream>());
  WriteComponentToStream(*s, root.Get());
  return {s->Bytes().begin(), s->Bytes().end()};
}

// Both classes are registered before any reading, because the reader has to find a class from the
// name in the stream. The form is written once outside the loop, and each round rebuilds it from
// the same bytes.
void FormRead(benchmark::State& state, int count, bool listening) {
  RegisterFixtureClasses();
  RegisterClass(TPlainThing::StaticClass());
  const auto bytes = listening ? MakeForm(count) : MakePlainForm(count);
  for (auto _ : state) {
    // A new stream each round starts again at the first byte. The span refers to the vector, which
    // therefore has to outlive the loop.
    Owned<TBytesStream> s(New<TBytesStream>(std::span<const uint8_t>(bytes)));
    // With no root passed in, the reader creates one. It is freed at the end of the round with
    // timing still running, so the figure includes destroying the components.
    Owned<TComponent> root(ReadComponentFromStream(*s, nullptr));
    benchmark::DoNotOptimize(root.Get());
  }
  // A plain count, not a rate: divide the reported time by it to get the cost per component.
  state.counters["items"] = count;
}

void FormRead1000(benchmark::State& state) { FormRead(state, 1000, false); }
void FormRead10000(benchmark::State& state) { FormRead(state, 10000, false); }
void FormRead100000(benchmark::State& state) { FormRead(state, 100000, false); }
// When each component hears of every other, the notices grow with the square of the count: ten
// times the components make about a hundred times the notices.
void FormReadListening1000(benchmark::State& state) { FormRead(state, 1000, true); }
void FormReadListening10000(benchmark::State& state) { FormRead(state, 10000, true); }

}  // namespace

// With a constant cost per component, each of these three plain sizes takes about ten times as
// long as the one before.
BENCHMARK(FormRead1000)->Name("form_read_1000")->Unit(benchmark::kMillisecond);
BENCHMARK(FormRead10000)->Name("form_read_10000")->Unit(benchmark::kMillisecond);
BENCHMARK(FormRead100000)->Name("form_read_100000")->Unit(benchmark::kMillisecond);
BENCHMARK(FormReadListening1000)->Name("form_read_listening_1000")->Unit(benchmark::kMillisecond);
BENCHMARK(FormReadListening10000)->Name("form_read_listening_10000")->Unit(benchmark::kMillisecond);

ZYK_BENCH_MAIN()
