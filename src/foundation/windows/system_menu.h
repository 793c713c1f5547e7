// Trimming a window's system menu down to the entries it should keep.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

ZYK_ENUM(TZYKSysMenuEntry, smRestore, smMove, smSize, smMinimize, smMaximize, smClose, smSwitch)
using TZYKSysMenuEntries = Set<TZYKSysMenuEntry>;

/// Deletes by position the entries of a standard system menu that are not in
/// `entries`, with their separators; `dialogMenu` says the menu has a dialog's
/// layout. Nothing for no menu; deletions that fail on a menu of another
/// layout are not reported.
void ZYKCheckSystemMenu(TZYKSysMenuEntries entries, win::HMENU menu, bool dialogMenu);

namespace detail {
/// The positions to delete, in order, from a standard system menu so that only
/// `entries` stay (with their separators). The layout depends on whether the
/// menu is a dialog's and on whether the shell has new-style controls.
std::vector<int32_t> SystemMenuDeletions(TZYKSysMenuEntries entries, bool dialogMenu, bool newStyleControls);
}  // namespace detail

}  // namespace zyk
