/*
 * Turns item strings such as "Save|3" into a text and an image number, then draws or measures the
 * two together. ImageIndex finds the number, Image resolves it to a part of a canvas in the linked
 * list, and Draw and Measure combine that with DisplayText. An image that cannot be found is
 * passed along as a null canvas, which leaves the text alone. Changes in the link, the 3D text or
 * the layout reach the control through one callback, and ShowChange decides between repainting,
 * remaking the window and rebuilding the items.
 */
#include <zyk/extended/images/image_items.h>

#include <algorithm>

#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/graphics/button_face.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/sysutils/conversions.h>

namespace zyk {

namespace {

constexpr size_t kImagePartLength = 255;
constexpr uint32_t kMeasureFlags = 0x50;  // DT_WORDBREAK | DT_EXPANDTABS

}  // namespace

std::string_view ZYKImageItemText(std::string_view item, char delimiter) {
  const size_t at = item.find(delimiter);
  return at == std::string_view::npos ? item : item.substr(0, at);
}

// "Save|3" gives "3", "Save|" gives an empty view and "A|3|4" gives "3|4". The result points into
// the caller's string and lives no longer than it.
std::string_view ZYKImageItemPart(std::string_view item, char delimiter) {
  const size_t at = item.find(delimiter);
  return at == std::string_view::npos ? item : item.substr(at + 1, kImagePartLength);
}

void ZYKPaintImageItemRequest(TCanvas& canvas, TFont& font, TBrush& brush, const win::DRAWITEMSTRUCT& request,
                              int index, int focusHeight,
                              const std::function<void(const TRect& rect, bool selected)>& background,
                              const std::function<void(int index, const TRect& rect, TOwnerDrawState state)>& draw) {
  // The loan lasts until the function returns, so background, item and focus rectangle all go to
  // the request's context.
  const TCanvasLoan loan(canvas, request.hDC);
  canvas.SetFont(&font);
  canvas.SetBrush(&brush);
  // The low byte of the request's state, bit for bit: selected, grayed, disabled, checked, focused.
  const auto state = TOwnerDrawState::FromBits(request.itemState & 0xFF);
  const TRect rect = request.rcItem;
  // Runs before draw: it would otherwise paint over the item, and the text colour it sets would
  // come too late.
  background(rect, state.Contains(odSelected));
  if (index >= 0) draw(index, rect, state);
  if (focusHeight < 0 || !state.Contains(odFocused)) return;
  TRect focus = rect;
  if (focus.Height() == 0 && focusHeight > 0) focus.Bottom = focus.Top + focusHeight;
  canvas.DrawFocusRect(focus);
}

TZYKImageItems::TZYKImageItems(TComponent& owner, std::function<void(TObject*)> changed)
    : link_(owner, changed), font3D_(New<TZYK3DCaption>()), layout_(New<TZYKGlyphTextLayout>()) {
  font3D_->OnChange = changed;
  layout_->OnChange = changed;
}

TZYKImageItems::~TZYKImageItems() {
  // The handlers go first, so that neither object can call back into a control that is being taken
  // down.
  font3D_->OnChange = nullptr;
  layout_->OnChange = nullptr;
}

bool TZYKImageItems::Empty() const { return !List() || !List()->IsValidItem(ListIndex(), 0); }

int TZYKImageItems::ImageCount() const {
  TZYKCustomImageList* list = List();
  if (!list) return 0;
  if (Cast<TZYKBitmapList>(list)) return list->Count();
  return list->ItemCount(ListIndex());
}

int TZYKImageItems::ImageIndex(const TStrings& items, int index) const {
  if (Empty() || index < 0 || index >= items.Count()) return -1;
  // In list order the item's position is its image number and the string is not parsed: with 3
  // images, item 2 gets image 2 and item 3 gets none.
  if (options.Contains(lboImageListOrder)) return index < ImageCount() ? index : -1;
  // Kept in a local because part is a view into it.
  const std::string item = items[index];
  const std::string_view part = ZYKImageItemPart(item, delimiter);
  // Equal sizes prove there was no delimiter, as one would make the part at least a character
  // shorter. So "Save" gets defaultItem, while "Save|" goes on to the conversion, fails there and
  // gets -1.
  if (part.size() == item.size()) return defaultItem;  // no delimiter
  int32_t number = -1;
  // The number is not checked against the list here; Image does that and returns no canvas for one
  // out of range.
  return TryStrToInt(part, number) ? number : -1;
}

std::string TZYKImageItems::StringValue(const TStrings& items, int index) const {
  if (index < 0 || index >= items.Count()) return {};
  return std::string(ZYKImageItemText(items[index], delimiter));
}

bool TZYKImageItems::SetImageIndex(TStrings& items, int index, int image) const {
  if (index < 0 || index >= items.Count()) return false;
  // Everything after the first delimiter is replaced: with image 5, "A|3|4" becomes "A|5", and a
  // plain "A" gains the part.
  items.SetStrings(index, StringValue(items, index) + delimiter + std::to_string(image));
  return true;
}

std::string TZYKImageItems::DisplayText(const TStrings& items, int index) const {
  if (index < 0 || index >= items.Count()) return {};
  return options.Contains(lboCheckImageNr) ? StringValue(items, index) : items[index];
}

TZYKItemImage TZYKImageItems::Image(int number) const {
  TZYKCustomImageList* list = List();
  if (number < 0 || !list) return {};
  // A bitmap list holds one image per bitmap; an image list a strip of them in item ListIndex.
  const bool bitmaps = Cast<TZYKBitmapList>(list) != nullptr;
  // For number 3 and ListIndex 1, a bitmap list is asked for item 3, image 0, and an image list
  // for item 1, image 3. Measure repeats this choice of item and must agree with it.
  const int item = bitmaps ? number : ListIndex();
  const int image = bitmaps ? 0 : number;
  if (!list->IsValidItem(item, image)) return {};
  return {&list->BmpCanvas(item), list->ItemRect(item, image), list->TransparentColor(item, image)};
}

void TZYKImageItems::Draw(TCanvas& canvas, const TStrings& items, int index, const TRect& rect, bool enabled) const {
  TZYKItemImage image = Image(ImageIndex(items, index));
  const bool transparent = options.Contains(lboTransparentImages) && image.canvas;
  ZYKDrawTextAndGlyphExt(canvas, DisplayText(items, index), font3D_.Get(), rect, image.canvas, image.rect, nullptr,
                         image.transparentColor, *layout_, multiline, false, transparent,
                         enabled ? TZYKDrawTextStyles{dtEnabled} : TZYKDrawTextStyles{dtDisabled}, 0);
}

int TZYKImageItems::Measure(TFont& font, const TStrings& items, int index, int itemHeight, int width, int extra) const {
  int imageHeight = 0, glyphWidth = 0;
  const int number = ImageIndex(items, index);
  if (!Empty() && Image(number).canvas) {
    const bool bitmaps = Cast<TZYKBitmapList>(List()) != nullptr;
    const int item = bitmaps ? number : ListIndex();
    // For an image of 32 by 32, spacing 4, extra 2 and width 200, the row needs at least 34 and
    // the text wraps within 200 - 38 = 162 pixels. Without an image both stay 0 and the text has
    // the full width.
    imageHeight = List()->Dimensions(item, 1) + extra;
    glyphWidth = List()->Dimensions(item, 0) + layout_->Spacing() + extra;
  }
  int textHeight = 0;
  if (multiline) {
    const std::string text = DisplayText(items, index);
    if (!text.empty()) {
      TRect r = Rect(0, 0, width - glyphWidth, 0);
      ZYKDrawTextCalc(text, font3D_.Get(), r, font, true, false, 0, kMeasureFlags);
      textHeight = r.Bottom;
    }
  }
  return std::max({itemHeight, imageHeight, textHeight});
}

void TZYKImageItems::RebuildImagesOnly(TStrings& items) const {
  if (!imagesOnly) return;
  items.BeginUpdate();
  items.Clear();
  // The strings are empty, so in list order each row shows the image of its own position; without
  // that option they have no delimiter and show defaultItem.
  if (!Empty())
    for (int i = ImageCount(); i > 0; --i) items.Add("");
  items.EndUpdate();
}

bool TZYKImageItems::SetImagesOnly(bool value, TStrings& items, bool loading) {
  if (value == imagesOnly) return false;
  imagesOnly = value;
  // While loading only the flag is kept; the host's Loaded builds the items afterwards.
  if (loading) return true;
  if (value) {
    RebuildImagesOnly(items);
  } else {
    items.Clear();
  }
  return true;
}

void TZYKImageItems::ShowChange(TObject* sender, TWinControl& control, TStrings& items) const {
  if (sender && (sender == font3D_.Get() || sender == layout_.Get())) {
    control.Invalidate();
    return;
  }
  const bool loading = control.ComponentState().Contains(csLoading);
  if (options.Contains(lboCalcHeight) && !loading) {
    control.RecreateWnd();  // every item is measured again
  } else {
    control.Invalidate();
  }
  if (!loading) RebuildImagesOnly(items);
}

}  // namespace zyk
