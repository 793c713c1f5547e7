// What a sectioned button bar shows: sections, each with a header caption, fonts and options and a list of
// items, each item a clickable entry with a caption, a hint, pictures of its own and an index into the bar's
// image lists. The model stores, copies and signals; where things are drawn and what the mouse does is the bar's,
// which keeps the rectangles of its last paint here.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/spin/spin_button.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/foundation/lists/collection.h>
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/controls/drag.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

class TZYKButtonBar;
class TZYKButtonBarSection;

/// What the focus frame of the selected item surrounds.
ZYK_ENUM(TZYKButtonBarFocusStyle, bfGlyph, bfText, bfGlyphText)
/// What the bar keeps in its settings store.
ZYK_ENUM(TZYKBBIniSaveOption, ssSectionName, ssSectionListIndex, ssIconState, ssItemNames, ssItemImageIndex,
         ssSectionScrollPos, ssSectionHint, ssSectionOpen, ssItemHint, ssItemEnabled)
using TZYKBBIniSaveOptions = Set<TZYKBBIniSaveOption>;

/// An item clicked: the indices of its section and of the item.
using TZYKButtonBarOnItemClick = Event<void(TObject* sender, int section, int item)>;
/// Supplies the name of the section file.
using TZYKButtonBarGetSectionFileName = Event<void(TObject* sender, std::string& fileName)>;
/// After OnDragOver: `section` is the open section, `item` the item last under the mouse or -1.
using TZYKButtonBarDragOverEvent =
    Event<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept, int section, int item)>;
/// After OnDragDrop, with the same section and item.
using TZYKButtonBarDragDropEvent = Event<void(TObject* sender, TObject* source, int x, int y, int section, int item)>;

/// One entry of a section.
class TZYKButtonBarItem : public TCollectionItem {
  ZYK_CLASS(TZYKButtonBarItem, TCollectionItem)

 public:
  void Create(TCollection* collection) override;

  const std::string& Caption() const { return caption_; }
  /// Reports a change of the whole collection, also for the same text.
  void SetCaption(const std::string& value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  /// Stored and copied; the bar does not change the mouse cursor for it.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value) { cursor_ = value; }
  /// The item's own picture in small-icon sections; owned.
  TBitmap& SmallGlyph() const { return *smallGlyph_; }
  void SetSmallGlyph(TBitmap* value) { smallGlyph_->Assign(value); }
  /// The item's own picture in large-icon sections (and small ones without a small picture); owned.
  TBitmap& LargeGlyph() const { return *largeGlyph_; }
  void SetLargeGlyph(TBitmap* value) { largeGlyph_->Assign(value); }
  /// Stored, copied and saved; a disabled item is drawn and clicked like any other.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  /// The picture's index in the list ListIndex of the section, in the bar's small or large image list.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);
  /// Free for the application; copied by Assign.
  intptr_t Tag() const { return tag_; }
  void SetTag(intptr_t value) { tag_ = value; }
  int StoredIndex() const { return Index(); }
  void SetStoredIndex(int value) { SetIndex(value); }

  std::string DisplayName() const override { return caption_.empty() ? Inherited::DisplayName() : caption_; }
  /// From another item: captions, pictures, Enabled, Cursor, the cell, ImageIndex, OnClick and Tag.
  void Assign(TPersistent* source) override;

  /// Fired after the bar's OnItemClick, with the bar as sender.
  TNotifyEvent OnClick;

  // Where the last paint put the item, in the bar's client coordinates.
  TRect GlyphRect;
  TRect TextRect;
  TRect ItemRect;

 protected:
  void Destroy() override;

 private:
  void GlyphChanged(TObject*) { Changed(true); }

  std::string caption_;
  std::string hint_;
  TCursor cursor_ = crArrow;
  Owned<TBitmap> smallGlyph_;
  Owned<TBitmap> largeGlyph_;
  bool enabled_ = true;
  int imageIndex_ = 0;
  intptr_t tag_ = 0;
};

/// The items of one section. A change refreshes an open collection editor; it does not repaint the bar, which
/// repaints after its own item operations.
class TZYKButtonBarItems : public TZYKCollection {
  ZYK_CLASS(TZYKButtonBarItems, TZYKCollection)

 public:
  void Create(TZYKButtonBarSection* section);

  TZYKButtonBarItem* Add() { return static_cast<TZYKButtonBarItem*>(TCollection::Add()); }
  /// Raises EListError for a bad index.
  TZYKButtonBarItem* Items(int index) const { return static_cast<TZYKButtonBarItem*>(TCollection::Items(index)); }
  TZYKButtonBarItem* operator[](int index) const { return Items(index); }
  TZYKButtonBarSection* Section() const { return section_; }

 protected:
  void Destroy() override;
  void Update(TCollectionItem* item) override;
  void Notify(TCollectionItem* item, TCollectionNotification action) override;
  TPersistent* GetOwner() const override;

 private:
  TZYKButtonBarSection* section_ = nullptr;
};

/// One section: a header button and, while it is open, its items.
class TZYKButtonBarSection : public TCollectionItem {
  ZYK_CLASS(TZYKButtonBarSection, TCollectionItem)

 public:
  void Create(TCollection* collection) override;

  const std::string& Caption() const { return caption_; }
  /// Stores only: the bar repaints itself after a rename.
  void SetCaption(const std::string& value) { caption_ = value; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value) { hint_ = value; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value) { cursor_ = value; }
  /// Stored and copied; the bar draws no section picture.
  TBitmap& Glyph() const { return *glyph_; }
  void SetGlyph(TBitmap* value) { glyph_->Assign(value); }
  /// Stored and copied only: a disabled section opens and draws like any other.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  /// Picture and caption side by side instead of the caption under the picture; a change scrolls to the top.
  bool UseSmallImages() const { return useSmallImages_; }
  void SetUseSmallImages(bool value);
  /// No item can be dropped here, and the popup menu offers no item commands while it is open.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  /// The bar shows the hints of this header and its items.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value) { showHint_ = value; }
  /// Follows the bar's Font (a copy kept in Font) and takes the bar's Font3D; a change of Font turns it off.
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);
  bool TransparentGlyphs() const { return transparentGlyphs_; }
  void SetTransparentGlyphs(bool value);
  /// Stored and copied, not used for drawing.
  TZYKButtonLayout& Layout() const { return *layout_; }
  void SetLayout(TZYKButtonLayout* value) { layout_->Assign(value); }
  TFont& Font() const { return *font_; }
  void SetFont(TFont* value) { font_->Assign(value); }
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  /// Read-only; nothing reads it.
  int BtnMinHeight() const { return btnMinHeight_; }
  /// Which list of the bar's multi-list image lists the items' ImageIndex refers to.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int value) { listIndex_ = value; }
  TZYKButtonBarItems& Items() const { return *items_; }
  void SetItems(TZYKButtonBarItems* value) { items_->Assign(value); }
  int StoredIndex() const { return Index(); }
  void SetStoredIndex(int value) { SetIndex(value); }

  /// The bar that owns the section's collection, or nullptr.
  TZYKButtonBar* Bar() const;
  /// The row height of the items: the bar's SmallItemHeight or LargeItemHeight, or measured when that is -1
  /// (picture height and text height side by side or stacked, plus 10; no list counts as a picture height of 0).
  int GetItemHeight() const;

  std::string DisplayName() const override { return caption_.empty() ? Inherited::DisplayName() : caption_; }
  /// From another section: everything stored but BtnMinHeight, with copies of its items.
  void Assign(TPersistent* source) override;

  /// Pixels the item list is scrolled up.
  int ScrollPos = 0;
  // Where the last paint put the header, the items area and the scroll buttons, in the bar's client coordinates.
  TRect ButtonRect;
  TRect ItemsRect;
  TRect UpBtnRect;
  TRect DownBtnRect;

 protected:
  void Destroy() override;

 private:
  void PartChanged(TObject* sender);

  std::string caption_;
  std::string hint_;
  TCursor cursor_ = crArrow;
  Owned<TBitmap> glyph_;
  Owned<TZYKButtonLayout> layout_;
  Owned<TFont> font_;
  Owned<TZYK3DCaption> font3D_;
  Owned<TZYKButtonBarItems> items_;
  bool enabled_ = true;
  bool useSmallImages_ = false;
  bool readOnly_ = false;
  bool showHint_ = false;
  bool parentFont_ = true;
  bool transparentGlyphs_ = true;
  int btnMinHeight_ = 30;
  int listIndex_ = 0;
};

/// The sections of a bar; every change, addition and removal repaints the bar.
class TZYKButtonBarSections : public TCollection {
  ZYK_CLASS(TZYKButtonBarSections, TCollection)

 public:
  /// `bar` must be the button bar: the sections measure with it, copy its font and repaint it.
  void Create(TZYKButtonBar* bar);

  TZYKButtonBarSection* Add();
  /// Raises EListError for a bad index.
  TZYKButtonBarSection* Items(int index) const { return static_cast<TZYKButtonBarSection*>(TCollection::Items(index)); }
  TZYKButtonBarSection* operator[](int index) const { return Items(index); }
  TZYKButtonBar* Bar() const { return bar_; }

 protected:
  void Destroy() override;
  void Update(TCollectionItem* item) override;
  void Notify(TCollectionItem* item, TCollectionNotification action) override;
  TPersistent* GetOwner() const override;

 private:
  TZYKButtonBar* bar_ = nullptr;
};

/// A spin button that leaves the form designer the mouse unless the left button is down.
class TZYKButtonBarSpinButton : public TZYKSpinButton {
  ZYK_CLASS(TZYKButtonBarSpinButton, TZYKSpinButton)

 protected:
  void Dispatch(TMessage& message) override;
};

}  // namespace zyk
