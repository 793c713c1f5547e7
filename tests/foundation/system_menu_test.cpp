/*
 * Checks which positions of the system menu are deleted for a wanted set of entries. The answer
 * depends on the set, on whether the window is a dialog, and on the old or new shell.
 */
#include <zyk/foundation/windows/system_menu.h>

#include <gtest/gtest.h>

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
  // Positions run downwards because each deletion moves up the rows below it; going from the
  // highest, the lower numbers stay right. In a normal menu Close is position 6, so "close only"
  // spares 6 in both shells. Dropping Close also removes position 5, the line above it, giving {6,
  // 5}. Dialogs have a shorter menu with numbers of their own.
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

}  // namespace
}  // namespace zyk
