// Button glyphs: a strip of one to five cells, one per button state, whose
// pictures for each state (a cell, a grey copy or an embossed disabled
// picture) are made on first use and kept as images of a shared glyph list.
// One glyph list serves every glyph of one cell size; the global cache holds
// them, and a list goes once no glyph uses a slot of it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <zyk/foundation/containers/image_list_item.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/platform/rtl/objects/event.h>

namespace zyk {

/// The number of cells in a glyph strip, 0 to 5.
using TZYKNumGlyphs = uint8_t;
ZYK_ENUM(TZYKGlyphStyle, gsStandard, gsExplorer)

/// A masked image list item whose slots are reused: a deleted slot is only marked free.
class TZYKGlyphList : public TZYKImageListItem {
  ZYK_CLASS(TZYKGlyphList, TZYKImageListItem)
  void Anchor() override;

 public:
  /// A size below 1 raises EInvalidGraphicOperation.
  static TZYKGlyphList* CreateSize(int32_t width, int32_t height);
  /// The first free slot; a new one at the end of the strips when none is free.
  int AllocateIndex();
  int Add(TBitmap* image, TBitmap* mask);
  int AddMasked(TBitmap* image, TColor maskColor);
  /// Marks the slot free; its image stays in the strip.
  void Delete(int index);
  int UsedCount() const { return usedCount_; }

 private:
  int usedCount_ = 0;
  std::vector<bool> used_;
};

class TZYKGlyphCache : public TObject {
  ZYK_CLASS(TZYKGlyphCache, TObject)
  void Anchor() override;

 public:
  /// The list for cells of the size, made (masked) when there is none.
  TZYKGlyphList* GetList(int32_t width, int32_t height);
  /// Frees the list when no slot of it is in use.
  void FreeList(TZYKGlyphList* list);
  bool Empty() const { return lists_.empty(); }

 private:
  /// Not freed with the cache: it goes only when empty.
  std::vector<TZYKGlyphList*> lists_;
};

/// The cache; nullptr until the first glyph is made, and again once the last glyph leaves it empty.
extern TZYKGlyphCache* ZYKGlyphCache;

class TZYKGlyph : public TObject {
  ZYK_CLASS(TZYKGlyph, TObject)

 public:
  void Create() override;

  TBitmap* Glyph() const { return glyph_.Get(); }
  /// Copies the strip; a strip of n square cells (n up to 5) sets NumGlyphs to n, of more cells to 1.
  void SetGlyph(TBitmap* value);
  TZYKNumGlyphs NumGlyphs() const { return numGlyphs_; }
  /// 0 is ignored.
  void SetNumGlyphs(TZYKNumGlyphs value);
  TZYKGlyphStyle Style() const { return style_; }
  void SetStyle(TZYKGlyphStyle value);
  TColor TransparentColor() const { return transparentColor_; }
  /// The glyph list the pictures are in; nullptr before the first is made.
  TZYKGlyphList* GlyphList() const { return glyphList_; }

  /// Releases every picture and the glyph list.
  void Init();
  /// The index in the glyph list of the picture for the state, made on first use; -1 for an empty glyph.
  int GetButtonGlyph(TZYKButtonState state);
  /// Lays out and draws the state's picture with the caption in `r`; an empty glyph draws the caption alone.
  void DrawButtonGlyphAndText(TCanvas& canvas, std::string_view caption, TZYKFxCaption* fx, const TRect& r,
                              TZYKButtonState state, TZYKButtonLayout& layout, TZYKDrawTextStyles styles,
                              bool multiLine, uint32_t flags);

  /// Fired when the glyph bitmap changes.
  TNotifyEvent OnChange;

 protected:
  void Destroy() override;

 private:
  void GetGlyphChange(TObject* sender);
  /// The state whose picture serves `state`.
  TZYKButtonState Slot(TZYKButtonState state) const;
  int MakePicture(TZYKButtonState slot);

  Owned<TBitmap> glyph_;
  std::array<int, 8> stateImages_;
  TZYKGlyphList* glyphList_ = nullptr;
  TZYKNumGlyphs numGlyphs_ = 1;
  TZYKGlyphStyle style_ = gsStandard;
  TColor transparentColor_ = clBlack;
};

}  // namespace zyk
