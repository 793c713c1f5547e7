/*
 * Joins a header control and an owner-drawn list into one box whose rows show delimited strings as
 * columns under the header's sections. A paint request passes through the inner list to the box's
 * drawing handler, which splits the item and reads the section widths afresh, so a resized section
 * needs only a repaint. Many properties live in the two parts and are reached through indexed
 * getters and setters. Loading clears the sections, reads the form, hands the event handlers to
 * the parts and, at run time, applies saved widths; destruction writes the widths back before the
 * parts are freed.
 */
#include <zyk/extended/lists/header_list_box.h>

#include <zyk/extended/lists/column_text.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/text/coded_strings.h>
#include <zyk/foundation/text/list_parsing.h>
#include <zyk/foundation/text/string_routines.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

namespace {

// Pixels between a cell's left edge and its text.
constexpr int kTextIndent = 2;
// The header height a form file leaves out; a new list box keeps the header control's own.
constexpr int kDefaultHeaderHeight = 25;

TObject* ListOf(const TObject* o) { return &static_cast<const TZYKListBox*>(o)->InnerListBox(); }
TObject* HeaderOf(const TObject* o) { return &static_cast<const TZYKListBox*>(o)->Header(); }

}  // namespace

/// The list inside: owner-drawn rows whose focus rectangle is drawn once, by the cell preparation when the row's
/// drawing used it, else after the row as usual.
class TZYKColumnList : public TListBox {
  ZYK_LOCAL_CLASS(TZYKColumnList, TListBox)

 public:
  // Valid for one row only: Dispatch clears it before the row is drawn, PrepareDrawItem sets it
  // when it has drawn the focus rectangle.
  bool focusDrawn = false;

 protected:
  void Dispatch(TMessage& message) override {
    if (message.Msg != CN_DRAWITEM) return Inherited::Dispatch(message);
    // Works on a copy, so that the focus bit can be taken out without changing the sender's
    // structure.
    win::DRAWITEMSTRUCT request = *reinterpret_cast<win::DRAWITEMSTRUCT*>(message.LParam);
    const bool focused = (request.itemState & win::ODS_FOCUS) != 0;
    // A focus rectangle is drawn by inverting pixels, so a second one would erase the first. The
    // shared painting therefore gets a request without focus, while the row's handler still sees
    // odFocused in its state.
    request.itemState &= ~static_cast<win::UINT>(win::ODS_FOCUS);
    focusDrawn = false;
    PaintOwnerDrawnItem(Canvas(), Font(), Brush(), request, [&](int index, const TRect& rect, TOwnerDrawState state) {
      DrawItem(index, rect, focused ? state + TOwnerDrawState{odFocused} : state);
    });
    // Reached with the flag unset when the row was drawn without PrepareDrawItem, as by an
    // OnDrawItem handler that leaves the focus alone.
    if (focused && !focusDrawn) {
      const TCanvasLoan loan(Canvas(), request.hDC);
      Canvas().DrawFocusRect(request.rcItem);
    }
    message.Result = 1;
  }
};

void TZYKColumnList::Describe(ClassBuilder<TZYKColumnList>&) {}

// The obsolete section list.

ZYK_CLASS_DEFINITION(TZYKHeaderStrings)
void TZYKHeaderStrings::Describe(ClassBuilder<TZYKHeaderStrings>&) {}

// Keeps a plain pointer to the list box, which owns this object and releases it before its own
// parts.
void TZYKHeaderStrings::Create(TZYKListBox* listBox) {
  Inherited::Create();
  listBox_ = listBox;
}

void TZYKHeaderStrings::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  // There is a reader but no writer: old form files can still be loaded, and saving never produces
  // this entry again.
  filer.DefineProperty(
      "Sections", [this](TReader& reader) { ReadSections(reader); }, nullptr, false);
}

// Appends each entry to the header's sections instead of keeping it here, so the header stays the
// one place that holds captions and widths. It relies on ReadState having emptied the sections
// first.
void TZYKHeaderStrings::ReadSections(TReader& reader) {
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    const TZYKLegacySection entry = ZYKParseLegacySection(reader.ReadString());
    THeaderSection* section = listBox_->header_->Sections().Add();
    section->SetText(entry.caption);
    section->SetWidth(entry.width);
  }
  reader.ReadListEnd();
}

// The list box.

ZYK_CLASS_DEFINITION(TZYKListBox)
void TZYKListBox::Describe(ClassBuilder<TZYKListBox>& c) {
  c.Published("AllowResize", &TZYKListBox::AllowResize, &TZYKListBox::SetAllowResize).Default(true);
  c.Published("AutoScroll", &TZYKListBox::ScrollsAutomatically, nullptr);
  c.Published("Color", &TZYKListBox::ListColor, &TZYKListBox::SetListColor).Default(clWhite);
  c.Published("Cursor", &TZYKListBox::ListCursor, &TZYKListBox::SetListCursor).Default(crDefault);
  c.Published("Delimiter", &TZYKListBox::DelimiterChar, &TZYKListBox::SetDelimiterChar).Default(U';');
  c.Published("DragCursor", &TZYKListBox::ListDragCursor, &TZYKListBox::SetListDragCursor).Default(crDrag);
  c.Published("DragMode", &TZYKListBox::ListDragMode, &TZYKListBox::SetListDragMode).Default(dmManual);
  c.Published("Enabled", &TZYKListBox::ListEnabled, &TZYKListBox::SetListEnabled).Default(true);
  c.Published("ExtendedSelect", &TZYKListBox::ExtendedSelect, &TZYKListBox::SetExtendedSelect).Default(true);
  c.Published("Font", &TZYKListBox::ListFont, &TZYKListBox::SetListFont);
  c.Published("GridHorzColor", &TZYKListBox::GridHorzColor, &TZYKListBox::SetGridHorzColor).Default(clSilver);
  c.Published("GridLines", &TZYKListBox::GridLines, &TZYKListBox::SetGridLines).Default(glNone);
  c.Published("GridVertColor", &TZYKListBox::GridVertColor, &TZYKListBox::SetGridVertColor).Default(clSilver);
  c.Published("HeaderFont", &TZYKListBox::HeaderFont, &TZYKListBox::SetHeaderFont);
  // A height of 25 is left out of the form file; ReadState has to put it back before reading,
  // because a new header may have another height.
  c.Published("HeaderHeight", &TZYKListBox::HeaderHeight, &TZYKListBox::SetHeaderHeight).Default(kDefaultHeaderHeight);
  c.Published("HeaderSections", &TZYKListBox::HeaderSections, &TZYKListBox::SetHeaderSections);
  c.Published("HeaderVisible", &TZYKListBox::HeaderVisible, &TZYKListBox::SetHeaderVisible).Default(true);
  c.Published("HeaderHotTrack", &TZYKListBox::HeaderHotTrack, &TZYKListBox::SetHeaderHotTrack).Default(false);
  c.Published("Hint", &TZYKListBox::ListHint, &TZYKListBox::SetListHint);
  c.Published("ImeMode", &TZYKListBox::ImeMode, &TZYKListBox::SetImeMode).Default(imDontCare);
  c.Published("ImeName", &TZYKListBox::ImeName, &TZYKListBox::SetImeName);
  // Not stored as a published property: DefineProperties writes it under the same name, and only
  // for styles other than lbStandard.
  c.Published("ItemHeight", &TZYKListBox::ItemHeight, &TZYKListBox::SetItemHeight).NotStored();
  c.Published("Items", &TZYKListBox::GetItems, &TZYKListBox::SetItems);
  c.Published("MultiSelect", &TZYKListBox::MultiSelect, &TZYKListBox::SetMultiSelect).Default(false);
  c.Published("ParentShowHint", &TZYKListBox::ListParentShowHint, &TZYKListBox::SetListParentShowHint).Default(true);
  // Published so that reading a form reaches the section reader of TZYKHeaderStrings; assigning to
  // it raises an exception.
  c.Published("Sections", &TZYKListBox::GetHeaderStrings, &TZYKListBox::SetHeaderStrings);
  c.Published("SelectedColor", &TZYKListBox::SelectedColor, &TZYKListBox::SetSelectedColor).Default(clHighlight);
  c.Published("ShowHint", &TZYKListBox::ListShowHint, &TZYKListBox::SetListShowHint).Default(false);
  c.Published("Sorted", &TZYKListBox::Sorted, &TZYKListBox::SetSorted).Default(false);
  c.Published("Style", &TZYKListBox::Style, &TZYKListBox::SetStyle).Default(lbStandard);
  c.Published("TabStop", &TZYKListBox::ListTabStop, &TZYKListBox::SetListTabStop).Default(true);
  c.Published("VertScrollBar", &TZYKListBox::VertScrollBarShown, nullptr);
  c.Published("VirtualWidth", &TZYKListBox::VirtualWidth, &TZYKListBox::SetVirtualWidth).Default(0);
  c.Published("IniLink", &TZYKListBox::IniLink, &TZYKListBox::SetIniLink);
  c.Published("IniUse", &TZYKListBox::IniUse, &TZYKListBox::SetIniUse).Default(ioNone);
  c.Published("Section", &TZYKListBox::Section, &TZYKListBox::SetSection).StoredIf(&TZYKListBox::SectionStored);
  c.Published("IniKey", &TZYKListBox::IniKey, &TZYKListBox::SetIniKey).StoredIf(&TZYKListBox::IniKeyStored);
  c.Published("OnIniReadData", &TZYKListBox::OnIniReadData);
  c.Published("OnIniWriteData", &TZYKListBox::OnIniWriteData);
  c.Published("OnDrawItem", &TZYKListBox::OnDrawItem);
  c.Published("OnHeaderSized", &TZYKListBox::OnHeaderSized);
  c.Published("OnHeaderSectionResize", &TZYKListBox::OnHeaderSectionResize);
  // Events that live in the parts: form files read and write them there.
  c.PublishedOfPart("OnMeasureItem", TListBox::StaticClass(), "OnMeasureItem", ListOf);
  c.PublishedOfPart("OnHeaderDrawSection", THeaderControl::StaticClass(), "OnDrawSection", HeaderOf);
  c.PublishedOfPart("OnHeaderSectionClick", THeaderControl::StaticClass(), "OnSectionClick", HeaderOf);
  c.PublishedOfPart("OnHeaderSectionTrack", THeaderControl::StaticClass(), "OnSectionTrack", HeaderOf);
  c.Publish({"About",       "Align",       "Bevel",     "PopupMenu",  "TabOrder",   "Visible",    "OnClick",
             "OnDblClick",  "OnEnter",     "OnExit",    "OnDragDrop", "OnDragOver", "OnEndDrag",  "OnStartDrag",
             "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnKeyDown",  "OnKeyUp",    "OnKeyPress", "OnResize"});
}

void TZYKListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csSetCaption});
  delimiter_ = ';';
  selectedColor_ = clHighlight;
  gridHorzColor_ = clSilver;
  gridVertColor_ = clSilver;
  gridLines_ = glNone;
  // Must exist before a form is read, since the old section entries are read through it.
  headerStrings_.Reset(New<TZYKHeaderStrings>(this));

  header_ = New<TZYKHeaderControl>(this);
  header_->SetParent(this);
  header_->OnSectionResize = TSectionNotifyEvent::Bind(this, &TZYKListBox::SectionResized);
  header_->SetTabStop(false);
  header_->SetAlign(alTop);
  // A new box starts with one section, so its rows have a column at once; ReadState removes it
  // when a form is read.
  header_->Sections().Add();

  auto* list = New<TZYKColumnList>(this);
  // Always a TZYKColumnList; PrepareDrawItem casts back to that type without a check.
  listBox_ = list;
  list->SetCtl3D(false);
  list->SetBorderStyle(bsNone);
  list->SetParent(this);
  list->SetColor(clWhite);
  // Every row drawing of the list comes back to this box, which also holds the delimiter, the
  // colors and the grid settings.
  list->OnDrawItem = TDrawItemEvent::Bind(this, &TZYKListBox::DrawColumns);
  list->SetStyle(lbOwnerDrawFixed);
  list->SetAlign(alClient);

  iniKey_ = "ListBoxData";
  iniUse_ = ioNone;
  section_ = std::string(IDS_COMMON);
  // The inner list takes the tab stop and the input, so the box itself is skipped.
  SetTabStop(false);
  SetAutoScroll(true);
  SetBounds(Left(), Top(), 100, 100);
  VertScrollBar().SetVisible(false);
}

void TZYKListBox::Destroy() {
  // Has to come first, as the widths are read from the header's sections. The pointer tests cover
  // an object whose creation stopped before both parts were made.
  if (header_ && listBox_ && RunTime()) DoWriteData();
  headerStrings_.Reset();
  if (listBox_) {
    // Unhooked before the list goes, so that no late paint request calls back into a box that is
    // being taken down.
    listBox_->OnDrawItem = nullptr;
    // The member is null before the list is freed, and the list goes before the header: an
    // alignment set off by either removal finds no list in AlignControls and returns.
    std::exchange(listBox_, nullptr)->Free();
  }
  if (header_) std::exchange(header_, nullptr)->Free();
  Inherited::Destroy();
}

void TZYKListBox::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  // The reader sets the height on the list directly and so does not meet the style test in
  // SetInteger. The last argument keeps the height out of the file for lbStandard, where it
  // follows from the font.
  filer.DefineProperty(
      "ItemHeight", [this](TReader& reader) { listBox_->SetItemHeight(reader.ReadInteger()); },
      [this](TWriter& writer) { writer.WriteInteger(listBox_->ItemHeight()); }, style_ != lbStandard);
}

void TZYKListBox::ReadState(TReader& reader) {
  // The sections the form file holds replace those there are.
  header_->Sections().Clear();
  // A file leaves out a header of the default height, which a new list box does not have: the first reading
  // starts from it (a second one, of an inherited form, from what the first read).
  if (std::exchange(firstReading_, false)) SetInteger(kHeaderHeight, kDefaultHeaderHeight);
  Inherited::ReadState(reader);
}

void TZYKListBox::Loaded() {
  Inherited::Loaded();
  // The old section entries have been turned into header sections by now, so the reader object has
  // no further use at run time.
  if (RunTime()) headerStrings_.Reset();
  // The list box's own events go to the list that takes the input; later changes stay here.
  listBox_->OnClick = OnClick;
  listBox_->OnDblClick = OnDblClick;
  listBox_->OnEnter = OnEnter;
  listBox_->OnExit = OnExit;
  listBox_->OnDragDrop = OnDragDrop;
  listBox_->OnDragOver = OnDragOver;
  listBox_->OnEndDrag = OnEndDrag;
  listBox_->OnStartDrag = OnStartDrag;
  listBox_->OnMouseDown = OnMouseDown;
  listBox_->OnMouseMove = OnMouseMove;
  listBox_->OnMouseUp = OnMouseUp;
  listBox_->OnKeyDown = OnKeyDown;
  listBox_->OnKeyUp = OnKeyUp;
  listBox_->OnKeyPress = OnKeyPress;
  header_->OnDragDrop = OnDragDrop;
  header_->OnDragOver = OnDragOver;
  header_->OnEndDrag = OnEndDrag;
  header_->OnStartDrag = OnStartDrag;
  // Comes after the form's sections are in place, so that saved widths override the designed ones.
  if (RunTime()) DoReadData();
  // AlignControls does nothing while the form is loading, so the layout is made up for here.
  Realign();
}

void TZYKListBox::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove) {
    // The linked control is being destroyed; keeping the pointer would leave it dangling for the
    // write in Destroy.
    if (component == iniLink_) iniLink_ = nullptr;
    return;
  }
  // With ioUseLink and no link yet, the first TZYKIniCtrl that turns up with the same owner is
  // linked by itself. An existing link is never replaced this way.
  if (iniUse_ == ioUseLink && !iniLink_)
    if (auto* ini = Cast<TZYKIniCtrl>(component); ini && ini->Owner() == Owner()) SetIniLink(ini);
}

void TZYKListBox::SetIniLink(TZYKIniCtrl* value) {
  if (value == iniLink_) return;
  // Asks to be told when the linked control is destroyed, and withdraws that request from the
  // previous one. Notification depends on it to clear the pointer, also when the control belongs
  // to another owner.
  if (iniLink_) iniLink_->RemoveFreeNotification(this);
  iniLink_ = value;
  if (value) value->FreeNotification(this);
}

void TZYKListBox::SetHeaderStrings(TZYKHeaderStrings*) { throw Exception(std::string(IDS_PROPERTYNOTUSED)); }

// Parts and accessors.

TStrings& TZYKListBox::GetItems() const { return listBox_->Items(); }

int TZYKListBox::GetInteger(int index) const {
  switch (index) {
    case kHeaderHeight:
      return header_->Height();
    case kItemIndex:
      return listBox_->ItemIndex();
    case kTopIndex:
      return listBox_->TopIndex();
    case kSelCount:
      return listBox_->SelCount();
    case kItemHeight:
      return listBox_->ItemHeight();
    case kSectionCount:
      return header_->Sections().Count();
    // An unknown index reads as 0, just as SetInteger ignores one. kSelCount and kSectionCount can
    // be read but not set.
    default:
      return 0;
  }
}

void TZYKListBox::SetInteger(int index, int value) {
  switch (index) {
    case kHeaderHeight:
      if (value == header_->Height()) return;
      // The list's place depends on the header's height, so a change needs a new layout.
      header_->SetHeight(value);
      Realign();
      return;
    case kItemIndex:
      listBox_->SetItemIndex(value);
      return;
    case kTopIndex:
      listBox_->SetTopIndex(value);
      return;
    case kItemHeight:
      // For lbStandard the rows keep the font's standard height, and a value given here is
      // dropped.
      if (style_ != lbStandard) listBox_->SetItemHeight(value);
      return;
    default:
      return;
  }
}

bool TZYKListBox::GetBool(int index) const {
  switch (index) {
    case kListEnabled:
      return listBox_->Enabled();
    case kExtendedSelect:
      return listBox_->ExtendedSelect();
    case kHeaderVisible:
      return header_->Visible();
    case kMultiSelect:
      return listBox_->MultiSelect();
    case kSorted:
      return listBox_->Sorted();
    case kAllowResize:
      return header_->Enabled();
    case kListShowHint:
      return listBox_->ShowHint();
    case kListParentShowHint:
      return listBox_->ParentShowHint();
    case kListTabStop:
      return listBox_->TabStop();
    case kHeaderHotTrack:
      return header_->HotTrack();
    default:
      return false;
  }
}

void TZYKListBox::SetBool(int index, bool value) {
  if (index == kHeaderHotTrack) {
    header_->SetHotTrack(value);
    return;
  }
  // Compares with the one part that GetBool reads. Where a setting goes to both parts, the header
  // is therefore touched only when the list's value changes.
  if (value == GetBool(index)) return;
  switch (index) {
    case kListEnabled:
      listBox_->SetEnabled(value);
      // The header's enabled state is also what kAllowResize reads and sets, so whichever of the
      // two was set last decides whether sections can be dragged.
      header_->SetEnabled(value);
      return;
    case kExtendedSelect:
      listBox_->SetExtendedSelect(value);
      return;
    case kHeaderVisible:
      header_->SetVisible(value);
      Realign();
      return;
    case kMultiSelect:
      listBox_->SetMultiSelect(value);
      return;
    case kSorted:
      listBox_->SetSorted(value);
      return;
    case kAllowResize:
      header_->SetEnabled(value);
      return;
    case kListShowHint:
      listBox_->SetShowHint(value);
      header_->SetShowHint(value);
      return;
    case kListParentShowHint:
      listBox_->SetParentShowHint(value);
      header_->SetParentShowHint(value);
      return;
    case kListTabStop:
      listBox_->SetTabStop(value);
      return;
    default:
      return;
  }
}

TColor TZYKListBox::GetColor(int index) const {
  if (index == kListColor) return listBox_->Color();
  if (index == kSelectedColor) return selectedColor_;
  return clWhite;
}

TColor TZYKListBox::GetGridColor(int index) const { return index == kGridHorzColor ? gridHorzColor_ : gridVertColor_; }

void TZYKListBox::SetColor(int index, TColor value) {
  TColor* own = index == kSelectedColor   ? &selectedColor_
                : index == kGridHorzColor ? &gridHorzColor_
                : index == kGridVertColor ? &gridVertColor_
                                          : nullptr;
  // The background color is kept by the list itself; the other three belong to the box, and the
  // list is repainted only when one of them really changes.
  if (index == kListColor) {
    listBox_->SetColor(value);
  } else if (own && *own != value) {
    *own = value;
    // The list is a window of its own: it repaints itself.
    listBox_->Invalidate();
  }
}

TFont* TZYKListBox::GetFont(int index) const {
  if (index == kHeaderFont) return &header_->Font();
  if (index == kListFont) return &listBox_->Font();
  return nullptr;
}

void TZYKListBox::SetFont(int index, TFont* value) {
  // Copies the value into the part's own font, so the caller keeps its object. An index that names
  // no font is ignored.
  if (TFont* font = GetFont(index)) font->Assign(value);
}

TCursor TZYKListBox::GetCursor(int index) const {
  if (index == kListCursor) return listBox_->Cursor();
  if (index == kListDragCursor) return listBox_->DragCursor();
  return 0;
}

void TZYKListBox::SetCursor(int index, TCursor value) {
  if (index == kListCursor) listBox_->SetCursor(value);
  if (index == kListDragCursor) listBox_->SetDragCursor(value);
}

void TZYKListBox::SetListHint(const std::string& value) {
  listBox_->SetHint(value);
  header_->SetHint(value);
}

void TZYKListBox::SetDelimiter(char value) {
  if (value == delimiter_) return;
  // Only the way items are split changes; the stored strings keep the separators they were added
  // with.
  delimiter_ = value;
  RefreshList();
}

void TZYKListBox::SetGridLines(TZYKLBGridLines value) {
  if (value == gridLines_) return;
  gridLines_ = value;
  RefreshList();
}

void TZYKListBox::RefreshList() {
  // While a form is loading, each property set would otherwise repaint a half-built list.
  if (!ComponentState().Contains(csLoading)) listBox_->Refresh();
}

void TZYKListBox::SetStyle(TListBoxStyle value) {
  if (value == style_) return;
  if (value == lbStandard) {
    // The standard height of the font becomes the rows' height; the list itself stays owner-drawn.
    listBox_->SetStyle(lbStandard);
    // Works only because style_ still holds the former style here: SetInteger refuses a height
    // once style_ is lbStandard, which is why style_ is assigned last.
    SetInteger(kItemHeight, listBox_->ItemHeight());
    listBox_->SetStyle(lbOwnerDrawFixed);
  } else {
    listBox_->SetStyle(value);
  }
  style_ = value;
}

void TZYKListBox::SetVirtualWidth(int value) {
  // Negative widths are ignored; 0 turns the virtual width off and lets the parts follow the box
  // again.
  if (value == virtualWidth_ || value < 0) return;
  virtualWidth_ = value;
  if (value == 0) {
    listBox_->SetAlign(alClient);
    header_->SetAlign(alTop);
  } else {
    HorzScrollBar().SetRange(value);
    // Scrolled back to the start before the parts are moved to 0, since a child's position counts
    // from the visible edge of a scrolled box.
    HorzScrollBar().SetPosition(0);
    // An aligned part would be resized to the client area and lose its virtual width.
    listBox_->SetAlign(alNone);
    header_->SetAlign(alNone);
    listBox_->SetLeft(0);
    header_->SetLeft(0);
    listBox_->SetWidth(value);
  }
  Realign();
}

void TZYKListBox::SetFocus() { listBox_->SetFocus(); }

// Items and their columns.

int TZYKListBox::AddLine(std::span<const std::string> parts) {
  return listBox_->Items().Add(ZYKCodeString(parts, delimiter_));
}

int TZYKListBox::AddLine(std::initializer_list<std::string_view> parts) {
  return listBox_->Items().Add(ZYKCodeString(parts, delimiter_));
}

std::string TZYKListBox::ItemPart(int index, int part) const {
  return ZYKGetCodedString(listBox_->Items()[index], delimiter_, part);
}

void TZYKListBox::SetItemPart(int index, int part, const std::string& value) {
  // Changes a copy and stores the whole string again, so the list learns of the change through its
  // own items.
  std::string item = listBox_->Items()[index];
  ZYKSetCodedString(item, value, delimiter_, part);
  listBox_->Items().SetStrings(index, item);
}

std::string TZYKListBox::GetPartString(const std::string& s, int part) const {
  return ZYKGetCodedString(s, delimiter_, part);
}

// Painting.

void TZYKListBox::PrepareDrawItem(const TRect& rect, TOwnerDrawState state) {
  // Fills the row and leaves the canvas ready for its text: font color set, brush clear. It can
  // draw the focus rectangle too, and must then tell the inner list.
  TCanvas& canvas = listBox_->Canvas();
  if (state.Contains(odSelected)) {
    canvas.Brush().SetColor(selectedColor_);
    canvas.Font().SetColor(clHighlightText);
  } else {
    canvas.Brush().SetColor(listBox_->Color());
    canvas.Font().SetColor(state.Contains(odDisabled) ? clGrayText : listBox_->Font().Color());
  }
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(rect);
  if (state.Contains(odFocused)) {
    canvas.DrawFocusRect(rect);
    // Keeps Dispatch from drawing the rectangle a second time, which would make it vanish.
    static_cast<TZYKColumnList*>(listBox_)->focusDrawn = true;
  }
  // With a clear brush the text leaves the row's background and the focus rectangle behind it
  // intact.
  canvas.Brush().SetStyle(bsClear);
}

void TZYKListBox::DrawColumns(TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
  if (ComponentState().Contains(csLoading)) return;
  // A handler replaces the whole drawing, background and grid lines included; with lbStandard it
  // is not called.
  if (style_ != lbStandard && OnDrawItem) {
    OnDrawItem(control, index, rect, state);
    return;
  }
  PrepareDrawItem(rect, state);
  // The background is already painted at this point, so a request without a valid item, such as
  // index -1 for the focus in an empty list, still gives a clean row.
  if (index < 0 || index >= listBox_->Items().Count()) return;
  const std::string item = listBox_->Items()[index];
  // An item of blanks alone ends here, showing the background without columns or grid lines.
  if (ZYKTrim(item).empty()) return;
  TCanvas& canvas = listBox_->Canvas();
  const THeaderSections& sections = header_->Sections();
  const int count = sections.Count();
  if (count == 0) {
    // Without sections there are no columns, so the item appears as it is stored, separators
    // included.
    canvas.TextRect(rect, rect.Left + kTextIndent, rect.Top, item);
  } else {
    const std::vector<std::string> parts = detail::SplitFields(item, delimiter_);
    int x = rect.Left;
    // Stops at the shorter of the two: parts beyond the last section are not shown, and sections
    // beyond the last part stay empty.
    for (int i = 0; i < count && i < static_cast<int>(parts.size()); ++i) {
      const TRect cell = Rect(x, rect.Top, x + sections[i]->Width(), rect.Bottom);
      canvas.TextRect(cell, x + kTextIndent, rect.Top + 1, parts[static_cast<size_t>(i)]);
      // The next cell starts one pixel past this one's right edge: from 0, widths of 50 and 60
      // give cells 0 to 50 and 51 to 111.
      x = cell.Right + 1;
    }
  }
  if (gridLines_ == glVertical || gridLines_ == glBoth) {
    canvas.Pen().SetColor(gridVertColor_);
    // The lines span the client height of the box and not only this row, so they go on below the
    // last item.
    const TRect client = ClientRect();
    int x = rect.Left;
    for (int i = 0; i < count; ++i) {
      x += sections[i]->Width();
      // Each line lies on the last pixel of its section's width: from 0, widths of 50 and 60 give
      // lines at 49 and 109.
      canvas.MoveTo(x - 1, client.Top);
      canvas.LineTo(x - 1, client.Bottom);
    }
  }
  if (gridLines_ == glHorizontal || gridLines_ == glBoth) {
    canvas.Pen().SetColor(gridHorzColor_);
    // Drawn on the row's own bottom pixel line, so the next row does not paint over it.
    canvas.MoveTo(rect.Left, rect.Bottom - 1);
    canvas.LineTo(rect.Right, rect.Bottom - 1);
  }
}

void TZYKListBox::SectionResized(THeaderControl* header, THeaderSection* section) {
  RefreshList();
  // The first handler may free this box. The weak reference shows whether it still exists before
  // its second event is read.
  Weak<TZYKListBox> self(this);
  OnHeaderSized(header, section->Index(), section->Width());
  if (self) OnHeaderSectionResize(header, section);
}

// Layout.

void TZYKListBox::AlignControls(TControl* control, TRect& rect) {
  // While Create runs, giving the header its parent can ask for an alignment before there is a
  // list. Loading is skipped because Loaded aligns once at the end.
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying) || !listBox_) return;
  Inherited::AlignControls(control, rect);
  // Moving the parts below asks for alignment again; the flag limits such a nested call to the
  // inherited work and so ends the recursion.
  if (realigning_) return;
  realigning_ = true;
  DisableAlign();
  if (virtualWidth_ > 0) {
    HorzScrollBar().SetRange(virtualWidth_);
    // Needed when the width was set but the list is still aligned to the client area, which would
    // undo the bounds given below.
    if (listBox_->Align() == alClient) listBox_->SetAlign(alNone);
    int top = 0;
    if (header_->Visible()) {
      header_->SetWidth(virtualWidth_);
      top = header_->Top() + header_->Height();
      listBox_->SetBounds(listBox_->Left(), top, header_->Width(), listBox_->Height());
    } else {
      listBox_->SetBounds(listBox_->Left(), 0, virtualWidth_, listBox_->Height());
    }
    // The list fills what the header leaves: with a header 25 high at the top and a client height
    // of 200 it gets 175. A box lower than its header gives 0 and not a negative height.
    listBox_->SetHeight(std::max(0, ClientHeight() - top));
  } else {
    // A range of 0 removes the horizontal scroll bar, as the parts are then as wide as the box.
    HorzScrollBar().SetRange(0);
  }
  // Alignment is released while the flag is still set, so a pending request carried out here does
  // not run this layout again.
  EnableAlign();
  realigning_ = false;
}

void TZYKListBox::Resize() {
  Inherited::Resize();
  Realign();
}

void TZYKListBox::Dispatch(TMessage& message) {
  // The result of 1 tells Windows that the background is done, which avoids a flash of the box's
  // color behind the parts.
  if (message.Msg == win::WM_ERASEBKGND) {
    // Header and list cover the box; the list repaints so that its vertical lines stay whole.
    message.Result = 1;
    // The window test keeps this from acting on a list that has no window yet.
    if ((gridLines_ == glVertical || gridLines_ == glBoth) && listBox_ && listBox_->HandleAllocated())
      listBox_->Invalidate();
    return;
  }
  Inherited::Dispatch(message);
}

// Saved widths.

TZYKIniCtrl* TZYKListBox::Store() const {
  // Gives null for ioNone, for a link that is not set and for a missing application object;
  // callers must test the result.
  if (iniUse_ == ioUseLink) return iniLink_;
  if (iniUse_ == ioUseGlobal) return ZYKApplication ? ZYKApplication->IniCtrl() : nullptr;
  return nullptr;
}

void TZYKListBox::DoReadData() {
  TZYKIniCtrl* ini = Store();
  if (ini) {
    const std::vector<std::optional<int>> widths = ZYKParseColumnWidths(ini->ReadString(section_, iniKey_, ""));
    THeaderSections& sections = header_->Sections();
    for (size_t i = 0; i < widths.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      // Sections the form lacks are added: with one section and a saved "80,x,60" the first
      // becomes 80 wide, "S. 2" keeps the width of a new section and "S. 3" gets 60. Sections
      // beyond the saved list keep their widths.
      if (sections.Count() < number) sections.Add()->SetText("S. " + std::to_string(number));
      // A damaged value leaves its column as it is.
      if (widths[i]) sections[static_cast<int>(i)]->SetWidth(*widths[i]);
    }
    if (!widths.empty()) RefreshList();
  }
  // Called with or without a store, so a handler has to expect a null ini.
  OnIniReadData(this, ini, section_);
}

void TZYKListBox::DoWriteData() {
  TZYKIniCtrl* ini = Store();
  if (ini) {
    std::vector<int> widths;
    const THeaderSections& sections = header_->Sections();
    for (int i = 0; i < sections.Count(); ++i) widths.push_back(sections[i]->Width());
    if (widths.empty()) {
      // With no section left the key is deleted, so the next start finds an empty text and keeps
      // the form's own sections.
      ini->DeleteKey(section_, iniKey_);
    } else {
      ini->WriteString(section_, iniKey_, ZYKFormatColumnWidths(widths));
    }
  }
  // Destroy gets here while header and list still exist, so a handler can read both; as with
  // reading, ini may be null.
  OnIniWriteData(this, ini, section_);
}

}  // namespace zyk
