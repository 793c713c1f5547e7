/*
 * Reads XPM source text into a bmp::Image with one 0x00RRGGBB value per pixel. Read checks the
 * leading mark, lets Strings collect the quoted strings, and takes them in order as header,
 * colours and rows. The colour strings fill a table from pixel code to colour, in which the codes
 * of the rows are then looked up. The helpers hand out views into the caller's text and throw
 * through Bad, so a picture is returned whole or not at all.
 */
#include <zyk/platform/vcl/graphics/xpm_file.h>

#include <string>
#include <unordered_map>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk::xpm {

namespace {

[[noreturn]] void Bad() { throw EInvalidGraphic("XPM image is not valid"); }

/// The contents of every double-quoted string, in order (no escapes: XPM has none).
std::vector<std::string_view> Strings(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while ((i = text.find('"', i)) != std::string_view::npos) {
    const size_t end = text.find('"', i + 1);
    if (end == std::string_view::npos) Bad();
    out.push_back(text.substr(i + 1, end - i - 1));
    // Steps past the closing quote, which would otherwise be taken for the start of the next
    // string.
    i = end + 1;
  }
  return out;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  Bad();
}

uint32_t Colour(std::string_view value) {
  if (value == "None" || value == "none") return 0xFF00FF;
  if (value.size() == 7 && value[0] == '#') {
    uint32_t v = 0;
    for (size_t i = 1; i < 7; ++i) v = v << 4 | static_cast<uint32_t>(Hex(value[i]));
    return v;
  }
  if (value.size() == 4 && value[0] == '#') {
    uint32_t v = 0;
    // A digit times 17 fills 8 bits, so "#1af" becomes 0x11AAFF.
    for (size_t i = 1; i < 4; ++i) v = v << 8 | static_cast<uint32_t>(Hex(value[i]) * 17);
    return v;
  }
  Bad();
}

/// The words of a string, split at blanks.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// Both `low` and `high` are allowed values. A sign is refused by the digit test.
int Number(std::string_view word, int low, int high) {
  // Six digits keep `v` at 999999 or below, so the sum cannot overflow an int.
  if (word.empty() || word.size() > 6) Bad();
  int v = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') Bad();
    v = v * 10 + (c - '0');
  }
  if (v < low || v > high) Bad();
  return v;
}

}  // namespace

bool IsXpm(std::string_view text) { return text.starts_with("/* XPM */"); }

bmp::Image Read(std::string_view text) { return Read(text, {}); }

bmp::Image Read(std::string_view text, std::span<const Symbol> symbols) {
  if (!IsXpm(text)) Bad();
  const std::vector<std::string_view> strings = Strings(text);
  if (strings.empty()) Bad();
  const std::vector<std::string_view> header = Words(strings[0]);
  if (header.size() < 4) Bad();
  bmp::Image image;
  image.width = Number(header[0], 1, bmp::kMaxSide);
  image.height = Number(header[1], 1, bmp::kMaxSide);
  const int colours = Number(header[2], 1, 4096);
  const int chars = Number(header[3], 1, 2);
  // Two sides that each pass may still make too large a picture. The product is taken in 64 bits
  // so that it cannot overflow.
  if (int64_t{image.width} * image.height > bmp::kMaxPixels) Bad();
  // The indexing below relies on this count: 4 colours and 16 rows need 1 + 4 + 16 = 21 strings.
  // Further strings are ignored.
  if (strings.size() < static_cast<size_t>(1 + colours + image.height)) Bad();
  // The keys are views into `text`, and a code defined twice keeps its last colour.
  std::unordered_map<std::string_view, uint32_t> table;
  for (int i = 1; i <= colours; ++i) {
    const std::string_view line = strings[static_cast<size_t>(i)];
    if (line.size() < static_cast<size_t>(chars)) Bad();
    const std::vector<std::string_view> words = Words(line.substr(static_cast<size_t>(chars)));
    // Keys other than c (colour) may come first; the c key is what a colour display shows.
    uint32_t colour = 0;
    bool found = false;
    bool named = false;
    // Words are taken in pairs of key and value; a last word without a partner is ignored.
    for (size_t w = 0; w + 1 < words.size(); w += 2) {
      // `named` keeps a later c value from replacing a symbol's colour, while a symbol found later
      // overwrites the c value. Either order thus ends with the symbol's colour.
      if (words[w] == "c" && !named) {
        colour = Colour(words[w + 1]);
        found = true;
      } else if (words[w] == "s") {
        for (const Symbol& symbol : symbols)
          if (symbol.name == words[w + 1]) colour = symbol.rgb, found = named = true;
      }
    }
    if (!found) Bad();
    table[line.substr(0, static_cast<size_t>(chars))] = colour;
  }
  image.bitCount = 24;
  image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    const std::string_view row = strings[static_cast<size_t>(1 + colours + y)];
    // The length must fit exactly, 32 characters for 16 pixels of 2 each, which keeps every substr
    // below inside the row.
    if (row.size() != static_cast<size_t>(image.width) * static_cast<size_t>(chars)) Bad();
    for (int x = 0; x < image.width; ++x) {
      const auto it =
          table.find(row.substr(static_cast<size_t>(x) * static_cast<size_t>(chars), static_cast<size_t>(chars)));
      if (it == table.end()) Bad();
      image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)] = it->second;
    }
  }
  return image;
}

}  // namespace zyk::xpm
