// The library's own single-line edits: side buttons that report into the text, a long line, and a note of where
// the cursor of the plain edit stands.
#include <string>

#include <zyk/controls/labels/custom_label.h>
#include <zyk/edit/single/custom_edit.h>

#include "wiring.h"

namespace zyk::gallery {

void WireZykEdit(TForm& page) {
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
