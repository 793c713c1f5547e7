// The track bar's painting: the track, the ticks, the thumb over a saved copy of what lies beneath it, the focus,
// and the drawn thumb's two-cell picture.
#include <zyk/extended/bars/track_bar.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/graphics/frames.h>

namespace zyk {

namespace {

/// The colour of the drawn thumb's cells that stays transparent.
constexpr TColor kThumbKey = clOlive;
/// The widest track a thumb is drawn for: a wider one would need a picture of hundreds of megabytes.
constexpr int kWidestDrawnThumb = 1024;
/// Coordinates are held within this distance, where every sum of two stays an integer.
constexpr int64_t kFar = int64_t{1} << 30;

int Held(int64_t value) { return static_cast<int>(std::clamp(value, -kFar, kFar)); }

bool Inside(const TRect& inner, const TRect& r) {
  return r.Left >= inner.Left && r.Top >= inner.Top && r.Right <= inner.Right && r.Bottom <= inner.Bottom;
}

void Lines(TCanvas& canvas, TColor color, std::initializer_list<TPoint> points) {
  canvas.Pen().SetColor(color);
  canvas.Polyline(std::span<const TPoint>(points.begin(), points.size()));
}

}  // namespace

void TZYKCustomTrackBar::Paint() {
  if (Loading()) return;
  PaintPos(position_);
  if (Focused()) DrawFocus(ClientRect());
}

void TZYKCustomTrackBar::PaintPos(int position) {
  FillControl();
  const TZYKTrackLayout layout = Layout();
  trackRect_ = layout.track;
  TCanvas& canvas = Canvas();
  TRect r = layout.track;
  ZYKDrawStdFrame(canvas, r, trackBorderStyle_, 0);
  // TrackBorder more inside the frame; a border wider than the track leaves nothing to fill.
  const int64_t inset = trackBorder_;
  r = {static_cast<int>(std::min<int64_t>(r.Left + inset, r.Right)),
       static_cast<int>(std::min<int64_t>(r.Top + inset, r.Bottom)),
       static_cast<int>(std::max<int64_t>(r.Right - inset, r.Left)),
       static_cast<int>(std::max<int64_t>(r.Bottom - inset, r.Top))};
  if (!trackTransparent_) {
    if (fill_->Style() == sfNone) {
      canvas.Brush().SetStyle(bsSolid);
      canvas.Brush().SetColor(trackColor_);
      canvas.FillRect(r);
    } else {
      fill_->FillCanvas(canvas, r, Color());
    }
  } else if (!Transparent()) {
    // The track shows the parent's back picture where there is one; the control's colour otherwise.
    BackDrawArea(canvas, r, TPoint{Left() + r.Left, Top() + r.Top}, 0);
  }
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  if (tickStyle_ != tsNone) DrawTicks(layout);
  DrawThumb(position);
}

void TZYKCustomTrackBar::DrawTicks(const TZYKTrackLayout& layout) {
  TCanvas& canvas = Canvas();
  canvas.SetFont(&Font());
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(tickColor_);
  const TRect& in = layout.inner;
  const int64_t length = std::clamp<int64_t>(tickLength_, -kFar, kFar);
  const bool first = tickMarks_ == tmBoth || tickMarks_ == tmTopLeft;
  const bool second = tickMarks_ == tmBoth || tickMarks_ == tmBottomRight;
  const bool horizontal = orientation_ == toHorizontal;
  // Where each side's line starts across the track: at the inner edge, or TickLength before the far one.
  const int64_t nearStart = horizontal ? in.Top : in.Left;
  const int64_t farStart = (horizontal ? int64_t{in.Bottom} : int64_t{in.Right}) - length;
  if (tickStyle_ == tsOwnerDraw) {
    Weak<TZYKCustomTrackBar> self(this);
    layout.ForEachTick(tickGap_, true, [&](int value, int c) {
      const auto at = [&](int64_t across) { return horizontal ? TPoint{c, Held(across)} : TPoint{Held(across), c}; };
      if (first && self) DoDrawTick(canvas, value, at(nearStart));
      if (second && self) DoDrawTick(canvas, value, at(farStart));
    });
    return;
  }
  // A line of the pen from `start` to start + length leaves out its end point; neighbouring ticks of a long range
  // make one block, filled at once.
  const auto across = [length](int64_t start) {
    return length >= 0 ? std::pair{start, start + length} : std::pair{start + length + 1, start + 1};
  };
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(tickColor_);
  const auto flush = [&](int64_t from, int64_t to) {
    for (const auto& [draw, start] : {std::pair{first, nearStart}, std::pair{second, farStart}}) {
      if (!draw || length == 0) continue;
      const auto [lo, hi] = across(start);
      canvas.FillRect(horizontal ? TRect{Held(from), Held(lo), Held(to), Held(hi)}
                                 : TRect{Held(lo), Held(from), Held(hi), Held(to)});
    }
  };
  bool any = false;
  int64_t runFrom = 0, runTo = 0;
  layout.ForEachTick(tickGap_, false, [&](int, int c) {
    if (any && c == runTo) {
      ++runTo;
    } else if (any && c == runFrom - 1) {
      --runFrom;  // vertical ticks come from the bottom up
    } else {
      if (any) flush(runFrom, runTo);
      runFrom = c, runTo = int64_t{c} + 1, any = true;
    }
  });
  if (any) flush(runFrom, runTo);
  canvas.Brush().SetColor(Color());
}

void TZYKCustomTrackBar::DrawThumb(int position) {
  const TZYKTrackLayout layout = Layout();
  thumbRect_ = layout.ThumbRect(position);
  const int w = thumb_->Width() / 2, h = thumb_->Height();
  TCanvas& canvas = Canvas();
  if (w <= 0 || h <= 0) {
    thumbShown_ = false;
    return;
  }
  // What lies beneath, to be put back when the thumb moves on.
  savedBackground_->SetSize(w, h);
  savedBackground_->Canvas().CopyRect(Rect(0, 0, w, h), canvas, thumbRect_);
  thumbShown_ = true;
  const int cell = Enabled() && !dragging_ ? 0 : 1;
  const TRect source = Rect(cell * w, 0, cell * w + w, h);
  if (thumbStyle_ == tsStandard && tickMarks_ == tmBoth) {
    canvas.CopyRect(thumbRect_, thumb_->Canvas(), source);
    return;
  }
  // Composed off-screen: the background, then the cell without its transparent colour, copied in one go.
  Owned<TBitmap> work = MakeOwned<TBitmap>();
  work->SetSize(w, h);
  TRect drawn;
  ZYKBmpDraw(work->Canvas(), Rect(0, 0, w, h), savedBackground_.Get(), 0, clNone, drawn);
  const TColor key = thumbStyle_ == tsStandard ? kThumbKey : thumb_->TransparentColor();
  ZYKBmpDrawExt(work->Canvas(), Rect(0, 0, w, h), &thumb_->Canvas(), source, kBmpTransparent, key, 0, nullptr, drawn);
  canvas.CopyRect(thumbRect_, work->Canvas(), Rect(0, 0, w, h));
}

void TZYKCustomTrackBar::MoveThumb() {
  if (!HandleAllocated() || !Visible() || Dying()) return;
  if (!thumbShown_) {
    Invalidate();
    return;
  }
  // Only where the thumb was and where it is: what lay beneath it goes back, then the thumb is drawn anew.
  Canvas().Draw(thumbRect_.Left, thumbRect_.Top, savedBackground_.Get());
  DrawThumb(position_);
}

void TZYKCustomTrackBar::DrawFocus(const TRect& r) {
  if (focusStyle_ != tbFocus) return;
  TCanvas& canvas = Canvas();
  if (useFocusColor_) {
    canvas.Pen().SetStyle(psDot);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(focusColor_);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    canvas.Pen().SetStyle(psSolid);
    canvas.Brush().SetStyle(bsSolid);
  } else {
    canvas.DrawFocusRect(r);
  }
}

void TZYKCustomTrackBar::EraseFocusFrame() {
  TCanvas& canvas = Canvas();
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(Color());
  canvas.Brush().SetStyle(bsClear);
  canvas.Rectangle(0, 0, Width(), Height());
  canvas.Brush().SetStyle(bsSolid);
  // A thumb that reaches the edge has just been drawn over.
  const TRect inside{1, 1, Width() - 1, Height() - 1};
  if (!Inside(inside, thumbRect_)) ForgetThumb();
}

// The drawn thumb.

void TZYKCustomTrackBar::BuildStdThumb() {
  if (Loading()) return;
  thumb_->OnChange = nullptr;
  const bool vertical = orientation_ == toVertical;
  int w = vertical ? trackWidth_ + 8 : trackWidth_;
  int h = vertical ? trackWidth_ : trackWidth_ + 8;
  if (trackWidth_ > kWidestDrawnThumb) {
    thumb_->Assign(nullptr);
  } else if (tickMarks_ == tmBoth) {
    Owned<TBitmap> work = MakeOwned<TBitmap>();
    work->SetSize(w, h);
    thumb_->SetSize(2 * w, h);
    for (int cell : {0, 1}) {
      TCanvas& canvas = work->Canvas();
      if (cell == 0) {
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(thumbColor_);
      } else {
        canvas.Brush().SetBitmap(ZYKApplication ? ZYKApplication->GetBrushBitmap(thumbColor_) : nullptr);
      }
      TRect r = Rect(0, 0, w, h);
      canvas.FillRect(r);
      canvas.Brush().SetBitmap(nullptr);
      ZYKDrawStdFrame(canvas, r, lsRaisedExt, 0);
      thumb_->Canvas().CopyRect(Rect(cell * w, 0, cell * w + w, h), canvas, Rect(0, 0, w, h));
    }
  } else {
    w |= 1;  // odd sides, so that the point lies on a pixel
    h |= 1;
    Owned<TBitmap> work = MakeOwned<TBitmap>();
    work->SetSize(w, h + 1);
    thumb_->SetSize(2 * w, h + 1);
    for (int cell : {0, 1}) {
      DrawPointedThumb(work->Canvas(), w, h, cell == 1);
      thumb_->Canvas().CopyRect(Rect(cell * w, 0, cell * w + w, h + 1), work->Canvas(), Rect(0, 0, w, h + 1));
    }
  }
  MeasureThumb();
  thumb_->OnChange = TNotifyEvent::Bind(this, &TZYKCustomTrackBar::GetChange);
}

void TZYKCustomTrackBar::DrawPointedThumb(TCanvas& canvas, int w, int h, bool pressed) {
  canvas.Brush().SetBitmap(nullptr);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(kThumbKey);
  canvas.FillRect(Rect(0, 0, w, h + 1));
  if (pressed)
    canvas.Brush().SetBitmap(ZYKApplication ? ZYKApplication->GetBrushBitmap(thumbColor_) : nullptr);
  else
    canvas.Brush().SetColor(thumbColor_);
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(clWhite);
  const auto polygon = [&canvas](std::initializer_list<TPoint> points) {
    canvas.Polygon(std::span<const TPoint>(points.begin(), points.size()));
  };
  const TColor gray = clGray;
  if (orientation_ == toVertical && tickMarks_ == tmTopLeft) {
    const int p = h / 2;
    polygon({{w - 2, 0}, {w - 2, h - 1}, {p, h - 1}, {0, p}, {p, 0}});
    Lines(canvas, clWhite, {{0, p - 1}, {p - 1, 0}, {p, 0}});
    Lines(canvas, clBlack, {{w - 2, 0}, {w - 2, h - 1}, {p, h - 1}, {0, p}});
    canvas.SetPixels(0, p, clBlack);
    Lines(canvas, gray, {{w - 3, 1}, {w - 3, h - 2}, {p, h - 2}, {1, p}});
  } else if (orientation_ == toVertical) {
    const int p = h / 2;
    polygon({{2, 0}, {2, h - 1}, {w - p, h - 1}, {w, p}, {w - p, 0}, {2, 0}});
    Lines(canvas, clBlack, {{2, h - 1}, {w - p, h - 1}, {w, p}});
    canvas.SetPixels(w, p, clBlack);
    Lines(canvas, gray, {{3, h - 2}, {w - p, h - 2}, {w - 1, p}});
  } else if (tickMarks_ == tmTopLeft) {
    const int p = w / 2;
    polygon({{0, h - 2}, {0, p}, {p, 0}, {w - 1, p}, {w - 1, h - 2}});
    Lines(canvas, clWhite, {{0, p}, {p, 0}});
    Lines(canvas, clBlack, {{0, h - 2}, {w - 1, h - 2}, {w - 1, p}, {p, 0}});
    canvas.SetPixels(p, 0, clBlack);
    Lines(canvas, gray, {{1, h - 3}, {w - 2, h - 3}, {w - 2, p}, {p, 1}});
  } else {
    const int p = w / 2;
    polygon({{0, 2}, {0, h - p}, {p, h}, {w - 1, h - p}, {w - 1, 2}});
    Lines(canvas, clWhite, {{0, h - p}, {p + 1, h + 1}});
    Lines(canvas, clBlack, {{w - 1, 2}, {w - 1, h - p}, {p, h}});
    canvas.SetPixels(p, h, clBlack);
    Lines(canvas, gray, {{w - 2, 3}, {w - 2, h - p}, {p, h - 1}});
  }
  canvas.Brush().SetBitmap(nullptr);
}

}  // namespace zyk
