/*
 * Scans a palette from front to back for the entry with the smallest squared RGB distance to a
 * colour.
 */
#include <zyk/platform/gdi/bitmaps/nearest_color.h>

#include <cstddef>
#include <cstdint>

namespace zyk::gdi {

int NearestColor(const std::vector<uint32_t>& table, uint32_t c) {
  int best = 0;
  int64_t bestD = INT64_MAX;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int dr = int((table[i] >> 16) & 255) - int((c >> 16) & 255);
    const int dg = int((table[i] >> 8) & 255) - int((c >> 8) & 255);
    const int db = int(table[i] & 255) - int(c & 255);
    const int64_t d = int64_t{dr} * dr + int64_t{dg} * dg + int64_t{db} * db;
    if (d < bestD) {
      bestD = d;
      best = static_cast<int>(i);
      // No entry can beat distance 0, so the scan stops here.
      if (d == 0) break;
    }
  }
  return best;
}

}  // namespace zyk::gdi
