/*
 * Draws a line, a right-angled edge or a quarter curve, with optional signs at its ends and an
 * optional shadow. Paint finds the free area and passes its size to ZYKTechnicalLineFigure, which
 * computes the elements without touching a canvas, in coordinates that begin at 0, 0. DrawElement
 * then shifts each element by the area's origin and draws it, shadow first, leaving the shapes of
 * the signs to DrawSign. The order of the line types matters throughout: it indexes the arrow
 * table and selects the routine that builds the figure.
 */
#include <zyk/extended/edges/technical_line.h>

#include <algorithm>
#include <array>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

enum class Outward { Up, Down, Left, Right };

/// Where the start and end arrows of each line type point, in the order of the types.
struct ArrowWays {
  Outward start, end;
};
// Indexed by the line type's value, so a type and its row must stand at the same position. Start
// and end are those of the figures below: lsBottomLeftEdge starts at the bottom right, where its
// arrow points right, and ends at the top left, where it points up.
constexpr std::array<ArrowWays, 12> kArrowWays = {{
    {Outward::Left, Outward::Right},  // lsStraightLeftToRight
    {Outward::Up, Outward::Down},     // lsStraightTopToBottom
    {Outward::Left, Outward::Right},  // lsTopLeftToBottomRight
    {Outward::Left, Outward::Right},  // lsBottomLeftToTopRight
    {Outward::Down, Outward::Right},  // lsTopLeftEdge
    {Outward::Right, Outward::Up},    // lsBottomLeftEdge
    {Outward::Left, Outward::Down},   // lsTopRightEdge
    {Outward::Up, Outward::Left},     // lsBottomRightEdge
    {Outward::Down, Outward::Right},  // lsTopLeftCurve
    {Outward::Right, Outward::Up},    // lsBottomLeftCurve
    {Outward::Left, Outward::Down},   // lsTopRightCurve
    {Outward::Up, Outward::Left},     // lsBottomRightCurve
}};

// Right leaves the switch by its break and is answered after it, so that every path ends in a
// return.
TZYKLineEndings OpenArrow(Outward way) {
  switch (way) {
    case Outward::Up:
      return leOpenArrowUp;
    case Outward::Down:
      return leOpenArrowDown;
    case Outward::Left:
      return leOpenArrowLeft;
    case Outward::Right:
      break;
  }
  return leOpenArrowRight;
}

TZYKLineEndings ClosedArrow(Outward way) {
  switch (way) {
    case Outward::Up:
      return leClosedArrowUp;
    case Outward::Down:
      return leClosedArrowDown;
    case Outward::Left:
      return leClosedArrowLeft;
    case Outward::Right:
      break;
  }
  return leClosedArrowRight;
}

/// Collects a figure's elements in the order they are drawn.
class Figure {
 public:
  // The initialisers follow the element's order: kind, box, then the points a and b. A line has no
  // box and a sign has nothing but a box; DrawElement reads only the parts that the kind uses.
  void Line(int x1, int y1, int x2, int y2) { out_.push_back({TZYKLineElement::Line, {}, {x1, y1}, {x2, y2}}); }
  void Arc(const TRect& box, TPoint from, TPoint to) { out_.push_back({TZYKLineElement::Arc, box, from, to}); }
  void Start(const TRect& box) { out_.push_back({TZYKLineElement::StartSign, box, {}, {}}); }
  void End(const TRect& box) { out_.push_back({TZYKLineElement::EndSign, box, {}, {}}); }
  // Moves the elements out, so it must be the last call on a figure.
  std::vector<TZYKLineElement> Take() { return std::move(out_); }

 private:
  std::vector<TZYKLineElement> out_;
};

/// The measures the figures are made of; every division truncates toward zero.
struct Measures {
  // Straight, Edge and Curve unpack this struct by position. Reordering the members would silently
  // exchange measures there, and adding one stops the unpacking from compiling until all three
  // lists are extended.
  int W, H, D, Z, Q, p, h, w, d, z, q;
  Measures(int width, int height, int shadow, int signSize, int halfPen)
      : W(width),
        H(height),
        D(shadow),
        Z(signSize),
        Q(signSize + shadow),
        p(halfPen),
        h(height / 2),
        w(width / 2),
        d(shadow / 2),
        z(signSize / 2),
        q((signSize + shadow) / 2) {}
  // A sign's box has the side Q, the sign plus its shadow. A sign of 40 with a shadow of 6 gets 46
  // pixels, of which DrawElement gives the upper left 40 to the sign and the lower right 40 to its
  // shadow.
  TRect TL() const { return Rect(0, 0, Q, Q); }
  TRect TR() const { return Rect(W - Q, 0, W, Q); }
  TRect BL() const { return Rect(0, H - Q, Q, H); }
  TRect BR() const { return Rect(W - Q, H - Q, W, H); }
  // The centred boxes reach q to either side of the middle, so an odd Q loses a pixel: 41 gives q
  // = 20 and a box 40 high.
  TRect LeftBox() const { return Rect(0, h - q, Q, h + q); }
  TRect RightBox() const { return Rect(W - Q, h - q, W, h + q); }
  TRect TopBox() const { return Rect(w - q, 0, w + q, Q); }
  TRect BottomBox() const { return Rect(w - q, H - Q, w + q, H); }
};

// At most one of the four tests in a case matches. The calls after a test are joined by commas
// into one statement; with semicolons instead, the later calls would run for every placement.
void Straight(Figure& f, const Measures& m, TZYKTechnicalLineTypes type, TZYKSignPlaces places) {
  const auto [W, H, D, Z, Q, p, h, w, d, z, q] = m;
  switch (type) {
    case lsStraightLeftToRight:
      if (places == spNoWhere) f.Line(p, h, W - D - p, h);
      // The line lies d above the middle because the shadow takes up the lower part of the box.
      // For 128 x 43 with a sign of 40 and a shadow of 6 it runs at y = 21 - 3 = 18 from 0 to 82;
      // the sign's own part of the box spans -2 to 38, whose middle is 18 too.
      if (places == spEnd) f.Line(p, h - d, W - Q, h - d), f.End(m.RightBox());
      if (places == spStart) f.Start(m.LeftBox()), f.Line(Z, h - d, W - D - p, h - d);
      if (places == spBoth) f.Start(m.LeftBox()), f.Line(Z, h - d, W - Q, h - d), f.End(m.RightBox());
      return;
    case lsStraightTopToBottom:
      if (places == spNoWhere) f.Line(w, p, w, H - D - p);
      if (places == spEnd) f.Line(w - d, p, w - d, H - Q), f.End(m.BottomBox());
      if (places == spStart) f.Start(m.TopBox()), f.Line(w - d, Z, w - d, H - D - p);
      if (places == spBoth) f.Start(m.TopBox()), f.Line(w - d, Z, w - d, H - Q), f.End(m.BottomBox());
      return;
    case lsTopLeftToBottomRight:
      if (places == spNoWhere) f.Line(0, 0, W - D, H - D);
      if (places == spEnd) f.Line(0, 0, W - Q, H - D - z), f.End(m.BR());
      if (places == spStart) f.Start(m.TL()), f.Line(Z, z, W - D, H - D);
      // A diagonal meets each sign at the middle of its side. For 128 x 43 with signs of 20 and no
      // shadow it runs from 20, 10 to 108, 33.
      if (places == spBoth) f.Start(m.TL()), f.Line(Z, z, W - Q, H - D - z), f.End(m.BR());
      return;
    case lsBottomLeftToTopRight:
      if (places == spNoWhere) f.Line(0, H - D, W - D, 0);
      if (places == spEnd) f.Line(0, H, W - Q, z), f.End(m.TR());
      if (places == spStart) f.Start(m.BL()), f.Line(Z, H - D - z, W - D, 0);
      if (places == spBoth) f.Start(m.BL()), f.Line(Z, H - D - z, W - Q, z), f.End(m.TR());
      return;
    default:
      return;
  }
}

// Both legs must name the same corner point, or the edge shows a gap. A leg that runs into a sign
// is moved in by about half the sign, to meet the middle of its side, and the other leg is cut to
// match.
void Edge(Figure& f, const Measures& m, TZYKTechnicalLineTypes type, TZYKSignPlaces places) {
  const auto [W, H, D, Z, Q, p, h, w, d, z, q] = m;
  switch (type) {
    case lsTopLeftEdge:
      if (places == spNoWhere) f.Line(0, H - D, 0, 0), f.Line(0, 0, W - D, 0);
      if (places == spEnd) f.Line(0, H - D, 0, z), f.Line(0, z, W - Q, z), f.End(m.TR());
      if (places == spStart) f.Line(z, H - Q, z, 0), f.Line(z, 0, W - D, 0), f.Start(m.BL());
      // For 100 x 100 with signs of 20 and no shadow, the legs are 10, 80 to 10, 10 and 10, 10 to
      // 80, 10; the signs fill 0, 80 to 20, 100 and 80, 0 to 100, 20.
      if (places == spBoth) f.Line(z, H - Q, z, z), f.Line(z, z, W - Q, z), f.Start(m.BL()), f.End(m.TR());
      return;
    case lsBottomLeftEdge:
      if (places == spNoWhere) f.Line(0, 0, 0, H - D), f.Line(0, H - D, W - D, H - D);
      if (places == spEnd) f.End(m.TL()), f.Line(z, Z, z, H - D), f.Line(z, H - D, W - D, H - D);
      if (places == spStart) f.Line(0, 0, 0, H - D - z), f.Line(0, H - D - z, W - Q, H - D - z), f.Start(m.BR());
      if (places == spBoth)
        f.End(m.TL()), f.Line(z, Z, z, H - D - z), f.Line(z, H - D - z, W - Q, H - D - z), f.Start(m.BR());
      return;
    case lsTopRightEdge:
      if (places == spNoWhere) f.Line(0, 0, W - D, 0), f.Line(W - D, 0, W - D, H - D);
      if (places == spEnd) f.Line(0, 0, W - D - z, 0), f.Line(W - D - z, 0, W - D - z, H - Q), f.End(m.BR());
      if (places == spStart) f.Start(m.TL()), f.Line(Z, z, W - D, z), f.Line(W - D, z, W - D, H - D);
      if (places == spBoth)
        f.Start(m.TL()), f.Line(Z, z, W - D - z, z), f.Line(W - D - z, z, W - D - z, H - Q), f.End(m.BR());
      return;
    case lsBottomRightEdge:
      if (places == spNoWhere) f.Line(W - D, 0, W - D, H - D), f.Line(W - D, H - D, 0, H - D);
      if (places == spEnd) f.End(m.BL()), f.Line(W - D, 0, W - D, H - D - z), f.Line(W - D, H - D - z, Z, H - D - z);
      if (places == spStart)
        f.Start(m.TR()), f.Line(W - D - z, Z, W - D - z, H - D), f.Line(W - D - z, H - D, 0, H - D);
      if (places == spBoth)
        f.End(m.BL()), f.Start(m.TR()), f.Line(W - D - z, Z, W - D - z, H - D - z),
            f.Line(W - D - z, H - D - z, Z, H - D - z);
      return;
    default:
      return;
  }
}

// Each curve is a quarter of an ellipse whose box is about twice the area's size, so most of that
// box lies outside the area. The arc runs counterclockwise from the first point to the second, and
// the points only give directions from the ellipse's centre; exchanging them would draw the other
// three quarters.
void Curve(Figure& f, const Measures& m, TZYKTechnicalLineTypes type, TZYKSignPlaces places) {
  const auto [W, H, D, Z, Q, p, h, w, d, z, q] = m;
  switch (type) {
    case lsTopLeftCurve:
      // For 128 x 43 without a shadow the box is 0, 0 to 256, 86 with its centre at 128, 43; the
      // arc goes from the top at 128, 0 to the left at 0, 43.
      if (places == spNoWhere) f.Arc(Rect(0, 0, 2 * W, 2 * H), {W - D, 0}, {0, H - D});
      if (places == spEnd) f.Arc(Rect(0, z, 2 * W - 2 * Q, 2 * H - z), {W - Q, z}, {0, H - D}), f.End(m.TR());
      if (places == spStart) f.Arc(Rect(z, 0, 2 * W - z, 2 * H - 2 * Q), {W - D, 0}, {z, H - Q}), f.Start(m.BL());
      if (places == spBoth)
        f.Arc(Rect(z, z, 2 * W - 2 * Z - z, 2 * H - 2 * Z - z), {W - Q, z}, {z, H - Q}), f.Start(m.BL()), f.End(m.TR());
      return;
    case lsBottomLeftCurve:
      // The box is given with its top below its bottom: for 128 x 43 without a shadow it goes from
      // y = 43 to y = -43, around the centre 128, 0. DrawElement sorts the corners before drawing.
      if (places == spNoWhere) f.Arc(Rect(D, H - D, 2 * W - D, D - H), {0, 0}, {W - D, H - D});
      if (places == spEnd) f.End(m.TL()), f.Arc(Rect(z, 2 * Z + D - H, 2 * W + z - Z, H - D), {z, Z}, {W - D, H});
      if (places == spStart)
        f.Arc(Rect(0, z + D - H, 2 * W - 2 * Q, H - D - z), {0, 0}, {W - Q, H - D - z}), f.Start(m.BR());
      if (places == spBoth)
        f.End(m.TL()), f.Arc(Rect(z, 2 * Z + D + z - H, 2 * W - 2 * Q - z, H - D - z), {z, Z}, {W - Q, H - D - z}),
            f.Start(m.BR());
      return;
    case lsTopRightCurve:
      if (places == spNoWhere) f.Arc(Rect(D - W, 0, W - D, 2 * H), {W - D, H - D}, {0, 0});
      if (places == spEnd)
        f.Arc(Rect(z + D - W, 0, W - D - z, 2 * H - 2 * Q), {W - D - z, H - Q}, {0, 0}), f.End(m.BR());
      if (places == spStart) f.Start(m.TL()), f.Arc(Rect(2 * Z + D - W, z, W - D, 2 * H + z - Q), {W, H - D}, {Z, z});
      if (places == spBoth)
        f.Start(m.TL()), f.Arc(Rect(2 * Q + D + z - W, z, W - D - z, 2 * H - 2 * Q - z), {W - D - z, H - Q}, {Z, z}),
            f.End(m.BR());
      return;
    case lsBottomRightCurve:
      // The centre is the area's upper left corner: for 128 x 43 without a shadow the box is -128,
      // -43 to 128, 43, and the arc goes from the bottom at 0, 43 to the right at 128, 0.
      if (places == spNoWhere) f.Arc(Rect(D - W, D - H, W - D, H - D), {0, H - D}, {W, 0});
      if (places == spEnd) f.End(m.BL()), f.Arc(Rect(2 * Z + D - W, z - H, W - D, H - D - z), {Z, H - z}, {W, 0});
      if (places == spStart)
        f.Start(m.TR()), f.Arc(Rect(z + D - W, 2 * Z + D - H, W - D - z, H - D), {0, H - D}, {W - D - z, Z});
      if (places == spBoth)
        f.End(m.BL()), f.Start(m.TR()),
            f.Arc(Rect(2 * Z + D + z - W, 2 * Z + D + z - H, W - D - z, H - D - z), {Z, H - D - z}, {W - D - z, Z});
      return;
    default:
      return;
  }
}

/// Measures are not checked, but beyond this many pixels, which no canvas reaches, they count as this many: the
/// figures' sums and doublings then stay within an Integer.
constexpr int kLargestMeasure = 1 << 24;

// A width of 50000000 becomes 16777216. Q is then at most twice that, and a sum such as 2 * Q + D
// + z - W stays below 2 to the power of 27.
int Bounded(int value) { return std::clamp(value, -kLargestMeasure, kLargestMeasure); }

TRect Shifted(const TRect& r, int dx, int dy) { return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy); }

}  // namespace

std::vector<TZYKLineElement> ZYKTechnicalLineFigure(TZYKTechnicalLineTypes type, TZYKSignPlaces places, int width,
                                                    int height, int shadow, int signSize, int halfPen) {
  // The bounds must be applied here, before Measures adds the shadow to the sign size.
  const Measures m(Bounded(width), Bounded(height), Bounded(shadow), Bounded(signSize), Bounded(halfPen));
  Figure f;
  // The comparisons rely on the types being declared in groups: straight lines, then edges, then
  // curves.
  if (type <= lsBottomLeftToTopRight)
    Straight(f, m, type, places);
  else if (type <= lsBottomRightEdge)
    Edge(f, m, type, places);
  else
    Curve(f, m, type, places);
  return f.Take();
}

TZYKLineEndings ZYKTurnedArrow(TZYKLineEndings sign, TZYKTechnicalLineTypes type, bool atStart) {
  // The type indexes the table unchecked, so it must be one of the twelve.
  const Outward way = atStart ? kArrowWays[type].start : kArrowWays[type].end;
  // The range tests depend on each family of arrows being declared together, the open ones ending
  // with Left and the closed ones with Right. At the end of an lsTopRightEdge, leClosedArrowRight
  // becomes leClosedArrowDown; a sign that is no arrow comes back unchanged.
  if (sign >= leOpenArrowUp && sign <= leOpenArrowLeft) return OpenArrow(way);
  if (sign >= leClosedArrowUp && sign <= leClosedArrowRight) return ClosedArrow(way);
  return sign;
}

ZYK_CLASS_DEFINITION(TZYKTechnicalLine)
void TZYKTechnicalLine::Describe(ClassBuilder<TZYKTechnicalLine>& c) {
  using T = TZYKTechnicalLine;
  c.Publish({"About", "Align", "Bevel", "Color", "DragCursor", "DragMode"});
  c.Published("LineType", &T::LineType, &T::SetTechnicalLineType).Default(lsStraightLeftToRight);
  c.Published("LineEndingsign", &T::LineEndingsign, &T::SetLineEnding).Default(leClosedArrowRight);
  c.Publish({"ParentColor", "ParentShowHint", "PopupMenu", "ShowHint"});
  c.Published("SignSize", &T::SignSize, &T::SetSignSize).Default(40);
  c.Published("SignPlaces", &T::SignPlaces, &T::SetSignPlaces).Default(spEnd);
  c.Published("LineStartSign", &T::LineStartSign, &T::SetLineStart).Default(leNothing);
  c.Published("LineSettings", &T::LineSettings, &T::SetLineSettings);
  c.Published("ShadowColor", &T::ShadowColor, &T::SetShadowColor).Default(clBtnShadow);
  c.Published("ShadowVisible", &T::ShadowVisible, &T::SetShadowVisible).Default(false);
  c.Published("ShadowDepth", &T::ShadowDepth, &T::SetShadowDepth).Default(6);
  c.Published("FillColor", &T::FillColor, &T::SetFillColor).Default(clNone);
  c.Published("Arrowed", &T::Arrowed, &T::SetArrowed).Default(false);
  c.Publish({"Transparent", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
             "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

void TZYKTechnicalLine::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(Left(), Top(), 130, 45);
  // Paint and DrawElement use the pen without a null test, so it has to exist before the first
  // painting. A change made to the pen itself arrives through GetChange.
  lineSettings_.Reset(New<TPen>());
  lineSettings_->OnChange = TNotifyEvent::Bind(this, &TZYKTechnicalLine::GetChange);
}

void TZYKTechnicalLine::Destroy() {
  // The handler is removed first, so that the pen cannot call into a control that is being
  // destroyed. The test covers an object whose Create ended before the pen was made.
  if (lineSettings_) lineSettings_->OnChange = nullptr;
  lineSettings_.Reset();
  Inherited::Destroy();
}

void TZYKTechnicalLine::SetTechnicalLineType(TZYKTechnicalLineTypes value) {
  if (value == lineType_) return;
  lineType_ = value;
  // The stored signs themselves are replaced, and their earlier directions are not kept. Start and
  // end are turned separately because they usually point different ways.
  if (arrowed_) {
    lineStart_ = ZYKTurnedArrow(lineStart_, value, true);
    lineEnding_ = ZYKTurnedArrow(lineEnding_, value, false);
  }
  Invalidate();
}

void TZYKTechnicalLine::SetLineEnding(TZYKLineEndings value) {
  if (value == lineEnding_) return;
  lineEnding_ = value;
  // A sign that is not displayed is stored without a repaint; SetSignPlaces repaints when it
  // brings the sign into view.
  if (ShowsEnd()) Invalidate();
}

void TZYKTechnicalLine::SetLineStart(TZYKLineEndings value) {
  if (value == lineStart_) return;
  lineStart_ = value;
  if (ShowsStart()) Invalidate();
}

void TZYKTechnicalLine::SetSignPlaces(TZYKSignPlaces value) {
  if (value == signPlaces_) return;
  signPlaces_ = value;
  Invalidate();
}

void TZYKTechnicalLine::SetSignSize(int32_t value) {
  if (value == signSize_) return;
  // The size is stored as given; the limit is applied only when the figure is computed.
  signSize_ = value;
  Invalidate();
}

void TZYKTechnicalLine::SetShadowColor(TColor value) {
  if (value == shadowColor_) return;
  shadowColor_ = value;
  Invalidate();
}

void TZYKTechnicalLine::SetShadowVisible(bool value) {
  if (value == shadowVisible_) return;
  shadowVisible_ = value;
  Invalidate();
}

void TZYKTechnicalLine::SetShadowDepth(int32_t value) {
  if (value == shadowDepth_) return;
  shadowDepth_ = value;
  Invalidate();
}

void TZYKTechnicalLine::SetFillColor(TColor value) {
  if (value == fillColor_) return;
  fillColor_ = value;
  Invalidate();
}

void TZYKTechnicalLine::SetArrowed(bool value) {
  if (value == arrowed_) return;
  // The flag turns no arrows by itself: it takes effect at the next change of the line type.
  arrowed_ = value;
  Invalidate();
}

void TZYKTechnicalLine::Paint() {
  // During loading the properties are only partly set, so nothing is drawn yet.
  if (ComponentState().Contains(csLoading)) return;
  TCanvas& canvas = Canvas();
  if (!Transparent()) FillControl();
  TRect area = ClientRect();
  if (BevelExt() != 0)
    area = Bevel().PaintBevel(canvas, ClientRect(), Bevel().BorderColor() == Color() || Transparent());
  // Bounded here as well as in the figure, because the inset below uses the value directly.
  const int halfPen = Bounded(lineSettings_->Width() / 2);
  // Keeps a thick pen inside the area, with one more pixel to spare. A 130 x 45 control without a
  // bevel leaves 128 x 43 for a pen of width 1, and 124 x 39 for a pen of width 5.
  area = Rect(area.Left + halfPen + 1, area.Top + halfPen + 1, area.Right - halfPen - 1, area.Bottom - halfPen - 1);
  canvas.Brush().SetStyle(bsClear);
  Owned<TPen> shadowPen(New<TPen>());
  // The shadow's pen is a copy that differs only in colour; the colour must be set after Assign,
  // which would overwrite it.
  shadowPen->Assign(lineSettings_.Get());
  shadowPen->SetColor(shadowColor_);
  // A hidden shadow counts as depth 0, so the figure reserves no room for it and the signs fill
  // their boxes. The figure and DrawElement must get the same depth, or signs and lines would not
  // meet.
  const int depth = shadowVisible_ ? Bounded(shadowDepth_) : 0;
  const TPoint origin{area.Left, area.Top};
  for (const TZYKLineElement& element :
       ZYKTechnicalLineFigure(lineType_, signPlaces_, area.Width(), area.Height(), depth, signSize_, halfPen))
    DrawElement(canvas, element, origin, *shadowPen, depth);
}

void TZYKTechnicalLine::DrawElement(TCanvas& canvas, const TZYKLineElement& element, const TPoint& origin,
                                    TPen& shadowPen, int depth) {
  // Draws the element once with the given pen, moved right and down by the shift: the depth for
  // the shadow, 0 for the line itself.
  const auto drawOnce = [&](TPen& pen, int shift) {
    canvas.Pen().Assign(&pen);
    const int dx = origin.X + shift, dy = origin.Y + shift;
    if (element.kind == TZYKLineElement::Line) {
      canvas.MoveTo(element.a.X + dx, element.a.Y + dy);
      canvas.LineTo(element.b.X + dx, element.b.Y + dy);
    } else {
      // The ellipse's box may come with its corners in any order.
      const TRect& b = element.box;
      canvas.Arc(std::min(b.Left, b.Right) + dx, std::min(b.Top, b.Bottom) + dy, std::max(b.Left, b.Right) + dx,
                 std::max(b.Top, b.Bottom) + dy, element.a.X + dx, element.a.Y + dy, element.b.X + dx,
                 element.b.Y + dy);
    }
  };
  if (element.kind == TZYKLineElement::Line || element.kind == TZYKLineElement::Arc) {
    // The shadow goes first so that the line covers it where they overlap.
    if (shadowVisible_) drawOnce(shadowPen, depth);
    drawOnce(*lineSettings_, 0);
    return;
  }
  // From here on the element is a sign, and its kind tells which of the two stored signs to draw.
  const TZYKLineEndings sign = element.kind == TZYKLineElement::StartSign ? lineStart_ : lineEnding_;
  const TRect box = Shifted(element.box, origin.X, origin.Y);
  // With clNone as the fill colour the given colour is ignored, so the shadow of an unfilled sign
  // is an outline too.
  const auto brushOf = [&](TColor color) {
    if (fillColor_ == clNone) {
      canvas.Brush().SetStyle(bsClear);
      return;
    }
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
  };
  if (shadowVisible_) {
    canvas.Pen().Assign(&shadowPen);
    brushOf(shadowPen.Color());
    // Leaving out the depth at the left and top here, and at the right and bottom for the sign
    // itself, gives two shapes of equal size set apart by the depth.
    DrawSign(canvas, sign, Rect(box.Left + depth, box.Top + depth, box.Right, box.Bottom));
  }
  // The shadow may have left its own pen on the canvas, and DrawSign takes both colour and width
  // from the canvas pen.
  canvas.Pen().Assign(lineSettings_.Get());
  brushOf(fillColor_);
  DrawSign(canvas, sign, Rect(box.Left, box.Top, box.Right - depth, box.Bottom - depth));
  // The brush is cleared again, as Paint set it, for the elements that follow.
  canvas.Brush().SetStyle(bsClear);
}

void TZYKTechnicalLine::DrawSign(TCanvas& canvas, TZYKLineEndings sign, TRect box) {
  const int penWidth = canvas.Pen().Width();
  if (penWidth != 1) {
    // Half the pen lies outside the points it follows, so the shape shrinks by that much: a pen of
    // width 5 turns a box 40 wide into one 36 wide.
    const int inset = Bounded(penWidth / 2);
    box = Rect(box.Left + inset, box.Top + inset, box.Right - inset, box.Bottom - inset);
  }
  const int L = box.Left, T = box.Top, R = box.Right, B = box.Bottom;
  // The middle is reckoned from the left and top edges, and a and b are quarters of the sides. The
  // box 82, -2 to 122, 38 gives mx = 102, my = 18 and a = b = 10.
  const int mx = L + (R - L) / 2, my = T + (B - T) / 2, a = (R - L) / 4, b = (B - T) / 4;
  // Open arrows are polylines and take no fill; polygons join the last point to the first and are
  // filled with the current brush.
  const auto strokes = [&](std::initializer_list<TPoint> points) { canvas.Polyline({points.begin(), points.size()}); };
  const auto closed = [&](std::initializer_list<TPoint> points) { canvas.Polygon({points.begin(), points.size()}); };
  switch (sign) {
    case leNothing:
      return;
    case leOpenArrowUp:
      return strokes({{L, B}, {mx, T}, {R, B}});
    case leOpenArrowDown:
      return strokes({{L, T}, {mx, B}, {R, T}});
    case leOpenArrowRight:
      return strokes({{L, T}, {R, my}, {L, B}});
    case leOpenArrowLeft:
      return strokes({{R, T}, {L, my}, {R, B}});
    case leClosedArrowUp:
      return closed({{L, B}, {mx, T}, {R, B}});
    case leClosedArrowDown:
      return closed({{L, T}, {mx, B}, {R, T}});
    case leClosedArrowLeft:
      return closed({{R, T}, {L, my}, {R, B}});
    case leClosedArrowRight:
      return closed({{L, T}, {R, my}, {L, B}});
    case leDiamond:
      return closed({{mx, T}, {R, my}, {mx, B}, {L, my}});
    case leCircle:
      return canvas.Ellipse(L, T, R, B);
    case leRectangle:
      return canvas.Rectangle(L, T, R, B);
    case leRoundRect:
      // The last two arguments are the full width and height of the corner ellipse, so a box of
      // side 40 gets corners with a radius of 5.
      return canvas.RoundRect(L, T, R, B, a, b);
    case leParallelogramm:
      return closed({{L + a, T}, {R, T}, {R - a, B}, {L, B}});
    case leComb:
      return closed({{mx, T}, {R, T + b}, {R, B - b}, {mx, B}, {L, B - b}, {L, T + b}});
    // The half circles are pies that run counterclockwise; "up" keeps the lower half and "down" the upper one.
    case leHalfCircleLeft:
      // From the top by way of the left to the bottom, which keeps the left half; exchanging the
      // two points gives the right half below.
      return canvas.Pie(L, T, R, B, mx, T, mx, B);
    case leHalfCircleRight:
      return canvas.Pie(L, T, R, B, mx, B, mx, T);
    case leHalfCircleUp:
      return canvas.Pie(L, T, R, B, L, my, R, my);
    case leHalfCircleDown:
      return canvas.Pie(L, T, R, B, R, my, L, my);
  }
}

}  // namespace zyk
