// What the image list box and the image combo box share: items that carry, after their text and a delimiter, the
// number of an image in a linked image list; the image drawn beside the text, and the item measured to both.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <zyk/foundation/containers/image_list_link.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/stdctrls/lists/owner_draw.h>

namespace zyk {

ZYK_ENUM(TZYKImageBoxOption, lboImageListOrder, lboCheckImageNr, lboCalcHeight, lboTransparentImages)
using TZYKImageBoxOptions = Set<TZYKImageBoxOption>;
inline const TZYKImageBoxOptions kZYKImageBoxDefaultOptions{lboImageListOrder, lboCheckImageNr};

/// The text of an item: what stands before the first delimiter; the whole item without one.
std::string_view ZYKImageItemText(std::string_view item, char delimiter);
/// The image part: at most 255 characters after the first delimiter; the whole item without one.
std::string_view ZYKImageItemPart(std::string_view item, char delimiter);

/// The image of one item as a list holds it: a part of a canvas, and the colour left out when transparent.
struct TZYKItemImage {
  TCanvas* canvas = nullptr;
  TRect rect;
  TColor transparentColor = static_cast<TColor>(0);
};

/// Paints a draw request of either control: the canvas lent the request's context with the control's font and
/// brush, the item's background by `background` (which also sets the text colour of a selected item), the item by
/// `draw` unless `index` is below 0, and the focus rectangle when the request asks for it, unless `focusHeight`
/// is below 0; a focus rectangle of no height gets `focusHeight` when that is above 0.
void ZYKPaintImageItemRequest(TCanvas& canvas, TFont& font, TBrush& brush, const win::DRAWITEMSTRUCT& request,
                              int index, int focusHeight,
                              const std::function<void(const TRect& rect, bool selected)>& background,
                              const std::function<void(int index, const TRect& rect, TOwnerDrawState state)>& draw);

/// The shared state and work of the two controls. The 3D text object and the layout tell `changed` of a change,
/// as the link does.
class TZYKImageItems {
 public:
  TZYKImageItems(TComponent& owner, std::function<void(TObject*)> changed);
  ~TZYKImageItems();
  TZYKImageItems(const TZYKImageItems&) = delete;
  TZYKImageItems& operator=(const TZYKImageItems&) = delete;

  TZYKImageListLink& Link() { return link_; }
  TZYKCustomImageList* List() const { return link_.List(); }
  int32_t ListIndex() const { return link_.Index(1); }
  TZYK3DCaption& Font3D() const { return *font3D_; }
  TZYKGlyphTextLayout& Layout() const { return *layout_; }

  char delimiter = '|';
  int32_t defaultItem = -1;
  TZYKImageBoxOptions options = kZYKImageBoxDefaultOptions;
  bool multiline = false;
  bool imagesOnly = false;

  /// No list linked, or the list lacks item ListIndex (a bitmap list: that bitmap is missing or empty).
  bool Empty() const;
  /// The images the list offers: a bitmap list's bitmaps, or the images of item ListIndex of an image list.
  int ImageCount() const;
  /// The image number of item `index`; -1 for none. Never raises.
  int ImageIndex(const TStrings& items, int index) const;
  /// The text part of item `index`; empty outside the items.
  std::string StringValue(const TStrings& items, int index) const;
  /// Rewrites item `index` as its text, the delimiter and `image`; false (and nothing done) outside the items.
  bool SetImageIndex(TStrings& items, int index, int image) const;
  /// What is drawn and measured as text: the text part with lboCheckImageNr, else the whole item.
  std::string DisplayText(const TStrings& items, int index) const;
  /// Image `number` of the list; no canvas when the list does not hold it.
  TZYKItemImage Image(int number) const;

  /// Draws item `index` into `rect`: its image and text side by side as the layout says.
  void Draw(TCanvas& canvas, const TStrings& items, int index, const TRect& rect, bool enabled) const;
  /// The height item `index` needs in a control `width` pixels wide: the largest of `itemHeight`, the image's
  /// height plus `extra` and, when multi-line, its wrapped text beside the image.
  int Measure(TFont& font, const TStrings& items, int index, int itemHeight, int width, int extra) const;
  /// With imagesOnly, one empty item per image of the list (none while the list is empty).
  void RebuildImagesOnly(TStrings& items) const;
  /// Stores the flag; then (unless loading) rebuilds the items, or clears them when it goes off. False when
  /// unchanged.
  bool SetImagesOnly(bool value, TStrings& items, bool loading);
  /// Shows a change told by the link (`sender` the list, or nullptr for a new list or index), the 3D text or the
  /// layout on `control`: heights that follow the images are measured again, the rest repaints, and image-only
  /// items are rebuilt.
  void ShowChange(TObject* sender, TWinControl& control, TStrings& items) const;

 private:
  TZYKImageListLink link_;
  Owned<TZYK3DCaption> font3D_;
  Owned<TZYKGlyphTextLayout> layout_;
};

}  // namespace zyk
