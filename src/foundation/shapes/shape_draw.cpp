#include <zyk/foundation/shapes/shape_draw.h>

#include <algorithm>
#include <vector>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/graphics/shadow.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/units.h>

namespace zyk {

namespace {

void PolylineOf(TCanvas& c, std::initializer_list<TPoint> points) {
  c.Polyline(std::span<const TPoint>(points.begin(), points.size()));
}
void ArcOf(TCanvas& c, int l, int t, int r, int b, TPoint from, TPoint to) {
  c.Arc(l, t, r, b, from.X, from.Y, to.X, to.Y);
}

/// The shadow (pass 1, outer points) and the fills (pass 2, inner points): the same forms on other points.
void DrawOutline(TCanvas& c, TZYKShapeType shape, const TZYKPointList& list, bool inner) {
  auto p = [&](int i) { return list.GetPoint(i); };
  // Where the inner outline starts: after the outer one.
  static constexpr int kOuterCount[] = {2, 2, 3, 3, 3, 3, 3, 4, 6, 8, 10};
  const auto kind = static_cast<size_t>(shape);
  if (kind >= std::size(kOuterCount)) return;
  const int o = inner ? kOuterCount[kind] : 0;
  switch (shape) {
    case stEllipse:
      c.Ellipse(p(o).X, p(o).Y, p(o + 1).X, p(o + 1).Y);
      return;
    case stRectangle:
      c.Rectangle(p(o).X, p(o).Y, p(o + 1).X, p(o + 1).Y);
      return;
    case stRoundRect:
      c.RoundRect(p(o).X, p(o).Y, p(o + 1).X, p(o + 1).Y, p(o + 2).X, p(o + 2).Y);
      return;
    default: {
      std::vector<TPoint> points;
      for (int i = 0; i < kOuterCount[kind]; ++i) points.push_back(p(o + i));
      c.Polygon(points);
      return;
    }
  }
}

/// The edges of a shape inside a box: the ellipse, the rectangle and the rounded rectangle, of corner size r.
void BoxEdges(TCanvas& c, TZYKShapeType shape, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r, TColor c1,
              TColor c2) {
  const int32_t r2 = r / 2;
  switch (shape) {
    case stEllipse:
      c.Pen().SetColor(c1);
      ArcOf(c, x1, y1, x2, y2, {x2, y1}, {x1, y2});
      c.Pen().SetColor(c2);
      ArcOf(c, x1, y1, x2, y2, {x1, y2}, {x2, y1});
      return;
    case stRectangle:
      c.Pen().SetColor(c1);
      PolylineOf(c, {{x1, y2}, {x1, y1}, {x2, y1}});
      c.Pen().SetColor(c2);
      PolylineOf(c, {{x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}});
      return;
    case stRoundRect:
      c.Pen().SetColor(c1);
      ArcOf(c, x1, y1, x1 + r, y1 + r, {x1 + r2, y1}, {x1, y1 + r2});
      ArcOf(c, x2 - r, y1, x2, y1 + r, {x2, y1}, {x2 - r2, y1});
      ArcOf(c, x1, y2 - r, x1 + r, y2, {x1, y2 - r2}, {x1, y2});
      PolylineOf(c, {{x1, y1 + r2}, {x1, y2 - r2}});
      PolylineOf(c, {{x1 + r2, y1}, {x2 - r2, y1}});
      c.Pen().SetColor(c2);
      ArcOf(c, x2 - r, y1, x2, y1 + r, {x2, y1 + r2}, {x2, y1});
      ArcOf(c, x2 - r, y2 - r, x2, y2, {x2 - r2, y2}, {x2, y2 - r2});
      ArcOf(c, x1, y2 - r, x1 + r, y2, {x1, y2}, {x1 + r2, y2});
      PolylineOf(c, {{x2 - 1, y1 + r2}, {x2 - 1, y2 - r2}});
      PolylineOf(c, {{x1 + r2, y2 - 1}, {x2 - r2, y2 - 1}});
      return;
    default:
      return;
  }
}

TPoint PointOf(int64_t x, int64_t y) { return TPoint{static_cast<int32_t>(x), static_cast<int32_t>(y)}; }

/// The edges of the four arrows.
void ArrowEdges(TCanvas& c, TZYKShapeType shape, const TZYKPointList& list, int32_t h2, int32_t h1, TColor c1,
                TColor c2) {
  auto p = [&](int i) { return list.GetPoint(i); };
  const TPoint p0 = p(0), p1 = p(1);
  switch (shape) {
    case stDirectUp:
      c.Pen().SetColor(c1);
      PolylineOf(c, {p(2), p0, p1});
      c.Pen().SetColor(c2);
      PolylineOf(c, {p1, p(2)});
      return;
    case stDirectRight: {
      const TPoint p2 = p(2);
      c.Pen().SetColor(c1);
      PolylineOf(c, {PointOf(p0.X + h2, p0.Y + h2), PointOf(p2.X + h2, p2.Y - h1)});
      c.Pen().SetColor(c2);
      PolylineOf(c, {PointOf(p0.X + h2, p0.Y + h2), PointOf(p1.X - h1, p1.Y), PointOf(p2.X + h2, p2.Y - h1)});
      return;
    }
    case stDirectDown: {
      const TPoint p2 = p(2);
      c.Pen().SetColor(c2);
      PolylineOf(c, {PointOf(p0.X - h1, p0.Y + h2), PointOf(p2.X, p2.Y - h1), PointOf(p1.X - h1, p1.Y + h2)});
      c.Pen().SetColor(c1);
      PolylineOf(c, {PointOf(p0.X + h2, p0.Y + h2), PointOf(p1.X - h1, p1.Y - h1)});
      return;
    }
    case stDirectLeft: {
      const TPoint p2 = p(2);
      c.Pen().SetColor(c2);
      PolylineOf(c, {PointOf(p0.X - h2 - 1, p0.Y + h2), PointOf(p2.X - h2 - 1, p2.Y - h1)});
      c.Pen().SetColor(c1);
      PolylineOf(c,
                 {PointOf(p0.X - h2 - 1, p0.Y + h2), PointOf(p1.X + h2, p1.Y + h2), PointOf(p2.X - h2 - 1, p2.Y - h2)});
      return;
    }
    default:
      return;
  }
}

/// The edges of the diamond, the comb, the octagon and the star.
void ManySidedEdges(TCanvas& c, TZYKShapeType shape, const TZYKPointList& list, int32_t h2, int32_t h1, TColor c1,
                    TColor c2) {
  auto p = [&](int i) { return list.GetPoint(i); };
  const TPoint p0 = p(0), p1 = p(1);
  switch (shape) {
    case stDiamond: {
      const TPoint p2 = p(2), p3 = p(3);
      c.Pen().SetColor(c1);
      PolylineOf(c, {PointOf(p3.X + h2, p3.Y), PointOf(p0.X, p0.Y + h2), PointOf(p1.X - h1, p1.Y)});
      c.Pen().SetColor(c2);
      PolylineOf(c, {PointOf(p1.X - h1, p1.Y), PointOf(p2.X, p2.Y - h1), PointOf(p3.X + h2, p3.Y)});
      return;
    }
    case stComb: {
      const TPoint p2 = p(2), p3 = p(3), p4 = p(4), p5 = p(5);
      c.Pen().SetColor(c1);
      PolylineOf(c, {PointOf(p4.X + h2, p4.Y), PointOf(p5.X + h2, p5.Y), PointOf(p0.X, p0.Y + h2),
                     PointOf(p1.X - h1 - 1, p1.Y)});
      c.Pen().SetColor(c2);
      PolylineOf(c, {PointOf(p1.X - h1 - 1, p1.Y), PointOf(p2.X - h1 - 1, p2.Y), PointOf(p3.X, p3.Y - h1),
                     PointOf(p4.X + h2, p4.Y)});
      return;
    }
    case stOctagon: {
      const TPoint p2 = p(2), p3 = p(3), p4 = p(4), p5 = p(5), p6 = p(6), p7 = p(7);
      c.Pen().SetColor(c1);
      PolylineOf(c, {PointOf(p6.X + h2, p6.Y), PointOf(p7.X + h2, p7.Y), PointOf(p0.X, p0.Y + h2),
                     PointOf(p1.X, p1.Y + h2), PointOf(p2.X - h1 - 1, p2.Y)});
      c.Pen().SetColor(c2);
      PolylineOf(c, {PointOf(p2.X - h1 - 1, p2.Y), PointOf(p3.X - h1 - 1, p3.Y), PointOf(p4.X, p4.Y - h1),
                     PointOf(p5.X, p5.Y - h1), PointOf(p6.X + h2, p6.Y)});
      return;
    }
    case stStar:
      c.Pen().SetColor(c1);
      PolylineOf(c, {p(1), p(2)});
      PolylineOf(c, {p(3), p(4)});
      PolylineOf(c, {p(8), p(9), p0});
      PolylineOf(c, {p(6), p(7)});
      c.Pen().SetColor(c2);
      PolylineOf(c, {p0, p1});
      PolylineOf(c, {p(2), p(3)});
      PolylineOf(c, {p(4), p(5), p(6)});
      PolylineOf(c, {p(7), p(8)});
      return;
    default:
      return;
  }
}

/// Pass 3: the upper-left edges in c1 and the lower-right ones in c2, on the outer points.
void DrawEdges(TCanvas& c, TZYKShapeType shape, const TZYKPointList& list, int32_t h2, int32_t h1, int32_t r, TColor c1,
               TColor c2) {
  switch (shape) {
    case stEllipse:
    case stRectangle:
    case stRoundRect: {
      const TPoint p0 = list.GetPoint(0), p1 = list.GetPoint(1);
      BoxEdges(c, shape, p0.X + h2, p0.Y + h2, p1.X - h1, p1.Y - h1, r, c1, c2);
      return;
    }
    case stDirectUp:
    case stDirectRight:
    case stDirectDown:
    case stDirectLeft:
      ArrowEdges(c, shape, list, h2, h1, c1, c2);
      return;
    default:
      ManySidedEdges(c, shape, list, h2, h1, c1, c2);
      return;
  }
}

void TeethPolygon(TCanvas& c, const std::vector<TPoint>& points) {
  std::vector<win::POINT> p(points.size());
  for (size_t i = 0; i < points.size(); ++i) p[i] = {points[i].X, points[i].Y};
  win::Polygon(c.Handle(), p.data(), static_cast<int>(p.size()));
}

/// What a pass draws: the teeth's polygon when there are teeth, else the shape's forms on the point list.
struct ShapeOutline {
  TZYKShapeType shape;
  const TZYKPointList& list;
  const std::vector<TPoint>* teeth;
};

void DrawShapeOutline(TCanvas& c, const ShapeOutline& outline, bool inner) {
  if (outline.teeth) {
    TeethPolygon(c, *outline.teeth);
  } else {
    DrawOutline(c, outline.shape, outline.list, inner);
  }
}

/// Pass 1: the shadow, at the outline's own position.
void ShadowPass(TCanvas& canvas, TZYKShadow& shadow, const ShapeOutline& outline) {
  canvas.Pen().SetStyle(psClear);
  if (shadow.Style() == hssTracing) {
    InitializeUnit(ZYKClassUnit);  // the application object keeps the brush pictures
    canvas.Brush().SetBitmap(ZYKApplication->GetBrushBitmap(shadow.Color()));
    canvas.Pen().SetMode(pmMask);
    canvas.Pen().SetStyle(psClear);
  } else {
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(shadow.Color());
  }
  DrawShapeOutline(canvas, outline, false);
}

/// How the inside is filled and the outline drawn.
struct ShapeFill {
  TZYKSimpleBevel& bevel;
  int32_t penWidth;
  TBrush* brush;
  TBitmap* bitmap;
  TColor color, backColor;
};

/// The outline's pen: none without a bevel, else solid in the colour.
void OutlinePen(TCanvas& c, const ShapeFill& fill, TColor color) {
  c.Pen().SetMode(pmCopy);
  if (fill.bevel.Width() == 0) {
    c.Pen().SetStyle(psClear);
  } else {
    c.Pen().SetStyle(psSolid);
    c.Pen().SetWidth(fill.penWidth);
    c.Pen().SetColor(color);
  }
}

/// The mask of a picture fill: the shape drawn in white on the fill's colour.
void PrepareMask(TBitmap& mask, const ShapeFill& fill, int32_t w, int32_t h) {
  mask.SetSize(w, h);
  TCanvas& m = mask.Canvas();
  OutlinePen(m, fill, clWhite);
  m.Brush().SetColor(fill.color);
  m.Brush().SetStyle(bsSolid);
  m.FillRect({0, 0, w, h});
  m.Brush().SetColor(clWhite);
}

/// The canvas's pen and brush for a fill of the shape itself; the second fill shows a hatch's gaps in the
/// background colour.
void PrepareCanvasFill(TCanvas& canvas, const ShapeFill& fill, bool second) {
  canvas.Pen().SetMode(pmCopy);
  if (fill.bevel.Width() == 0) {
    canvas.Pen().SetStyle(psClear);
  } else {
    canvas.Pen().SetWidth(fill.penWidth);
  }
  if (fill.bevel.Style() != sbNormal) canvas.Pen().SetColor(canvas.Brush().Color());
  if (!fill.bitmap) {
    canvas.Brush().Assign(fill.brush);
  } else {
    canvas.Brush().SetStyle(bsClear);
  }
  if (second && canvas.Brush().Style() != bsSolid) {
    win::SetBkColor(canvas.Handle(), static_cast<win::COLORREF>(ColorToRGB(fill.backColor)));
    win::SetBkMode(canvas.Handle(), win::OPAQUE);
  }
}

/// Pass 2: two fills of the inner outline; with a picture, the first goes through a mask onto the canvas.
void FillPasses(TCanvas& canvas, const ShapeOutline& outline, const ShapeFill& fill, int32_t w, int32_t h) {
  Owned<TBitmap> mask;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1 || (fill.penWidth != 0 && fill.bevel.Style() == sbNormal && !fill.bitmap))
      OutlinePen(canvas, fill, fill.bevel.Color());
    const bool throughMask = pass == 0 && fill.bitmap;
    TCanvas* target = &canvas;
    if (throughMask) {
      mask.Reset(New<TBitmap>());
      PrepareMask(*mask, fill, w, h);
      target = &mask->Canvas();
    } else {
      PrepareCanvasFill(canvas, fill, pass == 1);
    }
    DrawShapeOutline(*target, outline, true);
    if (throughMask) {
      Owned<TBitmap> copy(New<TBitmap>());
      copy->Assign(fill.bitmap);
      ZYKMaskBmpDraw(&canvas, {0, 0, w, h}, mask.Get(), copy.Get(), clWhite, fill.color);
    }
  }
}

}  // namespace

void ZYKShapeDraw(const TRect& rect, TCanvas& canvas, TZYKShapeType shape, TZYKTeeth* teeth, TZYKPointList* list,
                  bool square, TBrush* brush, TZYKPercent roundPercent, TZYKSimpleBevel& bevel, TZYKShadow* shadow,
                  TBitmap* fillBitmap, TColor color, TColor backColor) {
  color = static_cast<TColor>(ColorToRGB(color));
  Owned<TZYKShadow> ownShadow;
  if (!shadow) {
    ownShadow.Reset(New<TZYKShadow>());
    shadow = ownShadow.Get();
    shadow->SetDepth(0);
  }
  const int64_t w = int64_t{rect.Right} - rect.Left, h = int64_t{rect.Bottom} - rect.Top;
  Owned<TZYKPointList> ownList;
  if (!list) {
    ownList.Reset(New<TZYKPointList>());
    list = ownList.Get();
    ZYKShapeCalc(rect, shape, teeth, square, brush, roundPercent, &bevel, shadow, *list);
  }
  const int32_t sd = ZYKShapeShadowDepth(shadow);
  const int32_t bw = teeth ? 1 : bevel.Width();
  const int32_t h2 = bw / 2, h1 = (bw - 1) / 2;
  const auto r = static_cast<int32_t>(std::min(w - sd, h - sd) * roundPercent / 100);
  std::vector<TPoint> teethPoints;
  if (teeth)
    for (int i = 0; i < list->Count(); ++i) teethPoints.push_back(list->GetPoint(i));
  ZYKOffsetPointList(list, rect.Left, rect.Top);
  // A caller's list goes back where it was, however the drawing ends.
  const ScopeExit putBack([&] {
    if (!ownList) ZYKOffsetPointList(list, sd - rect.Left, sd - rect.Top);
  });

  const ShapeOutline outline{shape, *list, teeth ? &teethPoints : nullptr};
  if (sd != 0) ShadowPass(canvas, *shadow, outline);
  ZYKOffsetPointList(list, -sd, -sd);
  ZYKOffsetPointArray(teethPoints, static_cast<int32_t>(teethPoints.size()), -sd, -sd);
  FillPasses(canvas, outline, {bevel, bw, brush, fillBitmap, color, backColor}, static_cast<int32_t>(w),
             static_cast<int32_t>(h));

  // Pass 3: the two-tone edges. A teeth outline has none: the shape's forms would read unrelated points.
  if (bw == 0 || teeth) return;
  canvas.Pen().SetMode(pmCopy);
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(bw);
  if (bevel.Style() == sbNormal) return;
  const bool inset = bevel.Style() == sbInset;
  DrawEdges(canvas, shape, *list, h2, h1, r, inset ? bevel.ShadowColor() : bevel.LightColor(),
            inset ? bevel.LightColor() : bevel.ShadowColor());
}

}  // namespace zyk
