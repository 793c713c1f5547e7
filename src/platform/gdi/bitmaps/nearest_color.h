// The palette entry nearest a colour: how pictures of 1 to 8 bits are written from 32-bit pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace zyk::gdi {

/// The index of the table colour (0x00RRGGBB) nearest `c` by squared distance; the first of equals, 0 for an
/// empty table.
int NearestColor(const std::vector<uint32_t>& table, uint32_t c);

}  // namespace zyk::gdi
