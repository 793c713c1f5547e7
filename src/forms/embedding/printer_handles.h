// The blocks that carry the program's printer to the printing dialogs and back: the printer object's names as a
// DEVNAMES block, the chosen ones handed back to it, and a copy of a global block.
#pragma once

#include <string>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

/// The printer object's DEVMODE handle (the printer keeps it) and a new DEVNAMES block of its driver, device and
/// port names, each of any length. With no printer `devMode` is 0 and `devNames` is left as it was.
void ZYKGetPrinterHandles(win::HANDLE& devMode, win::HANDLE& devNames);
/// Hands the names found in `devNames` and the settings `devMode` (taken over) to the printer object, then frees
/// `devNames`. A block too short for its offsets gives empty names.
void ZYKSetPrinterHandles(win::HANDLE devMode, win::HANDLE devNames);
/// A new movable block with `block`'s contents; 0 for 0 or when there is no memory.
win::HANDLE ZYKCopyGlobalData(win::HANDLE block);
/// A DEVNAMES block (movable, zero-filled) of the three names, driver first at offset 8. Names that would put an
/// offset past 16 bits are cut at a whole character.
win::HANDLE ZYKMakeDevNames(const std::string& driver, const std::string& device, const std::string& port);
/// The name at `offset` of a DEVNAMES block of `size` bytes, up to its zero or the block's end.
std::string ZYKDevNamesText(const void* block, size_t size, size_t offset);

}  // namespace zyk
