// A form with a speed button that repeats, a group of two office buttons, a speed button with a drop-down combo
// part and a push button with a menu, in a real window driven by tools/x11-check-buttons under X11. It says
// what happens on standard output, a line at a time.
#include <cstdio>
#include <string>

#include "support/x11_probe.h"

#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/buttons/speed_button.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/units.h>

namespace {
std::string At(zyk::TControl* c) {
  const zyk::TPoint p = c->ClientToScreen({0, 0});
  return std::to_string(p.X) + " " + std::to_string(p.Y);
}
}  // namespace

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk buttons probe");
  InitializeUnit(ZYKClassUnit);
  form->SetBounds(100, 100, 360, 200);
  auto* repeat = New<TZYKSpeedButton>(form);
  repeat->SetParent(form);
  repeat->SetBounds(10, 10, 60, 30);
  repeat->SetCaption("Rep");
  repeat->SetRepeatedClick(true);
  int repeats = 0;
  repeat->OnClick = [&](TObject*) { Say("repeat " + std::to_string(++repeats)); };
  TZYKOfficeButton* group[2];
  for (int i = 0; i < 2; ++i) {
    group[i] = New<TZYKOfficeButton>(form);
    group[i]->SetParent(form);
    group[i]->SetBounds(80 + 70 * i, 10, 60, 30);
    group[i]->SetCaption(i ? "Two" : "One");
    group[i]->SetGroupIndex(1);
    group[i]->OnClick = [&, i](TObject*) {
      Say("group " + std::to_string(i) + " " + std::to_string(group[0]->Pressed()) + " " +
          std::to_string(group[1]->Pressed()));
    };
  }
  auto* menu = New<TPopupMenu>(form);
  auto* item = New<TMenuItem>(menu);
  item->SetCaption("Pick");
  item->OnClick = [&](TObject*) { Say("picked"); };
  menu->Items()->Add(item);
  auto* combo = New<TZYKSpeedButton>(form);
  combo->SetParent(form);
  combo->SetBounds(10, 60, 60, 30);
  combo->SetCaption("Cmb");
  combo->SetDropDownMenu(menu);
  combo->SetDropDownCombo(true);
  combo->OnClick = [&](TObject*) { Say("combo click"); };
  combo->OnDropDown = [&](TObject*) { Say("combo drop"); };
  auto* push = New<TZYKButton>(form);
  push->SetParent(form);
  push->SetBounds(100, 60, 80, 30);
  push->SetCaption("&Push");
  push->SetDropDownMenu(menu);
  push->OnClick = [&](TObject*) { Say("push click"); };
  form->OnActivate = [&](TObject*) {
    Say("ready " + At(repeat) + " " + At(group[0]) + " " + At(group[1]) + " " + At(combo) + " " + At(push));
  };
  form->OnDestroy = [&](TObject*) { Say("exit"); };
  Application->Run();
  FinalizeUnits();
  DoneApplication();
}
