/*
 * Sets up the button bar, publishes its properties and keeps its state in step with the sections,
 * items, image lists and ini link it refers to. Create builds the section collection, the two
 * image list links and the caption font before anything else may use them, and Destroy takes them
 * down in a guarded order. Loaded and BeforeDestruction frame the bar's life with LoadSections and
 * StoreSections. Indices such as activeSection_, pressedItem_ and dragItem_ use -1 for none;
 * SetInteger changes several of them, and PartGoing corrects them when a section or item goes. The
 * store component at the end holds a section collection of its own.
 */
#include <zyk/extended/button_bar/button_bar.h>

#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/containers/image_list_link.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/vcl/graphics/messages.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKButtonBar)
void TZYKButtonBar::Describe(ClassBuilder<TZYKButtonBar>& c) {
  using B = TZYKButtonBar;
  // Publish lists names the base class already has, while Published brings a property together
  // with its accessors.
  c.Publish({"About", "Align", "Bevel", "Color", "Font"});
  c.Published("Font3D", &B::Font3D, &B::SetFont3D);
  c.Publish({"ImageList", "ImageIndex", "ListIndex"});
  c.Published("IniKey", &B::IniKey, &B::SetIniKey).StoredIf(&B::SaveIniKey);
  c.Published("IniSection", &B::IniSection, &B::SetIniSection).StoredIf(&B::SaveIniSection);
  c.Published("IniLink", &B::IniLink, &B::SetIniLink);
  // Default sets nothing: it names the value a form file may leave out. A default changed here
  // needs the same starting value in the bar, or a bar saved with the old one reads back
  // differently.
  c.Published("IniSaveOptions", &B::IniSaveOptions, &B::SetIniSaveOptions)
      .Default(TZYKBBIniSaveOptions{ssSectionName, ssSectionListIndex, ssIconState, ssItemNames, ssItemImageIndex});
  c.Published("IniUse", &B::IniUse, &B::SetIniUse).Default(ioNone);
  c.Published("ScrollDelay", &B::ScrollDelay, &B::SetScrollDelay).Default(50);
  c.Published("ScrollStep", &B::ScrollStep, &B::SetScrollStep).Default(-1);
  c.Published("SmallItemHeight", &B::SmallItemHeight, &B::SetSmallItemHeight).Default(20);
  c.Published("LargeItemHeight", &B::LargeItemHeight, &B::SetLargeItemHeight).Default(60);
  c.Published("LargeImageList", &B::LargeImageList, &B::SetLargeImageList).StoredIf(&B::HasControl1);
  c.Published("SmallImageList", &B::SmallImageList, &B::SetSmallImageList).StoredIf(&B::HasControl2);
  c.Publish({"PopupMenu"});
  c.Published("Sections", &B::Sections, &B::SetSections);
  c.Publish({"FillObject", "ParentColor", "ParentShowHint", "ShowHint", "Transparent"});
  c.Published("TransparentButtons", &B::TransparentButtons, &B::SetTransparentButtons).Default(false);
  c.Published("SingleSectionMode", &B::SingleSectionMode, &B::SetSingleSectionMode).Default(false);
  c.Published("FillSelectedItem", &B::FillSelectedItem, &B::SetFillSelectedItem).Default(true);
  c.Published("SoftScroll", &B::SoftScroll, &B::SetSoftScroll).Default(true);
  c.Published("SaveAndRestore", &B::SaveAndRestore, &B::SetSaveAndRestore).Default(false);
  c.Published("ReadOnly", &B::ReadOnly, &B::SetReadOnly).Default(false);
  c.Published("FocusStyle", &B::FocusStyle, &B::SetFocusStyle).Default(bfGlyphText);
  c.Published("OnItemClick", &B::OnItemClick);
  c.Published("OnGetSectionStoreFilename", &B::OnGetSectionStoreFilename);
  c.Published("OnIniReadData", &B::OnIniReadData);
  c.Published("OnIniWriteData", &B::OnIniWriteData);
  c.Publish({"OnMouseMove", "OnMouseDown", "OnMouseUp", "OnMouseExit", "OnMouseEnter", "OnKeyDown", "OnKeyUp",
             "OnStartDrag", "OnEndDrag", "OnDragOver", "OnClick", "OnDblClick", "OnResize", "OnEnter", "OnExit",
             "OnDragDrop", "Cursor"});
  // Inherited properties get the bar's own defaults here, which again decide what is written and
  // not what a new bar starts with.
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
  c.Redeclare("ParentShowHint").Default(true);
  c.Redeclare("Transparent").Default(false);
}

void TZYKButtonBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Without csAcceptsControls the form designer drops no controls into the bar, and without
  // csSetCaption the caption does not follow the component's name.
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csSetCaption});
  sections_.Reset(New<TZYKButtonBarSections>(this));
  // Both links report to the same handler, so a change in either image list reaches the bar
  // through GetIMLChange.
  const TNotifyEvent listChanged = TNotifyEvent::Bind(this, &TZYKButtonBar::GetIMLChange);
  largeImages_ = MakeBox<TZYKImageListLink>(*this, listChanged);
  smallImages_ = MakeBox<TZYKImageListLink>(*this, listChanged);
  font3D_ = MakeOwned<TZYK3DCaption>();
  font3D_->OnChange = TNotifyEvent::Bind(this, &TZYKButtonBar::GetChange);
  iniSection_ = std::string(IDS_COMMON);
  iniKey_ = std::string(IDS_BUTTONBARSAVE);
  FillObject().SetFillStyle(sfBrush);
  FillObject().Brush().SetColor(clAppWorkSpace);
}

void TZYKButtonBar::BeforeDestruction() {
  Inherited::BeforeDestruction();
  // Saved while the whole bar still stands: the events see it as it was.
  StoreSections();
}

// Editing and the repeated click end first, while the sections and lists they may need still
// stand. The inherited part goes last, since the members released here belong to a bar that must
// still be whole.
void TZYKButtonBar::Destroy() {
  CancelEditMode();
  EndRepeatedClick();
  // Goes through the setter so that the ini component also forgets its notification to this bar.
  SetIniLink(nullptr);
  // Cut before the release, so that no last change of the font calls GetChange on a bar half taken
  // down.
  if (font3D_) font3D_->OnChange = nullptr;
  font3D_.Reset();
  largeImages_.Reset();
  smallImages_.Reset();
  sections_.Reset();
  Inherited::Destroy();
}

void TZYKButtonBar::Loaded() {
  Inherited::Loaded();
  // Waits until the form is read: before that, the ini key, section, link and use may still hold
  // their starting values.
  LoadSections();
}

// Copies the look, the sections and the image lists. The ini settings, scroll settings, item
// heights and modes such as ReadOnly stay as this bar has them. A source that is no button bar is
// left to the inherited method.
void TZYKButtonBar::Assign(TPersistent* source) {
  auto* other = Cast<TZYKButtonBar>(source);
  if (!other) return Inherited::Assign(source);
  SetFont(&other->Font());
  SetFont3D(other->font3D_.Get());
  SetFillObject(&other->FillObject());
  SetSections(other->sections_.Get());
  SetTransparent(other->Transparent());
  SetImageList(other->ImageList());
  SetIndex(0, other->ImageIndex());
  SetIndex(1, other->ListIndex());
  SetCursor(other->Cursor());
  SetLargeImageList(other->LargeImageList());
  SetSmallImageList(other->SmallImageList());
  SetTransparentButtons(other->transparentButtons_);
}

void TZYKButtonBar::SetSections(TZYKButtonBarSections* value) {
  // The contents are copied and the bar keeps its own collection object, so the caller still owns
  // the one passed. Null and the bar's own collection change nothing.
  if (value && value != sections_.Get()) sections_->Assign(value);
}

void TZYKButtonBar::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove) {
    // The links are tested because a removal can be announced while they do not exist: before
    // Create has made them, or after Destroy has released them.
    if (largeImages_) largeImages_->Notification(component, operation);
    if (smallImages_) smallImages_->Notification(component, operation);
    if (component == iniLink_) iniLink_ = nullptr;
    return;
  }
  // In ioUseLink mode a bar without a link adopts the first TZYKIniCtrl announced to it; a link
  // already set is kept.
  if (iniUse_ == ioUseLink && !iniLink_)
    if (auto* ini = Cast<TZYKIniCtrl>(component)) iniLink_ = ini;
}

// Left empty so that child controls keep the bounds they are given instead of being aligned by the
// inherited method.
void TZYKButtonBar::AlignControls(TControl*, TRect&) {}

// One setter for several integer properties, told apart by index; an unknown index is ignored.
// Values are not checked for range here, which is why OpenSection tests activeSection_ before
// using it.
void TZYKButtonBar::SetInteger(int index, int value) {
  switch (index) {
    case kActiveSection:
      if (value == activeSection_) return;
      prevSection_ = activeSection_;
      activeSection_ = value;
      // These number items within the open section; kept, they would point at unrelated items of
      // the section that opens now.
      hotItem_ = pressedItem_ = dropBarIndex_ = -1;
      GetChange(nullptr);
      return;
    case kPressedItem: {
      if (value == pressedItem_) return;
      // The pressed item is also the one a drag would carry, so its section is noted with it. A
      // value of -1 clears the drag item too.
      dragItem_ = value;
      dragSection_ = activeSection_;
      dropBarIndex_ = -1;
      const int old = pressedItem_;
      // Set before the two repaints, so that both the item let go and the one now pressed are
      // drawn from the new state.
      pressedItem_ = value;
      RepaintItemAlone(old);
      RepaintItemAlone(value);
      return;
    }
    case kDropBarIndex:
      if (value == dropBarIndex_ || activeSection_ == -1) return;
      delBar(dropBarIndex_);
      if (dragItem_ == -1 || dragSection_ == -1) return;
      dropBarIndex_ = value;
      // Painted straight onto the canvas, without a repaint of the whole bar; -1 stands for no
      // bar.
      if (value != -1) paintBar(value, Canvas());
      return;
    case kScrollDelay:
      scrollDelay_ = value;
      return;
    case kScrollStep:
      scrollStep_ = value;
      return;
    case kSmallItemHeight:
    case kLargeItemHeight: {
      int& field = index == kSmallItemHeight ? smallItemHeight_ : largeItemHeight_;
      if (value == field) return;
      field = value;
      GetChange(nullptr);
      return;
    }
    default:
      return;
  }
}

void TZYKButtonBar::SetTransparentButtons(bool value) {
  if (value == transparentButtons_) return;
  transparentButtons_ = value;
  GetChange(nullptr);
}

void TZYKButtonBar::SetSingleSectionMode(bool value) {
  if (value == singleSectionMode_) return;
  singleSectionMode_ = value;
  if (value) activeSection_ = 0;
  GetChange(nullptr);
}

TZYKCustomImageList* TZYKButtonBar::LargeImageList() const { return largeImages_ ? largeImages_->List() : nullptr; }
TZYKCustomImageList* TZYKButtonBar::SmallImageList() const { return smallImages_ ? smallImages_->List() : nullptr; }

// The link tells GetIMLChange.
void TZYKButtonBar::SetLargeImageList(TZYKCustomImageList* value) { largeImages_->SetList(value); }
void TZYKButtonBar::SetSmallImageList(TZYKCustomImageList* value) { smallImages_->SetList(value); }

bool TZYKButtonBar::HasControl1() const { return largeImages_->HasControl(); }
bool TZYKButtonBar::HasControl2() const { return smallImages_->HasControl(); }

void TZYKButtonBar::SetIniLink(TZYKIniCtrl* value) {
  if (value == iniLink_) return;
  // The old link is released before the new one is taken. The notification asked for below is what
  // lets Notification clear iniLink_ when the component goes, even if it has another owner.
  if (iniLink_) iniLink_->RemoveFreeNotification(this);
  iniLink_ = value;
  if (value) value->FreeNotification(this);
}

void TZYKButtonBar::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  const std::string internal(IDS_INTERNAL);
  // Image lists known by a global identifier are stored under these extra names, as that
  // identifier; the last argument keeps the entry out of the file for other lists. The names are
  // part of the form format, so renaming one loses the list in forms already saved.
  filer.DefineProperty(
      internal + "LL", [this](TReader& reader) { SetLargeImageList(ZYKReadGlobalIdent(reader)); },
      [this](TWriter& writer) { ZYKWriteGlobalIdent(writer, LargeImageList()); }, ZYKIsGlobalIdent(LargeImageList()));
  filer.DefineProperty(
      internal + "SL", [this](TReader& reader) { SetSmallImageList(ZYKReadGlobalIdent(reader)); },
      [this](TWriter& writer) { ZYKWriteGlobalIdent(writer, SmallImageList()); }, ZYKIsGlobalIdent(SmallImageList()));
}

void TZYKButtonBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED:
      // Every section that follows the bar takes the new font; the others keep theirs.
      for (int i = 0; i < sections_->Count(); ++i) {
        TZYKButtonBarSection* section = sections_->Items(i);
        if (!section->ParentFont()) continue;
        // The flag ends as it began; switching it off and on again is what makes the section fetch
        // the bar's font anew.
        section->SetParentFont(false);
        section->SetParentFont(true);
      }
      return;
    case CM_MOUSELEAVE:
      Inherited::Dispatch(message);
      LeaveMouse();
      return;
    default:
      Inherited::Dispatch(message);
  }
}

// Gives null for -1 and for an index past the end, such as 3 with three sections, so callers must
// test the result.
TZYKButtonBarSection* TZYKButtonBar::OpenSection() const {
  if (activeSection_ < 0 || activeSection_ >= sections_->Count()) return nullptr;
  return sections_->Items(activeSection_);
}

// The result is null when the list of that size has not been set.
TZYKCustomImageList* TZYKButtonBar::ListFor(const TZYKButtonBarSection& section) const {
  return section.UseSmallImages() ? SmallImageList() : LargeImageList();
}

void TZYKButtonBar::PartGoing(TCollectionItem* part) {
  // While the bar is being destroyed no index needs correcting, and Destroy ends an edit itself.
  if (ComponentState().Contains(csDestroying)) return;
  // An edit of the part, or of an item of a section that goes, ends without a word.
  if (editObject_) {
    auto* item = Cast<TZYKButtonBarItem>(editObject_);
    auto* items = item ? Cast<TZYKButtonBarItems>(item->Collection()) : nullptr;
    if (editObject_ == part || (items && items->Section() == part)) CancelEditMode();
  }
  if (auto* section = Cast<TZYKButtonBarSection>(part)) {
    // The sections of a store component measure with the bar too; only the bar's own matter here.
    if (section->Collection() != sections_.Get()) return;
    const int index = section->Index();
    // Compared before the loop below shifts dragSection_. With section 1 going and a drag from
    // section 2, the loop makes dragSection_ 1, and a later test would wrongly drop the drag item.
    if (index == dragSection_) dragItem_ = -1;
    if (index == activeSection_) pressedItem_ = hotItem_ = dropBarIndex_ = -1;
    // The headers after it move up one place; what points at them follows.
    for (int* place : {&hotSection_, &pressedSection_, &dragSection_}) {
      // If section 1 goes, a hotSection_ of 3 becomes 2, a pressedSection_ of 1 becomes -1 and a
      // dragSection_ of 0 stays. A place already at -1 is below every index and is left alone.
      if (index == *place)
        *place = -1;
      else if (index < *place)
        --*place;
    }
    return;
  }
  auto* item = Cast<TZYKButtonBarItem>(part);
  auto* items = item ? Cast<TZYKButtonBarItems>(item->Collection()) : nullptr;
  // Items outside the bar's own collection, such as those of a store component, must not shift its
  // indices.
  if (!items || !items->Section() || items->Section()->Collection() != sections_.Get()) return;
  const int section = items->Section()->Index();
  const int index = item->Index();
  if (section == dragSection_) {
    // Same rule as for the headers: with item 2 going, a dragItem_ of 4 becomes 3, while 2 itself
    // ends the drag.
    if (index == dragItem_)
      dragItem_ = dragSection_ = -1;
    else if (index < dragItem_)
      --dragItem_;
  }
  if (section == activeSection_) {
    if (index == pressedItem_)
      pressedItem_ = -1;
    else if (index < pressedItem_)
      --pressedItem_;
    if (index == hotItem_)
      hotItem_ = -1;
    else if (index < hotItem_)
      --hotItem_;
    // The mark's place was counted with the item still there, so it is dropped rather than
    // shifted.
    dropBarIndex_ = -1;
  }
}

// The store component.

ZYK_CLASS_DEFINITION(TZYKButtonBarStoreComp)
void TZYKButtonBarStoreComp::Describe(ClassBuilder<TZYKButtonBarStoreComp>& c) {
  c.Published("Sections", &TZYKButtonBarStoreComp::Sections, &TZYKButtonBarStoreComp::SetSectionBtns);
}

void TZYKButtonBarStoreComp::Create(TComponent* owner) {
  Inherited::Create(owner);
  // An owner that is no button bar gives a null bar here, so the collection's code must manage
  // without one.
  sections_.Reset(New<TZYKButtonBarSections>(Cast<TZYKButtonBar>(owner)));
}

void TZYKButtonBarStoreComp::Destroy() {
  sections_.Reset();
  Inherited::Destroy();
}

}  // namespace zyk
