// The sectioned button bar: a stack of section headers and, between the headers above and below it, the items of
// the open section as large icons (picture over caption) or small ones (picture beside caption). The items scroll
// with two arrow buttons or by holding the mouse at the edge of their area, the headers slide when another
// section opens, items are dragged within and between sections and renamed in place, and the arrangement is
// saved when the bar goes and restored when it is loaded: in a settings store or in a section file.
//
// What a restore brings back is what was stored: items have no OnClick after either, and those restored from the
// settings store have no pictures of their own and no fonts of their own (only captions, hints, image indices
// and Enabled, as the save options say).
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/base/pool_timer.h>
#include <zyk/extended/button_bar/button_bar_sections.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/foundation/settings/ini_ctrl.h>
#include <zyk/platform/rtl/box.h>

namespace zyk {

class TCanvas;
class TEdit;
class TStream;
class TZYKImageListLink;

/// Carries a bar's sections through a component stream (the section file); made with the bar as its owner.
class TZYKButtonBarStoreComp : public TComponent {
  ZYK_CLASS(TZYKButtonBarStoreComp, TComponent)

 public:
  /// `owner` must be the button bar.
  void Create(TComponent* owner) override;
  TZYKButtonBarSections& Sections() const { return *sections_; }
  void SetSectionBtns(TZYKButtonBarSections* value) { sections_->Assign(value); }

 protected:
  void Destroy() override;

 private:
  Owned<TZYKButtonBarSections> sections_;
};

class TZYKButtonBar : public TZYKCustomPanelFill {
  ZYK_CLASS(TZYKButtonBar, TZYKCustomPanelFill)

 public:
  void Create(TComponent* owner) override;
  /// From another bar: fonts, fill, sections, transparency, background picture, cursor, image lists and
  /// TransparentButtons.
  void Assign(TPersistent* source) override;

  /// The indices of SetInteger.
  enum IntegerIndex : int {
    kActiveSection = 0,
    kPressedItem = 1,
    kDropBarIndex = 2,
    kScrollDelay = 3,
    kSmallItemHeight = 4,
    kLargeItemHeight = 5,
    kScrollStep = 6
  };
  void SetInteger(int index, int value);

  TZYKButtonBarSections& Sections() const { return *sections_; }
  /// Copies the given sections; the bar's own collection changes nothing.
  void SetSections(TZYKButtonBarSections* value);
  /// The open section; a value past the last section opens section 0 at the next paint.
  int ActiveSection() const { return activeSection_; }
  void SetActiveSection(int value) { SetInteger(kActiveSection, value); }
  /// The item of the open section held down, or -1.
  int PressedItem() const { return pressedItem_; }
  void SetPressedItem(int value) { SetInteger(kPressedItem, value); }
  /// Where the drop bar stands: before item n, or after the last for the item count; -1 for none.
  int DropBarIndex() const { return dropBarIndex_; }
  void SetDropBarIndex(int value) { SetInteger(kDropBarIndex, value); }
  /// The header under the mouse, or -1.
  int HotSection() const { return hotSection_; }
  /// The item of the open section last under the mouse (the selected one), or -1.
  int HotItem() const { return hotItem_; }
  int PressedSection() const { return pressedSection_; }
  /// The section and item that an item drag would move; -1 for none.
  int DragSection() const { return dragSection_; }
  int DragItem() const { return dragItem_; }
  /// Pixels of every header button.
  int ButtonHeight() const { return buttonHeight_; }

  /// Milliseconds between scroll steps while a scroll place is held: a multiple of the timer pool's 50.
  int ScrollDelay() const { return scrollDelay_; }
  void SetScrollDelay(int value) { SetInteger(kScrollDelay, value); }
  /// Pixels a scroll step moves; -1: one item height.
  int ScrollStep() const { return scrollStep_; }
  void SetScrollStep(int value) { SetInteger(kScrollStep, value); }
  /// Row heights of small-icon and large-icon sections; -1 measures them.
  int SmallItemHeight() const { return smallItemHeight_; }
  void SetSmallItemHeight(int value) { SetInteger(kSmallItemHeight, value); }
  int LargeItemHeight() const { return largeItemHeight_; }
  void SetLargeItemHeight(int value) { SetInteger(kLargeItemHeight, value); }
  TZYKCustomImageList* LargeImageList() const;
  void SetLargeImageList(TZYKCustomImageList* value);
  TZYKCustomImageList* SmallImageList() const;
  void SetSmallImageList(TZYKCustomImageList* value);
  /// The text effect of headers and items of sections with ParentFont.
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  TZYKButtonBarFocusStyle FocusStyle() const { return focusStyle_; }
  void SetFocusStyle(TZYKButtonBarFocusStyle value) { focusStyle_ = value; }
  bool FillSelectedItem() const { return fillSelectedItem_; }
  void SetFillSelectedItem(bool value) { fillSelectedItem_ = value; }
  /// Slide the headers when another section opens.
  bool SoftScroll() const { return softScroll_; }
  void SetSoftScroll(bool value) { softScroll_ = value; }
  /// No item is dragged in any section.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  /// Headers show the background instead of a face colour.
  bool TransparentButtons() const { return transparentButtons_; }
  void SetTransparentButtons(bool value);
  /// No headers: only the items of section 0.
  bool SingleSectionMode() const { return singleSectionMode_; }
  void SetSingleSectionMode(bool value);

  /// Save to and restore from the section file that OnGetSectionStoreFilename names, instead of the store.
  bool SaveAndRestore() const { return saveAndRestore_; }
  void SetSaveAndRestore(bool value) { saveAndRestore_ = value; }
  const std::string& IniSection() const { return iniSection_; }
  void SetIniSection(const std::string& value) { iniSection_ = value; }
  /// The first part of every value name the bar keeps in the store.
  const std::string& IniKey() const { return iniKey_; }
  void SetIniKey(const std::string& value) { iniKey_ = value; }
  TZYKIniCtrl* IniLink() const { return iniLink_; }
  void SetIniLink(TZYKIniCtrl* value);
  TZYKBBIniSaveOptions IniSaveOptions() const { return iniSaveOptions_; }
  void SetIniSaveOptions(TZYKBBIniSaveOptions value) { iniSaveOptions_ = value; }
  TZYKIniUse IniUse() const { return iniUse_; }
  void SetIniUse(TZYKIniUse value) { iniUse_ = value; }

  // Hit tests on the places of the last paint.
  /// The first section whose header holds the point; -1 for none.
  int mouseOverSection(TPoint p) const;
  /// The first item of the open section whose cell holds the point, inside the items area or not; -1 for none.
  int mouseOverItem(TPoint p) const;

  // Operations on sections and items.
  /// Appends a section and opens the in-place editor on its caption.
  void AddSection();
  TZYKButtonBarSection* AddNamedSection(const std::string& name);
  /// Frees the section under the mouse, or the open one; nothing without sections.
  void DelSection() { DelSectionAt(hotSection_); }
  /// Frees section `index`, or the open section for -1; nothing without sections.
  void DelSectionAt(int index);
  /// Renames the header under the mouse in place; nothing when none is.
  void RenSection() { RenSectionAt(hotSection_); }
  void RenSectionAt(int index);
  void RenSectionTo(const std::string& name);
  /// Appends "noname" to the open section and opens the editor on it.
  void AddItem();
  TZYKButtonBarItem* AddNamedItem(const std::string& name);
  /// Raises EListError for a section that does not exist.
  TZYKButtonBarItem* AddNamedItemToSection(int section, const std::string& name);
  /// Frees the selected item of the open section; raises EListError when there is none.
  void DelItem() { DelItemAt(hotItem_); }
  void DelItemAt(int index);
  /// Renames the selected item in place; nothing when none is.
  void RenItem() { RenItemAt(hotItem_); }
  void RenItemAt(int index);
  /// Renames the pressed item: for click handlers, while it is still pressed.
  void RenItemTo(const std::string& name);

  // The in-place editor.
  void EnterEditMode(TCollectionItem* object);
  void CancelEditMode();
  bool isEditing() const { return editor_ != nullptr; }
  TEdit* Editor() const { return editor_; }
  TCollectionItem* EditObject() const { return editObject_; }

  // Persistence.
  /// Replaces the sections by those of the stream; a stream that does not read leaves them and raises.
  void LoadSectionsFromStream(TStream& stream);
  void StoreSectionsToStream(TStream& stream);
  /// Nothing when the file does not exist.
  void LoadSectionsFromFile(const std::string& fileName);
  void StoreSectionsToFile(const std::string& fileName);
  void IniLoadSections(TZYKIniCtrl& ini);
  /// Deletes the bar's own values from the section (others stay), then writes them, in one change of the store.
  void IniStoreSections(TZYKIniCtrl& ini);

  // Painting, also outside a paint message.
  void DrawButton(int section, TCanvas& canvas);
  void PaintSectionItems(bool erase, TCanvas& canvas, bool buffered);
  void PaintItem(int item, bool standalone, TCanvas& canvas);
  void ScrollBtnsVisible(TCanvas& canvas);
  void paintBar(int position, TCanvas& canvas);
  void delBar(int position);
  /// Item count of the open section times its item height, plus 5.
  int GetSectionItemSpaceNeeded() const;
  /// Height of the open section's items area.
  int GetSectionItemSpaceExist() const;

  /// Told by the collections: a section or item is being freed.
  void PartGoing(TCollectionItem* part);

  TZYKButtonBarOnItemClick OnItemClick;
  TZYKIniCtrlEvent OnIniReadData;
  TZYKIniCtrlEvent OnIniWriteData;
  TZYKButtonBarGetSectionFileName OnGetSectionStoreFilename;
  TZYKButtonBarDragOverEvent OnItemDragOver;
  TZYKButtonBarDragDropEvent OnItemDragDrop;

 protected:
  void Destroy() override;
  void BeforeDestruction() override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;
  virtual void DoIniLoadSections();
  virtual void DoIniStoreSections();

  void LoadSections();
  void StoreSections();
  void StartRepeatedClick(bool up);
  void EndRepeatedClick();
  void DoOnScrollBtnUp(TObject* sender);
  void DoOnScrollBtnDown(TObject* sender);
  void DoOnEditKeyDown(TObject* sender, uint16_t& key, TShiftState shift);
  void DoOnEditExit(TObject* sender);

 private:
  friend class TZYKButtonBarSection;
  bool HasControl1() const;
  bool HasControl2() const;
  bool SaveIniKey() const { return !iniKey_.empty() && iniKey_ != "ButtonBar"; }
  bool SaveIniSection() const { return !iniSection_.empty() && iniSection_ != "Common"; }
  TZYKButtonBarSection* OpenSection() const;
  TZYKCustomImageList* ListFor(const TZYKButtonBarSection& section) const;
  /// The background behind a client rectangle: the back bitmap where one serves, else Color.
  void EraseArea(TCanvas& canvas, const TRect& r);
  /// The dark side of the selected item's frame.
  TColor FrameShadow();
  void SlideHeaders(TCanvas& target, TCanvas& picture, int previous);
  void LayOutHeaders(TRect& r);
  void DrawScrollButton(TCanvas& canvas, bool up);
  void EraseScrollButton(TCanvas& canvas, bool up);
  void RedrawHeader(int section);
  void RepaintItemAlone(int item);
  void LeftPress(TPoint p);
  void LeftRelease(TPoint p);
  void MoveDraggedItem(TPoint p);
  void HoverHeaders(TPoint p);
  void HoverItems(TPoint p);
  void DragItemOver(TPoint p);
  bool EnterRepeatPlace(TPoint p);
  void ScrollStepBy(bool up);
  void LeaveMouse();
  void ScreenCursor(TCursor cursor);

  Owned<TZYKButtonBarSections> sections_;
  Owned<TZYK3DCaption> font3D_;
  Box<TZYKImageListLink> largeImages_;
  Box<TZYKImageListLink> smallImages_;
  TZYKPoolTimer scrollTimer_;
  int scrollDelay_ = 50;
  int scrollStep_ = -1;
  int dragSection_ = -1;
  int dragItem_ = -1;
  int largeItemHeight_ = 60;
  int smallItemHeight_ = 20;
  int hotSection_ = -1;
  int hotItem_ = -1;
  int pressedItem_ = -1;
  int pressedSection_ = -1;
  int dropBarIndex_ = -1;
  int buttonHeight_ = 20;
  int prevSection_ = -1;
  int activeSection_ = 0;
  bool saveAndRestore_ = false;
  bool fillSelectedItem_ = true;
  bool upBtnPressed_ = false;
  bool downBtnPressed_ = false;
  bool topZonePressed_ = false;
  bool bottomZonePressed_ = false;
  bool readOnly_ = false;
  bool singleSectionMode_ = false;
  bool transparentButtons_ = false;
  bool softScroll_ = true;
  bool leftButtonDown_ = false;
  bool stored_ = false;
  std::string iniSection_;
  std::string iniKey_;
  TZYKIniCtrl* iniLink_ = nullptr;
  TZYKBBIniSaveOptions iniSaveOptions_{ssSectionName, ssSectionListIndex, ssIconState, ssItemNames, ssItemImageIndex};
  TZYKIniUse iniUse_ = ioNone;
  TEdit* editor_ = nullptr;
  TCollectionItem* editObject_ = nullptr;
  TPoint lastMousePos_;
  TZYKButtonBarFocusStyle focusStyle_ = bfGlyphText;
  TPoint downPos_;
  TCursor cursorBefore_ = crDefault;  // the screen's cursor before a drag changed it
  bool cursorTaken_ = false;
};

}  // namespace zyk
