// transparent_paint_N: a shown form holding N transparent controls (labels with text on the form, and bevelled
// panels over a background picture, half each) is painted whole until it is on the screen. Prints the time per
// control in milliseconds, which should not grow with N: `zyk workload value unit`, the median of 21 samples after a
// warm-up.
#include "support/screen_bench.h"

#include <chrono>
#include <string>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

void Measure(int count) {
  auto* form = New<TForm>(Application);
  form->SetBounds(20, 20, 1000, 700);
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> tile(New<TBitmap>());
  tile->SetSize(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) tile->Canvas().SetPixels(x, y, MakeColor(static_cast<uint32_t>(x * 16 + y * 4096)));
  list->Items(0)->Add(tile.Get(), nullptr);
  auto* back = New<TZYKBackPanel>(form);
  back->SetParent(form);
  back->SetBounds(500, 0, 500, 700);
  back->SetImageList(list);
  constexpr int kColumns = 10;
  for (int i = 0; i < count / 2; ++i) {
    const int x = (i % kColumns) * 48, y = (i / kColumns) * 26 % 680;
    auto* label = New<TZYKSimpleLabel>(form);
    label->SetParent(form);
    label->SetCaption("Label " + std::to_string(i));
    label->SetLeft(x);
    label->SetTop(y);
    auto* panel = New<TZYKSimplePanel>(form);
    panel->SetParent(back);
    panel->SetTransparent(true);
    panel->SetBounds(x, y, 44, 22);
  }
  form->Show();
  bench::Painted(form);
  bench::Report("transparent_paint_" + std::to_string(count), 21, [&] {
    const auto start = std::chrono::steady_clock::now();
    form->Invalidate();
    back->Invalidate();
    for (int i = 0; i < back->ControlCount(); ++i) back->Controls(i)->Invalidate();
    bench::Painted(form);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ms / count;  // per control
  });
  form->Free();
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  for (int count : {50, 500}) Measure(count);
  return 0;
}
