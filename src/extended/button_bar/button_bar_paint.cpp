// The bar's picture: headers stacked above and below the open section, its items, the scroll buttons and the
// drop bar. A whole paint lays everything out and draws what shows into one off-screen bitmap; mouse feedback
// and scrolling draw only the header, the item or the items area concerned.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <zyk/extended/button_bar/button_bar.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/containers/custom_image_list.h>
#include <zyk/foundation/graphics/frames.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

namespace {

// DrawScrollButton places a button 16 pixels wide, 4 pixels short of the edge, which takes up
// exactly these 20. It writes the numbers out itself, so change both together.
constexpr int kItemsMargin = 20;    // beside the items, where the scroll buttons stand
constexpr int kGlyphInset = 12;     // a large picture's cell is this much narrower on each side
constexpr int kGlyphTop = 7;        // pixels above a picture
constexpr int kSmallGlyphLeft = 5;  // a small picture's distance from the cell's left
constexpr int kSlideSteps = 300;    // a slide takes at most this many steps
constexpr TColor kSelectedFill = static_cast<TColor>(0xC0C0C0);

// Edges that merely touch do not count: an item at 0 to 60 does not overlap an area starting at
// 60, so it is laid out but not painted.
bool Overlaps(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

/// Clips the canvas to a rectangle of its own coordinates until the end of the scope.
class ClipTo {
 public:
  // The member is initialised before the body runs, so the state it saves is the one without the
  // new clip. IntersectClipRect can only narrow a clip, which is why leaving the scope has to
  // restore the old one.
  ClipTo(TCanvas& canvas, const TRect& r) : saved_(canvas.Handle()) {
    win::IntersectClipRect(canvas.Handle(), r.Left, r.Top, r.Right, r.Bottom);
  }

 private:
  gdi::SavedDC saved_;
};

}  // namespace

// The point handed to BackDrawArea is the rectangle's corner in the parent's coordinates, since
// the bar's own Left and Top are added. The plain colour is only the fallback for when
// BackDrawArea reports that it drew nothing.
void TZYKButtonBar::EraseArea(TCanvas& canvas, const TRect& r) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  if (!BackDrawArea(canvas, r, TPoint{Left() + r.Left, Top() + r.Top}, 0)) canvas.FillRect(r);
}

void TZYKButtonBar::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  if (sections_->Count() == 0) return Inherited::Paint();
  Owned<TBitmap> picture = MakeOwned<TBitmap>();
  picture->SetSize(Width(), Height());
  TCanvas& canvas = picture->Canvas();
  TRect r = ClientRect();
  EraseArea(canvas, r);
  r = Bevel().PaintBevel(canvas, r, false);
  // An index left over from removed sections falls back to the first one. There is at least one
  // section here, so every later Items(activeSection_) is valid.
  if (activeSection_ < 0 || activeSection_ >= sections_->Count()) activeSection_ = 0;
  if (!singleSectionMode_) {
    LayOutHeaders(r);
    for (int i = 0; i < sections_->Count(); ++i)
      if (Overlaps(sections_->Items(i)->ButtonRect, ClientRect())) DrawButton(i, canvas);
  } else {
    // Without headers the items area still gives up one pixel above and below, as LayOutHeaders
    // takes in the other mode.
    r.Top += 1;
    r.Bottom -= 1;
  }
  // The headers were laid out from the same rectangle before this point, so they keep the full
  // width and only the items are narrowed.
  r.Left += kItemsMargin + BevelExt();
  r.Right -= kItemsMargin + BevelExt();
  // This has to be stored before PaintSectionItems, which reads its area from the section, as do
  // the scroll buttons and the slide.
  sections_->Items(activeSection_)->ItemsRect = r;
  PaintSectionItems(false, canvas, false);
  // Reading the previous section also clears it, so a section change slides once and later paints
  // go straight to the finished picture. The slide needs the picture complete, because it copies
  // strips out of it.
  const int previous = std::exchange(prevSection_, -1);
  if (previous != -1 && softScroll_ && previous < sections_->Count()) SlideHeaders(Canvas(), canvas, previous);
  // This copy also covers whatever rows the slide's last step left undone.
  Canvas().Draw(0, 0, picture.Get());
  // The picture has just been drawn over the editor's place, so the editor is painted again on
  // top.
  if (editor_) editor_->Repaint();
}

// Headers up to and including the open section stack from the top, the others from the bottom, and
// r shrinks to what lies between. With r from 0 to 300, four headers of 20 and section 1 open,
// headers 0 and 1 end at 40, headers 2 and 3 start at 260, and r becomes 41 to 259.
void TZYKButtonBar::LayOutHeaders(TRect& r) {
  const int count = sections_->Count();
  const int h = buttonHeight_;
  for (int i = 0; i <= activeSection_; ++i)
    sections_->Items(i)->ButtonRect = TRect{r.Left, r.Top + i * h, r.Right, r.Top + (i + 1) * h};
  for (int j = count - 1; j > activeSection_; --j)
    sections_->Items(j)->ButtonRect =
        TRect{r.Left, r.Bottom - (count - j) * h, r.Right, r.Bottom - (count - j - 1) * h};
  r.Top += (activeSection_ + 1) * h + 1;
  r.Bottom -= (count - activeSection_ - 1) * h + 1;
}

// Opening a later section moves headers up, an earlier one moves them down. Going from section 0
// to 2 with headers of 20 and an items bottom of 400, the moving strip is 40 high, the region runs
// from 20 to 400, and 340 pixels remain to travel.
void TZYKButtonBar::SlideHeaders(TCanvas& target, TCanvas& picture, int previous) {
  // The headers between the two sections move over the items, each step a copy of the finished picture that
  // reaches the screen before the next.
  const int h = buttonHeight_;
  const int width = Width();
  const int bottom = sections_->Items(activeSection_)->ItemsRect.Bottom;
  const bool up = previous < activeSection_;
  const int distance = std::abs(activeSection_ - previous) * h;
  const int top = (std::min(previous, activeSection_) + 1) * h;
  const int regionBottom = up ? bottom : bottom + distance;
  const int height = regionBottom - top;
  // The division keeps the number of steps within the limit on tall bars: 340 pixels give a step
  // of 2 and 170 copies, while 299 pixels give a step of 1. A region no taller than the headers
  // themselves runs no step at all.
  const int step = (height - distance) / kSlideSteps + 1;
  for (int k = 1; k <= height - distance; k += step) {
    const int rows = k + distance;
    // Both strips have the same number of rows, one at each end of the region. The strip at the
    // end where the headers finish is the source, the opposite one the target, so as rows grows
    // the headers appear to travel with the strip's edge.
    const TRect upper{0, top, width, top + rows};
    const TRect lower{0, regionBottom - rows, width, regionBottom};
    if (up)
      target.CopyRect(lower, picture, upper);
    else
      target.CopyRect(upper, picture, lower);
    // GDI may hold drawing calls back in a batch. Without the flush several steps could reach the
    // screen together and the movement would jump.
    win::GdiFlush();
  }
}

void TZYKButtonBar::DrawButton(int index, TCanvas& canvas) {
  if (index < 0 || index >= sections_->Count()) return;
  TZYKButtonBarSection& section = *sections_->Items(index);
  TRect r = section.ButtonRect;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnFace);
  // The background is tried only for transparent buttons. If BackDrawArea draws nothing, the face
  // colour is used as for opaque ones, so the old caption is covered either way.
  if (!transparentButtons_ || !BackDrawArea(canvas, r, TPoint{Left() + r.Left, Top() + r.Top}, 0)) canvas.FillRect(r);
  // Pressed wins over hot, so a header that is both looks lowered.
  const TZYKBorderStyle frame = index == pressedSection_ ? lsLowered : index == hotSection_ ? lsRaised : lsSingleRaised;
  ZYKDrawStdFrame(canvas, r, frame, 0);
  canvas.Pen().SetWidth(0);
  canvas.Pen().SetColor(clBtnFace);
  // The effect and the font follow the same switch: both from the bar with ParentFont, both from
  // the section without it.
  TZYK3DCaption* fx = section.ParentFont() ? font3D_.Get() : &section.Font3D();
  canvas.SetFont(section.ParentFont() ? &Font() : &section.Font());
  ZYKDrawTextExt(canvas, section.Caption(), fx, r, win::DT_CENTER | win::DT_END_ELLIPSIS, {dtEnabled}, nullptr);
}

// Lays out all items of the open section and paints the visible ones. With buffered set, they are
// composed in a bitmap and reach the canvas in one copy, which avoids flicker; Paint passes false
// because it already draws off-screen.
void TZYKButtonBar::PaintSectionItems(bool erase, TCanvas& canvas, bool buffered) {
  TZYKButtonBarSection* section = OpenSection();
  if (!section) return;
  const TRect b = section->ItemsRect;
  Owned<TBitmap> buffer;
  if (buffered && b.Width() > 0 && b.Height() > 0) {
    buffer = MakeOwned<TBitmap>();
    buffer->SetSize(b.Width(), b.Height());
    // The buffer's origin is the area's corner: everything is drawn in client coordinates.
    win::SetWindowOrgEx(buffer->Canvas().Handle(), b.Left, b.Top, nullptr);
  }
  TCanvas& drawOn = buffer ? buffer->Canvas() : canvas;
  {
    // The inner block ends the clip before the buffer's origin is reset and before the drop bar
    // and the scroll buttons are drawn. The buttons stand outside this area and would be cut off
    // by it.
    ClipTo clip(drawOn, b);
    if (erase || buffer) EraseArea(drawOn, b);
    TZYKButtonBarItems& items = section->Items();
    const int h = section->GetItemHeight();
    // ScrollPos is in pixels. With the area starting at 41, a scroll of 30 and cells of 60, item 0
    // lies at 11 to 71 and is cut at the top, item 1 at 71 to 131.
    int y = b.Top - section->ScrollPos;
    for (int i = 0; i < items.Count(); ++i, y += h) {
      TZYKButtonBarItem& item = *items.Items(i);
      item.ItemRect = TRect{b.Left, y, b.Right, y + h};
      // Cells out of sight are laid out, not drawn.
      if (Overlaps(item.ItemRect, b)) {
        PaintItem(i, false, drawOn);
      } else {
        // Emptied so that an item scrolled out of sight does not keep the places it had while it
        // was visible.
        item.GlyphRect = TRect{};
        item.TextRect = TRect{};
      }
    }
  }
  if (buffer) {
    // The buffer is copied from its own corner, so its coordinates must start at 0, 0 again.
    win::SetWindowOrgEx(buffer->Canvas().Handle(), 0, 0, nullptr);
    canvas.Draw(b.Left, b.Top, buffer.Get());
  }
  // Drawn after the items so that it lies on top of them.
  if (dropBarIndex_ != -1) paintBar(dropBarIndex_, canvas);
  ScrollBtnsVisible(canvas);
}

namespace {

/// Where an item's picture and caption go in its cell, and which picture it shows.
struct ItemPlaces {
  TRect glyph;
  TRect text;
  TBitmap* own = nullptr;  // the item's own picture, or nullptr
  bool fromList = false;   // the picture is in the image list
};

/// The places of the item in its cell, with the canvas's font set to the section's.
ItemPlaces PlaceItem(const TZYKButtonBarSection& section, TZYKButtonBarItem& item, TZYKCustomImageList* list,
                     TCanvas& canvas) {
  const bool small = section.UseSmallImages();
  ItemPlaces places;
  TRect r = item.ItemRect;
  // TextHeight on the next line measures with this font, and PaintItem later draws the caption
  // with it.
  canvas.SetFont(&section.Font());
  int y = r.Bottom - canvas.TextHeight(item.Caption()) - 4;
  r.Top += kGlyphTop;
  TRect g{r.Left + kGlyphInset, r.Top, r.Right - kGlyphInset, r.Bottom};
  if (small && !item.SmallGlyph().Empty()) {
    places.own = &item.SmallGlyph();
    // As wide as the picture, where list pictures stand, so that the caption has room beside it.
    g = TRect{r.Left + kSmallGlyphLeft, r.Top, r.Left + kSmallGlyphLeft + places.own->Width(),
              r.Top + places.own->Height()};
    y = r.Top;
  } else if (!item.LargeGlyph().Empty()) {
    places.own = &item.LargeGlyph();
    const int d = (r.Width() - places.own->Width()) / 2;
    g = TRect{r.Left + d, r.Top, r.Right - d, y};
  } else if (list && list->IsValidItem(section.ListIndex(), item.ImageIndex())) {
    const TRect cell = list->ItemRect(section.ListIndex(), item.ImageIndex());
    const int d = small ? kSmallGlyphLeft : (r.Width() - cell.Width()) / 2;
    g = TRect{r.Left + d, r.Top, r.Left + d + cell.Width(), r.Top + cell.Height()};
    places.fromList = true;
    if (small) y = r.Top;
  }
  // In small cells the caption stands beside the picture, 4 pixels lower. A list picture 16 wide
  // in a cell starting at 20 covers 25 to 41, so the text begins at 42.
  if (small) {
    y += 4;
    r.Left = g.Right + 1;
  }
  r.Top = y;
  places.glyph = g;
  places.text = r;
  return places;
}

/// What the focus frame surrounds: an edge that the picture adds above or left is taken a pixel further out.
TRect FocusRect(const ItemPlaces& places, TZYKButtonBarFocusStyle style) {
  const TRect& g = places.glyph;
  const TRect& r = places.text;
  if (style != bfGlyphText) return style == bfGlyph ? g : r;
  TRect focus{std::min(g.Left, r.Left), std::min(g.Top, r.Top), std::max(g.Right, r.Right),
              std::max(g.Bottom, r.Bottom)};
  // With the glyph at 54 to 86 across and 7 to 43 down, over text at 20 to 120 and 43 to 60, the
  // frame's top moves out to 6, while its left stays at 20 because the text reaches further.
  if (g.Top < r.Top) focus.Top = g.Top - 1;
  if (g.Left < r.Left) focus.Left = g.Left - 1;
  return focus;
}

// The opaque case draws at the picture's own size from the top left corner and ignores the rest of
// the rectangle. The transparent one leaves out the pixels of the glyph's TransparentColor.
void DrawGlyph(TCanvas& canvas, const TRect& at, TBitmap& glyph, bool transparent) {
  if (glyph.Empty()) return;
  if (!transparent) return canvas.Draw(at.Left, at.Top, &glyph);
  TRect drawn;
  ZYKBmpDrawExt(canvas, at, &glyph.Canvas(), TRect{0, 0, glyph.Width(), glyph.Height()}, kBmpTransparent,
                glyph.TransparentColor(), 0, nullptr, drawn);
}

}  // namespace

TColor TZYKButtonBar::FrameShadow() {
  // On a background of the shadow colour the frame's dark side is black.
  const win::COLORREF shadow = ColorToRGB(clBtnShadow);
  // Both sides go through ColorToRGB because clBtnShadow is a system colour: a fixed colour with
  // the same RGB value has to match it too.
  const bool dark = (FillObject().Style() == sfBrush && ColorToRGB(FillObject().Brush().Color()) == shadow) ||
                    ColorToRGB(Color()) == shadow;
  return dark ? clBlack : clBtnShadow;
}

// Paints one item and records where its picture and caption went. Standalone is for repainting
// outside a whole pass: nobody has cleared the cell or set the clip, so the method does both. It
// relies on ItemRect from the last layout.
void TZYKButtonBar::PaintItem(int index, bool standalone, TCanvas& canvas) {
  TZYKButtonBarSection* section = OpenSection();
  if (!section || index < 0 || index >= section->Items().Count()) return;
  TZYKButtonBarItem& item = *section->Items().Items(index);
  std::optional<ClipTo> clip;
  if (standalone) {
    // Held in an optional so that the clip lasts to the end of the method. Without it a cell
    // scrolled partly out of sight would paint over the headers.
    clip.emplace(canvas, section->ItemsRect);
    EraseArea(canvas, item.ItemRect);
  }
  TZYKCustomImageList* list = ListFor(*section);
  const ItemPlaces places = PlaceItem(*section, item, list, canvas);
  item.GlyphRect = places.glyph;
  item.TextRect = places.text;
  const TRect focus = FocusRect(places, focusStyle_);
  const bool hot = index == hotItem_;
  // The fill comes before caption and picture, which would otherwise disappear under it.
  if (hot && fillSelectedItem_) {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(kSelectedFill);
    canvas.FillRect(focus);
  }
  TZYK3DCaption* fx = section->ParentFont() ? font3D_.Get() : &section->Font3D();
  const uint32_t flags = section->UseSmallImages() ? win::DT_END_ELLIPSIS : win::DT_CENTER | win::DT_END_ELLIPSIS;
  ZYKDrawTextExt(canvas, item.Caption(), fx, places.text, flags, {dtEnabled}, nullptr);
  if (places.own) {
    DrawGlyph(canvas, places.glyph, *places.own, section->TransparentGlyphs());
  } else if (places.fromList) {
    Owned<TBitmap> picture = MakeOwned<TBitmap>();
    list->GetBitmapItem(section->ListIndex(), item.ImageIndex(), picture.Get());
    DrawGlyph(canvas, places.glyph, *picture, section->TransparentGlyphs());
  }
  if (hot) {
    TRect frame = focus;
    // Drawn last, over the picture's edges. Pressed shows only while the item is also hot: once
    // the mouse is off it, no frame is drawn.
    ZYKDrawFrame3D(canvas, frame, index == pressedItem_ ? TZYKBevelStyle::bvLowered : TZYKBevelStyle::bvRaised, clWhite,
                   FrameShadow(), 1);
  }
}

// The callers' value for no item, -1, is accepted and ignored. Without a window handle there is no
// screen canvas to draw on.
void TZYKButtonBar::RepaintItemAlone(int item) {
  if (item == -1 || !HandleAllocated() || ComponentState().Contains(csLoading)) return;
  PaintItem(item, true, Canvas());
}

void TZYKButtonBar::RedrawHeader(int section) {
  if (section == -1 || singleSectionMode_ || !HandleAllocated() || ComponentState().Contains(csLoading)) return;
  DrawButton(section, Canvas());
}

// The 5 extra pixels leave room below the last item: 4 items of 60 need 245.
int TZYKButtonBar::GetSectionItemSpaceNeeded() const {
  TZYKButtonBarSection* section = OpenSection();
  return section ? section->Items().Count() * section->GetItemHeight() + 5 : 5;
}

int TZYKButtonBar::GetSectionItemSpaceExist() const {
  TZYKButtonBarSection* section = OpenSection();
  return section ? section->ItemsRect.Height() : 0;
}

// If 200 pixels exist and 245 are needed, the scroll range is 45. At 0 only the down button shows,
// in between both do, and from 45 on only the up button. The hidden one is erased explicitly,
// since repainting the items does not reach the margin it stands in.
void TZYKButtonBar::ScrollBtnsVisible(TCanvas& canvas) {
  TZYKButtonBarSection* section = OpenSection();
  if (!section) return;
  const int exist = GetSectionItemSpaceExist();
  const int needed = GetSectionItemSpaceNeeded();
  if (exist > needed) return;
  if (section->ScrollPos < needed - exist)
    DrawScrollButton(canvas, false);
  else
    EraseScrollButton(canvas, false);
  if (section->ScrollPos > 0)
    DrawScrollButton(canvas, true);
  else
    EraseScrollButton(canvas, true);
}

void TZYKButtonBar::DrawScrollButton(TCanvas& canvas, bool up) {
  TZYKButtonBarSection& section = *OpenSection();
  const TRect client = ClientRect();
  const int b = BevelExt();
  const TRect& items = section.ItemsRect;
  const TRect r = up ? TRect{client.Right - 20 - b, items.Top + 4, client.Right - 4 - b, items.Top + 20}
                     : TRect{client.Right - 20 - b, items.Bottom - 20, client.Right - 4 - b, items.Bottom - 4};
  (up ? section.UpBtnRect : section.DownBtnRect) = r;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(r);
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetWidth(0);
  canvas.Brush().SetColor(clBlack);
  const bool pressed = up ? upBtnPressed_ : downBtnPressed_;
  // The arrow sits one pixel up and left until the button is pressed, so pressing makes it move
  // down and right.
  const int s = pressed ? 0 : 1;
  TRect q = r;
  ZYKDrawStdFrame(canvas, q, pressed ? lsSingleLowered : lsSingleRaised, 0);
  const int w = q.Width();
  const int h = q.Height();
  // The margins leave an arrow 6 pixels high: a side of 16 gives (16 - 6) / 2 = 5 at each end.
  const int tip = up ? q.Top + (h - 6) / 2 - s : q.Bottom - (h - 6) / 2 - s;
  const int base = up ? q.Bottom - (h - 6) / 2 - s : q.Top + (h - 6) / 2 - s;
  const std::array<TPoint, 3> arrow{TPoint{q.Left + w / 2 - s, tip}, TPoint{q.Left + (w - 6) / 2 - s, base},
                                    TPoint{q.Right - (w - 6) / 2 - s, base}};
  canvas.Polygon(arrow);
}

void TZYKButtonBar::EraseScrollButton(TCanvas& canvas, bool up) {
  TZYKButtonBarSection& section = *OpenSection();
  EraseArea(canvas, up ? section.UpBtnRect : section.DownBtnRect);
}

// Marks the slot where a dragged item would land: 0 is before the first item, count is after the
// last. The mark is drawn inside the cell of a neighbouring item, which lets delBar remove it by
// repainting that one cell.
void TZYKButtonBar::paintBar(int position, TCanvas& canvas) {
  TZYKButtonBarSection* section = OpenSection();
  if (!section || !leftButtonDown_) return;
  TZYKButtonBarItems& items = section->Items();
  const int count = items.Count();
  if (position < 0 || position > count) return;
  ClipTo clip(canvas, section->ItemsRect);
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetWidth(1);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBlack);
  auto shrunk = [](TRect r) { return TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}; };
  auto triangle = [&](TPoint a, TPoint b, TPoint c) { canvas.Polygon(std::array<TPoint, 3>{a, b, c}); };
  auto line = [&](int x1, int x2, int y) {
    canvas.MoveTo(x1, y);
    canvas.LineTo(x2, y);
  };
  // The slot after the last item has no cell of its own, so the mark takes the bottom of the last
  // one. An empty section falls through to position 0, which uses the whole items area.
  if (position == count && count > 0) {
    TRect r = shrunk(items.Items(count - 1)->ItemRect);
    r.Top = r.Bottom - 8;
    const int y = r.Top + 7;
    line(r.Left, r.Right, y);
    triangle({r.Left, y}, {r.Left + 12, y}, {r.Left, r.Top});
    triangle({r.Right, y}, {r.Right - 12, y}, {r.Right, r.Top});
  } else if (position == 0) {
    TRect r = shrunk(count > 0 ? items.Items(0)->ItemRect : section->ItemsRect);
    r.Bottom = r.Top + 8;
    const int y = r.Top + 2;
    line(r.Left, r.Right, y);
    triangle({r.Left, y}, {r.Left + 12, y}, {r.Left, r.Bottom});
    triangle({r.Right, y}, {r.Right - 12, y}, {r.Right, r.Bottom});
  } else {
    // For a cell starting at 71 the mark covers 72 to 80 with its line at 76, and the triangles at
    // both ends point inwards at it.
    TRect r = shrunk(items.Items(position)->ItemRect);
    r.Bottom = r.Top + 8;
    const int y = r.Top + 4;
    line(r.Left + 13, r.Right - 13, y);
    triangle({r.Left, r.Top}, {r.Left, r.Bottom}, {r.Left + 12, y});
    triangle({r.Right, r.Top}, {r.Right, r.Bottom}, {r.Right - 12, y});
  }
}

// Has to pick the same cell as paintBar for a given position. A change to where the mark is drawn
// must be followed here, or traces of it stay on the screen.
void TZYKButtonBar::delBar(int position) {
  TZYKButtonBarSection* section = OpenSection();
  if (!section || position < 0 || position > section->Items().Count() || !HandleAllocated()) return;
  const int count = section->Items().Count();
  if (count == 0) {
    // No item holds the bar: the empty area is given its background again.
    EraseArea(Canvas(), section->ItemsRect);
    return;
  }
  PaintItem(position == count ? count - 1 : position, true, Canvas());
}

}  // namespace zyk
