// Pictures kept as XPM text in the sources (glyph strips and the like), so that a change to one shows in a diff.
#pragma once

#include <span>

#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

/// Sizes the bitmap to the picture and fills it from the XPM lines: "width height colours chars-per-pixel", one
/// "key c #RRGGBB" line per colour (or "None", drawn black), then one line per row. Raises EInvalidGraphic for a
/// picture whose lines do not fit their header; the bitmap is then left as it was.
void ZYKBitmapFromXpm(TBitmap& bitmap, std::span<const char* const> lines);

}  // namespace zyk
