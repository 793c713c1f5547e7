// Pictures kept as XPM text, so that a change to one shows in a diff: the C-array form of version 3.
#pragma once

#include <span>
#include <string_view>

#include <zyk/platform/vcl/graphics/bmp_file.h>

namespace zyk::xpm {

/// Whether the bytes begin as XPM text does.
bool IsXpm(std::string_view text);

/// Reads the picture: the quoted strings of the text in order, the first "width height colours
/// characters-per-pixel", then one per colour ("key c #RRGGBB", "#RGB" or "None"; "None" is 0xFF00FF, the
/// colour the library's glyph strips take for transparent), then one per row. Raises EInvalidGraphic for
/// anything else, before allocating on the word of the header.
bmp::Image Read(std::string_view text);

/// A symbolic colour name of a picture (its "s" key) and the 0x00RRGGBB that stands for it, so that a picture
/// drawn in the system's colours follows them.
struct Symbol {
  std::string_view name;
  uint32_t rgb;
};
/// The same, where a colour whose symbolic name is among `symbols` takes that colour instead of its "c" value.
bmp::Image Read(std::string_view text, std::span<const Symbol> symbols);

}  // namespace zyk::xpm
