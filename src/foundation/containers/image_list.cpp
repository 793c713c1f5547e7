#include <zyk/foundation/containers/image_list.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

namespace {
constexpr TColor kNoItemColor = MakeColor(0xFFFFFF);
}  // namespace

ZYK_CLASS_DEFINITION(TZYKImageList)
void TZYKImageList::Describe(ClassBuilder<TZYKImageList>&) {}

void TZYKImageList::Create(TComponent* owner) {
  TZYKCustomImageList::Create(owner);
  SetKind(icImageList, TZYKImageListItem::StaticClass());
}

void TZYKImageList::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TZYKImageList*>(source);
  // A source of another class goes to the inherited Assign; the list itself as source changes
  // nothing, as Clear would free what is to be copied.
  if (!other || other == this) {
    if (!other) TZYKCustomImageList::Assign(source);
    return;
  }
  Batch(true, [&] {
    Clear();
    AddList(other);
    SetDefaultCompressed(other->DefaultCompressed());
    SetDefaultPixelFormat(other->DefaultPixelFormat());
    // The old index may lie beyond the new count.
    ResetIndex();
  });
}

// Only an index that is too large gives nullptr. With 3 items, 3 answers nullptr, but -1 goes on
// to Items just as 2 does.
TZYKImageListItem* TZYKImageList::ItemOrNone(int list) const { return list >= Count() ? nullptr : Items(list); }

TCanvas& TZYKImageList::BmpCanvas(int list) { return Items(list)->GetImageBitmap()->Canvas(); }

TRect TZYKImageList::ItemRect(int list, int image) { return Items(list)->GetImageRect(image); }

int TZYKImageList::Dimensions(int list, uint8_t which) {
  TZYKImageListItem* item = ItemOrNone(list);
  if (!item) return 0;
  return which == 0 ? item->Width() : which == 1 ? item->Height() : 0;
}

int TZYKImageList::ItemCount(int list) {
  TZYKImageListItem* item = ItemOrNone(list);
  // -1 tells a missing item from one that holds 0 images.
  return item ? item->Count() : -1;
}

bool TZYKImageList::IsValidItem(int list, int image) {
  TZYKImageListItem* item = ItemOrNone(list);
  // The item is tested first, so Count is not asked of nullptr.
  return item && image >= 0 && image < item->Count();
}

void TZYKImageList::GetBitmapItem(int list, int image, TBitmap* bitmap) { Items(list)->GetBitmap(image, bitmap); }

bool TZYKImageList::Masked(int list) { return Items(list)->Masked(); }

win::HPALETTE TZYKImageList::Palette(int list) {
  TZYKImageListItem* item = ItemOrNone(list);
  return item ? item->GetImageBitmap()->Palette() : 0;
}

TColor TZYKImageList::TransparentColor(int list, int image) {
  TZYKImageListItem* item = ItemOrNone(list);
  return item ? item->TransparentColor(image) : kNoItemColor;
}

TColor TZYKImageList::GetColorAtPoint(const TPoint& p, int list, int image) {
  TZYKImageListItem* item = ItemOrNone(list);
  return item ? item->GetColorAtPoint(p, image) : kNoItemColor;
}

void TZYKImageList::Draw(TCanvas& canvas, int x, int y, int list, int image) { Items(list)->Draw(canvas, x, y, image); }

void TZYKImageList::DrawExt(TCanvas& canvas, const TRect& dest, uint16_t flags, int list, int image, TRect& outRect) {
  Items(list)->DrawExt(canvas, dest, flags, image, outRect);
}

// Like Draw and DrawExt, this has no fallback for a missing item; IsValidItem can be asked
// beforehand.
void TZYKImageList::ClipDraw(TCanvas& canvas, const TRect& dest, uint16_t flags, uint32_t clipOffset, TColor color,
                             int list, int image) {
  Items(list)->ClipDraw(canvas, dest, flags, clipOffset, color, image);
}

}  // namespace zyk
