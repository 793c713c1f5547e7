// Menu items: a tree of captions with their short cuts, checks, pictures and click events, over a window system
// menu handle each.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/caption.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/graphics/img_list.h>
#include <zyk/platform/vcl/graphics/messages.h>
#include <zyk/platform/vcl/menus/short_cut.h>

namespace zyk {

class TMenu;

ZYK_ENUM(TMenuBreak, mbNone, mbBreak, mbBarBreak)
ZYK_ENUM(TPopupAlignment, paLeft, paRight, paCenter)
ZYK_ENUM(TTrackButton, tbRightButton, tbLeftButton)
ZYK_ENUM(TFindItemKind, fkCommand, fkHandle, fkShortCut)

using TMenuMeasureItemEvent = Event<void(TObject* sender, TCanvas* canvas, int& width, int& height)>;
using TMenuDrawItemEvent = Event<void(TObject* sender, TCanvas* canvas, TRect rect, bool selected)>;

/// The text of a separator item.
inline constexpr const char* cLineCaption = "-";

class TMenuItem : public TComponent {
  ZYK_CLASS(TMenuItem, TComponent)

 public:
  void Create(TComponent* owner) override;

  TCaption Caption() const { return caption_; }
  void SetCaption(const TCaption& value);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut value);
  bool Checked() const { return checked_; }
  /// Checking a radio item clears the others of its group among its siblings.
  void SetChecked(bool value);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool value);
  uint8_t GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(uint8_t value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  bool Default() const { return default_; }
  void SetDefault(bool value);
  TMenuBreak Break() const { return break_; }
  void SetBreak(TMenuBreak value);
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool value) { autoCheck_ = value; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value) { hint_ = value; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  /// An image of the menu's image list, -1 for none.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);
  /// A picture beside the caption when the menu has no image list; made on first use.
  TBitmap* Bitmap();
  void SetBitmap(TBitmap* value);
  bool HasBitmap() const { return bitmap_ && !bitmap_->Empty(); }

  /// The command number that identifies the item in WM_COMMAND; unique in the program.
  win::UINT Command() const { return command_; }
  /// The handle of the submenu this item opens (made on first use).
  win::HMENU Handle();
  bool IsLine() const { return caption_ == cLineCaption; }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  TMenuItem* Parent() const { return parent_; }
  int MenuIndex() const;
  void SetMenuIndex(int value);
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  /// Takes the item out; the caller (or the item's owner) frees it.
  void Delete(int index);
  void Remove(TMenuItem* item);
  /// Frees every item below this one.
  void Clear();
  int IndexOf(const TMenuItem* item) const;
  /// The child whose caption, without its "&", is `caption` (case-blind); nullptr when none.
  TMenuItem* Find(std::string_view caption) const;
  /// Runs the item as a choice would: AutoCheck toggles the mark, then OnClick.
  virtual void Click();

  TNotifyEvent OnClick;
  TMenuMeasureItemEvent OnMeasureItem;
  TMenuDrawItemEvent OnDrawItem;

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;
  void ReadState(TReader& reader) override;

  /// The menu this item belongs to, through its parents; nullptr when none.
  TMenu* GetParentMenu() const;

  // Owner drawing, used by the menu.
  virtual void MeasureItem(TCanvas& canvas, int& width, int& height);
  virtual void DrawItem(TCanvas& canvas, TRect rect, bool selected);

 protected:
  void Destroy() override;
  /// The item or its place in the tree changed: the menu shows it again.
  void MenuChanged(bool rebuild);

 private:
  friend class TMenu;
  friend class TMainMenu;
  friend class TCustomForm;
  void RebuildHandle();
  /// The items the handle shows: these, or the bar's merged with another menu's by group index.
  std::vector<TMenuItem*> ShownItems() const;
  void AppendTo(win::HMENU menu);
  win::HBITMAP ItemPicture();
  win::HBITMAP PictureHandle();
  void TurnSiblingsOff();

  TCaption caption_;
  TShortCut shortCut_ = 0;
  bool checked_ = false;
  bool radioItem_ = false;
  uint8_t groupIndex_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  bool default_ = false;
  TMenuBreak break_ = mbNone;
  bool autoCheck_ = false;
  std::string hint_;
  int helpContext_ = 0;
  int imageIndex_ = -1;
  Owned<TBitmap> bitmap_;
  Owned<TBitmap> picture_;          // what the menu shows beside the caption, while it is made
  gdi::OwnedObject pictureHandle_;  // and as the window system's menu holds it
  win::UINT command_ = 0;
  win::HMENU handle_ = 0;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;      // set on the root item of a menu
  bool keepsSubmenu_ = false;  // opens a submenu even without items (a form's window list goes there)
  std::vector<TMenuItem*> items_;
};

/// The caption without its "&" prefixes ("&&" stays one "&").
std::string StripHotkey(std::string_view caption);

}  // namespace zyk
