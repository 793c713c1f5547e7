// What the button bar's tests share: a form with a bar on it, shown on the headless display, and ways to fill it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"

namespace zyk {

class ButtonBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKButtonBar>();
    form = New<TForm>(Application);
    form->SetName("BarForm");
    form->SetBounds(30, 30, 320, 300);
    bar = New<TZYKButtonBar>(form);
    bar->SetName("Bar");
    bar->SetParent(form);
    bar->SetBounds(10, 10, 100, 200);
    // No bevel: the layout's numbers are the client area's.
    bar->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvNone);
    bar->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
    bar->Bevel().SetBorderWidth(0);
    ui.Show(form);
  }
  void TearDown() override {
    if (form) form->Free();
  }
  /// Sections named S0, S1, ... with `items` items each, named I<section>.<item>.
  void Fill(int sections, int items) {
    for (int s = 0; s < sections; ++s) {
      bar->AddNamedSection("S" + std::to_string(s));
      for (int i = 0; i < items; ++i) bar->AddNamedItemToSection(s, "I" + std::to_string(s) + "." + std::to_string(i));
    }
    bar->Repaint();
    ui.Pump();  // what a paint draws shows once the loop turns
  }
  TZYKButtonBarSection& Section(int index) { return *bar->Sections().Items(index); }
  TZYKButtonBarItem& Item(int section, int index) { return *Section(section).Items().Items(index); }
  std::string Captions(int section) {
    std::string out;
    for (int i = 0; i < Section(section).Items().Count(); ++i) out += (i ? "," : "") + Item(section, i).Caption();
    return out;
  }
  static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKButtonBar* bar = nullptr;
};

}  // namespace zyk
