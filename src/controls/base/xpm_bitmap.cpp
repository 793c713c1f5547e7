/*
 * Turns XPM text into bitmap pixels in two passes: the header, colour lines and rows are checked
 * and decoded into a buffer, and after that the bitmap is sized and filled row by row. Bad throws
 * at the first misfit, which ends the call.
 */
#include <zyk/controls/base/xpm_bitmap.h>

#include <charconv>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk {

namespace {

[[noreturn]] void Bad(const std::string& why) { throw EInvalidGraphic("Invalid XPM picture: " + why); }

/// 0x00RRGGBB of "#RRGGBB"; "None" is black.
uint32_t ParseColour(std::string_view spec) {
  if (spec == "None" || spec == "none") return 0;
  uint32_t value = 0;
  // from_chars stops at the first character that is no hex digit, so its end pointer must reach
  // the end of the text: "#FF8000" gives 0x00FF8000, while "#12G456" is refused.
  if (spec.size() != 7 || spec[0] != '#' ||
      std::from_chars(spec.data() + 1, spec.data() + 7, value, 16).ptr != spec.data() + 7)
    Bad("colour " + std::string(spec));
  return value;
}

}  // namespace

void ZYKBitmapFromXpm(TBitmap& bitmap, std::span<const char* const> lines) {
  if (lines.empty()) Bad("no header");
  std::istringstream header(lines[0]);
  int width = 0, height = 0, colours = 0, chars = 0;
  if (!(header >> width >> height >> colours >> chars) || width <= 0 || height <= 0 || colours <= 0 || chars <= 0)
    Bad("header");
  // One header, then the colours, then the rows: 2 colours and 16 rows need 19 lines.
  if (lines.size() != static_cast<size_t>(1 + colours + height)) Bad("line count");
  std::map<std::string, uint32_t, std::less<>> palette;
  for (int i = 1; i <= colours; ++i) {
    const std::string_view line = lines[static_cast<size_t>(i)];
    if (line.size() < static_cast<size_t>(chars) + 3) Bad("colour line");
    const std::string_view key = line.substr(0, static_cast<size_t>(chars));
    // The key is cut off by length before the words are split, so a key made of spaces survives.
    std::istringstream rest{std::string(line.substr(static_cast<size_t>(chars)))};
    std::string kind, spec;
    if (!(rest >> kind >> spec) || kind != "c") Bad("colour line");
    // emplace keeps the first colour when a key comes twice.
    palette.emplace(std::string(key), ParseColour(spec));
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::string_view row = lines[static_cast<size_t>(1 + colours + y)];
    if (row.size() != static_cast<size_t>(width) * static_cast<size_t>(chars)) Bad("row " + std::to_string(y));
    for (int x = 0; x < width; ++x) {
      const auto it = palette.find(row.substr(static_cast<size_t>(x) * static_cast<size_t>(chars),
                                              static_cast<size_t>(chars)));
      if (it == palette.end()) Bad("unknown colour key in row " + std::to_string(y));
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = it->second;
    }
  }
  bitmap.SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows go through ScanLine one at a time, so no row order or spacing in the bitmap's memory is
    // assumed.
    uint32_t* line = bitmap.ScanLine(y);
    if (!line) Bad("bitmap has no pixels");
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * width, width, line);
  }
}

}  // namespace zyk
