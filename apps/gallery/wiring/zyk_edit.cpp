// The library's own single-line edits: side buttons that report into the text, a long line, and a note of where
// the cursor of the plain edit stands. The memos get their paragraphs and the margin strip its row marks.
#include <string>

#include <zyk/controls/labels/custom_label.h>
#include <zyk/edit/memo/custom_memo.h>
#include <zyk/edit/single/custom_edit.h>

#include "wiring.h"

namespace zyk::gallery {

namespace {

const char* const kMemoText =
    "A memo keeps its whole text as one string and finds its rows as it draws them. Type, select with the "
    "mouse or Shift, and press Enter for a new paragraph.\r\n"
    "\tTabs are typed into the text here, and a click maps to the character under the mouse across the "
    "wrapped rows.\r\n"
    "Short line.\r\n"
    "\r\n"
    "Rows & paragraphs: Up and Down move by rows, Home and End by paragraphs, Page Up and Page Down by the rows "
    "on screen.";

void WireMemos(TForm& page) {
  if (auto* memo = Find<TZYKMemo>(page, "WrapMemo")) {
    memo->SetText(TCaption(kMemoText));
    memo->Margin().SetWidth(26);
    memo->Margin().FillObject().SetFillStyle(sfBrush);
    memo->Margin().FillObject().Brush().SetColor(TColor(0xE8E0D8));
    memo->LineStyle().SetColor(TColor(0xE0C8B0));
    Weak<TZYKMemo> target(memo);
    // Each row that starts a paragraph gets a mark in the margin.
    memo->OnMarginRowPaint = [target](TObject*, TCanvas* canvas, TRect r, int32_t first, int32_t) {
      if (!target || !canvas) return;
      if (first > 1 && target->Copy(first - 1, 1) != "\n") return;
      canvas->Brush().SetColor(TColor(0x806040));
      canvas->FillRect({r.Left + 6, r.Top + 6, r.Left + 12, r.Top + 12});
    };
  }
  if (auto* memo = Find<TZYKMemo>(page, "NoWrapMemo")) {
    std::string text;
    for (int i = 1; i <= 24; ++i) {
      text += "Line " + std::to_string(i) + ":";
      for (int w = 0; w < i % 7 + 3; ++w) text += " a longer stretch of words";
      text += "\r\n";
    }
    memo->SetText(TCaption(text));
  }
}

}  // namespace

void WireZykEdit(TForm& page) {
  WireMemos(page);
  if (auto* edit = Find<TZYKEdit>(page, "ButtonsEdit")) {
    const char* captions[] = {"...", "+", "?"};
    for (const char* caption : captions) {
      zyksbtn::TZYKSpecialButton* button = edit->CustomButtons()->Add();
      button->SetString(zyksbtn::TZYKSpecialButton::kCaption, caption);
      button->SetString(zyksbtn::TZYKSpecialButton::kHint, std::string("Button ") + caption);
      Weak<TZYKEdit> target(edit);
      button->OnClick = [target](TObject*, int32_t index) {
        if (target) target->SetText(TCaption("Button " + std::to_string(index) + " clicked"));
      };
    }
  }
  if (auto* edit = Find<TZYKEdit>(page, "LongEdit")) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "word" + std::to_string(i) + " ";
    edit->SetText(TCaption(text));
  }
  // A selection that stays in view without the focus.
  if (auto* edit = Find<TZYKEdit>(page, "SearchEdit")) {
    edit->SetHideSelection(false);
    edit->SetSelStart(13);
    edit->SetSelLength(4);
  }
  auto* note = Find<TZYKLabel>(page, "CursorNote");
  if (auto* edit = Find<TZYKEdit>(page, "PlainEdit"); edit && note) {
    Weak<TZYKLabel> label(note);
    edit->OnCursorPosChanged = [label, edit](TObject*) {
      if (label)
        label->SetCaption(TCaption("Cursor " + std::to_string(edit->CursorPos()) + ", selection " +
                                   std::to_string(edit->SelStart()) + "+" + std::to_string(edit->SelLength())));
    };
  }
}

}  // namespace zyk::gallery
