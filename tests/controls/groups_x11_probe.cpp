// A form with a check box, a radio group and a check group in a real window, driven by tools/x11-check-groups
// under X11. It says what happens on standard output, a line at a time.
#include <cstdio>
#include <string>

#include "support/x11_probe.h"

#include <zyk/controls/zykgroup.h>

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk groups probe");
  form->SetBounds(100, 100, 420, 260);
  auto* box = New<TZYKCheckBox>(form);
  box->SetParent(form);
  box->SetBounds(10, 10, 150, 20);
  box->SetCaption("&Box");
  box->SetAllowGrayed(true);
  box->OnChange = [&](TObject*) { Say("box " + std::to_string(box->State())); };
  auto* radios = New<TZYKRadioGroup>(form);
  radios->SetParent(form);
  radios->SetBounds(10, 40, 190, 120);
  radios->SetCaption("Radio");
  radios->Items().SetCommaText("North,South,East");
  radios->OnChange = [&](TObject*, int index) { Say("radio " + std::to_string(radios->ItemIndex())); };
  auto* checks = New<TZYKCheckGroup>(form);
  checks->SetParent(form);
  checks->SetBounds(210, 40, 190, 120);
  checks->SetCaption("Check");
  checks->Items().SetCommaText("&Red,&Green,&Blue");
  checks->OnChange = [&](TObject*, int index) { Say("check " + std::to_string(checks->Value())); };
  // The screen points of the box and of each group's first button, and the buttons' height.
  form->OnActivate = [&](TObject*) {
    const TPoint b = box->ClientToScreen({8, 10}), r = radios->Buttons(0)->ClientToScreen({8, 0}),
                 c = checks->Buttons(0)->ClientToScreen({8, 0});
    Say("ready " + std::to_string(b.X) + " " + std::to_string(b.Y) + " " + std::to_string(r.X) + " " +
        std::to_string(r.Y) + " " + std::to_string(c.X) + " " + std::to_string(c.Y) + " " +
        std::to_string(radios->Buttons(0)->Height()));
  };
  form->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  DoneApplication();
}
