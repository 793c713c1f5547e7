#include <zyk/foundation/windows/system_menu.h>

#include <gtest/gtest.h>

#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/menus/menus.h>

namespace zyk {
namespace {

using Positions = std::vector<int32_t>;

const TZYKSysMenuEntries kAll{smRestore, smMove, smSize, smMinimize, smMaximize, smClose, smSwitch};

TEST(SystemMenu, AllEntriesDeleteNothing) {
  for (bool dialog : {false, true})
    for (bool newStyle : {false, true}) EXPECT_TRUE(detail::SystemMenuDeletions(kAll, dialog, newStyle).empty());
}

TEST(SystemMenu, DeletionsByPositionInRowOrder) {
  struct Case {
    const char* what;
    TZYKSysMenuEntries entries;
    bool dialog, newStyle;
    Positions expected;
  };
  const Case cases[] = {
      {"close only, old shell", {smClose}, false, false, {8, 7, 5, 4, 3, 2, 1, 0}},
      {"close only, new shell", {smClose}, false, true, {5, 4, 3, 2, 1, 0}},
      {"nothing, new shell", {}, false, true, {6, 5, 4, 3, 2, 1, 0}},
      {"no switch, old shell", kAll - TZYKSysMenuEntries{smSwitch}, false, false, {8, 7}},
      {"no close keeps the rest", kAll - TZYKSysMenuEntries{smClose}, false, true, {6, 5}},
      {"no maximize or move", kAll - TZYKSysMenuEntries{smMaximize, smMove}, false, true, {4, 1}},
      {"dialog, close only, new shell", {smClose}, true, true, {2, 1, 0}},
      {"dialog, close only, old shell", {smClose}, true, false, {6, 5, 3, 2, 1, 0}},
      {"dialog, nothing, new shell", {}, true, true, {3, 2, 1, 0}},
      {"dialog, nothing, old shell", {}, true, false, {6, 5, 4, 3, 2, 1, 0}},
      {"dialog ignores size and maximize", {smRestore, smMove, smMinimize, smClose, smSwitch}, true, false, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(detail::SystemMenuDeletions(c.entries, c.dialog, c.newStyle), c.expected) << c.what;
}

/// A window's system menu as the window layer lays it out.
win::HMENU StandardMenu() {
  const win::HMENU menu = win::CreatePopupMenu();
  for (win::UINT command : {win::SC_RESTORE, win::SC_MOVE, win::SC_SIZE, win::SC_MINIMIZE, win::SC_MAXIMIZE})
    win::AppendMenu(menu, win::MF_STRING, command, "entry");
  win::AppendMenu(menu, win::MF_SEPARATOR, 0, nullptr);
  win::AppendMenu(menu, win::MF_STRING, win::SC_CLOSE, "Close");
  return menu;
}

std::vector<win::UINT> Commands(win::HMENU menu) {
  std::vector<win::UINT> ids;
  for (int i = 0; i < win::GetMenuItemCount(menu); ++i) ids.push_back(win::GetMenuItemID(menu, i));
  return ids;
}

TEST(SystemMenu, TrimsARealMenu) {
  const win::HMENU menu = StandardMenu();
  ZYKCheckSystemMenu({smMove, smClose}, menu, false);
  EXPECT_EQ(Commands(menu), (std::vector<win::UINT>{win::SC_MOVE, 0, win::SC_CLOSE}));
  win::DestroyMenu(menu);

  const win::HMENU closeOnly = StandardMenu();
  ZYKCheckSystemMenu({smClose}, closeOnly, false);
  EXPECT_EQ(Commands(closeOnly), (std::vector<win::UINT>{win::SC_CLOSE})) << "the separator above Close goes too";
  win::DestroyMenu(closeOnly);

  const win::HMENU all = StandardMenu();
  ZYKCheckSystemMenu(kAll, all, false);
  EXPECT_EQ(win::GetMenuItemCount(all), 7);
  win::DestroyMenu(all);
  ZYKCheckSystemMenu({}, 0, false);
}

}  // namespace
}  // namespace zyk
