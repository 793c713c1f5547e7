#include <string>

#include <zyk/extended/bars/track_bar.h>
#include <zyk/extended/edits/spin_edit.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

/// Owner-drawn ticks: a short line and the value beside it, small.
void LabelTicks(TZYKTrackBar& bar) {
  bar.OnDrawTick = [&bar](TObject*, TCanvas* canvas, int value, TPoint pos) {
    const bool horizontal = bar.Orientation() == toHorizontal;
    const bool nearSide = horizontal ? pos.Y < bar.Height() / 2 : pos.X < bar.Width() / 2;
    canvas->Pen().SetColor(clNavy);
    canvas->MoveTo(pos.X, pos.Y);
    if (horizontal)
      canvas->LineTo(pos.X, pos.Y + 3);
    else
      canvas->LineTo(pos.X + 3, pos.Y);
    canvas->Font().SetHeight(-9);
    canvas->Font().SetColor(clNavy);
    canvas->Brush().SetStyle(bsClear);
    const std::string text = std::to_string(value);
    const int w = canvas->TextWidth(text), h = canvas->TextHeight(text);
    if (horizontal) {
      if (!nearSide) canvas->TextOut(pos.X - w / 2, pos.Y - h + 6, text);
    } else {
      canvas->TextOut(nearSide ? pos.X + 5 : pos.X - w - 1, pos.Y - h / 2, text);
    }
    canvas->Brush().SetStyle(bsSolid);
  };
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
  auto* million = Find<TZYKTrackBar>(page, "TrackMillion");
  auto* millionNote = Find<TControl>(page, "TrackMillionNote");
  if (million && millionNote)
    million->OnChange = [million, millionNote](TObject*) {
      millionNote->SetCaption(TCaption("0 to 1,000,000, every value a tick: " + std::to_string(million->Position())));
    };
}

}  // namespace zyk::gallery
