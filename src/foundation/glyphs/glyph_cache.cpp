/*
 * Cuts a button bitmap into per-state pictures and keeps them in masked lists shared by cell size.
 * GetButtonGlyph maps a state to a slot, and MakePicture fills that slot on first request through
 * the list that the global cache hands out. Whatever alters the strip, cell count or style goes
 * through Init, which gives the slots back and offers the list for freeing. Pictures are then
 * rebuilt lazily at the next draw.
 */
#include <zyk/foundation/glyphs/glyph_cache.h>

#include <algorithm>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/graphics/button_face.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

TZYKGlyphCache* ZYKGlyphCache = nullptr;

namespace {
/// Cells beyond this many make a strip count as one picture.
constexpr int kMaxCells = 5;
}  // namespace

void TZYKGlyphList::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKGlyphList)
void TZYKGlyphList::Describe(ClassBuilder<TZYKGlyphList>&) {}
void TZYKGlyphCache::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKGlyphCache)
void TZYKGlyphCache::Describe(ClassBuilder<TZYKGlyphCache>&) {}
ZYK_CLASS_DEFINITION(TZYKGlyph)
void TZYKGlyph::Describe(ClassBuilder<TZYKGlyph>&) {}

TZYKGlyphList* TZYKGlyphList::CreateSize(int32_t width, int32_t height) {
  if (height < 1 || width < 1) throw EInvalidGraphicOperation(std::string(SInvalidImageSize));
  // The owner holds the list until Release, so an exception from a setter does not leak it.
  // Afterwards the raw pointer belongs to the caller.
  Owned<TZYKGlyphList> list(New<TZYKGlyphList>(nullptr));
  list->SetWidth(width);
  list->SetHeight(height);
  list->Clear();
  return list.Release();
}

int TZYKGlyphList::AllocateIndex() {
  // With used_ at {true, false, true} this yields 1. With no false entry, the base list appends an
  // empty image and used_ grows to cover its index.
  const auto freeSlot = std::find(used_.begin(), used_.end(), false);
  int index = static_cast<int>(freeSlot - used_.begin());
  if (freeSlot == used_.end()) {
    index = TZYKImageListItem::Add(nullptr, nullptr);
    used_.resize(static_cast<size_t>(index) + 1, false);
  }
  used_[static_cast<size_t>(index)] = true;
  return index;
}

int TZYKGlyphList::Add(TBitmap* image, TBitmap* mask) {
  const int index = AllocateIndex();
  Replace(index, image, mask);
  // AllocateIndex only flags the slot; the count is raised here and in AddMasked, so code that
  // calls AllocateIndex directly leaves UsedCount unchanged.
  ++usedCount_;
  return index;
}

int TZYKGlyphList::AddMasked(TBitmap* image, TColor maskColor) {
  const int index = AllocateIndex();
  ReplaceMasked(index, image, maskColor);
  ++usedCount_;
  return index;
}

void TZYKGlyphList::Delete(int index) {
  // A slot that is already free is ignored too, otherwise a second Delete would lower the count
  // twice and FreeList could drop a list still in use.
  if (index < 0 || index >= static_cast<int>(used_.size()) || !used_[static_cast<size_t>(index)]) return;
  --usedCount_;
  used_[static_cast<size_t>(index)] = false;
}

TZYKGlyphList* TZYKGlyphCache::GetList(int32_t width, int32_t height) {
  for (TZYKGlyphList* list : lists_) {
    if (list->Width() == width && list->Height() == height) return list;
  }
  TZYKGlyphList* list = TZYKGlyphList::CreateSize(width, height);
  list->SetMaskedState(true);
  lists_.push_back(list);
  return list;
}

void TZYKGlyphCache::FreeList(TZYKGlyphList* list) {
  if (!list || list->UsedCount() != 0) return;
  std::erase(lists_, list);
  list->Free();
}

void TZYKGlyph::Create() {
  TObject::Create();
  // The array has no initializer of its own, and Init treats anything but -1 as a slot to give
  // back, so this must come before any call that reaches Init.
  stateImages_.fill(-1);
  glyph_ = Owned<TBitmap>(New<TBitmap>());
  glyph_->OnChange = TNotifyEvent::Bind(this, &TZYKGlyph::GetGlyphChange);
  if (!ZYKGlyphCache) ZYKGlyphCache = New<TZYKGlyphCache>();
}

void TZYKGlyph::Destroy() {
  // Detached first, so that releasing the bitmap cannot call back into a glyph being destroyed.
  if (glyph_) glyph_->OnChange = nullptr;
  glyph_.Reset();
  Init();
  // Tested after Init, which may just have removed the last list. Glyphs that have made no picture
  // hold no list, so the cache can go while they still live; MakePicture then creates a new one.
  if (ZYKGlyphCache && ZYKGlyphCache->Empty()) {
    ZYKGlyphCache->Free();
    ZYKGlyphCache = nullptr;
  }
  TObject::Destroy();
}

void TZYKGlyph::Init() {
  for (int& image : stateImages_) {
    if (image != -1 && glyphList_) glyphList_->Delete(image);
    image = -1;
  }
  // Another glyph's destructor may have freed the cache already.
  if (ZYKGlyphCache) ZYKGlyphCache->FreeList(glyphList_);
  glyphList_ = nullptr;
}

void TZYKGlyph::SetGlyph(TBitmap* value) {
  Init();
  glyph_->Assign(value);
  if (!value || value->Height() <= 0) return;
  transparentColor_ = value->TransparentColor();
  // A 64x16 strip gives 4 cells and 96x16 gives 6, which becomes 1. For 40x16 there is a
  // remainder, so the previous count stays.
  if (value->Width() % value->Height() == 0) {
    int cells = value->Width() / value->Height();
    if (cells > kMaxCells) cells = 1;
    SetNumGlyphs(static_cast<TZYKNumGlyphs>(cells));
  }
}

void TZYKGlyph::SetNumGlyphs(TZYKNumGlyphs value) {
  if (value == numGlyphs_ || value == 0) return;
  // The pictures were cut at the old cell width and sit in a list of that size, so they are
  // released before the count changes.
  Init();
  numGlyphs_ = value;
}

void TZYKGlyph::SetStyle(TZYKGlyphStyle value) {
  if (value == style_) return;
  Init();
  style_ = value;
}

void TZYKGlyph::GetGlyphChange(TObject* sender) {
  if (sender != glyph_.Get()) return;
  transparentColor_ = glyph_->TransparentColor();
  // Pictures go before the owner is told, so a handler that repaints gets new ones.
  Init();
  if (OnChange) OnChange(this);
}

TZYKButtonState TZYKGlyph::Slot(TZYKButtonState state) const {
  if (state == bsDisabledDown || state == bsDisabledUp) return bsDisabledUp;
  // A state's numeric value is also its column in the strip, so this asks whether the strip has a
  // cell for it.
  if (state < numGlyphs_) return state;
  if (style_ == gsStandard) return bsUp;
  return state == bsDropDownOpen ? bsDown : bsMouseOver;
}

int TZYKGlyph::GetButtonGlyph(TZYKButtonState state) {
  const TZYKButtonState slot = Slot(state);
  if (stateImages_[slot] != -1) return stateImages_[slot];
  if (glyph_->Empty() || glyph_->Width() < numGlyphs_) return -1;  // no cell a pixel wide: nothing to show
  stateImages_[slot] = MakePicture(slot);
  return stateImages_[slot];
}

int TZYKGlyph::MakePicture(TZYKButtonState slot) {
  // The list is chosen once and kept until Init, so all pictures of a glyph share one cell size. A
  // 32x16 strip of two cells gives width 16, and slot 1 copies x from 16 to 32.
  const int width = glyph_->Width() / numGlyphs_;
  const int height = glyph_->Height();
  if (!glyphList_) {
    if (!ZYKGlyphCache) ZYKGlyphCache = New<TZYKGlyphCache>();
    glyphList_ = ZYKGlyphCache->GetList(width, height);
  }
  Owned<TBitmap> cell(New<TBitmap>());
  cell->SetSize(width, height);
  const TRect whole{0, 0, width, height};
  const bool ownCell = slot < numGlyphs_ && !(slot == bsUp && style_ == gsExplorer);
  // Slots without a cell of their own start from the first column; in gsExplorer the up picture is
  // a grey copy of it.
  const int column = ownCell ? slot : 0;
  cell->Canvas().CopyRect(whole, glyph_->Canvas(), TRect{column * width, 0, (column + 1) * width, height});
  if (slot == bsUp && style_ == gsExplorer) {
    Owned<TBitmap> grey(New<TBitmap>());
    ZYKBmpCreateGrayscale(grey.Get(), cell.Get());
    return glyphList_->AddMasked(grey.Get(), transparentColor_);
  }
  if (slot == bsDisabledUp && !ownCell) {
    Owned<TBitmap> disabled(New<TBitmap>());
    disabled->SetSize(width, height);
    ZYKBmpDrawDisabledState(disabled.Get(), cell.Get(), 0, 0);
    return glyphList_->AddMasked(disabled.Get(), transparentColor_);
  }
  return glyphList_->AddMasked(cell.Get(), transparentColor_);
}

void TZYKGlyph::DrawButtonGlyphAndText(TCanvas& canvas, std::string_view caption, TZYKFxCaption* fx, const TRect& r,
                                       TZYKButtonState state, TZYKButtonLayout& layout, TZYKDrawTextStyles styles,
                                       bool multiLine, uint32_t flags) {
  const int index = GetButtonGlyph(state);
  if (index >= 0 && glyphList_) {
    // A local copy, because the drawing routine overwrites this rectangle with the focus
    // rectangle.
    TRect cell = glyphList_->GetImageRect(index);
    ZYKDrawTextAndGlyphExt(canvas, caption, fx, r, &glyphList_->GetImageBitmap()->Canvas(), cell,
                           &glyphList_->GetImageMaskBitmap()->Canvas(), transparentColor_, layout, multiLine, true,
                           true, styles, flags);
    return;
  }
  TRect none{0, 0, 0, 0};
  ZYKDrawTextAndGlyphExt(canvas, caption, fx, r, nullptr, none, nullptr, transparentColor_, layout, multiLine, true,
                         true, styles, flags);
}

}  // namespace zyk
