// Fonts as the single-line text that settings store: Name,Size,Color,B,I,U,S
// (the name unchanged, the size in points, the colour as ColorToString writes
// it, then 1 or 0 for bold, italic, underline and strike-out). Fields are not
// quoted, so a font name holding the delimiter cannot be read back.
#pragma once

#include <string>
#include <string_view>

#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

std::string ZYKFontToString(const TFont& font);
/// Changes `font` when the text has exactly seven fields, else nothing. A size
/// that is no number reads as 10. A colour that is neither a colour identifier
/// nor a number, or a style field that is no number, raises EConvertError; the
/// fields before it are then applied. A style is set when its number's low
/// byte is not 0.
void ZYKStringToFont(std::string_view s, TFont& font);

}  // namespace zyk
