/*
 * Draws a grid of colour swatches and lets the user select one by mouse or arrow keys. Both kinds
 * of input end in Pick, which stores the selection and then fires OnSelect, while SetSelected
 * changes it silently for callers. SwatchRect and SwatchAt are the two directions of one
 * row-by-row layout, shared by painting and hit testing. The selection is either -1 or a valid
 * index into colors_.
 */
#include <zyk/platform/dialogs/color_grid.h>

#include <algorithm>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

namespace {

constexpr int kCellWidth = 24, kCellHeight = 20;  // a swatch with the gap round it
// Leaves an 18 by 14 swatch in each cell. The selection frame takes two of the three pixels, and
// the focus rectangle runs along the cell's outer border.
constexpr int kGap = 3;

}  // namespace

ZYK_CLASS_DEFINITION(TColorGrid)
void TColorGrid::Describe(ClassBuilder<TColorGrid>& c) { c.Publish({"Visible"}); }

void TColorGrid::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csSetCaption, csDoubleClicks} +
                  TControlStyle{csOpaque});
  SetColor(clBtnFace);
  SetParentColor(false);
  SetTabStop(true);
}

void TColorGrid::SetColors(std::vector<TColor> colors, int columns) {
  colors_ = std::move(colors);
  // At least one column, since the layout divides by this. Rows round up: 10 colours in 8 columns
  // take 2 rows, 192 by 40 pixels.
  columns_ = std::max(1, columns);
  if (selected_ >= static_cast<int>(colors_.size())) selected_ = -1;
  const int rows = (static_cast<int>(colors_.size()) + columns_ - 1) / columns_;
  SetBounds(Left(), Top(), columns_ * kCellWidth, rows * kCellHeight);
  Invalidate();
}

void TColorGrid::SetSwatch(int index, TColor color) {
  if (index < 0 || index >= static_cast<int>(colors_.size())) return;
  colors_[static_cast<size_t>(index)] = color;
  Invalidate();
}

void TColorGrid::SetSelected(int value) {
  // An index out of range clears the selection; it isn't clamped to the nearest swatch.
  if (value < -1 || value >= static_cast<int>(colors_.size())) value = -1;
  if (value == selected_) return;
  selected_ = value;
  Invalidate();
}

TRect TColorGrid::SwatchRect(int index) const {
  return Bounds(index % columns_ * kCellWidth, index / columns_ * kCellHeight, kCellWidth, kCellHeight);
}

int TColorGrid::SwatchAt(int x, int y) const {
  // Without the check on the right border, such an x would count as a swatch of the next row. With
  // 8 columns, (50, 25) gives 1 * 8 + 2 = 10. The gap counts as part of its swatch.
  if (x < 0 || y < 0 || x >= columns_ * kCellWidth) return -1;
  const int index = y / kCellHeight * columns_ + x / kCellWidth;
  return index < static_cast<int>(colors_.size()) ? index : -1;
}

void TColorGrid::Pick(int index) {
  if (index < 0) return;
  // Stored first, because handlers read Selected(). Picking the selected swatch again still fires
  // the event.
  SetSelected(index);
  OnSelect(this);
}

void TColorGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Focus changes and OnSelect run outside code that may free this grid, so each is followed by a
  // check before members are touched again.
  Weak<TColorGrid> self(this);
  if (button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    if (!self) return;
    Pick(SwatchAt(x, y));
    if (!self) return;
  }
  Inherited::MouseDown(button, shift, x, y);
}

void TColorGrid::KeyDown(uint16_t& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  const int count = static_cast<int>(colors_.size());
  if (count == 0) return;
  int step = 0;
  switch (key) {
    case win::VK_LEFT:
      step = -1;
      break;
    case win::VK_RIGHT:
      step = 1;
      break;
    case win::VK_UP:
      step = -columns_;
      break;
    case win::VK_DOWN:
      step = columns_;
      break;
    default:
      return;
  }
  // The arrow is consumed even when it can't move, as at either end of the grid.
  key = 0;
  const int from = selected_ < 0 ? 0 : selected_;
  const int to = from + step;
  // Left and right run on across row ends: from 7, right goes to 8. With nothing selected, an
  // arrow whose step from 0 stays in range picks swatch 0 itself.
  if (to >= 0 && to < count) Pick(selected_ < 0 ? 0 : to);
}

void TColorGrid::DoEnter() {
  // Paint draws the focus rectangle only while focused, so gaining or losing focus needs a
  // repaint.
  Invalidate();
  Inherited::DoEnter();
}

void TColorGrid::DoExit() {
  Invalidate();
  Inherited::DoExit();
}

void TColorGrid::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(ClientRect());
  for (int i = 0; i < static_cast<int>(colors_.size()); ++i) {
    const TRect cell = SwatchRect(i);
    win::RECT swatch = Rect(cell.Left + kGap, cell.Top + kGap, cell.Right - kGap, cell.Bottom - kGap);
    if (i == selected_) {
      // The selected swatch has a black frame round it, and the focus rectangle outside that.
      canvas.Brush().SetColor(clBlack);
      canvas.FrameRect(Rect(swatch.Left - 2, swatch.Top - 2, swatch.Right + 2, swatch.Bottom + 2));
      if (Focused()) {
        canvas.Brush().SetColor(Color());
        canvas.DrawFocusRect(Rect(cell.Left, cell.Top, cell.Right, cell.Bottom));
      }
    }
    // Shrinks swatch to the inside of the edge, which the colour then fills.
    win::DrawEdge(canvas.Handle(), &swatch, win::EDGE_SUNKEN, win::BF_RECT | win::BF_ADJUST);
    canvas.Brush().SetColor(colors_[static_cast<size_t>(i)]);
    canvas.FillRect(swatch);
  }
}

}  // namespace zyk
