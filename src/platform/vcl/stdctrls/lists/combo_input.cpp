// The keys of a combo box, closed and dropped, the messages of its edit as the box sees them, and its focus.
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

#include <algorithm>
#include <optional>

#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/vcl/stdctrls/lists/detail/list_rows.h>

namespace zyk {

win::LRESULT TCustomComboBox::GetDialogCode() {
  // Enter and Esc close a dropped list rather than press the form's buttons.
  return win::DLGC_WANTARROWS | win::DLGC_WANTCHARS | (droppedDown_ ? win::DLGC_WANTALLKEYS : 0);
}

void TCustomComboBox::KeyInField(uint16_t key, TShiftState shift) {
  const int count = Items().Count();
  const int current = ItemIndex();
  const bool alt = shift.Contains(ssAlt);
  if (key == win::VK_F4 || (alt && (key == win::VK_DOWN || key == win::VK_UP))) {
    SetDroppedDown(!droppedDown_);
    return;
  }
  if (HasEdit() && (key == win::VK_LEFT || key == win::VK_RIGHT || key == win::VK_HOME || key == win::VK_END)) return;
  // Left and Right step as Up and Down do.
  const std::optional<int> to = list_rows::KeyTarget(key, current, count, std::max(1, dropDownCount_ - 1), 1);
  if (!to) return;
  SelectByUser(current < 0 && (key == win::VK_UP || key == win::VK_DOWN) ? 0 : *to);
}

void TCustomComboBox::TypeInField(char32_t key) {
  // A drop-down list goes to the next line that starts with the letter.
  if (edit_ || key < 0x20 || Items().Count() == 0) return;
  std::string letter;
  AppendUtf8(letter, key);
  const win::LRESULT found = list_->Perform(win::LB_FINDSTRING, static_cast<win::WPARAM>(ItemIndex()),
                                            reinterpret_cast<win::LPARAM>(letter.c_str()));
  if (found != win::LB_ERR) SelectByUser(static_cast<int>(found));
}

bool TCustomComboBox::SteerList(uint16_t key) {
  // While the list is down, arrows move in it and tell the parent at once; Enter and Esc close it.
  if (!droppedDown_) return false;
  const int count = Items().Count();
  const int page = std::max(1, std::min(count, dropDownCount_) - 1);
  const int current = ItemIndex();
  if (key == win::VK_RETURN || key == win::VK_ESCAPE) {
    HideList(key == win::VK_RETURN && current != droppedIndex_);
    return true;
  }
  // With an edit Home and End move its caret; Left and Right move it always.
  if (edit_ && (key == win::VK_HOME || key == win::VK_END)) return false;
  const std::optional<int> to = list_rows::KeyTarget(key, current, count, page, 0);
  if (!to) return false;
  SelectByUser(current < 0 && key != win::VK_END ? 0 : *to);
  return true;
}

void TCustomComboBox::ComboWndProc(TMessage& message, win::HWND comboWnd) {
  Weak<TCustomComboBox> self(this);
  const bool fromEdit = edit_ && comboWnd == EditHandle();
  switch (message.Msg) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
      if (KeyDownInEdit(message)) return;
      break;
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP: {
      auto key = static_cast<uint16_t>(message.WParam);
      KeyUp(key, KeyboardShiftState());
      if (!self || key == 0) return;
      message.WParam = key;
      break;
    }
    case win::WM_CHAR: {
      auto c = static_cast<char32_t>(message.WParam);
      KeyPress(c);
      if (!self || c == 0) return;
      message.WParam = c;
      // Enter and Esc went to the list, if it was down.
      if (droppedDown_ && (c == '\r' || c == 27)) return;
      break;
    }
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP: {
      if (fromEdit) {
        MouseInEdit(message);
        if (!self) return;
      }
      break;
    }
    default:
      break;
  }
  if (fromEdit) edit_->EditWndProc(message);
  if (!self) return;
  // The box has the focus while its edit has it.
  if (fromEdit && message.Msg == win::WM_SETFOCUS) Entered(true);
  if (fromEdit && message.Msg == win::WM_KILLFOCUS && static_cast<win::HWND>(message.WParam) != Handle())
    Entered(false);
}

bool TCustomComboBox::KeyDownInEdit(TMessage& message) {
  Weak<TCustomComboBox> self(this);
  // The box's key events come first; a key they clear goes no further.
  auto key = static_cast<uint16_t>(message.WParam);
  const TShiftState shift = KeyboardShiftState();
  KeyDown(key, shift);
  if (!self || key == 0) return true;
  message.WParam = key;
  if (SteerList(key)) return true;
  const bool alt = shift.Contains(ssAlt);
  if (key == win::VK_F4 || key == win::VK_UP || key == win::VK_DOWN || key == win::VK_PRIOR || key == win::VK_NEXT ||
      (alt && (key == win::VK_UP || key == win::VK_DOWN))) {
    KeyInField(key, shift);
    return true;
  }
  return false;
}

void TCustomComboBox::MouseInEdit(const TMessage& message) {
  // The box's mouse events, in its own coordinates.
  const int x = win::GET_X_LPARAM(message.LParam) + edit_->Left();
  const int y = win::GET_Y_LPARAM(message.LParam) + edit_->Top();
  const TShiftState shift = KeysToShiftState(message.WParam);
  const TMouseButton button = message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_LBUTTONUP   ? mbLeft
                              : message.Msg == win::WM_RBUTTONDOWN || message.Msg == win::WM_RBUTTONUP ? mbRight
                                                                                                       : mbMiddle;
  const bool down =
      message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_RBUTTONDOWN || message.Msg == win::WM_MBUTTONDOWN;
  if (down) {
    MouseDown(button, shift, x, y);
  } else {
    MouseUp(button, shift, x, y);
  }
}

void TCustomComboBox::Entered(bool entered) {
  Weak<TCustomComboBox> self(this);
  if (!entered) HideList(false);
  Invalidate();
  Notify(entered ? win::CBN_SETFOCUS : win::CBN_KILLFOCUS);
  if (!self) return;
  if (entered) {
    TWinControl* top = this;
    while (top->Parent()) top = top->Parent();
    top->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<win::LPARAM>(this));
    if (self) DoEnter();
  } else {
    DoExit();
  }
}

void TCustomComboBox::SetFocus() {
  if (edit_ && edit_->CanFocus()) {
    edit_->SetFocus();
  } else {
    Inherited::SetFocus();
  }
}

bool TCustomComboBox::Focused() const { return Inherited::Focused() || (edit_ && edit_->Focused()); }

}  // namespace zyk
