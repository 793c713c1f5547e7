// button_bar_paint_50, button_bar_paint_5000: a shown bar of 20 sections painted whole until it is on the screen,
// with 50 items in its open section, and with 250 in each (5,000 in all): the items out of sight are laid out, not
// drawn, so the two cost the same. button_bar_scroll_step_50, _5000: one step of the scroll repeat (the items
// area through its bitmap). button_bar_add_10_sections, _100_sections: sections added one by one, each shown
// at once; per section the same. button_bar_save_20x5, _20x50: the sections written to a settings file, one
// change of the file each time; per item the same. button_bar_slide: the headers slide from the first section to
// the last, each step on the screen. Prints `zyk workload value unit` lines: medians of samples.
#include "support/screen_bench.h"

#include <chrono>
#include <string>
#include <tuple>

#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

using bench::Painted;
using bench::Report;

constexpr int kRounds = 100;

double Milliseconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// 20 sections; the open one holds `openItems`, the others `otherItems`.
void Fill(TZYKButtonBar& bar, int openItems, int otherItems) {
  bar.Sections().Clear();
  for (int s = 0; s < 20; ++s) {
    bar.AddNamedSection("Section " + std::to_string(s));
    const int items = s == 0 ? openItems : otherItems;
    for (int i = 0; i < items; ++i) bar.AddNamedItemToSection(s, "Item " + std::to_string(i));
  }
  bar.SetActiveSection(0);
}

}  // namespace

int main() {
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  auto* form = New<TForm>(Application);
  form->SetBounds(50, 50, 300, 700);
  form->Show();
  auto* bar = New<TZYKButtonBar>(form);
  bar->SetParent(form);
  bar->SetBounds(10, 10, 200, 660);
  bar->SetSoftScroll(false);
  Painted(form);
  const auto wholePaints = [&] {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
      bar->Invalidate();
      Painted(bar);
    }
    return Milliseconds(start) / kRounds;
  };
  const auto scrollSteps = [&] {
    TZYKButtonBarSection& open = *bar->Sections()[0];
    const int end = bar->GetSectionItemSpaceNeeded() - bar->GetSectionItemSpaceExist();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
      open.ScrollPos = (open.ScrollPos + 60) % end;
      bar->PaintSectionItems(true, bar->Canvas(), true);
      Painted(bar);
    }
    return Milliseconds(start) / kRounds;
  };
  for (const auto& [name, open, others] : {std::tuple{"50", 50, 0}, std::tuple{"5000", 250, 250}}) {
    Fill(*bar, open, others);
    Painted(bar);
    Report(std::string("button_bar_paint_") + name, 9, wholePaints);
    Report(std::string("button_bar_scroll_step_") + name, 9, scrollSteps);
  }
  // The slide from the first section to the last and back, every step on the screen.
  bar->SetSoftScroll(true);
  Report("button_bar_slide", 5, [&] {
    const auto start = std::chrono::steady_clock::now();
    bar->SetActiveSection(bar->ActiveSection() == 0 ? 19 : 0);
    Painted(bar);
    return Milliseconds(start);
  });
  bar->SetSoftScroll(false);
  for (int count : {10, 100}) {
    Report("button_bar_add_" + std::to_string(count) + "_sections", 5, [&] {
      bar->Sections().Clear();
      Painted(bar);
      const auto start = std::chrono::steady_clock::now();
      for (int s = 0; s < count; ++s) bar->AddNamedSection("Added");
      Painted(bar);
      return Milliseconds(start);
    });
  }
  auto* ini = New<TZYKIniCtrl>(form);
  ini->SetTarget(itIniFile);
  ini->SetIniFile("zyk_bench_button_bar");
  for (int items : {5, 50}) {
    bar->Sections().Clear();
    for (int s = 0; s < 20; ++s) {
      bar->AddNamedSection("Section " + std::to_string(s));
      for (int i = 0; i < items; ++i) bar->AddNamedItemToSection(s, "Item " + std::to_string(i));
    }
    Report("button_bar_save_20x" + std::to_string(items), 9, [&] {
      const auto start = std::chrono::steady_clock::now();
      bar->IniStoreSections(*ini);
      return Milliseconds(start);
    });
  }
  ini->EraseSection("Common");
  form->Free();
  return 0;
}
