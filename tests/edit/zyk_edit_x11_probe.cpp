// A form with the library's single-line edit and its side buttons in a real window, driven by tools/x11-check-edits
// under X11: typing with a dead key, pasting and copying through the desktop's clipboard, a side button. It says
// what happens on standard output, a line at a time.
#include <string>

#include "support/x11_probe.h"

#include <zyk/edit/single/custom_edit.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/units.h>

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk edit probe");
  InitializeUnit(ZYKClassUnit);
  form->SetBounds(100, 100, 420, 120);
  auto* edit = New<TZYKEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(10, 10, 380, 24);
  zyksbtn::TZYKSpecialButton* button = edit->CustomButtons()->Add();
  button->SetString(zyksbtn::TZYKSpecialButton::kCaption, "...");
  button->OnClick = [](TObject*, int32_t index) { Say("button " + std::to_string(index)); };
  edit->OnTextChangedAt = [edit](TObject*, int32_t) { Say("text " + std::string(edit->Text())); };
  edit->OnCursorPosChanged = [edit](TObject*) {
    Say("cursor " + std::to_string(edit->CursorPos()) + " sel " + std::to_string(edit->SelLength()));
  };
  form->OnActivate = [edit, button](TObject*) {
    edit->Repaint();  // the paint lays out the side buttons
    const TPoint p = edit->ClientToScreen({0, 0});
    const TPoint b = button->Btn()->ClientToScreen({0, 0});
    Say("ready " + std::to_string(p.X) + " " + std::to_string(p.Y) + " " + std::to_string(b.X) + " " +
        std::to_string(b.Y));
  };
  form->OnDestroy = [](TObject*) { Say("exit"); };
  Application->Run();
  DoneApplication();
}
