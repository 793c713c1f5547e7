// Trimming a window's system menu down to the entries it should keep.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/platform/rtl/set.h>
#include <zyk/platform/rtl/typeinfo.h>

namespace zyk {

ZYK_ENUM(TZYKSysMenuEntry, smRestore, smMove, smSize, smMinimize, smMaximize, smClose, smSwitch)
using TZYKSysMenuEntries = Set<TZYKSysMenuEntry>;

namespace detail {
/// The positions to delete, in order, from a standard system menu so that only
/// `entries` stay (with their separators). The layout depends on whether the
/// menu is a dialog's and on whether the shell has new-style controls.
std::vector<int32_t> SystemMenuDeletions(TZYKSysMenuEntries entries, bool dialogMenu, bool newStyleControls);
}  // namespace detail

}  // namespace zyk
