// The edit of a combo box with a text field: its keys and mouse go through the box, its changes tell the box.
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/messages.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TComboEdit)
void TComboEdit::Describe(ClassBuilder<TComboEdit>&) {}

void TComboEdit::Create(TCustomComboBox* combo) {
  Inherited::Create(combo);
  combo_ = combo;
  SetBorderStyle(bsNone);
  SetAutoSize(false);
  SetTabStop(false);
  SetParent(combo);
}

void TComboEdit::WndProc(TMessage& message) {
  // Until it is the box's edit (while it is made), the edit hears its messages alone.
  if (!combo_ || combo_->edit_ != this) {
    Inherited::WndProc(message);
    return;
  }
  combo_->ComboWndProc(message, HandleAllocated() ? Handle() : 0);
}

win::LRESULT TComboEdit::GetDialogCode() {
  const win::LRESULT own = Inherited::GetDialogCode();
  if (!combo_ || combo_->edit_ != this) return own;
  return own | (combo_->GetDialogCode() & win::DLGC_WANTALLKEYS);
}

void TComboEdit::Change() {
  Inherited::Change();
  if (combo_->settingText_) return;
  // The user's typing: the box tells its parent.
  Weak<TComboEdit> self(this);
  combo_->Notify(win::CBN_EDITUPDATE);
  if (self) combo_->Notify(win::CBN_EDITCHANGE);
}

}  // namespace zyk
