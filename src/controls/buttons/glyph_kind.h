// The standard glyphs of the buttons and browse edits: eight 13 x 14 pictures in one strip.
#pragma once

#include <zyk/platform/rtl/typeinfo.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

/// gkCustom: the glyph is the user's own; each other kind names a cell of the standard strip, in this order.
ZYK_ENUM(TZYKGlyphKind, gkCustom, gkEllipsis, gkFile, gkFolder, gkCalculator, gkCalender, gkSearch, gkColor, gkFont)

inline constexpr int kStandardGlyphWidth = 13;
inline constexpr int kStandardGlyphHeight = 14;

/// The whole strip, 104 x 14, its cells from gkEllipsis on. The lower-left pixel of each cell is its background.
void ZYKLoadStandardGlyphs(TBitmap& bitmap);
/// Makes the bitmap the 13 x 14 glyph of the kind; nothing for nullptr. gkCustom is no standard glyph and gives
/// the ellipsis.
void ZYKGetGlyphKind(TBitmap* bitmap, TZYKGlyphKind kind);

}  // namespace zyk
