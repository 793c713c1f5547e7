// A form with the library's combo boxes in a real window, driven by tools/x11-check-combos under X11: the search as
// one types, the colour, font and size boxes, and the drive and printer lists. It says what happens on standard
// output, a line at a time.
#include <cstdio>
#include <string>

#include "support/x11_probe.h"

#include <zyk/extended/zykextcs.h>

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk combo probe");
  form->SetBounds(100, 100, 460, 200);
  auto place = [&](auto* combo, int left, int top, int width) {
    combo->SetParent(form);
    combo->SetBounds(left, top, width, 0);
    return combo;
  };
  auto* search = place(New<TZYKComboBox>(form), 10, 10, 150);
  search->SetSearch(true);
  search->SetFlat(true);
  search->Items().SetCommaText("Abc,abd,beta,gamma");
  search->OnChange = [&](TObject*) { Say("search " + std::string(search->Text())); };
  // The completed text comes without a change event: a key release shows it.
  search->OnKeyUp = [&](TObject*, uint16_t&, TShiftState) {
    Say("text " + std::string(search->Text()) + " selected " + std::to_string(search->SelLength()));
  };
  auto* colours = place(New<TZYKColorComboBox>(form), 170, 10, 130);
  colours->SetOptions({coDefaultColors, coAllowAnyColor, coAllowDialog});
  colours->Loaded();
  colours->OnChange = [&](TObject*) { Say("colour " + std::string(colours->Text())); };
  auto* fonts = place(New<TZYKFontComboBox>(form), 10, 50, 190);
  fonts->SetShowExample(true);
  fonts->SetOptions({foScreenFonts, foDisplaySymbol, foDisplayFont});
  fonts->Loaded();
  auto* sizes = place(New<TZYKFontSizeComboBox>(form), 210, 50, 60);
  sizes->SetFontBox(fonts);
  sizes->OnChange = [&](TObject*) { Say("size " + std::string(sizes->Text())); };
  fonts->OnChange = [&](TObject*) { Say("font " + std::string(fonts->Text())); };
  auto* drives = place(New<TZYKDriveComboBox>(form), 10, 90, 190);
  drives->OnChange = [&](TObject*) { Say("drive " + std::string(1, drives->Drive() ? drives->Drive() : '-')); };
  auto* printers = place(New<TZYKPrinterComboBox>(form), 210, 90, 190);
  printers->Loaded();
  form->OnActivate = [&](TObject*) {
    auto at = [](TControl* c) {
      const TPoint p = c->ClientToScreen({0, 0});
      return std::to_string(p.X) + " " + std::to_string(p.Y) + " ";
    };
    Say("ready " + at(search) + at(colours) + at(fonts) + at(drives) + std::to_string(search->Height()) + " printers " +
        std::to_string(printers->Items().Count()));
  };
  form->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneApplication();
}
