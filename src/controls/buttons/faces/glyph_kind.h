// The standard glyphs of the buttons and browse edits: eight 13 x 14 pictures in one strip.
#pragma once

#include <zyk/foundation/containers/custom_image_list.h>
#include <zyk/foundation/glyphs/glyph_cache.h>
#include <zyk/platform/rtl/objects/typeinfo.h>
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
/// Shows the standard glyph of `kind` on a button: one glyph, the kind's picture.
template <class Button>
void ZYKShowGlyphKind(Button& button, TZYKGlyphKind kind) {
  button.SetNumGlyphs(1);
  Owned<TBitmap> bitmap(New<TBitmap>());
  ZYKGetGlyphKind(bitmap.Get(), kind);
  button.SetGlyph(bitmap.Get());
}
/// Gives the holder the image-list item as its glyph; no glyph without a list or for an item it does not have.
void ZYKGlyphFromImageList(TZYKGlyph& holder, TZYKCustomImageList* list, int32_t listIndex, int32_t imageIndex);

}  // namespace zyk
