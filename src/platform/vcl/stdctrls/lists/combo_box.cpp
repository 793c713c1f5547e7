#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

#include <algorithm>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {
constexpr int kFrame = 2;         // the sunken edge round the field
constexpr int kFieldInset = 1;    // between the edge and the highlighted text
constexpr int kFieldPadding = 1;  // above and below the field, inside it
constexpr int kListBorder = 1;    // the dropped list's frame
constexpr int kPlainPadding = 2;  // a plain field is the font's height and this
constexpr win::UINT kNoItem = static_cast<win::UINT>(-1);
/// The tallest line the window system's combo box takes; it refuses a taller one.
constexpr int kMaxItemHeight = 255;

}  // namespace

void TComboDropList::Create(TCustomComboBox* combo) {
  Inherited::Create(nullptr);
  combo_ = combo;
  SetVisible(false);
  SetBorderStyle(bsNone);
  SetControlStyle(ControlStyle() - TControlStyle{csCaptureMouse});
}

void TComboDropList::BeginTracking(bool pressed) {
  pressed_ = pressed;
  win::SetCapture(Handle());
}

void TComboDropList::EndTracking() {
  pressed_ = false;
  if (HandleAllocated() && win::GetCapture() == Handle()) win::ReleaseCapture();
}

bool TComboDropList::Simple() const { return combo_->Style() == csSimple; }

void TComboDropList::SetFocus() { combo_->SetFocus(); }

void TComboDropList::Notify(win::WORD code) {
  if (!Simple()) return;
  if (code == win::LBN_SELCHANGE) {
    combo_->ShowSelectedText();
    combo_->Notify(win::CBN_SELCHANGE);
  } else if (code == win::LBN_DBLCLK) {
    combo_->Notify(win::CBN_DBLCLK);
  }
}

void TComboDropList::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (Simple()) {
    params.Style &= ~win::WS_TABSTOP;
    params.ExStyle |= win::WS_EX_CLIENTEDGE;
    params.WndParent = combo_->Handle();
    return;
  }
  params.Style = (params.Style & ~(win::WS_CHILD | win::WS_TABSTOP)) | win::WS_POPUP | win::WS_BORDER;
  params.ExStyle =
      (params.ExStyle & ~win::WS_EX_CLIENTEDGE) | win::WS_EX_TOOLWINDOW | win::WS_EX_TOPMOST | win::WS_EX_NOACTIVATE;
  params.WndParent = combo_->HandleAllocated() ? win::GetAncestor(combo_->Handle(), win::GA_ROOT) : 0;
  params.WinClassName = "ComboLBox";
}

void TComboDropList::Dispatch(TMessage& message) {
  if (Simple()) {
    Inherited::Dispatch(message);
    return;
  }
  const TPoint pos{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  const bool inside = pos.X >= 0 && pos.Y >= 0 && pos.X < Width() && pos.Y < Height();
  switch (message.Msg) {
    case win::WM_MOUSEMOVE:
      // The line under the pointer is the one that would be picked.
      if (inside) {
        const int index = ItemAtPos(pos, true);
        if (index >= 0 && index != ItemIndex()) SetItemIndex(index);
      }
      return;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDOWN:
      if (!inside) {
        // A press anywhere else closes the list and is spent doing so.
        combo_->HideList(false);
        return;
      }
      pressed_ = true;
      return;
    case win::WM_LBUTTONUP:
      if (inside && (pressed_ || ItemAtPos(pos, true) >= 0)) {
        const int index = ItemAtPos(pos, true);
        if (index >= 0) {
          SetItemIndex(index);
          combo_->HideList(true);
          return;
        }
      }
      pressed_ = false;
      return;
    case win::WM_CAPTURECHANGED:
      if (combo_->DroppedDown() && static_cast<win::HWND>(message.LParam) != Handle()) combo_->HideList(false);
      return;
    case win::WM_MOUSEACTIVATE:
      message.Result = win::MA_NOACTIVATE;
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TComboDropList::RequestDraw(win::DRAWITEMSTRUCT& draw) {
  if (!combo_->HandleAllocated()) return;
  draw.CtlType = win::ODT_COMBOBOX;
  draw.hwndItem = combo_->Handle();
  draw.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(combo_->Handle(), win::GWLP_ID));
  const win::HWND parent = win::GetParent(combo_->Handle());
  if (parent) win::SendMessage(parent, win::WM_DRAWITEM, draw.CtlID, reinterpret_cast<win::LPARAM>(&draw));
}

int TComboDropList::RequestMeasure(int index, int height) {
  if (!combo_->HandleAllocated()) return height;
  win::MEASUREITEMSTRUCT measure;
  measure.CtlType = win::ODT_COMBOBOX;
  measure.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(combo_->Handle(), win::GWLP_ID));
  measure.itemID = static_cast<win::UINT>(index);
  measure.itemWidth = static_cast<win::UINT>(combo_->Width());
  measure.itemHeight = static_cast<win::UINT>(height);
  if (index >= 0 && index < Items().Count()) measure.itemData = reinterpret_cast<win::UINT_PTR>(Items().Objects(index));
  const win::HWND parent = win::GetParent(combo_->Handle());
  if (parent) win::SendMessage(parent, win::WM_MEASUREITEM, measure.CtlID, reinterpret_cast<win::LPARAM>(&measure));
  return static_cast<int>(measure.itemHeight);
}

void TComboDropList::ItemsChanged() {
  if (!combo_->settingText_) combo_->ShowSelectedText();
}

void TComboDropList::Describe(ClassBuilder<TComboDropList>&) {}
void TComboEdit::Describe(ClassBuilder<TComboEdit>&) {}

void TCustomComboBox::Describe(ClassBuilder<TCustomComboBox>& c) {
  c.Property("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount).Default(8);
  c.Property("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight).Default(16);
  c.Property("Items", &TCustomComboBox::Items, &TCustomComboBox::SetItems);
  c.Property("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength).Default(0);
  c.Property("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted).Default(false);
  c.Property("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle).Default(csDropDown);
  c.Property("Text", &TCustomComboBox::Text, &TCustomComboBox::SetTextProperty);
  c.Property("OnChange", &TCustomComboBox::OnChange);
  c.Property("OnCloseUp", &TCustomComboBox::OnCloseUp);
  c.Property("OnDrawItem", &TCustomComboBox::OnDrawItem);
  c.Property("OnDropDown", &TCustomComboBox::OnDropDown);
  c.Property("OnMeasureItem", &TCustomComboBox::OnMeasureItem);
}

void TComboBox::Anchor() {}

void TComboBox::Describe(ClassBuilder<TComboBox>& c) {
  c.Publish({"Align",      "Color",       "DropDownCount", "Enabled",        "Font",    "ItemHeight", "Items",
             "MaxLength",  "ParentColor", "ParentFont",    "ParentShowHint", "Hint",    "ShowHint",   "Sorted",
             "Style",      "TabOrder",    "TabStop",       "Text",           "Visible", "OnChange",   "OnClick",
             "OnCloseUp",  "OnDblClick",  "OnDrawItem",    "OnDropDown",     "OnEnter", "OnExit",     "OnKeyDown",
             "OnKeyPress", "OnKeyUp",     "OnMeasureItem"});
  c.Redeclare("TabStop").Default(true);
}

// ---- Life ----

void TCustomComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() -
                  TControlStyle{csClickEvents, csDoubleClicks, csAcceptsControls, csSetCaption, csCaptureMouse} +
                  TControlStyle{csOpaque, csFixedHeight});
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  list_ = MakeOwned<TComboDropList>(this);
  list_->SetFont(&Font());
  edit_ = New<TComboEdit>(this);
  SetBounds(0, 0, 145, 0);
}

void TCustomComboBox::Destroy() {
  // A list open while the box goes closes without a word; the edit goes as a child, on its own.
  droppedDown_ = false;
  edit_ = nullptr;
  if (list_) {
    list_->EndTracking();
    list_->DropHandle();
  }
  Inherited::Destroy();
  list_.Reset();
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  static constexpr win::DWORD kStyles[] = {win::CBS_DROPDOWN, win::CBS_SIMPLE, win::CBS_DROPDOWNLIST,
                                           win::CBS_DROPDOWNLIST | win::CBS_OWNERDRAWFIXED,
                                           win::CBS_DROPDOWNLIST | win::CBS_OWNERDRAWVARIABLE};
  params.Style |= kStyles[style_] | win::CBS_HASSTRINGS | win::CBS_AUTOHSCROLL;
  if (Sorted()) params.Style |= win::CBS_SORT;
}

void TCustomComboBox::CreateWnd() {
  Inherited::CreateWnd();
  // The field is measured first, as line -1.
  if (OwnerDraw()) {
    win::MEASUREITEMSTRUCT measure;
    measure.CtlType = win::ODT_COMBOBOX;
    measure.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
    measure.itemID = kNoItem;
    measure.itemWidth = static_cast<win::UINT>(Width());
    measure.itemHeight = static_cast<win::UINT>(itemHeight_);
    const win::HWND parent = win::GetParent(Handle());
    if (parent) win::SendMessage(parent, win::WM_MEASUREITEM, measure.CtlID, reinterpret_cast<win::LPARAM>(&measure));
    fieldHeight_ = static_cast<int>(std::min<win::UINT>(measure.itemHeight, kMaxItemHeight));
  }
  // The list's window comes with the box's, so that owner-drawn lines are measured as they are added.
  list_->SetVisible(style_ == csSimple);
  list_->HandleNeeded();
  SetBounds(Left(), Top(), Width(), Height());
}

void TCustomComboBox::LayoutList() {
  if (style_ != csSimple) return;
  const int top = ClosedHeight();
  list_->SetBounds(0, top, Width(), std::max(0, Height() - top));
}

void TCustomComboBox::DestroyHandle() {
  if (droppedDown_) HideList(false);
  list_->DropHandle();
  Inherited::DestroyHandle();
}

// ---- Properties ----

TStrings& TCustomComboBox::Items() const { return list_->Items(); }

void TCustomComboBox::Clear() {
  Items().Clear();
  SetTextProperty(TCaption());
  Invalidate();
}

int TCustomComboBox::ItemIndex() const { return list_->ItemIndex(); }

void TCustomComboBox::SetItemIndex(int value) {
  list_->SetItemIndex(value);
  ShowSelectedText();
}

bool TCustomComboBox::Sorted() const { return list_->Sorted(); }

void TCustomComboBox::SetSorted(bool value) {
  if (value == Sorted()) return;
  list_->SetSorted(value);
  RecreateWnd();
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (value == style_) return;
  style_ = value;
  list_->SetStyle(value == csOwnerDrawFixed      ? lbOwnerDrawFixed
                  : value == csOwnerDrawVariable ? lbOwnerDrawVariable
                                                 : lbStandard);
  fieldHeight_ = 0;
  if (HasEdit() && !edit_) {
    const int index = ItemIndex();
    edit_ = New<TComboEdit>(this);
    edit_->SetMaxLength(maxLength_);
    if (index >= 0) edit_->SetText(TCaption(Items()[index]));
  } else if (!HasEdit() && edit_) {
    TComboEdit* gone = edit_;
    edit_ = nullptr;
    gone->Free();
  }
  RecreateWnd();
  SetBounds(Left(), Top(), Width(), Height());
  ShowSelectedText();
}

int TCustomComboBox::ItemHeight() const { return OwnerDraw() ? itemHeight_ : list_->ItemHeight(); }

void TCustomComboBox::SetItemHeight(int value) {
  if (value <= 0 || value > kMaxItemHeight || value == itemHeight_) return;
  itemHeight_ = value;
  list_->SetItemHeight(value);
  if (!OwnerDraw()) return;
  fieldHeight_ = 0;
  RecreateWnd();
  SetBounds(Left(), Top(), Width(), Height());
}

void TCustomComboBox::SetMaxLength(int value) {
  maxLength_ = std::max(0, value);
  if (edit_) edit_->SetMaxLength(maxLength_);
}

void TCustomComboBox::SetDroppedDown(bool value) {
  if (value == droppedDown_) return;
  if (value) {
    ShowList();
  } else {
    HideList(false);
  }
}

int TCustomComboBox::SelStart() const { return edit_ ? edit_->SelStart() : 0; }

void TCustomComboBox::SetSelStart(int value) {
  if (edit_) edit_->SetSelStart(value);
}

int TCustomComboBox::SelLength() const { return edit_ ? edit_->SelLength() : 0; }

void TCustomComboBox::SetSelLength(int value) {
  if (edit_) edit_->SetSelLength(value);
}

std::string TCustomComboBox::SelText() const { return edit_ ? edit_->SelText() : std::string(); }

void TCustomComboBox::SelectAll() {
  if (edit_) edit_->SelectAll();
}

win::HWND TCustomComboBox::EditHandle() const { return edit_ && edit_->HandleAllocated() ? edit_->Handle() : 0; }

TCaption TCustomComboBox::GetText() const {
  if (edit_) return edit_->Text();
  const int index = ItemIndex();
  return index >= 0 ? TCaption(Items()[index]) : TCaption();
}

void TCustomComboBox::SetText(const TCaption& value) {
  // The line of that text is selected (-1 when none); with an edit the text stands as given. Fires nothing.
  settingText_ = true;
  list_->SetItemIndex(Items().IndexOf(value));
  if (edit_) edit_->SetText(value);
  settingText_ = false;
  Invalidate();
}

void TCustomComboBox::ShowSelectedText() {
  if (edit_) {
    const int index = ItemIndex();
    settingText_ = true;
    if (index >= 0) edit_->SetText(TCaption(Items()[index]));
    settingText_ = false;
    edit_->SelectAll();
  }
  Invalidate();
}

// ---- Geometry ----

int TCustomComboBox::ClosedHeight() const { return FieldHeight() + 2 * (kFrame + kFieldInset + kFieldPadding); }

int TCustomComboBox::FieldHeight() const {
  if (OwnerDraw()) return fieldHeight_ > 0 ? fieldHeight_ : itemHeight_;
  return list_->ItemHeight() + kPlainPadding;
}

void TCustomComboBox::SetBounds(int left, int top, int width, int height) {
  // The height follows the field; only csSimple is as high as it is made.
  if (style_ != csSimple) height = ClosedHeight();
  Inherited::SetBounds(left, top, width, height);
  if (edit_) {
    const TRect field = FieldRect();
    edit_->SetBounds(field.Left, field.Top, field.Width(), field.Height());
  }
  LayoutList();
}

TRect TCustomComboBox::ButtonRect() const {
  // csSimple has none: its list is always there.
  const int w = style_ == csSimple ? 0 : win::GetSystemMetrics(win::SM_CXVSCROLL);
  return Rect(Width() - kFrame - w, kFrame, Width() - kFrame, ClosedHeight() - kFrame);
}

TRect TCustomComboBox::FieldRect() const {
  const TRect button = ButtonRect();
  return Rect(kFrame + kFieldInset, kFrame + kFieldInset, button.Left - kFieldInset,
              ClosedHeight() - kFrame - kFieldInset);
}

// ---- The list ----

void TCustomComboBox::Notify(win::WORD code) {
  if (!HandleAllocated()) return;
  const win::HWND parent = win::GetParent(Handle());
  if (!parent) return;
  const auto id = static_cast<win::WORD>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
  win::SendMessage(parent, win::WM_COMMAND, static_cast<win::WPARAM>(win::MAKELONG(id, code)),
                   static_cast<win::LPARAM>(Handle()));
}

void TCustomComboBox::ShowList() {
  if (droppedDown_ || !HandleAllocated() || !Enabled() || style_ == csSimple) return;
  Weak<TCustomComboBox> self(this);
  // Told first, so that the list can be filled now.
  Notify(win::CBN_DROPDOWN);
  if (!self || droppedDown_) return;
  if (CanFocus() && !Focused()) SetFocus();
  if (!self) return;
  list_->HandleNeeded();
  const int count = Items().Count();
  const int shown = std::clamp(count, 1, dropDownCount_);
  int rows = 0;
  for (int i = 0; i < shown; ++i) rows += count ? list_->ItemRect(i).Height() : list_->ItemHeight();
  if (list_->TopIndex() != 0) list_->SetTopIndex(0);
  const int width = std::max(Width(), droppedWidth_);
  const int height = rows + 2 * kListBorder;
  TPoint at = ClientToScreen({0, Height()});
  // Above the field when there is no room below it.
  if (at.Y + height > win::GetSystemMetrics(win::SM_CYSCREEN)) at.Y = ClientToScreen({0, 0}).Y - height;
  droppedIndex_ = ItemIndex();
  droppedDown_ = true;
  list_->SetBounds(at.X, at.Y, width, height);
  list_->SetItemIndex(droppedIndex_);
  list_->SetVisible(true);
  win::SetWindowPos(list_->Handle(), win::HWND_TOPMOST, 0, 0, 0, 0,
                    win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
  list_->BeginTracking((win::GetKeyState(win::VK_LBUTTON) & 0x8000) != 0);
  Invalidate();
}

void TCustomComboBox::HideList(bool picked) {
  if (!droppedDown_) return;
  droppedDown_ = false;
  list_->EndTracking();
  list_->SetVisible(false);
  const int index = list_->ItemIndex();
  Weak<TCustomComboBox> self(this);
  if (!picked && index != droppedIndex_) {
    // Leaving the list undoes the lines it only passed over.
    list_->SetItemIndex(droppedIndex_);
  }
  ShowSelectedText();
  Notify(picked ? win::CBN_SELENDOK : win::CBN_SELENDCANCEL);
  if (self) Notify(win::CBN_CLOSEUP);
  // A line picked with the mouse arrives after the list has closed.
  if (self && picked) Notify(win::CBN_SELCHANGE);
}

void TCustomComboBox::SelectByUser(int index) {
  const int count = Items().Count();
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  if (index == ItemIndex()) return;
  list_->SetItemIndex(index);
  ShowSelectedText();
  Notify(win::CBN_SELCHANGE);
}

// ---- Input ----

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
  const int page = std::max(1, dropDownCount_ - 1);
  int to;
  switch (key) {
    case win::VK_UP:
      to = current - 1;
      break;
    case win::VK_DOWN:
      to = current + 1;
      break;
    case win::VK_LEFT:
    case win::VK_RIGHT:
      if (HasEdit()) return;
      to = key == win::VK_LEFT ? current - 1 : current + 1;
      break;
    case win::VK_PRIOR:
      to = current - page;
      break;
    case win::VK_NEXT:
      to = current + page;
      break;
    case win::VK_HOME:
      if (HasEdit()) return;
      to = 0;
      break;
    case win::VK_END:
      if (HasEdit()) return;
      to = count - 1;
      break;
    default:
      return;
  }
  if (current < 0 && (key == win::VK_UP || key == win::VK_DOWN)) to = 0;
  SelectByUser(to);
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
  int to;
  switch (key) {
    case win::VK_UP:
      to = current - 1;
      break;
    case win::VK_DOWN:
      to = current + 1;
      break;
    case win::VK_PRIOR:
      to = current - page;
      break;
    case win::VK_NEXT:
      to = current + page;
      break;
    case win::VK_HOME:
    case win::VK_END:
      // With an edit these move its caret.
      if (edit_) return false;
      to = key == win::VK_HOME ? 0 : count - 1;
      break;
    case win::VK_RETURN:
    case win::VK_ESCAPE:
      HideList(key == win::VK_RETURN && current != droppedIndex_);
      return true;
    default:
      return false;
  }
  SelectByUser(current < 0 && key != win::VK_END ? 0 : to);
  return true;
}

void TCustomComboBox::ComboWndProc(TMessage& message, win::HWND comboWnd) {
  Weak<TCustomComboBox> self(this);
  const bool fromEdit = edit_ && comboWnd == EditHandle();
  switch (message.Msg) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN: {
      // The box's key events come first; a key they clear goes no further.
      auto key = static_cast<uint16_t>(message.WParam);
      const TShiftState shift = KeyboardShiftState();
      KeyDown(key, shift);
      if (!self || key == 0) return;
      message.WParam = key;
      if (SteerList(key)) return;
      const bool alt = shift.Contains(ssAlt);
      if (key == win::VK_F4 || key == win::VK_UP || key == win::VK_DOWN || key == win::VK_PRIOR ||
          key == win::VK_NEXT || (alt && (key == win::VK_UP || key == win::VK_DOWN))) {
        KeyInField(key, shift);
        return;
      }
      break;
    }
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
      // The box's mouse events, in its own coordinates.
      if (fromEdit) {
        const int x = win::GET_X_LPARAM(message.LParam) + edit_->Left();
        const int y = win::GET_Y_LPARAM(message.LParam) + edit_->Top();
        const TShiftState shift = KeysToShiftState(message.WParam);
        const TMouseButton button = message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_LBUTTONUP   ? mbLeft
                                    : message.Msg == win::WM_RBUTTONDOWN || message.Msg == win::WM_RBUTTONUP ? mbRight
                                                                                                             : mbMiddle;
        const bool down = message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_RBUTTONDOWN ||
                          message.Msg == win::WM_MBUTTONDOWN;
        if (down) {
          MouseDown(button, shift, x, y);
        } else {
          MouseUp(button, shift, x, y);
        }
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

// ---- The edit ----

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

// ---- Owner drawing ----

void TCustomComboBox::MeasureItem(int index, int& height) { OnMeasureItem(this, index, height); }

void TCustomComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  Canvas().FillRect(rect);
  if (index >= 0 && index < Items().Count()) Canvas().TextOut(rect.Left + 2, rect.Top, Items()[index]);
}

void TCustomComboBox::CNDrawItem(TMessage& message) {
  PaintOwnerDrawnItem(Canvas(), Font(), Brush(), *reinterpret_cast<win::DRAWITEMSTRUCT*>(message.LParam),
                      [this](int index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
  message.Result = 1;
}

void TCustomComboBox::CNMeasureItem(TMessage& message) {
  auto& measure = *reinterpret_cast<win::MEASUREITEMSTRUCT*>(message.LParam);
  measure.itemHeight = static_cast<win::UINT>(itemHeight_);
  if (style_ == csOwnerDrawVariable) {
    int height = itemHeight_;
    MeasureItem(static_cast<int>(static_cast<int32_t>(measure.itemID)), height);
    measure.itemHeight = static_cast<win::UINT>(std::max(0, height));
  }
  message.Result = 1;
}

// ---- Painting ----

void TCustomComboBox::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  canvas.Brush().SetColor(Color());
  canvas.FillRect(client);
  win::RECT edge = Rect(0, 0, client.Right, ClosedHeight());
  win::DrawEdge(canvas.Handle(), &edge, win::EDGE_SUNKEN, win::BF_RECT);
  if (style_ != csSimple) {
    win::RECT button = ButtonRect();
    win::UINT buttonState = win::DFCS_SCROLLCOMBOBOX;
    if (!Enabled()) buttonState |= win::DFCS_INACTIVE;
    if (droppedDown_ && (win::GetKeyState(win::VK_LBUTTON) & 0x8000)) buttonState |= win::DFCS_PUSHED | win::DFCS_FLAT;
    win::DrawFrameControl(canvas.Handle(), &button, win::DFC_SCROLL, buttonState);
  }
  const TRect field = FieldRect();
  const bool focused = Focused() && !droppedDown_;
  const int index = ItemIndex();
  if (OwnerDraw()) {
    win::DRAWITEMSTRUCT draw;
    draw.CtlType = win::ODT_COMBOBOX;
    draw.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
    draw.itemID = index >= 0 ? static_cast<win::UINT>(index) : kNoItem;
    draw.itemAction = win::ODA_DRAWENTIRE;
    draw.itemState = win::ODS_COMBOBOXEDIT | (focused ? win::ODS_SELECTED | win::ODS_FOCUS : 0) |
                     (Enabled() ? 0 : win::ODS_DISABLED);
    draw.hwndItem = Handle();
    draw.hDC = canvas.Handle();
    draw.rcItem = field;
    if (index >= 0) draw.itemData = reinterpret_cast<win::UINT_PTR>(Items().Objects(index));
    const int saved = win::SaveDC(draw.hDC);
    if (const win::HWND parent = win::GetParent(Handle()))
      win::SendMessage(parent, win::WM_DRAWITEM, draw.CtlID, reinterpret_cast<win::LPARAM>(&draw));
    win::RestoreDC(draw.hDC, saved);
    return;
  }
  if (edit_) return;  // the field is the edit's
  canvas.SetFont(&Font());
  // The line shows highlighted while the box has the focus.
  if (focused) {
    canvas.Brush().SetColor(clHighlight);
    canvas.Font().SetColor(clHighlightText);
  } else if (!Enabled()) {
    canvas.Font().SetColor(clGrayText);
  }
  const int textTop = field.Top + (field.Height() - list_->ItemHeight()) / 2;
  canvas.TextRect(field, field.Left + 1, textTop, GetText());
  if (focused) canvas.DrawFocusRect(field);
}

// ---- Messages ----

void TCustomComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK: {
      Weak<TCustomComboBox> self(this);
      if (CanFocus() && !Focused()) SetFocus();
      if (!self) return;
      const TPoint pos{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
      const TRect button = ButtonRect();
      const bool onButton = pos.X >= button.Left && pos.X < button.Right;
      // A drop-down list drops from anywhere on it; one with a text field from its button.
      if (!HasEdit() || onButton) SetDroppedDown(!droppedDown_);
      if (self) Inherited::Dispatch(message);
      return;
    }
    case win::WM_SETFOCUS:
      // With an edit, the focus goes on to it, and the box hears of it from there.
      if (edit_ && edit_->CanFocus() && !edit_->ComponentState().Contains(csDestroying)) {
        edit_->SetFocus();
        return;
      }
      Invalidate();
      Notify(win::CBN_SETFOCUS);
      break;
    case win::WM_KILLFOCUS:
      if (edit_ && static_cast<win::HWND>(message.WParam) == EditHandle()) return;
      HideList(false);
      Invalidate();
      Notify(win::CBN_KILLFOCUS);
      break;
    case win::WM_CANCELMODE:
      HideList(false);
      break;
    case CN_COMMAND:
      switch (win::HIWORD(message.WParam)) {
        case win::CBN_SELCHANGE: {
          Weak<TCustomComboBox> self(this);
          Click();
          if (self) Change();
          return;
        }
        case win::CBN_EDITCHANGE:
          Change();
          return;
        case win::CBN_DROPDOWN:
          DropDown();
          return;
        case win::CBN_CLOSEUP:
          CloseUp();
          return;
        case win::CBN_DBLCLK:
          DblClick();
          return;
        default:
          break;
      }
      break;
    case CN_DRAWITEM:
      CNDrawItem(message);
      return;
    case CN_MEASUREITEM:
      CNMeasureItem(message);
      return;
    case CM_FONTCHANGED:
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
  // The list's own questions, asked of the box.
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
      message.Result = list_->Perform(lb, message.WParam, message.LParam);
      return true;
    }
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
      result = index >= 0 && index < Items().Count() ? index : win::CB_ERR;
      return true;
    }
    case win::CB_SELECTSTRING: {
      const win::LRESULT found = list_->Perform(win::LB_FINDSTRING, message.WParam, message.LParam);
      if (found != win::LB_ERR) SetItemIndex(static_cast<int>(found));
      result = found;
      return true;
    }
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
        const TPoint at = ClientToScreen({0, 0});
        const int width = std::max(Width(), droppedWidth_);
        *r = Rect(at.X, at.Y, at.X + width, at.Y + Height() + list_->Height());
        if (droppedDown_ && list_->Top() < at.Y) *r = Rect(at.X, list_->Top(), at.X + width, at.Y + Height());
      }
      result = win::TRUE;
      return true;
    }
    case win::CB_SETDROPPEDWIDTH:
      droppedWidth_ = std::max(0, static_cast<int>(message.WParam));
      result = std::max(Width(), droppedWidth_);
      return true;
    case win::CB_GETDROPPEDWIDTH:
      result = std::max(Width(), droppedWidth_);
      return true;
    case win::CB_SETITEMHEIGHT:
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
