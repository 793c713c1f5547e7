// The ready-made context menu of a button bar: each time it pops up it appends the bar's editing commands (add,
// delete and rename a section or an item, small or large icons) to the entries the application gave it, enabled
// as the bar stands, and runs the chosen one on the bar that popped it up.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

class TZYKButtonBar;

ZYK_ENUM(TZYKButtonBarPopupMenuItem, bmAddSection, bmDelSection, bmRenSection, bmAddItem, bmDelItem, bmRenItem,
         bmIconSize)
using TZYKButtonBarPopupMenuItems = Set<TZYKButtonBarPopupMenuItem>;

class TZYKButtonBarPopupMenu : public TPopupMenu {
  ZYK_CLASS(TZYKButtonBarPopupMenu, TPopupMenu)

 public:
  void Create(TComponent* owner) override;

  /// Which commands the menu appends.
  TZYKButtonBarPopupMenuItems VisibleItems() const { return visibleItems_; }
  void SetVisibleItems(TZYKButtonBarPopupMenuItems value) { visibleItems_ = value; }
  /// The top-level entries the menu had when it was loaded.
  int DesignItemCount() const { return designItemCount_; }

  /// Appends the commands for the bar that pops the menu up (its PopupComponent), then shows the menu. A menu
  /// popped up for anything else shows only its own entries.
  void Popup(int x, int y) override;
  /// A new top-level entry of the menu with that caption.
  TMenuItem* AddMenuItem(const std::string& caption);

 protected:
  void Loaded() override;

 private:
  void RemoveAppended();
  void AppendCommands(TZYKButtonBar& bar);
  /// Runs a command on the bar, with the header and item that were under the mouse when the menu popped up.
  void Run(TZYKButtonBarPopupMenuItem command, bool smallIcons);

  TZYKButtonBarPopupMenuItems visibleItems_;
  int designItemCount_ = 0;
  std::vector<Weak<TMenuItem>> appended_;
  Weak<TComponent> bar_;
  int hotSection_ = -1;
  int hotItem_ = -1;
  std::string about_;
};

}  // namespace zyk
