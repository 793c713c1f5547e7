// Menus: items in a tree, the main menu of a form and pop-up menus, over the
// window system's menu handles. Items are components of the form that holds
// the menu, written to form files inside their parents.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/graphics/img_list.h>
#include <zyk/platform/vcl/graphics/messages.h>
#include <zyk/platform/vcl/menus/menu_item.h>

namespace zyk {

class TMenu : public TComponent {
  ZYK_CLASS(TMenu, TComponent)

 public:
  void Create(TComponent* owner) override;

  TMenuItem* Items() const { return items_; }
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* value);
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool value);
  /// The menu's handle: a bar for a main menu, a pop-up otherwise.
  virtual win::HMENU Handle();
  /// The window that receives the menu's commands and owner-draw requests.
  virtual win::HWND WindowHandle() const { return 0; }

  /// Clicks the item of that command; false when the menu has none.
  bool DispatchCommand(win::UINT command);
  /// Clicks the item whose submenu is `menu` (its OnClick runs before the submenu shows).
  bool DispatchPopup(win::HMENU menu);
  /// A key pressed with its shift state: clicks the enabled item of that short cut.
  bool IsShortCut(uint16_t key, TShiftState shift);
  TMenuItem* FindItem(uintptr_t value, TFindItemKind kind) const;
  /// The messages of a menu's owner that the menu answers: WM_COMMAND, WM_INITMENUPOPUP, WM_MENUSELECT,
  /// WM_MEASUREITEM and WM_DRAWITEM of menu items. True when answered.
  bool HandleMessage(TMessage& message);

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;

  TNotifyEvent OnChange;

 protected:
  void Destroy() override;
  void Loaded() override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;
  virtual win::HMENU MakeHandle();
  /// An item changed; `rebuild` when the handles must be made again.
  virtual void MenuChanged(TMenuItem* item, bool rebuild);
  /// Another menu whose items this one shows and answers for (a main menu's merged menu); nullptr when none.
  virtual TMenu* MergedMenu() const { return nullptr; }

 private:
  friend class TMenuItem;
  void ImageListChange(TObject* sender);
  // Steps of HandleMessage: true when the message was the menu's.
  bool MenuSelected(TMessage& message);
  bool MeasureOwnerDrawn(TMessage& message);
  bool DrawOwnerDrawn(TMessage& message);

  TMenuItem* items_ = nullptr;
  TCustomImageList* images_ = nullptr;
  Owned<TChangeLink> imageLink_;
  bool ownerDraw_ = false;
};

/// The menu bar of a form: set it as the form's Menu.
class TMainMenu : public TMenu {
  ZYK_CLASS(TMainMenu, TMenu)

 public:
  win::HWND WindowHandle() const override;
  /// The form that shows this menu, told by the form.
  void SetWindow(win::HWND hwnd);
  /// Shows another main menu's items in this bar (an MDI frame, its active child's): an item of the other menu
  /// with the group index of items of this one takes their place; the others go in by group index. One menu at
  /// a time; nullptr unmerges.
  void Merge(TMainMenu* menu);
  /// Shows this menu's own items again when `menu` is the one merged.
  void Unmerge(TMainMenu* menu);
  TMainMenu* Merged() const { return merged_; }

 protected:
  void Destroy() override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;
  win::HMENU MakeHandle() override;
  void MenuChanged(TMenuItem* item, bool rebuild) override;
  TMenu* MergedMenu() const override { return merged_; }

 private:
  /// The bar shows what it holds now; an MDI frame's client lists its children in the window menu again.
  void ShowAgain();
  win::HWND window_ = 0;
  TMainMenu* merged_ = nullptr;      // the menu whose items this bar shows too
  TMainMenu* mergedInto_ = nullptr;  // the bar that shows this menu's items
};

class TPopupMenu : public TMenu {
  ZYK_CLASS(TPopupMenu, TMenu)

 public:
  void Create(TComponent* owner) override;

  /// Shows the menu at a screen point and returns when it closes; the chosen item's OnClick runs
  /// from the message that follows.
  virtual void Popup(int x, int y);
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* value) { popupComponent_ = value; }
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool value) { autoPopup_ = value; }
  TPopupAlignment Alignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment value) { alignment_ = value; }
  TTrackButton TrackButton() const { return trackButton_; }
  void SetTrackButton(TTrackButton value) { trackButton_ = value; }
  win::HWND WindowHandle() const override;

  TNotifyEvent OnPopup;

 protected:
  void Destroy() override;
  virtual void DoPopup(TObject* sender) { OnPopup(sender); }

 private:
  TComponent* popupComponent_ = nullptr;
  bool autoPopup_ = true;
  TPopupAlignment alignment_ = paLeft;
  TTrackButton trackButton_ = tbRightButton;
};

/// Where the long hint of the item under the mouse goes (the application's Hint, for a status line), and "" when
/// a menu closes. The application sets it when it is made; nullptr: nowhere.
void SetMenuHintSink(void (*sink)(const std::string& hint));

}  // namespace zyk
