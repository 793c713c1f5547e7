// The messages of a combo box: the mouse, the focus, its own notifications and the CB_ messages it answers.
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

#include <algorithm>
#include <utility>

#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/vcl/stdctrls/notifications.h>

namespace zyk {

/// A press takes the focus and drops the list down or pulls it up, then goes on as usual.
void TCustomComboBox::LeftPress(TMessage& message) {
  // SetFocus and SetDroppedDown can end up in event handlers that destroy the box, so self is
  // tested after each of them before a member is used again.
  Weak<TCustomComboBox> self(this);
  if (CanFocus() && !Focused()) SetFocus();
  if (!self) return;
  const TPoint pos{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  const TRect button = ButtonRect();
  // Only X is compared, so the button counts over the whole height of the box. The right edge is
  // outside: a button from 100 to 117 takes 100 to 116.
  const bool onButton = pos.X >= button.Left && pos.X < button.Right;
  // A drop-down list drops from anywhere on it; one with a text field from its button.
  if (!HasEdit() || onButton) SetDroppedDown(!droppedDown_);
  if (self) Inherited::Dispatch(message);
}

// A case that returns has dealt with the message in full; one that breaks goes on to the inherited
// Dispatch. LeftPress returns here because it makes the inherited call itself, once the list has
// been dropped or pulled up.
void TCustomComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
      LeftPress(message);
      return;
    case win::WM_SETFOCUS:
      // With an edit, the focus goes on to it, and the box hears of it from there.
      if (edit_ && edit_->CanFocus() && !edit_->ComponentState().Contains(csDestroying)) {
        edit_->SetFocus();
        return;
      }
      // Reached without an edit, or with one that cannot take the focus or is being destroyed. The
      // box then holds the focus itself, so it repaints and tells the parent.
      Invalidate();
      Notify(win::CBN_SETFOCUS);
      break;
    case win::WM_KILLFOCUS:
      // WParam names the window that gains the focus. When that is the box's own edit, the focus
      // stays within the control: the list stays as it is and the parent hears of no loss.
      if (edit_ && static_cast<win::HWND>(message.WParam) == EditHandle()) return;
      HideList(false);
      Invalidate();
      Notify(win::CBN_KILLFOCUS);
      break;
    case win::WM_CANCELMODE:
      HideList(false);
      break;
    case CN_COMMAND:
      // The codes come back here from the parent. A new selection runs Click and then Change,
      // while typing in the field runs Change alone.
      if (FireNotificationEvents<TCustomComboBox>(
              *this, message,
              {{win::CBN_SELCHANGE, {&TCustomComboBox::Click, &TCustomComboBox::Change}},
               {win::CBN_EDITCHANGE, {&TCustomComboBox::Change}},
               {win::CBN_DROPDOWN, {&TCustomComboBox::DropDown}},
               {win::CBN_CLOSEUP, {&TCustomComboBox::CloseUp}},
               {win::CBN_DBLCLK, {&TCustomComboBox::DblClick}}}))
        return;
      break;
    case CN_DRAWITEM:
      CNDrawItem(message);
      return;
    case CN_MEASUREITEM:
      CNMeasureItem(message);
      return;
    case CM_FONTCHANGED:
      // The list is a control of its own and has to be given the font. Setting the present bounds
      // again lets SetBounds run with the new font, as FieldMessage does after a new field height.
      list_->SetFont(&Font());
      SetBounds(Left(), Top(), Width(), Height());
      break;
    case CM_ENABLEDCHANGED:
      if (!Enabled()) HideList(false);
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TCustomComboBox::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN: {
      // SteerList has the first say on a plain key, and the field gets what it leaves. A key with
      // Alt skips SteerList and still reaches the inherited handler after the field, because the
      // system's own Alt handling hangs on that message.
      if (message.Msg == win::WM_KEYDOWN && SteerList(static_cast<uint16_t>(message.WParam))) return;
      KeyInField(static_cast<uint16_t>(message.WParam), KeyboardShiftState());
      if (message.Msg == win::WM_SYSKEYDOWN) break;
      return;
    }
    case win::WM_CHAR:
      TypeInField(static_cast<char32_t>(message.WParam));
      return;
    case win::WM_MOUSEWHEEL:
      // The wheel scrolls a dropped list, and steps through the lines of a closed one.
      if (droppedDown_) {
        list_->Perform(message.Msg, message.WParam, message.LParam);
      } else {
        SelectByUser(ItemIndex() - static_cast<int16_t>(win::HIWORD(message.WParam)) / 120);
      }
      return;
    default:
      if (ComboMessage(message)) return;
      break;
  }
  Inherited::DefaultHandler(message);
}

bool TCustomComboBox::ComboMessage(TMessage& message) {
  // The first group that knows the message ends the search. When all four return false,
  // DefaultHandler passes the message to the inherited handler.
  return ListQuestion(message) || SelectionMessage(message) || DropMessage(message) || FieldMessage(message);
}

bool TCustomComboBox::ListQuestion(TMessage& message) {
  static constexpr std::pair<win::UINT, win::UINT> kToList[] = {
      {win::CB_GETCOUNT, win::LB_GETCOUNT},
      {win::CB_GETLBTEXT, win::LB_GETTEXT},
      {win::CB_GETLBTEXTLEN, win::LB_GETTEXTLEN},
      {win::CB_FINDSTRING, win::LB_FINDSTRING},
      {win::CB_FINDSTRINGEXACT, win::LB_FINDSTRINGEXACT},
      {win::CB_GETITEMDATA, win::LB_GETITEMDATA},
      {win::CB_SETITEMDATA, win::LB_SETITEMDATA},
      {win::CB_GETTOPINDEX, win::LB_GETTOPINDEX},
      {win::CB_SETTOPINDEX, win::LB_SETTOPINDEX},
      {win::CB_ADDSTRING, win::LB_ADDSTRING},
      {win::CB_INSERTSTRING, win::LB_INSERTSTRING},
      {win::CB_DELETESTRING, win::LB_DELETESTRING},
  };
  for (const auto& [cb, lb] : kToList)
    if (message.Msg == cb) {
      // The parameters go through unchanged, and so does the answer: LB_ERR and CB_ERR are both
      // -1, so a failure needs no translation.
      message.Result = list_->Perform(lb, message.WParam, message.LParam);
      return true;
    }
  return false;
}

bool TCustomComboBox::SelectionMessage(TMessage& message) {
  win::LRESULT& result = message.Result;
  switch (message.Msg) {
    case win::CB_RESETCONTENT:
      Clear();
      return true;
    case win::CB_GETCURSEL:
      result = ItemIndex();
      return true;
    case win::CB_SETCURSEL: {
      const auto index = static_cast<int>(message.WParam);
      SetItemIndex(index);
      // The range test settles the answer alone; SetItemIndex gets the index either way. With 5
      // lines, 4 answers 4 and 5 answers CB_ERR, as does -1, which asks for no selection.
      result = index >= 0 && index < Items().Count() ? index : win::CB_ERR;
      return true;
    }
    case win::CB_SELECTSTRING: {
      const win::LRESULT found = list_->Perform(win::LB_FINDSTRING, message.WParam, message.LParam);
      // A failed search leaves the selection as it was, and its LB_ERR goes back to the caller as
      // CB_ERR.
      if (found != win::LB_ERR) SetItemIndex(static_cast<int>(found));
      result = found;
      return true;
    }
    default:
      return false;
  }
}

bool TCustomComboBox::DropMessage(TMessage& message) {
  win::LRESULT& result = message.Result;
  switch (message.Msg) {
    case win::CB_SHOWDROPDOWN:
      SetDroppedDown(message.WParam != 0);
      result = win::TRUE;
      return true;
    case win::CB_GETDROPPEDSTATE:
      result = droppedDown_;
      return true;
    case win::CB_GETDROPPEDCONTROLRECT: {
      // The box and its list together, on the screen: below the box, or above it where the list went there.
      if (auto* r = reinterpret_cast<win::RECT*>(message.LParam)) {
        // The list's Top is compared with this screen position, so it is in screen coordinates
        // too. A box at y 100, 21 high with a list of 80, gives 100 to 201; with the list dropped
        // above at y 20, it gives 20 to 121.
        const TPoint at = ClientToScreen({0, 0});
        const int width = std::max(Width(), droppedWidth_);
        *r = Rect(at.X, at.Y, at.X + width, at.Y + Height() + list_->Height());
        if (droppedDown_ && list_->Top() < at.Y) *r = Rect(at.X, list_->Top(), at.X + width, at.Y + Height());
      }
      result = win::TRUE;
      return true;
    }
    case win::CB_SETDROPPEDWIDTH:
      // The wish is kept as given and compared with the box's width at each use, so it still
      // counts after a resize. In a box 150 wide, 100 answers 150 and 200 answers 200; 0 means as
      // wide as the box.
      droppedWidth_ = std::max(0, static_cast<int>(message.WParam));
      result = std::max(Width(), droppedWidth_);
      return true;
    case win::CB_GETDROPPEDWIDTH:
      result = std::max(Width(), droppedWidth_);
      return true;
    default:
      return false;
  }
}

bool TCustomComboBox::FieldMessage(TMessage& message) {
  win::LRESULT& result = message.Result;
  switch (message.Msg) {
    case win::CB_SETITEMHEIGHT:
      // Index -1 means the field of the box itself; any other index is a line and goes to the
      // list.
      if (static_cast<int>(message.WParam) == -1) {
        fieldHeight_ = win::LOWORD(message.LParam);
        SetBounds(Left(), Top(), Width(), Height());
      } else {
        list_->Perform(win::LB_SETITEMHEIGHT, message.WParam, message.LParam);
      }
      return true;
    case win::CB_GETITEMHEIGHT:
      result = static_cast<int>(message.WParam) == -1 ? FieldHeight()
                                                      : list_->Perform(win::LB_GETITEMHEIGHT, message.WParam, 0);
      return true;
    case win::CB_LIMITTEXT:
      SetMaxLength(static_cast<int>(message.WParam));
      result = win::TRUE;
      return true;
    case win::CB_GETEDITSEL:
      // The edit's own EM_GETSEL.
      result = edit_ ? edit_->Perform(win::EM_GETSEL, message.WParam, message.LParam) : win::CB_ERR;
      return true;
    case win::CB_SETEDITSEL: {
      if (!edit_) {
        result = win::CB_ERR;
        return true;
      }
      // Start and end in the two halves; -1 as EM_SETSEL takes it.
      const auto start = static_cast<intptr_t>(static_cast<int16_t>(win::LOWORD(message.LParam)));
      const auto end = static_cast<intptr_t>(static_cast<int16_t>(win::HIWORD(message.LParam)));
      edit_->Perform(win::EM_SETSEL, static_cast<win::WPARAM>(start), static_cast<win::LPARAM>(end));
      result = win::TRUE;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zyk
