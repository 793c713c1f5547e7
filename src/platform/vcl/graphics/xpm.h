// XPM pictures: the text form in which small pictures are kept as source, so that a change to one shows in a
// diff. A picture is the array of strings of an XPM file, which C++ can include as it stands.
#pragma once

#include <span>
#include <string_view>

#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

class TBitmap;

/// A symbolic colour name of a picture (its "s" key) and the colour that stands for it when loading.
struct TXpmSymbol {
  std::string_view name;
  TColor color;
};

/// Loads the picture that `lines` hold (values, colours, pixels; extensions are ignored) into `bitmap`, as
/// 32-bit pixels. A colour with a symbolic name found in `symbols` takes that colour, else its "c" value
/// ("#rgb" in 4, 8 or 16 bits a channel, or "None", which becomes `none`). Anything damaged raises
/// EInvalidGraphic and leaves the bitmap as it was.
void LoadXpm(TBitmap& bitmap, std::span<const char* const> lines, TColor none,
             std::span<const TXpmSymbol> symbols = {});

}  // namespace zyk
