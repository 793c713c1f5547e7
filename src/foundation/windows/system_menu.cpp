#include <zyk/foundation/windows/system_menu.h>

#include <zyk/platform/system/process/machine.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/menus/menus.h>

namespace zyk {

namespace {

/// The system menu has the layout of the Windows 95 shell and later from major version 4 on.
bool NewStyleControls() { return (win::GetVersion() & 0xFF) >= 4; }

}  // namespace

void ZYKCheckSystemMenu(TZYKSysMenuEntries entries, win::HMENU menu, bool dialogMenu) {
  if (menu == 0) return;
  for (int32_t position : detail::SystemMenuDeletions(entries, dialogMenu, NewStyleControls()))
    win::DeleteMenu(menu, static_cast<win::UINT>(position), win::MF_BYPOSITION);
}

}  // namespace zyk

namespace zyk::detail {

namespace {

/// Deletes one entry: a position, or none (-1).
struct Row {
  TZYKSysMenuEntry entry;
  int32_t position;
  int32_t separator;  // deleted right after the entry, or -1
};

}  // namespace

std::vector<int32_t> SystemMenuDeletions(TZYKSysMenuEntries entries, bool dialogMenu, bool newStyleControls) {
  std::vector<int32_t> deletions;
  auto remove = [&](int32_t position, int32_t separator) {
    if (position < 0) return;
    deletions.push_back(position);
    if (separator >= 0) deletions.push_back(separator);
  };
  const bool onlyClose = entries == TZYKSysMenuEntries{smClose};
  // The separator above Close goes with Close, or alone when Close is all that stays.
  auto closeRow = [&](int32_t close, int32_t separator) {
    if (!entries.Contains(smClose)) {
      remove(close, separator);
    } else if (onlyClose) {
      remove(separator, -1);
    }
  };
  auto rows = [&](std::initializer_list<Row> list) {
    for (const Row& row : list)
      if (!entries.Contains(row.entry)) remove(row.position, row.separator);
  };

  if (!dialogMenu) {
    if (!newStyleControls) rows({{smSwitch, 8, 7}});
    closeRow(6, 5);
    rows({{smMaximize, 4, -1}, {smMinimize, 3, -1}, {smSize, 2, -1}, {smMove, 1, -1}, {smRestore, 0, -1}});
  } else if (newStyleControls) {
    closeRow(3, 2);
    rows({{smMinimize, 1, -1}, {smRestore, 0, -1}});
  } else {
    rows({{smSwitch, 6, 5}});
    closeRow(4, 3);
    rows({{smMinimize, 2, -1}, {smMove, 1, -1}, {smRestore, 0, -1}});
  }
  return deletions;
}

}  // namespace zyk::detail
