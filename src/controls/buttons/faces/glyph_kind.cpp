/*
 * Fills bitmaps and glyph holders with button pictures, either from the standard strip in the
 * resources or from an image list. A standard glyph is made in place: the whole strip is loaded,
 * then cut down to one cell.
 */
#include <zyk/controls/buttons/faces/glyph_kind.h>

#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/resources/ControlsResources.h>

namespace zyk {

namespace {
constexpr int kStandardGlyphsResource = 16546;
}  // namespace

void ZYKLoadStandardGlyphs(TBitmap& bitmap) {
  resources::RegisterControlsResources();  // twice is harmless
  bitmap.LoadFromResourceID(0, kStandardGlyphsResource);
}

void ZYKGetGlyphKind(TBitmap* bitmap, TZYKGlyphKind kind) {
  if (!bitmap) return;
  ZYKLoadStandardGlyphs(*bitmap);
  // The first cell already lies at the left edge. gkFolder, value 3, is cell 2 and is copied from
  // x = 26 to 39.
  if (kind > gkEllipsis) {
    const int cell = static_cast<int>(kind) - 1;
    const TRect glyph{0, 0, kStandardGlyphWidth, kStandardGlyphHeight};
    bitmap->Canvas().CopyRect(glyph, bitmap->Canvas(),
                              {cell * kStandardGlyphWidth, 0, (cell + 1) * kStandardGlyphWidth, kStandardGlyphHeight});
  }
  bitmap->SetWidth(kStandardGlyphWidth);
}

void ZYKGlyphFromImageList(TZYKGlyph& holder, TZYKCustomImageList* list, int32_t listIndex, int32_t imageIndex) {
  if (!list || !list->IsValidItem(listIndex, imageIndex)) {
    holder.SetGlyph(nullptr);
    return;
  }
  Owned<TBitmap> bitmap(New<TBitmap>());
  list->GetBitmapItem(listIndex, imageIndex, bitmap.Get());
  holder.SetGlyph(bitmap.Get());
}

}  // namespace zyk
