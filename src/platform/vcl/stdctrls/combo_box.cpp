/*
 * Builds a combo box from a field it paints itself and an owned list window, which either stays
 * below the field (csSimple) or pops up and holds the mouse capture while dropped. The lines and
 * the selected index live in the list; the box keeps the typed text, its selection in bytes, and
 * whether the list is down. User actions send CBN_ codes to the parent as WM_COMMAND, and Dispatch
 * fires the events when they come back as CN_COMMAND. CB_ messages are answered from the same
 * state. Handlers run by a notification may destroy the box, so the longer paths watch a weak
 * reference.
 */
#include <zyk/platform/vcl/stdctrls/combo_box.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/gdi/edge.h>
#include <zyk/platform/gdi/font.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/input.h>
#include <zyk/platform/user/list_messages.h>
#include <zyk/platform/user/messages.h>
#include <zyk/platform/user/nonclient.h>
#include <zyk/platform/user/painting.h>
#include <zyk/platform/user/windows.h>

namespace zyk {

namespace {
constexpr int kFrame = 2;         // the sunken edge round the field
constexpr int kFieldInset = 1;    // between the edge and the highlighted text
constexpr int kListBorder = 1;    // the dropped list's frame
constexpr int kPlainPadding = 2;  // a plain field is the font's height and this
// Line -1 in unsigned form: the item ID of the field when it is measured, or drawn with no line
// selected.
constexpr win::UINT kNoItem = static_cast<win::UINT>(-1);

/// Characters in the first `bytes` bytes of UTF-8 text.
int CharsBefore(std::string_view text, int bytes) {
  // Each UTF-8 character has exactly one byte that is not of the form 10xxxxxx, so counting those
  // counts characters: the first 3 bytes of "éa" give 2.
  int n = 0;
  for (size_t i = 0; i < static_cast<size_t>(bytes) && i < text.size(); ++i)
    n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return n;
}

/// Where character `chars` starts, in bytes; the end for one past it.
int BytesBefore(std::string_view text, int chars) {
  // The inverse of CharsBefore. In "aéb", character 2 starts at byte 3, because é takes bytes 1
  // and 2.
  size_t i = 0;
  for (int n = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (n++ == chars) break;
  }
  return static_cast<int>(i);
}

// The length test keeps a text shorter than the prefix from being compared at all; an empty prefix
// matches every text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && AnsiCompareText(text.substr(0, prefix.size()), prefix) == 0;
}
}  // namespace

// The list gets no component owner, because the box holds it in list_ and ends it in its own
// Destroy. It gives up csCaptureMouse since BeginTracking and EndTracking manage the capture
// themselves.
void TComboDropList::Create(TCustomComboBox* combo) {
  Inherited::Create(nullptr);
  combo_ = combo;
  SetVisible(false);
  SetBorderStyle(bsNone);
  SetControlStyle(ControlStyle() - TControlStyle{csCaptureMouse});
}

// With the capture, mouse messages come to the list even when the pointer is outside it, which is
// how a press elsewhere is noticed. `pressed` records whether the button is already held as
// tracking begins.
void TComboDropList::BeginTracking(bool pressed) {
  pressed_ = pressed;
  win::SetCapture(Handle());
}

// Releases the capture only while the list still has it, so that another window's capture is left
// alone. Callers clear droppedDown_ first, because the release brings WM_CAPTURECHANGED back to
// this list.
void TComboDropList::EndTracking() {
  pressed_ = false;
  if (HandleAllocated() && win::GetCapture() == Handle()) win::ReleaseCapture();
}

bool TComboDropList::Simple() const { return combo_->Style() == csSimple; }

// The keyboard stays with the box, which turns keys into moves of the list's selection.
void TComboDropList::SetFocus() { combo_->SetFocus(); }

// A permanent list passes its changes on as the box's own codes. A popup stays silent here,
// because HideList and SelectByUser report for it.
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
  // The popup is no child window, so the form's edges do not clip it.
  params.Style = (params.Style & ~(win::WS_CHILD | win::WS_TABSTOP)) | win::WS_POPUP | win::WS_BORDER;
  // WS_EX_NOACTIVATE leaves the form active while the list is up, and WS_EX_TOOLWINDOW keeps the
  // list off the taskbar.
  params.ExStyle =
      (params.ExStyle & ~win::WS_EX_CLIENTEDGE) | win::WS_EX_TOOLWINDOW | win::WS_EX_TOPMOST | win::WS_EX_NOACTIVATE;
  // For a popup this names the owner, which is the top-level window that holds the box. The box's
  // window has to exist by then, and CreateWnd makes it first.
  params.WndParent = combo_->HandleAllocated() ? win::GetAncestor(combo_->Handle(), win::GA_ROOT) : 0;
  params.WinClassName = "ComboLBox";
}

void TComboDropList::Dispatch(TMessage& message) {
  if (Simple()) {
    Inherited::Dispatch(message);
    return;
  }
  // Under capture a position may lie outside the list, so the signed macros matter: a point above
  // or to the left comes out negative and fails the test for `inside`.
  const TPoint pos{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  const bool inside = pos.X >= 0 && pos.Y >= 0 && pos.X < Width() && pos.Y < Height();
  switch (message.Msg) {
    case win::WM_MOUSEMOVE:
      // The line under the pointer is the one that would be picked.
      if (inside) {
        // This selection is provisional. Nothing is notified, and HideList(false) puts the line
        // back that was selected when the list opened.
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
      // A release on a line picks it, also at the end of a drag that began on the field. When the
      // opening click is released over the field, `inside` is false and the list stays open.
      if (inside && (pressed_ || ItemAtPos(pos, true) >= 0)) {
        const int index = ItemAtPos(pos, true);
        if (index >= 0) {
          SetItemIndex(index);
          // Handlers reached from here may destroy the box and this list with it, so nothing may
          // touch a member afterwards.
          combo_->HideList(true);
          return;
        }
      }
      pressed_ = false;
      return;
    case win::WM_CAPTURECHANGED:
      // LParam is the window that gains the capture. HideList clears droppedDown_ before it
      // releases, so its own release does not come back in here.
      if (combo_->DroppedDown() && static_cast<win::HWND>(message.LParam) != Handle()) combo_->HideList(false);
      return;
    case win::WM_MOUSEACTIVATE:
      // Activating the popup would take the focus from the box, and the box closes its list on
      // WM_KILLFOCUS.
      message.Result = win::MA_NOACTIVATE;
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

// The list prepares the request, but it goes out under the combo's type, window and ID to the
// combo's parent, so one handler serves both the field and the lines.
void TComboDropList::RequestDraw(win::DRAWITEMSTRUCT& draw) {
  if (!combo_->HandleAllocated()) return;
  draw.CtlType = win::ODT_COMBOBOX;
  draw.hwndItem = combo_->Handle();
  draw.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(combo_->Handle(), win::GWLP_ID));
  const win::HWND parent = win::GetParent(combo_->Handle());
  if (parent) win::SendMessage(parent, win::WM_DRAWITEM, draw.CtlID, reinterpret_cast<win::LPARAM>(&draw));
}

// `height` is also the default answer: it comes back unchanged when the box has no window or
// parent, or when the parent leaves itemHeight alone.
int TComboDropList::RequestMeasure(int index, int height) {
  if (!combo_->HandleAllocated()) return height;
  win::MEASUREITEMSTRUCT measure;
  measure.CtlType = win::ODT_COMBOBOX;
  measure.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(combo_->Handle(), win::GWLP_ID));
  measure.itemID = static_cast<win::UINT>(index);
  measure.itemWidth = static_cast<win::UINT>(combo_->Width());
  measure.itemHeight = static_cast<win::UINT>(height);
  // Objects is asked just for a line that exists; for another index itemData keeps its initial
  // value.
  if (index >= 0 && index < Items().Count()) measure.itemData = reinterpret_cast<win::UINT_PTR>(Items().Objects(index));
  const win::HWND parent = win::GetParent(combo_->Handle());
  if (parent) win::SendMessage(parent, win::WM_MEASUREITEM, measure.CtlID, reinterpret_cast<win::LPARAM>(&measure));
  return static_cast<int>(measure.itemHeight);
}

// A change of the lines may concern the selected one, so the field follows. During SetText it must
// not, or the given text would be replaced by a line's.
void TComboDropList::ItemsChanged() {
  if (!combo_->settingText_) combo_->ShowSelectedText();
}

void TComboDropList::Describe(ClassBuilder<TComboDropList>&) {}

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

void TComboBox::Describe(ClassBuilder<TComboBox>& c) {
  c.Publish({"Align",      "Color",       "DropDownCount", "Enabled",        "Font",    "ItemHeight", "Items",
             "MaxLength",  "ParentColor", "ParentFont",    "ParentShowHint", "Hint",    "ShowHint",   "Sorted",
             "Style",      "TabOrder",    "TabStop",       "Text",           "Visible", "OnChange",   "OnClick",
             "OnCloseUp",  "OnDblClick",  "OnDrawItem",    "OnDropDown",     "OnEnter", "OnExit",     "OnKeyDown",
             "OnKeyPress", "OnKeyUp",     "OnMeasureItem"});
  // Create turns TabStop on, and the declared default has to agree with that.
  c.Redeclare("TabStop").Default(true);
}

// ---- Life ----

void TCustomComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  // OnClick comes from CBN_SELCHANGE in Dispatch, so csClickEvents is removed: a mere press on the
  // field is not a click.
  SetControlStyle(ControlStyle() -
                  TControlStyle{csClickEvents, csDoubleClicks, csAcceptsControls, csSetCaption, csCaptureMouse} +
                  TControlStyle{csOpaque, csFixedHeight});
  SetTabStop(true);
  SetParentColor(false);
  SetColor(clWindow);
  // FieldHeight reads the list's line height, so the list and its font must be in place before
  // SetBounds.
  list_ = MakeOwned<TComboDropList>(this);
  list_->SetFont(&Font());
  // The height of 0 is a placeholder, which SetBounds replaces by the closed height in every style
  // but csSimple.
  SetBounds(0, 0, 145, 0);
}

void TCustomComboBox::Destroy() {
  // A list open while the box goes closes without a word.
  droppedDown_ = false;
  // With droppedDown_ already false, the WM_CAPTURECHANGED set off by EndTracking does not reach
  // HideList, and no handler runs in a box that is going.
  if (list_) {
    list_->EndTracking();
    list_->DropHandle();
  }
  Inherited::Destroy();
  // Released last, because DestroyHandle and other members still go through list_ during the
  // inherited Destroy.
  list_.Reset();
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  // Indexed by style_, so the order must stay that of TComboBoxStyle. Both owner-drawn styles are
  // drop-down lists without a text field.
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
    // Filled in before asking, so a parent that does not answer leaves the field at the height of
    // a line.
    measure.itemHeight = static_cast<win::UINT>(itemHeight_);
    const win::HWND parent = win::GetParent(Handle());
    if (parent) win::SendMessage(parent, win::WM_MEASUREITEM, measure.CtlID, reinterpret_cast<win::LPARAM>(&measure));
    fieldHeight_ = static_cast<int>(measure.itemHeight);
  }
  // The list's window comes with the box's, so that owner-drawn lines are measured as they are added.
  list_->SetVisible(style_ == csSimple);
  list_->HandleNeeded();
  // Applies the height rule again, now that the field has been measured.
  SetBounds(Left(), Top(), Width(), Height());
}

// Gives the permanent list whatever the height leaves below the field: with a height of 100 and a
// closed height of 21 it starts at 21 and is 79 high. A popup is placed by ShowList instead.
void TCustomComboBox::LayoutList() {
  if (style_ != csSimple) return;
  const int top = ClosedHeight();
  list_->SetBounds(0, top, Width(), std::max(0, Height() - top));
}

// The list closes while the box's window still exists, because Notify needs that window to find
// the parent. The list's window then goes before the one it belongs to.
void TCustomComboBox::DestroyHandle() {
  if (droppedDown_) HideList(false);
  list_->DropHandle();
  Inherited::DestroyHandle();
}

// ---- Properties ----

TStrings& TCustomComboBox::Items() const { return list_->Items(); }

void TCustomComboBox::Clear() {
  Items().Clear();
  text_.clear();
  Invalidate();
}

int TCustomComboBox::ItemIndex() const { return list_->ItemIndex(); }

// Sends no CBN_SELCHANGE of its own, unlike SelectByUser. With an edit, -1 leaves the typed text
// standing and selects all of it.
void TCustomComboBox::SetItemIndex(int value) {
  list_->SetItemIndex(value);
  ShowSelectedText();
}

bool TCustomComboBox::Sorted() const { return list_->Sorted(); }

void TCustomComboBox::SetSorted(bool value) {
  if (value == Sorted()) return;
  list_->SetSorted(value);
  // CBS_SORT is a creation style, so the window has to be made again to carry it.
  RecreateWnd();
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (value == style_) return;
  style_ = value;
  list_->SetStyle(value == csOwnerDrawFixed      ? lbOwnerDrawFixed
                  : value == csOwnerDrawVariable ? lbOwnerDrawVariable
                                                 : lbStandard);
  // With 0, FieldHeight falls back on itemHeight_ until CreateWnd has measured the field again.
  fieldHeight_ = 0;
  RecreateWnd();
  // The closed height depends on the style, whether or not there was a window to make again.
  SetBounds(Left(), Top(), Width(), Height());
  ShowSelectedText();
}

// The stored height counts only when the owner draws; a plain combo reports what its list uses.
int TCustomComboBox::ItemHeight() const { return OwnerDraw() ? itemHeight_ : list_->ItemHeight(); }

void TCustomComboBox::SetItemHeight(int value) {
  // Zero and negative heights are ignored. A valid one is stored in a plain style too, and counts
  // once SetStyle turns to owner drawing.
  if (value <= 0 || value == itemHeight_) return;
  itemHeight_ = value;
  list_->SetItemHeight(value);
  if (!OwnerDraw()) return;
  fieldHeight_ = 0;
  RecreateWnd();
  SetBounds(Left(), Top(), Width(), Height());
}

void TCustomComboBox::SetMaxLength(int value) {
  value = std::max(0, value);
  maxLength_ = value;
  if (maxLength_ > 0 && static_cast<int>(text_.size()) > maxLength_) text_.resize(static_cast<size_t>(maxLength_));
}

void TCustomComboBox::SetDroppedDown(bool value) {
  if (value == droppedDown_) return;
  if (value) {
    ShowList();
  } else {
    // Closing by code is a cancel: the selection returns to the line it had at opening, and the
    // parent hears CBN_SELENDCANCEL.
    HideList(false);
  }
}

// The selection is kept in bytes but given in characters: in "éab", a selStart_ of 2 is reported
// as 1.
int TCustomComboBox::SelStart() const { return HasEdit() ? CharsBefore(text_, selStart_) : 0; }

void TCustomComboBox::SetSelStart(int value) {
  // Going through BytesBefore puts the caret at the start of a character, or at the end of the
  // text for a value past it.
  selStart_ = BytesBefore(text_, std::max(0, value));
  selLength_ = 0;
  Invalidate();
}

int TCustomComboBox::SelLength() const {
  return HasEdit() ? CharsBefore(text_, selStart_ + selLength_) - CharsBefore(text_, selStart_) : 0;
}

void TCustomComboBox::SetSelLength(int value) {
  // The end is looked up in characters and then turned into a byte length. In "aé" with selStart_
  // 1, a length of 1 ends at character 2, which is byte 3, and gives 2 bytes.
  selLength_ = BytesBefore(text_, SelStart() + std::max(0, value)) - selStart_;
  Invalidate();
}

std::string TCustomComboBox::SelText() const {
  return HasEdit() ? text_.substr(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_)) : std::string();
}

void TCustomComboBox::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<int>(text_.size());
}

TCaption TCustomComboBox::GetText() const {
  if (HasEdit()) return text_;
  const int index = ItemIndex();
  return index >= 0 ? TCaption(Items()[index]) : TCaption();
}

void TCustomComboBox::SetText(const TCaption& value) {
  // The line of that text is selected (-1 when none); with an edit the text stands as given. Fires nothing.
  settingText_ = true;
  const int index = Items().IndexOf(value);
  if (HasEdit()) {
    list_->SetItemIndex(index);
    text_ = value;
    if (maxLength_ > 0 && static_cast<int>(text_.size()) > maxLength_) text_.resize(static_cast<size_t>(maxLength_));
  } else {
    list_->SetItemIndex(index);
  }
  settingText_ = false;
  // The old offsets could lie beyond the end of a shorter text, so the caret goes back to the
  // start.
  selStart_ = selLength_ = 0;
  Invalidate();
}

// Brings the field into line with the list. With no line selected a typed text stays as it is;
// either way all of it becomes selected, so the next typed character replaces it.
void TCustomComboBox::ShowSelectedText() {
  if (HasEdit()) {
    const int index = ItemIndex();
    if (index >= 0) text_ = Items()[index];
    SelectAll();
  }
  Invalidate();
}

// ---- Geometry ----

int TCustomComboBox::FieldHeight() const {
  // An owner-drawn field uses its measured height, or a line's height until there is one. A plain
  // field adds its padding to the list's line: 13 pixels give 15.
  if (OwnerDraw()) return fieldHeight_ > 0 ? fieldHeight_ : itemHeight_;
  return list_->ItemHeight() + kPlainPadding;
}

void TCustomComboBox::SetBounds(int left, int top, int width, int height) {
  // The height follows the field; only csSimple is as high as it is made.
  if (style_ != csSimple) height = ClosedHeight();
  Inherited::SetBounds(left, top, width, height);
  // Comes after the inherited call because it reads the new Width and Height.
  LayoutList();
}

TRect TCustomComboBox::ButtonRect() const {
  // csSimple has none: its list is always there.
  const int w = style_ == csSimple ? 0 : win::GetSystemMetrics(win::SM_CXVSCROLL);
  // At a width of 145 with a 17-pixel scroll bar, the button spans 126 to 143 and FieldRect ends
  // at 125. For csSimple the button has no width, so the field runs to 142 and no press can land
  // on a button.
  return Rect(Width() - kFrame - w, kFrame, Width() - kFrame, ClosedHeight() - kFrame);
}

TRect TCustomComboBox::FieldRect() const {
  const TRect button = ButtonRect();
  return Rect(kFrame + kFieldInset, kFrame + kFieldInset, button.Left - kFieldInset,
              ClosedHeight() - kFrame - kFieldInset);
}

// ---- The list ----

void TCustomComboBox::Notify(win::WORD code) {
  // Without a window or a parent there is nobody to hand the code back, so the events that hang on
  // it do not fire.
  if (!HandleAllocated()) return;
  const win::HWND parent = win::GetParent(Handle());
  if (!parent) return;
  // The ID goes into the low word of WParam and the code into the high word, where Dispatch reads
  // it.
  const auto id = static_cast<win::WORD>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
  win::SendMessage(parent, win::WM_COMMAND, static_cast<win::WPARAM>(win::MAKELONG(id, code)),
                   static_cast<win::LPARAM>(Handle()));
}

void TCustomComboBox::ShowList() {
  if (droppedDown_ || !HandleAllocated() || !Enabled() || style_ == csSimple) return;
  // The CBN_DROPDOWN handler and the change of focus may each destroy the box, so `self` is tested
  // after both. The handler may also have dropped the list already.
  Weak<TCustomComboBox> self(this);
  // Told first, so that the list can be filled now.
  Notify(win::CBN_DROPDOWN);
  if (!self || droppedDown_) return;
  if (CanFocus() && !Focused()) SetFocus();
  if (!self) return;
  list_->HandleNeeded();
  const int count = Items().Count();
  // An empty list still shows one blank row. With dropDownCount_ at 8, 3 lines give 3 rows and 20
  // lines give 8. The clamp needs dropDownCount_ to be at least 1.
  const int shown = std::clamp(count, 1, dropDownCount_);
  int rows = 0;
  // Added up line by line, because owner-drawn lines may differ in height.
  for (int i = 0; i < shown; ++i) rows += count ? list_->ItemRect(i).Height() : list_->ItemHeight();
  if (list_->TopIndex() != 0) list_->SetTopIndex(0);
  const int width = std::max(Width(), droppedWidth_);
  const int height = rows + 2 * kListBorder;
  // The list starts at the box's lower edge. On a screen 1080 high, a box from 1040 to 1061 with a
  // list of 100 would reach 1161, so the list goes to 940 instead.
  TPoint at = ClientToScreen({0, Height()});
  // Above the field when there is no room below it.
  if (at.Y + height > win::GetSystemMetrics(win::SM_CYSCREEN)) at.Y = ClientToScreen({0, 0}).Y - height;
  // Remembered for HideList, which returns to it when the list is left without a pick.
  droppedIndex_ = ItemIndex();
  droppedDown_ = true;
  list_->SetBounds(at.X, at.Y, width, height);
  list_->SetItemIndex(droppedIndex_);
  list_->SetVisible(true);
  // Raises the list above other windows without activating it, so that the focus and the keys stay
  // with the box.
  win::SetWindowPos(list_->Handle(), win::HWND_TOPMOST, 0, 0, 0, 0,
                    win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
  // The high bit of GetKeyState says that the button is held now.
  list_->BeginTracking((win::GetKeyState(win::VK_LBUTTON) & 0x8000) != 0);
  Invalidate();
}

void TCustomComboBox::HideList(bool picked) {
  if (!droppedDown_) return;
  // Cleared before anything else, so that calls coming back through the capture or the focus end
  // at the test above.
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
  // A pick sends CBN_SELENDOK, CBN_CLOSEUP and CBN_SELCHANGE in that order; a cancel sends
  // CBN_SELENDCANCEL and CBN_CLOSEUP. Each may run a handler that destroys the box, hence the
  // tests of `self` in between.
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
  // Sent last, so that a handler already finds the new line and text.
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
  // Tested before the plain arrows, since with Alt they open or close the list instead of moving
  // the selection.
  if (key == win::VK_F4 || (alt && (key == win::VK_DOWN || key == win::VK_UP))) {
    SetDroppedDown(!droppedDown_);
    return;
  }
  if (droppedDown_ && (key == win::VK_RETURN || key == win::VK_ESCAPE)) {
    // Enter is a pick only if the selection has moved since the list opened. On the same line it
    // closes the list as Esc does, with CBN_SELENDCANCEL and no CBN_SELCHANGE.
    HideList(key == win::VK_RETURN && ItemIndex() != droppedIndex_);
    return;
  }
  // One less than the visible rows, so a line of the old page stays in view: 8 rows move by 7. A
  // single row still moves by 1.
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
  // Enter, Tab and Esc also arrive as characters, and must not end up in the text. Of the control
  // characters, Backspace (8) alone gets through.
  if (key < 0x20 && key != 8) return;
  if (!HasEdit()) {
    // The next line that starts with the letter.
    const int count = Items().Count();
    if (count == 0 || key < 0x20) return;
    std::string letter;
    if (key < 0x80) letter = static_cast<char>(key);
    const int from = ItemIndex();
    for (int k = 1; k <= count && !letter.empty(); ++k) {
      const int i = (from + k + count) % count;
      if (StartsWithIgnoringCase(Items()[i], letter)) {
        SelectByUser(i);
        return;
      }
    }
    return;
  }
  // The text field of csDropDown: what is selected is replaced; Backspace takes the character before the caret.
  std::string text = text_;
  size_t start = static_cast<size_t>(selStart_), length = static_cast<size_t>(selLength_);
  if (key == 8) {
    if (length == 0 && start > 0) {
      // Steps back over continuation bytes to the start of the character: in "aé" with the caret
      // at 3 it goes to 1 and erases 2 bytes.
      do --start, ++length;
      while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80);
    }
    text.erase(start, length);
  } else {
    std::string utf8;
    // Encodes the key as UTF-8, in one to four bytes by its size. é is 0xE9, falls in the two-byte
    // range and becomes 0xC3 0xA9.
    if (key < 0x80) {
      utf8 = static_cast<char>(key);
    } else if (key < 0x800) {
      utf8 = {static_cast<char>(0xC0 | (key >> 6)), static_cast<char>(0x80 | (key & 0x3F))};
    } else if (key < 0x10000) {
      utf8 = {static_cast<char>(0xE0 | (key >> 12)), static_cast<char>(0x80 | ((key >> 6) & 0x3F)),
              static_cast<char>(0x80 | (key & 0x3F))};
    } else {
      utf8 = {static_cast<char>(0xF0 | (key >> 18)), static_cast<char>(0x80 | ((key >> 12) & 0x3F)),
              static_cast<char>(0x80 | ((key >> 6) & 0x3F)), static_cast<char>(0x80 | (key & 0x3F))};
    }
    text.replace(start, length, utf8);
    // The limit counts bytes, after the selection has been replaced. A character that would pass
    // it is refused whole: the edit was made on a copy, so text_ and the selection stay as they
    // were.
    if (maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_) {
      win::MessageBeep(0);
      return;
    }
    start += utf8.size();
  }
  text_ = text;
  // The caret ends up behind what was inserted, or where the erased part began.
  selStart_ = static_cast<int>(start);
  selLength_ = 0;
  Invalidate();
  // Sent after the text and caret are stored, so that a handler reads the new ones. Of the two
  // codes, Dispatch turns CBN_EDITCHANGE into Change.
  Notify(win::CBN_EDITUPDATE);
  Notify(win::CBN_EDITCHANGE);
}

void TCustomComboBox::ComboWndProc(TMessage& message, win::HWND comboWnd) {}

// ---- Owner drawing ----

void TCustomComboBox::MeasureItem(int index, int& height) { OnMeasureItem(this, index, height); }

void TCustomComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  // A handler replaces the default drawing altogether. In both cases CNDrawItem has already set
  // the font, the brush and the highlight colours.
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  Canvas().FillRect(rect);
  if (index >= 0 && index < Items().Count()) Canvas().TextOut(rect.Left + 2, rect.Top, Items()[index]);
}

void TCustomComboBox::CNDrawItem(TMessage& message) {
  auto& draw = *reinterpret_cast<win::DRAWITEMSTRUCT*>(message.LParam);
  // The ODS_ flags are taken over bit by bit, so the members of TOwnerDrawState must stand at the
  // same bits.
  TOwnerDrawState state = TOwnerDrawState::FromBits(draw.itemState);
  TCanvas& canvas = Canvas();
  // A request from this box's own Paint brings the DC that the canvas already has. One for a line
  // of the list brings another, which the canvas borrows; Restore gives the former back on every
  // way out, an exception included.
  const win::HDC previous = canvas.HandleAllocated() ? canvas.Handle() : 0;
  const bool borrowed = previous != draw.hDC;
  if (borrowed) canvas.SetHandle(draw.hDC);
  struct Restore {
    TCanvas& canvas;
    win::HDC dc;
    bool borrowed;
    ~Restore() {
      if (borrowed) canvas.SetHandle(dc);
    }
  } restore{canvas, previous, borrowed};
  // Set afresh for each request, so that the highlight colours of one line do not carry over to
  // the next.
  canvas.SetFont(&Font());
  canvas.SetBrush(&Brush());
  const TRect rect = draw.rcItem;
  if (draw.itemID != kNoItem && state.Contains(odSelected)) {
    canvas.Brush().SetColor(clHighlight);
    canvas.Font().SetColor(clHighlightText);
  }
  if (draw.itemID != kNoItem) {
    DrawItem(static_cast<int>(draw.itemID), rect, state);
  } else {
    canvas.FillRect(rect);
  }
  // Drawn last, so that it lies over whatever the handler painted.
  if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
  message.Result = 1;
}

void TCustomComboBox::CNMeasureItem(TMessage& message) {
  auto& measure = *reinterpret_cast<win::MEASUREITEMSTRUCT*>(message.LParam);
  measure.itemHeight = static_cast<win::UINT>(itemHeight_);
  if (style_ == csOwnerDrawVariable) {
    int height = itemHeight_;
    // The cast through int32_t lets the field's kNoItem reach the handler as -1.
    MeasureItem(static_cast<int>(static_cast<int32_t>(measure.itemID)), height);
    // itemHeight is unsigned, so a negative answer would turn into a huge height.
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
  // A csSimple box is taller than its field, so the edge goes round the closed height and leaves
  // the rest to the list.
  win::RECT edge = Rect(0, 0, client.Right, ClosedHeight());
  win::DrawEdge(canvas.Handle(), &edge, win::EDGE_SUNKEN, win::BF_RECT);
  if (style_ != csSimple) {
    win::RECT button = ButtonRect();
    win::UINT buttonState = win::DFCS_SCROLLCOMBOBOX;
    if (!Enabled()) buttonState |= win::DFCS_INACTIVE;
    // The button looks pushed just while the mouse is held with the list down, and comes up on
    // release though the list stays open.
    if (droppedDown_ && (win::GetKeyState(win::VK_LBUTTON) & 0x8000)) buttonState |= win::DFCS_PUSHED | win::DFCS_FLAT;
    win::DrawFrameControl(canvas.Handle(), &button, win::DFC_SCROLL, buttonState);
  }
  const TRect field = FieldRect();
  // While the list is dropped it shows the highlight, so the field is painted without one.
  const bool focused = Focused() && !droppedDown_;
  const int index = ItemIndex();
  if (OwnerDraw()) {
    win::DRAWITEMSTRUCT draw;
    draw.CtlType = win::ODT_COMBOBOX;
    draw.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(Handle(), win::GWLP_ID));
    draw.itemID = index >= 0 ? static_cast<win::UINT>(index) : kNoItem;
    draw.itemAction = win::ODA_DRAWENTIRE;
    // ODS_COMBOBOXEDIT tells the owner that this is the field and not a line of the list.
    draw.itemState = win::ODS_COMBOBOXEDIT | (focused ? win::ODS_SELECTED | win::ODS_FOCUS : 0) |
                     (Enabled() ? 0 : win::ODS_DISABLED);
    draw.hwndItem = Handle();
    draw.hDC = canvas.Handle();
    draw.rcItem = field;
    if (index >= 0) draw.itemData = reinterpret_cast<win::UINT_PTR>(Items().Objects(index));
    // Whatever the owner leaves selected in the DC is undone after the request.
    const int saved = win::SaveDC(draw.hDC);
    if (const win::HWND parent = win::GetParent(Handle()))
      win::SendMessage(parent, win::WM_DRAWITEM, draw.CtlID, reinterpret_cast<win::LPARAM>(&draw));
    win::RestoreDC(draw.hDC, saved);
    return;
  }
  canvas.SetFont(&Font());
  const std::string text = GetText();
  // A drop-down list shows its line highlighted while focused; a typed text shows its selection.
  const bool highlight = focused && (!HasEdit() || (selLength_ > 0 && selLength_ == static_cast<int>(text.size())));
  if (highlight) {
    canvas.Brush().SetColor(clHighlight);
    canvas.Font().SetColor(clHighlightText);
  } else if (!Enabled()) {
    canvas.Font().SetColor(clGrayText);
  }
  // Centres the line: in a field 15 high, a 13-pixel line starts 1 pixel down.
  const int textTop = field.Top + (field.Height() - list_->ItemHeight()) / 2;
  if (highlight && HasEdit()) {
    // A typed text is highlighted as far as it goes, as an edit shows its selection.
    canvas.Brush().SetColor(Color());
    canvas.FillRect(field);
    canvas.Brush().SetColor(clHighlight);
    // The band covers the text and one pixel on each side, cut off at the field's edge: a 40-pixel
    // text in a field starting at 3 is marked from 3 to 45.
    const TRect marked =
        Rect(field.Left, field.Top, std::min(field.Right, field.Left + 2 + canvas.TextWidth(text)), field.Bottom);
    canvas.TextRect(marked, field.Left + 1, textTop, text);
  } else {
    canvas.TextRect(field, field.Left + 1, textTop, text);
  }
  if (focused && !HasEdit()) canvas.DrawFocusRect(field);
  // This caret is part of the painting, so a change of selStart_ shows only after an Invalidate.
  // Its place is the width of the first selStart_ bytes of the text.
  if (focused && HasEdit() && !highlight) {
    // Where the next typed character goes.
    const int x = field.Left + 1 + canvas.TextWidth(std::string_view(text).substr(0, static_cast<size_t>(selStart_)));
    canvas.Pen().SetColor(Font().Color());
    canvas.MoveTo(x, textTop);
    canvas.LineTo(x, textTop + list_->ItemHeight());
  }
}

// ---- Messages ----

void TCustomComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK: {
      // Taking the focus and dropping the list both run handlers that may destroy the box. While
      // the list is down, its capture takes the press first, so a click on the field closes the
      // list there.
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
    case win::WM_KILLFOCUS:
    case win::WM_CANCELMODE:
      // Does nothing if the list is up already. Otherwise the parent hears of the closing before
      // it hears CBN_KILLFOCUS.
      HideList(false);
      Invalidate();
      if (message.Msg == win::WM_KILLFOCUS) Notify(win::CBN_KILLFOCUS);
      break;
    case win::WM_SETFOCUS:
      Invalidate();
      Notify(win::CBN_SETFOCUS);
      break;
    case CN_COMMAND:
      // The box's own codes, handed back by the parent. Those not listed go on to the inherited
      // Dispatch.
      switch (win::HIWORD(message.WParam)) {
        case win::CBN_SELCHANGE: {
          // A new selection fires the click first and the change second, unless the click's
          // handler destroyed the box.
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
      // The list gets the font first, because the closed height set next depends on its line
      // height.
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
      if (droppedDown_ && message.Msg == win::WM_KEYDOWN) {
        // Keys steer the dropped list: the selection moves in it, and the parent hears of each move.
        const auto key = static_cast<uint16_t>(message.WParam);
        // These four keys alone are handled here; Enter, Esc, F4 and the rest go to KeyInField.
        // Alt with an arrow comes as WM_SYSKEYDOWN and so still toggles the list.
        if (key == win::VK_UP || key == win::VK_DOWN || key == win::VK_PRIOR || key == win::VK_NEXT) {
          const int count = Items().Count();
          // A short list also limits the page: 3 lines with room for 8 move by 2.
          const int page = std::max(1, std::min(count, dropDownCount_) - 1);
          const int current = ItemIndex();
          int to = key == win::VK_UP      ? current - 1
                   : key == win::VK_DOWN  ? current + 1
                   : key == win::VK_PRIOR ? current - page
                                          : current + page;
          if (current < 0) to = 0;
          SelectByUser(to);
          return;
        }
      }
      KeyInField(static_cast<uint16_t>(message.WParam), KeyboardShiftState());
      // System keys go on to the inherited handler as well, which keeps their usual effect, such
      // as reaching the menu.
      if (message.Msg == win::WM_SYSKEYDOWN) break;
      return;
    }
    case win::WM_CHAR:
      TypeInField(static_cast<char32_t>(message.WParam));
      return;
    case win::WM_MOUSEWHEEL:
      if (!droppedDown_) {
        // The high word is signed, 120 to a notch: 0xFF88 is -120, one notch toward the user, and
        // moves the selection one line down.
        const int notches = static_cast<int16_t>(win::HIWORD(message.WParam)) / 120;
        SelectByUser(ItemIndex() - notches);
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
  // These pass straight through: each pair takes the same parameters, and CB_ERR and LB_ERR are
  // the same value.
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
      // -1 clears the selection and still answers CB_ERR, as the native control does.
      result = index >= 0 && index < Items().Count() ? index : win::CB_ERR;
      return true;
    }
    case win::CB_SELECTSTRING: {
      const win::LRESULT found = list_->Perform(win::LB_FINDSTRING, message.WParam, message.LParam);
      // When no line matches, the selection and the text stay as they were.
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
      if (auto* r = reinterpret_cast<win::RECT*>(message.LParam)) {
        const TPoint at = ClientToScreen({0, 0});
        *r = Rect(at.X, at.Y, at.X + std::max(Width(), droppedWidth_), at.Y + Height() + list_->Height());
      }
      result = win::TRUE;
      return true;
    }
    case win::CB_SETDROPPEDWIDTH:
      // The box's width is the lower bound: 50 asked of a box 145 wide is stored but answered with
      // 145, and counts only once the box is narrower than that.
      droppedWidth_ = std::max(0, static_cast<int>(message.WParam));
      result = std::max(Width(), droppedWidth_);
      return true;
    case win::CB_GETDROPPEDWIDTH:
      result = std::max(Width(), droppedWidth_);
      return true;
    case win::CB_SETITEMHEIGHT:
      // -1 means the field, whose height changes the box's own; other values are lines of the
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
      if (!HasEdit()) {
        result = win::CB_ERR;
        return true;
      }
      // Either pointer may be null. The full values go through the pointers, while the packed
      // result has 16 bits for each end.
      if (message.WParam) *reinterpret_cast<win::DWORD*>(message.WParam) = static_cast<win::DWORD>(SelStart());
      if (message.LParam)
        *reinterpret_cast<win::DWORD*>(message.LParam) = static_cast<win::DWORD>(SelStart() + SelLength());
      result = win::MAKELONG(static_cast<win::WORD>(SelStart()), static_cast<win::WORD>(SelStart() + SelLength()));
      return true;
    case win::CB_SETEDITSEL: {
      if (!HasEdit()) {
        result = win::CB_ERR;
        return true;
      }
      // Characters; -1 stands for the end.
      const int size = CharsBefore(text_, static_cast<int>(text_.size()));
      // Read as signed, so that 0xFFFF becomes -1: a low word of 0 with a high word of 0xFFFF
      // selects everything.
      const auto from = static_cast<int16_t>(win::LOWORD(message.LParam));
      const auto to = static_cast<int16_t>(win::HIWORD(message.LParam));
      const int first = from < 0 ? size : std::min<int>(from, size);
      // The end is never before the start: 3 to 1 gives an empty selection at 3, and a start of -1
      // puts the caret at the end.
      const int last = std::max(first, to < 0 ? size : std::min<int>(to, size));
      selStart_ = BytesBefore(text_, first);
      // Both ends are converted separately, since characters differ in their number of bytes.
      selLength_ = BytesBefore(text_, last) - selStart_;
      Invalidate();
      result = win::TRUE;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zyk
