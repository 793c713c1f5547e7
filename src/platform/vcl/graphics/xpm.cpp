/*
 * Turns the strings of an XPM picture into the 32-bit pixels of a TBitmap. LoadXpm reads the sizes
 * from the first string, builds a palette from pixel code to colour through ColorOf, and looks the
 * codes of the rows up in it. The helpers share no state and report bad input by throwing through
 * Invalid. The pixels are gathered in a buffer first, so that damaged text is found before the
 * bitmap is touched.
 */
#include <zyk/platform/vcl/graphics/xpm.h>

#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

namespace {

// Bounds that keep a damaged header from asking for absurd amounts of memory.
constexpr int kMaxSide = 4096, kMaxCharsPerPixel = 4;

[[noreturn]] void Invalid() { throw EInvalidGraphic("XPM image is not valid"); }

// The words are views into `s`, so its text must outlive them. A run of blanks counts as one, and
// a blank string gives no words.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// The whole word must be a number: "12x" is refused, as is a value too large for an int. A minus
// sign passes, so the caller's range checks have to catch negatives.
int Number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) Invalid();
  return value;
}

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  Invalid();
}

/// "#rgb", "#rrggbb" or "#rrrrggggbbbb" as 0x00RRGGBB; the top 8 bits of each channel count.
uint32_t HexColor(std::string_view value) {
  // Wraps to a huge number for an empty value, but the next line tests for empty before it looks
  // at `digits`.
  const size_t digits = value.size() - 1;
  if (value.empty() || value[0] != '#' || (digits != 3 && digits != 6 && digits != 12)) Invalid();
  const size_t per = digits / 3;
  uint32_t rgb = 0;
  for (size_t channel = 0; channel < 3; ++channel) {
    const std::string_view d = value.substr(1 + channel * per, per);
    // A single digit times 17 fills 8 bits, so f gives 255 and "#123" becomes 0x112233. Longer
    // channels use their first two digits.
    const int c = per == 1 ? HexDigit(d[0]) * 17 : HexDigit(d[0]) * 16 + HexDigit(d[1]);
    rgb = rgb << 8 | static_cast<uint32_t>(c);
  }
  return rgb;
}

// Red and blue change places: pure red is 0x0000FF as a COLORREF and 0xFF0000 as a pixel.
uint32_t ToPixel(TColor color) {
  const win::COLORREF c = ColorToRGB(color);  // 0x00BBGGRR
  return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

bool IsKey(std::string_view word) { return word == "c" || word == "m" || word == "g" || word == "g4" || word == "s"; }

/// The pixel value of one colour line's definition (the text after its characters).
uint32_t ColorOf(std::string_view definition, TColor none, std::span<const TXpmSymbol> symbols) {
  const std::vector<std::string_view> words = Words(definition);
  std::optional<uint32_t> colour;
  for (size_t i = 0; i < words.size();) {
    const std::string_view key = words[i++];
    if (!IsKey(key)) Invalid();
    std::string value;
    // A value runs up to the next key, so "s light grey c #ccc" gives the name "light grey" and
    // then the colour "#ccc".
    while (i < words.size() && !IsKey(words[i])) {
      if (!value.empty()) value += ' ';
      value += words[i++];
    }
    if (value.empty()) Invalid();
    if (key == "s") {
      // A match wins whether it stands before or after the c key; the words behind it are not
      // looked at.
      for (const TXpmSymbol& symbol : symbols)
        if (symbol.name == value) return ToPixel(symbol.color);
    } else if (key == "c") {
      colour = value == "None" || value == "none" ? ToPixel(none) : HexColor(value);
    }
  }
  // Values for m, g and g4 are passed over, so a line with only those and no matching symbol is
  // refused.
  if (!colour) Invalid();
  return *colour;
}

}  // namespace

void LoadXpm(TBitmap& bitmap, std::span<const char* const> lines, TColor none, std::span<const TXpmSymbol> symbols) {
  if (lines.empty() || !lines[0]) Invalid();
  const std::vector<std::string_view> values = Words(lines[0]);
  if (values.size() < 4) Invalid();
  const int width = Number(values[0]), height = Number(values[1]), colors = Number(values[2]),
            cpp = Number(values[3]);
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || cpp < 1 || cpp > kMaxCharsPerPixel ||
      colors < 1)
    Invalid();
  // Size arithmetic in 64 bits: the line count is checked before any line is read.
  if (static_cast<int64_t>(lines.size()) < 1 + static_cast<int64_t>(colors) + height) Invalid();
  const size_t chars = static_cast<size_t>(cpp);
  // The keys are views into the strings of `lines`. A code defined twice keeps its last colour.
  std::unordered_map<std::string_view, uint32_t> palette;
  for (int i = 1; i <= colors; ++i) {
    if (!lines[i]) Invalid();
    const std::string_view line = lines[i];
    if (line.size() < chars) Invalid();
    palette[line.substr(0, chars)] = ColorOf(line.substr(chars), none, symbols);
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const char* row = lines[1 + colors + y];
    // A longer row passes and its excess is ignored; a shorter one would be read past its end
    // below.
    if (!row || std::strlen(row) < chars * width) Invalid();
    for (int x = 0; x < width; ++x) {
      const auto found = palette.find(std::string_view(row + chars * x, chars));
      if (found == palette.end()) Invalid();
      pixels[static_cast<size_t>(y) * width + x] = found->second;
    }
  }
  bitmap.SetPixelFormat(pf32bit);
  bitmap.SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    uint32_t* line = bitmap.ScanLine(y);
    if (!line) Invalid();
    std::memcpy(line, pixels.data() + static_cast<size_t>(y) * width, sizeof(uint32_t) * width);
  }
}

}  // namespace zyk
