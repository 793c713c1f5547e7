/*
 * Wires the page of value controls: change handlers write the current value into a note, two track
 * bars draw their own ticks, and a tab control gets three forms built in code. WireValues looks
 * each control up by name and skips those it does not find. The handlers keep plain pointers or
 * references to controls, so those controls must still exist whenever a handler fires.
 */
#include <string>

#include <zyk/extended/bars/track_bar.h>
#include <zyk/extended/edits/spin_edit.h>
#include <zyk/extended/tabs/form_tab_control.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/label.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

/// Owner-drawn ticks: a short line and the value beside it, small.
void LabelTicks(TZYKTrackBar& bar) {
  bar.OnDrawTick = [&bar](TObject*, TCanvas* canvas, int value, TPoint pos) {
    const bool horizontal = bar.Orientation() == toHorizontal;
    // Ticks in the upper half of a horizontal bar, or the left half of a vertical one, count as
    // near: at height 40, a tick at Y 10 is near and one at Y 30 is not.
    const bool nearSide = horizontal ? pos.Y < bar.Height() / 2 : pos.X < bar.Width() / 2;
    canvas->Pen().SetColor(clNavy);
    canvas->MoveTo(pos.X, pos.Y);
    if (horizontal)
      canvas->LineTo(pos.X, pos.Y + 3);
    else
      canvas->LineTo(pos.X + 3, pos.Y);
    canvas->Font().SetHeight(-9);
    canvas->Font().SetColor(clNavy);
    // A clear brush lets the number be drawn without a filled box behind it; the solid style is
    // put back at the end.
    canvas->Brush().SetStyle(bsClear);
    const std::string text = std::to_string(value);
    const int w = canvas->TextWidth(text), h = canvas->TextHeight(text);
    if (horizontal) {
      // Near ticks of a horizontal bar get their line but no number.
      if (!nearSide) canvas->TextOut(pos.X - w / 2, pos.Y - h + 6, text);
    } else {
      // Near numbers start at X + 5, clear of the line that runs to X + 3; far ones end one pixel
      // before the tick.
      canvas->TextOut(nearSide ? pos.X + 5 : pos.X - w - 1, pos.Y - h / 2, text);
    }
    canvas->Brush().SetStyle(bsSolid);
  };
}

/// Three small forms as the tab control's pages; the first may refuse to be left.
void FillFormTabs(TZYKFormTabControl& tabs) {
  const char* const kCaptions[] = {"Welcome", "Amount", "Notes"};
  TCheckBox* stay = nullptr;
  for (int i = 0; i < 3; ++i) {
    auto* page = New<TForm>(&tabs);
    page->SetCaption(TCaption(kCaptions[i]));
    page->SetColor(i == 0 ? clBtnFace : i == 1 ? clInfoBk : clWindow);
    auto* text = New<TLabel>(page);
    text->SetParent(page);
    text->SetBounds(8, 8, 250, 18);
    if (i == 0) {
      text->SetCaption(TCaption("Each tab shows a whole form."));
      stay = New<TCheckBox>(page);
      stay->SetParent(page);
      stay->SetBounds(8, 34, 200, 20);
      stay->SetCaption(TCaption("Refuse to leave this form"));
    } else if (i == 1) {
      text->SetCaption(TCaption("A form with a spin edit of its own:"));
      auto* amount = New<TZYKSpinEdit>(page);
      amount->SetParent(page);
      amount->SetBounds(8, 32, 120, 24);
      amount->SetSuffix(" pcs");
      amount->SetValue(12);
      page->SetActiveControl(amount);
    } else {
      text->SetCaption(TCaption("The last form: Ctrl+Tab goes no further."));
    }
    tabs.AddForm(page, i == 0);
  }
  // Assigned after the loop because the pointer is captured by value and is set only in the first
  // pass.
  tabs.OnChanging = [stay](TObject*, TCustomForm*, bool& cancel) { cancel = stay && stay->Checked(); };
}

}  // namespace

void WireValues(TForm& page) {
  // The plain spin edit tells its value in its note as it changes.
  auto* plain = Find<TZYKSpinEdit>(page, "SpinPlain");
  auto* note = Find<TControl>(page, "SpinPlainNote");
  if (plain && note)
    plain->OnChange = [plain, note](TObject*) {
      note->SetCaption(TCaption("Spin edit, 0 to 100: " + std::string(plain->Text())));
    };
  for (const char* name : {"TrackOwnerDraw", "TrackUpBoth"})
    if (auto* bar = Find<TZYKTrackBar>(page, name)) LabelTicks(*bar);
  if (auto* tabs = Find<TZYKFormTabControl>(page, "FormTabs")) FillFormTabs(*tabs);
  auto* million = Find<TZYKTrackBar>(page, "TrackMillion");
  auto* millionNote = Find<TControl>(page, "TrackMillionNote");
  if (million && millionNote)
    million->OnChange = [million, millionNote](TObject*) {
      millionNote->SetCaption(TCaption("0 to 1,000,000, every value a tick: " + std::to_string(million->Position())));
    };
}

}  // namespace zyk::gallery
