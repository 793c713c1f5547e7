// A form with a sectioned button bar and its popup menu in a real window, driven by tools/x11-check-button-bar
// under X11. It says what happens on standard output, a line at a time.
#include <string>

#include "support/x11_probe.h"

#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/extended/button_bar/button_bar_popup_menu.h>

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk button bar probe");
  form->SetBounds(100, 100, 260, 360);
  auto* bar = New<TZYKButtonBar>(form);
  bar->SetParent(form);
  bar->SetBounds(10, 10, 200, 300);
  auto* menu = New<TZYKButtonBarPopupMenu>(form);
  bar->SetPopupMenu(menu);
  for (int s = 0; s < 3; ++s) {
    bar->AddNamedSection("S" + std::to_string(s));
    for (int i = 0; i < 3; ++i) bar->AddNamedItemToSection(s, "I" + std::to_string(s) + std::to_string(i));
  }
  // After every release: the open section and its items, in order.
  auto state = [bar] {
    const TZYKButtonBarSection& open = *bar->Sections()[bar->ActiveSection()];
    std::string line = "open " + std::to_string(bar->ActiveSection()) + " items";
    for (int i = 0; i < open.Items().Count(); ++i) line += " " + open.Items()[i]->Caption();
    return line;
  };
  bar->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Say(state()); };
  bar->OnItemClick = [&](TObject*, int section, int item) {
    Say("click " + std::to_string(section) + " " + std::to_string(item));
  };
  menu->OnPopup = [&](TObject*) { Say("menu"); };
  form->OnActivate = [&](TObject*) {
    const TPoint at = bar->ClientToScreen({0, 0});
    Say("ready " + std::to_string(at.X) + " " + std::to_string(at.Y) + " " + std::to_string(bar->BevelExt()));
  };
  form->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneApplication();
}
