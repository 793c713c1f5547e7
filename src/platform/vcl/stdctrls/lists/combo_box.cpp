/*
 * Builds a combo box from a control that paints the field and button, an optional edit child laid
 * over the field, and a list object that holds the lines, the selection and the sort order. Items,
 * ItemIndex and Sorted are read straight from that list, and the text comes from the edit when
 * there is one. A drop runs through ShowList, which remembers the selection and hands the mouse to
 * the list, then HideList, which keeps or restores it and tells the parent. Handlers may free the
 * box during a notification, so both check a weak reference before going on.
 */
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>

#include <algorithm>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/notifications.h>

namespace zyk {

namespace {
constexpr int kFrame = 2;         // the sunken edge round the field
constexpr int kFieldInset = 1;    // between the edge and the highlighted text
constexpr int kFieldPadding = 1;  // above and below the field, inside it
constexpr int kListBorder = 1;    // the dropped list's frame
constexpr int kPlainPadding = 2;  // a plain field is the font's height and this
// itemID is unsigned, so the -1 that stands for the closed field travels as 0xFFFFFFFF.
constexpr win::UINT kNoItem = static_cast<win::UINT>(-1);
/// The tallest line the window system's combo box takes; it refuses a taller one.
constexpr int kMaxItemHeight = 255;

}  // namespace

ZYK_CLASS_DEFINITION(TCustomComboBox)
void TCustomComboBox::Describe(ClassBuilder<TCustomComboBox>& c) {
  // The defaults repeat the members' initial values in the class (8 lines, height 16, no limit,
  // csDropDown), so a change to one belongs in both.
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

ZYK_CLASS_DEFINITION(TComboBox)
void TComboBox::Describe(ClassBuilder<TComboBox>& c) {
  c.Publish({"Align",      "Color",       "DropDownCount", "Enabled",        "Font",    "ItemHeight", "Items",
             "MaxLength",  "ParentColor", "ParentFont",    "ParentShowHint", "Hint",    "ShowHint",   "Sorted",
             "Style",      "TabOrder",    "TabStop",       "Text",           "Visible", "OnChange",   "OnClick",
             "OnCloseUp",  "OnDblClick",  "OnDrawItem",    "OnDropDown",     "OnEnter", "OnExit",     "OnKeyDown",
             "OnKeyPress", "OnKeyUp",     "OnMeasureItem"});
  // Agrees with the SetTabStop(true) in Create.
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
  // The list has to exist before SetBounds, because ClosedHeight asks it for the height of a line.
  list_ = MakeOwned<TComboDropList>(this);
  list_->SetFont(&Font());
  edit_ = New<TComboEdit>(this);
  // The 0 is never used as a height: the style is still csDropDown, so SetBounds puts ClosedHeight
  // in its place.
  SetBounds(0, 0, 145, 0);
}

void TCustomComboBox::Destroy() {
  // A list open while the box goes closes without a word; the edit goes as a child, on its own.
  droppedDown_ = false;
  // From here TComboEdit::WndProc finds it is no longer the box's edit and keeps its messages to
  // itself.
  edit_ = nullptr;
  if (list_) {
    list_->EndTracking();
    list_->DropHandle();
  }
  Inherited::Destroy();
  // DestroyHandle and ItemIndex use list_ without a null test, so it has to outlive whatever the
  // inherited teardown still calls.
  list_.Reset();
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  // Indexed by style_, so the entries must stay in the order of TComboBoxStyle. The owner-drawn
  // styles build on CBS_DROPDOWNLIST and therefore have no edit.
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
    measure.CtlID = ControlId(Handle());
    measure.itemID = kNoItem;
    measure.itemWidth = static_cast<win::UINT>(Width());
    measure.itemHeight = static_cast<win::UINT>(itemHeight_);
    RequestMeasureItem(Handle(), measure);
    // The comparison is unsigned: an answer of 300 becomes 255, and so does a negative one, which
    // arrives as a huge number. An answer of 0 makes FieldHeight fall back to itemHeight_.
    fieldHeight_ = static_cast<int>(std::min<win::UINT>(measure.itemHeight, kMaxItemHeight));
  }
  // The list's window comes with the box's, so that owner-drawn lines are measured as they are added.
  list_->SetVisible(style_ == csSimple);
  // Under csSimple the list takes this box's Handle as its parent, so this must follow the
  // inherited CreateWnd.
  list_->HandleNeeded();
  // The same numbers go in, but SetBounds works the height out again from the fieldHeight_ just
  // measured and places the edit and the list to match.
  SetBounds(Left(), Top(), Width(), Height());
}

void TCustomComboBox::LayoutList() {
  if (style_ != csSimple) return;
  const int top = ClosedHeight();
  // The list gets what the field leaves: a box 100 high with a closed height of 23 has a list of
  // 77. A box lower than its field gets a list of height 0, not a negative one.
  list_->SetBounds(0, top, Width(), std::max(0, Height() - top));
}

void TCustomComboBox::DestroyHandle() {
  if (droppedDown_) HideList(false);
  // A dropping list is a pop-up that belongs to the top-level window, not to the box, so it would
  // not go with the box's window and is destroyed explicitly. HideList comes first because it
  // needs the list's window to release the mouse.
  list_->DropHandle();
  Inherited::DestroyHandle();
}

// ---- Properties ----

TStrings& TCustomComboBox::Items() const { return list_->Items(); }

void TCustomComboBox::Clear() {
  Items().Clear();
  // Emptying the list leaves the edit's text standing, since ShowSelectedText writes only when a
  // line is selected, so the text is cleared separately.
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
  // CBS_SORT is given when the window is created, and CreateParams reads it from the list, so the
  // list is changed first.
  RecreateWnd();
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (value == style_) return;
  // Set before anything else, because HasEdit, OwnerDraw and the list's Simple all answer from it.
  style_ = value;
  list_->SetStyle(value == csOwnerDrawFixed      ? lbOwnerDrawFixed
                  : value == csOwnerDrawVariable ? lbOwnerDrawVariable
                                                 : lbStandard);
  // Forgets the height measured for the old style; CreateWnd measures again if the new one is
  // owner-drawn.
  fieldHeight_ = 0;
  if (HasEdit() && !edit_) {
    // A new edit starts with neither limit nor text, so both are carried over. Going between
    // csDropDown and csSimple keeps the edit and whatever was typed in it.
    const int index = ItemIndex();
    edit_ = New<TComboEdit>(this);
    edit_->SetMaxLength(maxLength_);
    if (index >= 0) edit_->SetText(TCaption(Items()[index]));
  } else if (!HasEdit() && edit_) {
    TComboEdit* gone = edit_;
    // Cleared before Free, so that messages the edit gets while it goes are not routed through
    // ComboWndProc.
    edit_ = nullptr;
    gone->Free();
  }
  RecreateWnd();
  SetBounds(Left(), Top(), Width(), Height());
  ShowSelectedText();
}

int TCustomComboBox::ItemHeight() const { return OwnerDraw() ? itemHeight_ : list_->ItemHeight(); }

void TCustomComboBox::SetItemHeight(int value) {
  // Values outside 1 to 255 are ignored and the old height stays; they are not clamped.
  if (value <= 0 || value > kMaxItemHeight || value == itemHeight_) return;
  itemHeight_ = value;
  list_->SetItemHeight(value);
  // A plain field takes its height from the font, so nothing needs rebuilding; the value waits in
  // itemHeight_ for an owner-drawn style.
  if (!OwnerDraw()) return;
  fieldHeight_ = 0;
  RecreateWnd();
  SetBounds(Left(), Top(), Width(), Height());
}

void TCustomComboBox::SetMaxLength(int value) {
  // Kept even without an edit, so that SetStyle can give it to one made later. Negative values
  // become 0, no limit.
  maxLength_ = std::max(0, value);
  if (edit_) edit_->SetMaxLength(maxLength_);
}

// Opening is a request: ShowList refuses it for a disabled box, one without a window, or csSimple,
// and DroppedDown then stays false. Closing this way counts as a cancel and brings back the
// selection from before the drop.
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

// Asks HandleAllocated first, so that a mere query does not create the edit's window.
win::HWND TCustomComboBox::EditHandle() const { return edit_ && edit_->HandleAllocated() ? edit_->Handle() : 0; }

TCaption TCustomComboBox::GetText() const {
  if (edit_) return edit_->Text();
  const int index = ItemIndex();
  return index >= 0 ? TCaption(Items()[index]) : TCaption();
}

// settingText_ is up during both steps, so TComboEdit::Change does not report the new text as
// typing. Without an edit only a text from the list can be shown: with lines "Red" and "Blue",
// setting "Green" selects -1 and GetText returns an empty text.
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
    // With no line selected, the text already in the edit is left as it is.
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
  // With a font line of 13 the plain field is 13 + 2 = 15 high, and ClosedHeight adds 2 * (2 + 1 +
  // 1) = 8, which makes a closed box of 23.
  return list_->ItemHeight() + kPlainPadding;
}

void TCustomComboBox::SetBounds(int left, int top, int width, int height) {
  // The height follows the field; only csSimple is as high as it is made.
  if (style_ != csSimple) height = ClosedHeight();
  // Stored before the children are placed, because FieldRect and LayoutList read Width() and
  // Height() back.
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
  // For a box 145 wide and 23 high with a 17-wide button, the button spans 126 to 143 and the
  // field 3 to 125 across and 3 to 20 down. Under csSimple the button is empty at 143, so the
  // field reaches 142.
  return Rect(kFrame + kFieldInset, kFrame + kFieldInset, button.Left - kFieldInset,
              ClosedHeight() - kFrame - kFieldInset);
}

// ---- The list ----

void TCustomComboBox::Notify(win::WORD code) { NotifyParent(*this, code); }

void TCustomComboBox::ShowList() {
  if (droppedDown_ || !HandleAllocated() || !Enabled() || style_ == csSimple) return;
  Weak<TCustomComboBox> self(this);
  // Told first, so that the list can be filled now.
  Notify(win::CBN_DROPDOWN);
  // The handler may have freed the box or dropped the list itself. Taking the focus below can run
  // handlers too, hence the second check.
  if (!self || droppedDown_) return;
  if (CanFocus() && !Focused()) SetFocus();
  if (!self) return;
  list_->HandleNeeded();
  const int count = Items().Count();
  // 3 lines show 3 and 50 lines show dropDownCount_; an empty list still opens, one blank line
  // high. SetDropDownCount keeps the upper bound at 1 or more, which std::clamp needs.
  const int shown = std::clamp(count, 1, dropDownCount_);
  int rows = 0;
  // Added up line by line, since lines under csOwnerDrawVariable may differ in height.
  for (int i = 0; i < shown; ++i) rows += count ? list_->ItemRect(i).Height() : list_->ItemHeight();
  if (list_->TopIndex() != 0) list_->SetTopIndex(0);
  const int width = std::max(Width(), droppedWidth_);
  const int height = rows + 2 * kListBorder;
  TPoint at = ClientToScreen({0, Height()});
  // Above the field when there is no room below it.
  if (at.Y + height > win::GetSystemMetrics(win::SM_CYSCREEN)) at.Y = ClientToScreen({0, 0}).Y - height;
  // HideList goes back to this line when the drop is cancelled.
  droppedIndex_ = ItemIndex();
  droppedDown_ = true;
  list_->SetBounds(at.X, at.Y, width, height);
  list_->SetItemIndex(droppedIndex_);
  list_->SetVisible(true);
  win::SetWindowPos(list_->Handle(), win::HWND_TOPMOST, 0, 0, 0, 0,
                    win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
  // The high bit tells whether the left button is still down, that is, whether the press that
  // opened the list can end on one of its lines.
  list_->BeginTracking((win::GetKeyState(win::VK_LBUTTON) & 0x8000) != 0);
  Invalidate();
}

void TCustomComboBox::HideList(bool picked) {
  if (!droppedDown_) return;
  // Cleared before EndTracking, whose release of the capture leads back here through
  // WM_CAPTURECHANGED; the second call then returns at once.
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
  // Enter on an unmoved selection comes in with picked false, so it reports CBN_SELENDCANCEL.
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

// ---- Owner drawing ----

void TCustomComboBox::MeasureItem(int index, int& height) { OnMeasureItem(this, index, height); }

void TCustomComboBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  Canvas().FillRect(rect);
  // Index -1, the field with nothing selected, gets only its background.
  if (index >= 0 && index < Items().Count()) Canvas().TextOut(rect.Left + 2, rect.Top, Items()[index]);
}

void TCustomComboBox::CNDrawItem(TMessage& message) {
  // The request went to the parent, which sent it back with the DRAWITEMSTRUCT in LParam. Going
  // through the lambda lets an overridden DrawItem take part.
  PaintOwnerDrawnItem(Canvas(), Font(), Brush(), *reinterpret_cast<win::DRAWITEMSTRUCT*>(message.LParam),
                      [this](int index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
  message.Result = 1;
}

void TCustomComboBox::CNMeasureItem(TMessage& message) {
  AnswerMeasureItem(message, itemHeight_, style_ == csOwnerDrawVariable,
                    [this](int index, int& height) { MeasureItem(index, height); });
}

// ---- Painting ----

void TCustomComboBox::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  canvas.Brush().SetColor(Color());
  canvas.FillRect(client);
  // Only the closed height is framed; under csSimple the rest of the box belongs to the list.
  win::RECT edge = Rect(0, 0, client.Right, ClosedHeight());
  win::DrawEdge(canvas.Handle(), &edge, win::EDGE_SUNKEN, win::BF_RECT);
  if (style_ != csSimple) {
    win::RECT button = ButtonRect();
    win::UINT buttonState = win::DFCS_SCROLLCOMBOBOX;
    if (!Enabled()) buttonState |= win::DFCS_INACTIVE;
    // Drawn pushed only while the mouse holds it, so a list opened with F4 leaves the button
    // raised.
    if (droppedDown_ && (win::GetKeyState(win::VK_LBUTTON) & 0x8000)) buttonState |= win::DFCS_PUSHED | win::DFCS_FLAT;
    win::DrawFrameControl(canvas.Handle(), &button, win::DFC_SCROLL, buttonState);
  }
  const TRect field = FieldRect();
  // While the list is down the highlight is in the list, so the field drops its own.
  const bool focused = Focused() && !droppedDown_;
  const int index = ItemIndex();
  if (OwnerDraw()) {
    win::DRAWITEMSTRUCT draw;
    draw.CtlType = win::ODT_COMBOBOX;
    draw.CtlID = ControlId(Handle());
    draw.itemID = index >= 0 ? static_cast<win::UINT>(index) : kNoItem;
    draw.itemAction = win::ODA_DRAWENTIRE;
    // ODS_COMBOBOXEDIT lets the handler tell the closed field from a line of the list.
    draw.itemState = win::ODS_COMBOBOXEDIT | (focused ? win::ODS_SELECTED | win::ODS_FOCUS : 0) |
                     (Enabled() ? 0 : win::ODS_DISABLED);
    draw.hwndItem = Handle();
    draw.hDC = canvas.Handle();
    draw.rcItem = field;
    if (index >= 0) draw.itemData = reinterpret_cast<win::UINT_PTR>(Items().Objects(index));
    const gdi::SavedDC state(draw.hDC);
    RequestDrawItem(Handle(), draw);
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
  // Centres the line: a field from 3 to 20 with a font line of 13 starts its text at 3 + (17 - 13)
  // / 2 = 5.
  const int textTop = field.Top + (field.Height() - list_->ItemHeight()) / 2;
  canvas.TextRect(field, field.Left + 1, textTop, GetText());
  if (focused) canvas.DrawFocusRect(field);
}

}  // namespace zyk
