// Entries of the owner form's system menu (and, with HandleApp, of the application window's): texts reported
// through OnClick, or the items of a popup menu whose own click handlers run; standard entries that are not
// wanted are removed.
#pragma once

#include <string>

#include <zyk/foundation/windows/system_menu.h>
#include <zyk/foundation/windows/wnd_proc_component.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

ZYK_ENUM(TZYKSysMenuMode, mmItems, mmMenu)
using TZYKSysMenuClickEvent = Event<void(TObject* sender, int index, const std::string& caption)>;
inline constexpr TZYKSysMenuEntries defShowEntries{smRestore,  smMove,  smSize,  smMinimize,
                                                   smMaximize, smClose, smSwitch};

class TZYKSysMenu : public TZYKWndProcComponent {
  ZYK_CLASS(TZYKSysMenu, TZYKWndProcComponent)

 public:
  void Create(TComponent* owner) override;

  TStrings* Items() const { return items_.Get(); }
  void SetItems(TStrings* value) { items_->Assign(value); }
  int InsertFrom() const { return insertFrom_; }
  /// -1 appends; values outside -1 to 15 become -1.
  void SetInsertFrom(int value);
  TPopupMenu* Menu() const { return menu_; }
  void SetMenu(TPopupMenu* value);
  TZYKSysMenuMode Mode() const { return mode_; }
  /// Accepted only while designing or loading.
  void SetMode(TZYKSysMenuMode value);
  TZYKSysMenuEntries ShowEntries() const { return showEntries_; }
  void SetShowEntries(TZYKSysMenuEntries value) { showEntries_ = value; }

  /// Installs the items again, or copies the menu's check marks and enabled states again.
  void UpdateMenu();
  /// Installs the menu again, structure and all.
  void ForceUpdate();
  void SetChecked(int index, bool value);
  void SetEnabledEntry(int index, bool value);
  bool GetChecked(int index) const;
  bool GetEnabled(int index) const;
  /// The installed text of line `index`; "" when there is none.
  std::string MenuString(int index) const;
  int GetItemsCount() const { return installed_ ? installedItems_->Count() : 0; }
  bool Installed() const { return installed_; }
  /// The item the last system command found in the menu.
  TMenuItem* LastItem() const { return lastItem_.Get(); }
  void GetChange(TObject* sender) override;

  TZYKSysMenuClickEvent OnClick;
  TNotifyEvent OnChange;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  bool AppWndProc(TMessage& message) override;
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& message) override;

 private:
  win::HMENU FormMenu() const;
  win::HMENU AppMenu() const;
  bool Prepare(win::HMENU& m, win::HMENU& a);
  void InstallItems(bool redraw);
  void InstallMenu();
  void CopyStates();
  void RemoveEntries(bool redraw);
  bool SystemCommand(TMessage& message);
  bool InRange(int index) const { return installed_ && index >= 0 && index < installedItems_->Count(); }

  Owned<TStringList> items_;
  Owned<TStringList> installedItems_;
  int insertFrom_ = -1;
  TPopupMenu* menu_ = nullptr;
  TZYKSysMenuMode mode_ = mmItems;
  TZYKSysMenuEntries showEntries_ = defShowEntries;
  bool installed_ = false;
  /// The item last clicked: the menu may free it, or be freed with it, at any time.
  Weak<TMenuItem> lastItem_;
};

}  // namespace zyk
