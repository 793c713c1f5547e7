// A most-recently-used list of file names, shown as menu entries beside or under a menu item and in the drop-down
// menu of a graphic button; kept in a settings store as the values "H0", "H1", ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/controls/buttons/graphic_button.h>
#include <zyk/controls/components/ini_component.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

ZYK_ENUM(TZYKMRUListOption, moFileNameOnly, moShowAccel, moSubIfEmpty, moSubClearOption)
using TZYKMRUListOptions = Set<TZYKMRUListOption>;
ZYK_ENUM(TZYKMRUListStyle, msAfterItem, msBeforeItem, msCreateSubMenu)
/// A chosen entry: set `remove` to take it out of the list instead of moving it to the top.
using TZYKMRUClickEvent = Event<void(TObject* sender, const std::string& value, bool& remove)>;

/// Every menu entry a list makes is one of these; the class tells them from the program's own items.
class TZYKMRUItem : public TMenuItem {
  ZYK_CLASS(TZYKMRUItem, TMenuItem)
};

class TZYKMRUList : public TZYKCustomIniComponent {
  ZYK_CLASS(TZYKMRUList, TZYKCustomIniComponent)

 public:
  /// Raises unless the owner is a form.
  void Create(TComponent* owner) override;

  /// Puts `s` on top (moving it when the list holds it in any letter case); the oldest beyond MaxEntries goes.
  void Add(const std::string& s);
  /// Adds each in turn, so that the last ends on top; one rebuild.
  void AddItems(const TStrings& list);
  void Remove(const std::string& s);
  /// Empties the list and its menus; no rebuild and no event.
  void RemoveAll();
  /// Removes from the menus exactly the entries this list made.
  void ClearMenu();
  /// Takes over all of `list` (as a shared list filled from another), then rebuilds.
  void ShareList(const TStrings& list);
  /// Reports `s` as a click on it would, then moves it to the top or removes it.
  void CheckSharedFile(const std::string& s);
  /// Fires OnClearListClick, then handles `sender` as a click on that entry.
  void CheckClearList(TObject* sender);
  void BeginUpdate() { updating_ = true; }
  /// Does not rebuild.
  void EndUpdate() { updating_ = false; }
  void ReadData() { RestoreState(); }
  void WriteData() { SaveState(); }
  void RestoreState() override;
  void SaveState() override;

  /// The entries, the most recent first.
  const TStringList& Items() const { return *items_; }
  /// The caption the entry at `index` shows.
  std::string EntryCaption(int index) const;

  TZYKBaseGraphicButton* Button() const { return button_; }
  void SetButton(TZYKBaseGraphicButton* value);
  TMenuItem* MenuItem() const { return menuItem_; }
  void SetMenuItem(TMenuItem* value);
  int32_t HelpContext() const { return helpContext_; }
  void SetHelpContext(int32_t value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value);
  uint8_t MaxEntries() const { return maxEntries_; }
  void SetMaxEntries(uint8_t value);
  uint8_t MaxLength() const { return maxLength_; }
  void SetMaxLength(uint8_t value);
  TZYKMRUListStyle Style() const { return style_; }
  void SetStyle(TZYKMRUListStyle value);
  /// The drop-down menu of the button, nullptr until a button is set.
  TPopupMenu* PopupMenu() const { return popup_; }

  TZYKMRUListOptions Options{moShowAccel, moSubIfEmpty};
  bool Shared = false;
  TZYKMRUClickEvent OnClick;
  TNotifyEvent OnClearListClick;
  TNotifyEvent OnChange;

  /// The tag of the clear entry.
  static constexpr intptr_t kClearTag = 65535;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateSectionDefault(std::string& section) override;

 private:
  void BuildMenu();
  void BuildBesideItem();
  void BuildButtonMenu();
  void DoItemClick(TObject* sender);
  TZYKMRUItem* NewEntry(TMenuItem* target, int& index, const std::string& caption);
  void AddEntries(TMenuItem* target, int& index, bool withClear);
  void AddSeparator(TMenuItem* target, int& index);
  static bool IsSeparator(const TMenuItem* item);
  TZYKIniCtrl* Store() const;

  Owned<TStringList> items_;
  uint8_t maxEntries_ = 4;
  uint8_t maxLength_ = 255;
  TMenuItem* menuItem_ = nullptr;
  int32_t helpContext_ = 0;
  std::string hint_;
  TZYKMRUListStyle style_ = msAfterItem;
  bool updating_ = false;
  TZYKBaseGraphicButton* button_ = nullptr;
  TPopupMenu* popup_ = nullptr;
  std::vector<Weak<TZYKMRUItem>> made_;  ///< the entries this list put into menus
};

/// The caption text of a list entry: the file name only, the entry whole, or its path shortened towards
/// `maxLength` (the cut falls after the first folder separator at or beyond the room left, so it may be longer).
std::string ZYKMRUShortText(const std::string& entry, uint8_t maxLength, bool fileNameOnly);

}  // namespace zyk
