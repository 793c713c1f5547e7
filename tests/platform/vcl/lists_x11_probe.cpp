// A form with a combo box and a list box in a real window, driven by tools/x11-check-lists under X11.
// It says what happens on standard output, a line at a time.
#include <cstdio>
#include <string>

#include "support/x11_probe.h"

#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk lists probe");
  form->SetBounds(100, 100, 320, 260);
  auto* combo = New<TComboBox>(form);
  combo->SetParent(form);
  combo->SetStyle(csDropDownList);
  combo->SetBounds(10, 10, 150, 0);
  combo->Items().SetCommaText("red,green,blue,cyan,magenta,yellow,black,white,grey,orange");
  combo->OnDropDown = [&](TObject*) { Say("dropdown"); };
  combo->OnCloseUp = [&](TObject*) { Say("closeup"); };
  combo->OnChange = [&](TObject*) {
    Say("combo " + std::to_string(combo->ItemIndex()) + " " + std::string(combo->Text()));
  };
  auto* typed = New<TComboBox>(form);
  typed->SetParent(form);
  typed->SetBounds(170, 10, 130, 0);
  typed->Items().SetCommaText("red,green,blue");
  typed->OnChange = [&](TObject*) { Say("typed " + std::string(typed->Text())); };
  auto* list = New<TListBox>(form);
  list->SetParent(form);
  list->SetBounds(10, 60, 150, 150);
  for (int i = 0; i < 50; ++i) list->Items().Add("Line " + std::to_string(i));
  list->OnClick = [&](TObject*) {
    Say("list " + std::to_string(list->ItemIndex()) + " top " + std::to_string(list->TopIndex()));
  };
  list->OnDblClick = [&](TObject*) { Say("double " + std::to_string(list->ItemIndex())); };
  // Where the two are on the screen, and how high a line is.
  form->OnActivate = [&](TObject*) {
    const TPoint c = combo->ClientToScreen({0, 0}), l = list->ClientToScreen({0, 0});
    Say("ready " + std::to_string(c.X) + " " + std::to_string(c.Y) + " " + std::to_string(combo->Height()) + " " +
        std::to_string(l.X) + " " + std::to_string(l.Y) + " " + std::to_string(list->ItemHeight()));
  };
  form->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneApplication();
}
