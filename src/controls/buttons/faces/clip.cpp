/*
 * Keeps equally sized cells side by side in one bitmap, made on first need. The caller sets the
 * cell sizes and the strip's width; PutCell and GetCell then find a cell by multiplying its index
 * by the width.
 */
#include <zyk/controls/buttons/faces/clip.h>

#include <algorithm>

#include <zyk/platform/gdi/dc/palette.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKClip)
void TZYKClip::Describe(ClassBuilder<TZYKClip>&) {}

void TZYKClip::Destroy() {
  strip_.Reset();
  Inherited::Destroy();
}

TBitmap& TZYKClip::NeedStrip() {
  if (!strip_) strip_ = MakeOwned<TBitmap>();
  return *strip_;
}

void TZYKClip::SetCellCount(uint8_t value) {
  if (value == 0) {
    strip_.Reset();
    cellCount_ = 0;
    cellWidth_ = cellHeight_ = 0;
    return;
  }
  NeedStrip();
  cellCount_ = value;
}

void TZYKClip::PutCell(int index, TBitmap* source) {
  if (!source) return;
  index = std::max(index, 0);
  try {
    TBitmap& strip = NeedStrip();
    if (index == 0) {
      // Assign takes over the source's width too, so the strip's own is put back to leave room for
      // the other cells.
      const int width = strip.Width();
      strip.Assign(source);
      strip.SetWidth(width);
    } else {
      // With cells 20 wide, cell 2 starts at x = 40; the strip must already reach that far.
      strip.Canvas().Draw(cellWidth_ * index, 0, source);
    }
  } catch (const std::exception&) {
    // A cell that cannot be put leaves the strip as it was.
  }
}

void TZYKClip::GetCell(int index, TBitmap* dest) const {
  if (!dest || !strip_ || strip_->Width() == 0) return;
  index = std::max(index, 0);
  if (index >= cellCount_) return;
  try {
    dest->SetSize(cellWidth_, cellHeight_);
    // On a palette display, the destination needs the strip's colours realized before the pixels
    // are copied.
    if (const win::HPALETTE palette = strip_->Palette()) {
      win::SelectPalette(dest->Canvas().Handle(), palette, true);
      win::RealizePalette(dest->Canvas().Handle());
    }
    const TRect cell = Rect(index * cellWidth_, 0, (index + 1) * cellWidth_, cellHeight_);
    dest->Canvas().CopyRect(Rect(0, 0, cellWidth_, cellHeight_), strip_->Canvas(), cell);
  } catch (const std::exception&) {
    // A cell that cannot be had leaves the destination as it is.
  }
}

}  // namespace zyk
