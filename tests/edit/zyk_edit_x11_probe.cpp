// A form with the library's single-line edit and its side buttons, and a memo, in a real window, driven by
// tools/x11-check-edits under X11: typing with a dead key, pasting and copying through the desktop's clipboard, a
// side button, paragraphs typed into the memo, a mask typed into and the calendar edit's dialog. It says what happens
// on standard output, a line at a time.
#include <string>

#include "support/x11_probe.h"

#include <zyk/edit/browse/browse_edits.h>
#include <zyk/edit/mask/mask_edit.h>
#include <zyk/edit/memo/custom_memo.h>
#include <zyk/edit/single/custom_edit.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/rtl/units.h>

using zyk::probe::Say;

int main() {
  using namespace zyk;
  auto* form = probe::OpenForm("zyk edit probe");
  InitializeUnit(ZYKClassUnit);
  form->SetBounds(100, 100, 420, 300);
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
  auto* memo = New<TZYKMemo>(form);
  memo->SetParent(form);
  memo->SetBounds(10, 50, 200, 200);
  memo->SetScrollBars(zykmemoc::skVertical);
  memo->OnTextChangedAt = [memo](TObject*, int32_t) {
    std::string shown;
    for (const char c : std::string(memo->Text()))
      shown += c == '\r' ? std::string("<CR>") : c == '\n' ? std::string("<LF>") : std::string(1, c);
    Say("memo " + shown + " rows " + std::to_string(memo->RowCount()));
  };
  memo->OnCursorPosChanged = [memo](TObject*) {
    Say("memo cursor " + std::to_string(memo->CursorPos()) + " row " + std::to_string(memo->CurrentRow()));
  };
  // A mask edit and a calendar edit, whose button opens the calendar dialog.
  auto* mask = New<TZYKMaskEdit>(form);
  mask->SetParent(form);
  mask->SetBounds(220, 50, 170, 24);
  mask->SetMask("00\\-00");
  mask->OnTextChangedAt = [mask](TObject*, int32_t) { Say("mask " + std::string(mask->Text())); };
  auto* date = New<TZYKCalendarEdit>(form);
  date->SetParent(form);
  date->SetBounds(220, 90, 170, 24);
  date->SetText("3/9/2027");
  date->OnTextChangedAt = [date](TObject*, int32_t) { Say("date " + std::string(date->Text())); };
  form->OnActivate = [edit, button, memo, mask, date](TObject*) {
    date->Repaint();
    const TPoint k = mask->ClientToScreen({0, 0});
    const TPoint d = date->CustomButtons()->Items(0)->Btn()->ClientToScreen({0, 0});
    Say("more " + std::to_string(k.X) + " " + std::to_string(k.Y) + " " + std::to_string(d.X) + " " +
        std::to_string(d.Y));
    edit->Repaint();  // the paint lays out the side buttons
    const TPoint p = edit->ClientToScreen({0, 0});
    const TPoint b = button->Btn()->ClientToScreen({0, 0});
    const TPoint m = memo->ClientToScreen({0, 0});
    Say("ready " + std::to_string(p.X) + " " + std::to_string(p.Y) + " " + std::to_string(b.X) + " " +
        std::to_string(b.Y) + " " + std::to_string(m.X) + " " + std::to_string(m.Y));
  };
  form->OnDestroy = [](TObject*) { Say("exit"); };
  Application->Run();
  DoneApplication();
}
