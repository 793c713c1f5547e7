/*
 * Lets the row list handle keys before the edit or combo box that sits on its current row. Both
 * controls ask Windows for all keys, offer key presses to their InplaceHost and drop those it
 * takes. Double clicks and loss of focus are reported to the same host, if one is set.
 */
#include "inplace_editors.h"

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

namespace {

// Enter, Esc and Tab belong to the row, not to the form's buttons or focus order.
constexpr win::LRESULT kRowKeys = win::DLGC_WANTALLKEYS | win::DLGC_WANTTAB | win::DLGC_WANTARROWS;

// Enter, Esc and Tab arrive a second time as characters after the key press, so both KeyPress
// methods test for them.
bool IsRowKeyChar(char32_t key) { return key == U'\r' || key == U'\x1b' || key == U'\t'; }

}  // namespace

ZYK_CLASS_DEFINITION(TInspectorEdit)
void TInspectorEdit::Describe(ClassBuilder<TInspectorEdit>& c) {}

win::LRESULT TInspectorEdit::GetDialogCode() { return Inherited::GetDialogCode() | kRowKeys; }

void TInspectorEdit::KeyDown(uint16_t& key, TShiftState shift) {
  if (host_ && host_->InplaceKey(key, shift)) {
    // A zeroed key counts as handled and gets no further treatment.
    key = 0;
    return;
  }
  Inherited::KeyDown(key, shift);
}

void TInspectorEdit::KeyPress(char32_t& key) {
  if (IsRowKeyChar(key)) key = 0;  // taken as a key already; no beep, no character
  Inherited::KeyPress(key);
}

void TInspectorEdit::DblClick() {
  Inherited::DblClick();
  if (host_) host_->InplaceDoubleClick();
}

void TInspectorEdit::DoExit() {
  Inherited::DoExit();
  if (host_) host_->InplaceExit();
}

ZYK_CLASS_DEFINITION(TInspectorList)
void TInspectorList::Describe(ClassBuilder<TInspectorList>& c) {}

void TInspectorList::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetDropDownCount(12);
}

win::LRESULT TInspectorList::GetDialogCode() { return Inherited::GetDialogCode() | kRowKeys; }

void TInspectorList::KeyDown(uint16_t& key, TShiftState shift) {
  // While the list is down its keys are its own; Alt+Down and F4 drop it.
  const bool alt = shift.Contains(ssAlt);
  if (!DroppedDown() && !alt && key != win::VK_F4 && host_ && host_->InplaceKey(key, shift)) {
    key = 0;
    return;
  }
  Inherited::KeyDown(key, shift);
}

void TInspectorList::KeyPress(char32_t& key) {
  // With the list down these characters go on to the combo box, just as KeyDown leaves it the
  // keys.
  if (IsRowKeyChar(key) && !DroppedDown()) key = 0;
  Inherited::KeyPress(key);
}

void TInspectorList::DblClick() {
  Inherited::DblClick();
  if (host_) host_->InplaceDoubleClick();
}

void TInspectorList::ComboWndProc(TMessage& message, win::HWND comboWnd) {
  // Answered before the inherited handling, which is skipped; while the list is down the click
  // stays with the combo box.
  if (message.Msg == win::WM_LBUTTONDBLCLK && host_ && !DroppedDown()) {
    host_->InplaceDoubleClick();
    return;
  }
  Inherited::ComboWndProc(message, comboWnd);
}

void TInspectorList::DoExit() {
  Inherited::DoExit();
  if (host_) host_->InplaceExit();
}

}  // namespace zyk
