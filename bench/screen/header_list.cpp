// header_list_paint_{100,100k}, header_list_scroll_{100,100k}: a shown multi-column list box of three columns with
// grid lines, holding a hundred or a hundred thousand rows, painted whole, and scrolled by one row down and up
// again in the middle of its list, until the result is on the screen; milliseconds per paint or step.
// Prints `zyk workload value unit` lines: the median of n samples after one warm-up.
#include "support/screen_bench.h"

#include <chrono>
#include <string>

#include <zyk/extended/lists/header_list_box.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

using bench::Painted;
using bench::Report;

constexpr int kSteps = 200;

void Fill(TZYKListBox* list, int rows) {
  TStrings& items = list->GetItems();
  items.BeginUpdate();
  items.Clear();
  for (int i = 0; i < rows; ++i) items.Add("file" + std::to_string(i) + ";" + std::to_string(i * 512) + ";text");
  items.EndUpdate();
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 420, 460);
  form->Show();
  auto* list = New<TZYKListBox>(form);
  list->SetParent(form);
  list->SetBounds(10, 10, 380, 400);
  list->HeaderSections().Clear();
  for (const char* caption : {"Name", "Size", "Kind"}) {
    THeaderSection* section = list->HeaderSections().Add();
    section->SetText(caption);
    section->SetWidth(110);
  }
  list->SetGridLines(glBoth);
  TListBox& inner = list->InnerListBox();
  for (const auto& [name, rows] : {std::pair{"100", 100}, std::pair{"100k", 100000}}) {
    Fill(list, rows);
    Painted(form);
    Report(std::string("header_list_paint_") + name, 5, [&] {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kSteps; ++i) {
        inner.Invalidate();
        Painted(&inner);
      }
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kSteps;
    });
    Report(std::string("header_list_scroll_") + name, 5, [&] {
      inner.SetTopIndex(rows / 2);
      Painted(&inner);
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kSteps; ++i) {
        inner.SetTopIndex(inner.TopIndex() + (i % 2 == 0 ? 1 : -1));
        Painted(&inner);
      }
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kSteps;
    });
  }
  form->Free();
  return 0;
}
