/*
 * Lays out and paints a button's contents and its face. The text and glyph routine measures both
 * parts, widens one of them for a drop-down arrow, arranges the pair at the origin, aligns the
 * block in the target and then draws; in a calculation it skips the drawing and only reports the
 * rectangle. The face routine turns a style and its options into a kind of frame, fills the
 * background, draws the frame and returns the area left for the contents. Drawing helpers leave
 * pen and brush changed, so later steps set what they need.
 */
#include <zyk/foundation/graphics/button_face.h>

#include <algorithm>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/graphics/align_rect.h>
#include <zyk/foundation/graphics/frames.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace {

TRect Moved(const TRect& r, int dx, int dy) { return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy); }
// A negative n enlarges the rectangle.
TRect Inset(const TRect& r, int n) { return Rect(r.Left + n, r.Top + n, r.Right - n, r.Bottom - n); }
bool IsEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }
/// A spacing, offset or indent brought into the window system's 16-bit coordinate range: beyond it nothing is
/// seen, and the sums of the layout stay within an int.
int Coord(int32_t v) { return std::clamp<int32_t>(v, -32767, 32767); }

/// The text's and the glyph's rectangles, and the block that holds both, at the origin.
struct GlyphTextPlaces {
  TRect text, glyph, block;
};

/// Side by side or one above the other, spacing s apart; the smaller of the two is centred across the larger.
GlyphTextPlaces ArrangeTextAndGlyph(TZYKTextArrange arrange, int tw, int th, int gw, int gh, int s) {
  TRect t = Rect(0, 0, tw, th), g = Rect(0, 0, gw, gh), block;
  // Depends on the enumeration order: every side-by-side arrangement must come no later than
  // taRightTop.
  if (arrange <= taRightTop) {
    const int h = std::max(th, gh);
    // Text 40x12 and a 16x16 glyph at spacing 4 with taLeft give a 60x16 block, the text at (0, 2)
    // and the glyph at (44, 0).
    const int dyt = th < h ? (gh - th) / 2 : 0, dyg = th < h ? 0 : (th - gh) / 2;
    block = Rect(0, 0, tw + s + gw, h);
    const bool textLeft = arrange == taLeft || arrange == taLeftTop;
    // The corner variants pin only the glyph to the edge; the text keeps its centring offset.
    const bool glyphTop = arrange == taLeftTop || arrange == taRightTop;
    t = Moved(t, textLeft ? 0 : gw + s, dyt);
    g = Moved(g, textLeft ? tw + s : 0, glyphTop ? 0 : dyg);
  } else {
    const int w = std::max(tw, gw);
    const int dxt = tw < w ? (gw - tw) / 2 : 0, dxg = tw < w ? 0 : (tw - gw) / 2;
    block = Rect(0, 0, w, th + s + gh);
    const bool textTop = arrange == taTop || arrange == taTopLeft;
    const bool glyphLeft = arrange == taTopLeft || arrange == taBottomLeft;
    t = Moved(t, dxt, textTop ? 0 : gh + s);
    g = Moved(g, glyphLeft ? 0 : dxg, textTop ? th + s : 0);
  }
  return {t, g, block};
}

/// The glyph's part of the source at g: opaque, transparent in its colour, or through the mask.
void DrawGlyph(TCanvas& canvas, const TRect& g, TCanvas* source, const TRect& glyphRect, TCanvas* mask,
               TColor transparentColor, bool transparent) {
  TRect drawn;
  // The size comes from the source part, not from g, because g may have been widened to hold an
  // arrow.
  const TRect to = Bounds(g.Left, g.Top, glyphRect.Width(), glyphRect.Height());
  if (!transparent) {
    ZYKBmpDrawExt(canvas, to, source, glyphRect, 0, transparentColor, 0, nullptr, drawn);
  } else if (!mask) {
    ZYKBmpDrawExt(canvas, to, source, glyphRect, kBmpTransparent, transparentColor, 0, nullptr, drawn);
  } else {
    ZYKBmpDrawExt(canvas, to, source, glyphRect, kBmpMasked, transparentColor, 0, mask, drawn);
  }
}

/// The rectangle the styles ask for around the text, the glyph (when there is one) or both; else inside r. A
/// calculation reports it one pixel larger.
TRect FocusRect(TZYKDrawTextStyles styles, const TRect& r, const TRect& t, const TRect& g, bool hasGlyph,
                bool calculate) {
  // Later tests override earlier ones, so dtRectGlyphText wins over dtRectGlyph, which wins over
  // dtRectText.
  TRect focus = Inset(r, 1);
  if (styles.Contains(dtRectText)) focus = Inset(t, -1);
  if (hasGlyph && styles.Contains(dtRectGlyph)) focus = g;
  if (styles.Contains(dtRectGlyphText))
    focus = Inset(Rect(std::min(t.Left, g.Left), std::min(t.Top, g.Top), std::max(t.Right, g.Right),
                       std::max(t.Bottom, g.Bottom)),
                  -1);
  // Text (0, 0, 40, 12) and glyph (44, 0, 60, 16) give (-1, -1, 61, 17) as a focus rectangle and
  // (-2, -2, 62, 18) in a calculation.
  return calculate ? Inset(focus, -1) : focus;
}

}  // namespace

// glyphRect works both ways: on entry the glyph's part of the source, on return the focus or
// measured rectangle. Callers that need the source part again must keep a copy.
void ZYKDrawTextAndGlyphExt(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, const TRect& r, TCanvas* source,
                            TRect& glyphRect, TCanvas* mask, TColor transparentColor, TZYKGlyphTextLayout& layout,
                            bool wordBreak, bool showAccel, bool transparent, TZYKDrawTextStyles styles,
                            uint32_t flags) {
  const bool hasGlyph = source && !IsEmpty(glyphRect);
  const bool hasText = !text.empty();
  // Spacing applies when text and glyph are both present; with just one of them it is 0, so the
  // lone part is not pushed off centre.
  const int s = hasText == hasGlyph ? Coord(layout.Spacing()) : 0;
  int tw = 0, th = 0;
  if (hasText) {
    // Measuring starts from the target's width and no height; abs keeps the width positive for a
    // reversed rectangle.
    TRect measured = Rect(0, 0, std::abs(r.Right - r.Left), 0);
    ZYKDrawTextCalcOn(canvas, text, fx, measured, wordBreak, showAccel, 0, flags);
    tw = measured.Width();
    th = measured.Height();
  }
  int gw = hasGlyph ? glyphRect.Width() : 0, gh = hasGlyph ? glyphRect.Height() : 0;
  const bool calculate = styles.Contains(dtCalculate);
  // Makes the result cover text and glyph together, whatever the caller's styles asked for.
  if (calculate) styles += dtRectGlyphText;

  // Only button layouts carry an arrow; any other layout skips all arrow steps below.
  auto* button = dynamic_cast<TZYKButtonLayout*>(&layout);
  const bool arrow = button && button->Arrow();
  const int size = arrow ? button->ArrowSize() : 0;
  // A triangle of size 4 is 7 pixels wide, and an indent of 3 makes a = 10. That room is added to
  // the text or glyph width before arranging, so the alignment accounts for the arrow.
  const int aw = 2 * size - 1, a = arrow ? Coord(button->ArrowIndent()) + aw : 0;
  const TZYKArrowPosition where = arrow ? button->ArrowPosition() : apRightText;
  if (arrow && (where == apRightText || where == apLeftText)) tw += a;
  if (arrow && (where == apRightGlyph || where == apLeftGlyph)) gw += a;

  const GlyphTextPlaces places = ArrangeTextAndGlyph(layout.AlignText2Glyph(), tw, th, gw, gh, s);
  TRect t = places.text, g = places.glyph;
  const TRect& block = places.block;
  // With dtAutoSize the block stays at the origin instead of being aligned in r. Otherwise the
  // text goes one pixel further right and down than the glyph.
  if (!styles.Contains(dtAutoSize)) {
    TRect placed;
    ZYKAlignRect(layout.Alignment(), block, r, placed);
    t = Moved(t, placed.Left + 1, placed.Top + 1);
    g = Moved(g, placed.Left, placed.Top);
  }
  // Moves the text clear of an arrow at its left; the arrow is later drawn at t.Left - a, where
  // the text would have begun.
  if (arrow && where == apLeftText) t = Moved(t, a, 0);
  // A clear brush keeps the text from painting a background over the face.
  canvas.Brush().SetStyle(bsClear);
  uint32_t textFlags = flags | win::DT_EXPANDTABS | win::DT_WORDBREAK;
  if (wordBreak) textFlags |= ZYKAlignFlags(layout.Alignment());
  // Offsets come after alignment, so they shift the finished placement and do not affect centring.
  t = Moved(t, Coord(layout.OffsetX()), Coord(layout.OffsetY()));
  g = Moved(g, Coord(layout.OffsetX()), Coord(layout.OffsetY()));
  if (!calculate) ZYKDrawTextExt(canvas, text, fx, t, textFlags, styles, nullptr);

  const bool enabled = styles.Contains(dtEnabled);
  if (arrow && !calculate && (where == apRightText || where == apLeftText)) {
    const int y = t.Top + (t.Bottom - t.Top) / 2 - size / 2;
    // With size 4 and a right edge at 100, the arrow starts at 92, or at 95 when the text wraps.
    const int x = where == apLeftText ? t.Left - a : wordBreak ? t.Right - (size + 1) : t.Right - aw - 1;
    ZYKDrawTriangle(canvas, x, y, size, button->ArrowColor(), true, enabled);
  }
  if (arrow && where == apLeftGlyph) g = Moved(g, a, 0);
  if (hasGlyph && !calculate) DrawGlyph(canvas, g, source, glyphRect, mask, transparentColor, transparent);
  if (arrow && !calculate && (where == apRightGlyph || where == apLeftGlyph)) {
    const int y = g.Top + (g.Bottom - g.Top) / 2 - size / 2;
    // A 16-pixel glyph at 20 with a = 10 spans 20 to 46, so its arrow of width 7 starts at 39,
    // leaving the indent of 3 after the picture.
    const int x = where == apRightGlyph ? g.Right - aw : g.Left - a;
    ZYKDrawTriangle(canvas, x, y, size, button->ArrowColor(), true, enabled);
  }
  glyphRect = FocusRect(styles, r, t, g, hasGlyph, calculate);
}

void ZYKDrawTextAndGlyph(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, const TRect& r, TBitmap* glyph,
                         TBitmap* mask, TZYKGlyphTextLayout& layout, bool wordBreak, bool showAccel, bool,
                         TZYKDrawTextStyles styles, uint32_t flags) {
  // A missing or empty bitmap becomes a null source with an empty rectangle, which leaves the text
  // alone. The resulting focus rectangle stays in the local and is not returned.
  const bool none = !glyph || glyph->Empty();
  TRect glyphRect = none ? TRect{} : Rect(0, 0, glyph->Width(), glyph->Height());
  ZYKDrawTextAndGlyphExt(canvas, text, fx, r, none ? nullptr : &glyph->Canvas(), glyphRect,
                         mask ? &mask->Canvas() : nullptr, none ? clNone : glyph->TransparentColor(), layout, wordBreak,
                         showAccel, true, styles, flags);
}

namespace {

enum class Kind { Win31, Win40, Delphi, Flat, BlackOutline, Integrated, Explorer };

void Edge(TCanvas& canvas, TRect& r, win::UINT edge, win::UINT flags) {
  // DrawEdge shrinks r itself when the flags include BF_ADJUST; without that flag the caller must
  // inset it.
  win::DrawEdge(canvas.Handle(), &r, edge, flags);
}

void Corners(TCanvas& canvas, const TRect& r) {
  // Right and bottom lie just outside the rectangle, hence the - 1 for the last pixel.
  for (const TPoint p : {TPoint{r.Left, r.Top}, TPoint{r.Right - 1, r.Top}, TPoint{r.Left, r.Bottom - 1},
                         TPoint{r.Right - 1, r.Bottom - 1}})
    canvas.SetPixels(p.X, p.Y, clBtnFace);
}

void Line(TCanvas& canvas, TColor color, int x0, int y0, int x1, int y1) {
  canvas.Pen().SetColor(color);
  canvas.MoveTo(x0, y0);
  // LineTo leaves out the end point, so callers choose coordinates one past the last pixel they
  // want.
  canvas.LineTo(x1, y1);
}

void Outline(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetColor(color);
  // The clear brush preserves what is inside the rectangle, and stays on the canvas afterwards.
  canvas.Brush().SetStyle(bsClear);
  canvas.Rectangle(r);
}

/// The kind of frame a style draws; the 3-D option picks between two of them for some styles.
Kind KindOf(TZYKUserButtonStyle style, uint16_t options) {
  switch (style) {
    case ubsWin31:
      return Kind::Win31;
    case ubsWin40:
      // Without kFace3D, ubsWin40 and ubsDelphi both end up as Kind::Delphi; with it they part
      // into Win40 and BlackOutline.
      return options & kFace3D ? Kind::Win40 : Kind::Delphi;
    case ubsDelphi:
      return options & kFace3D ? Kind::BlackOutline : Kind::Delphi;
    case ubsIntegrated:
      return Kind::Integrated;
    default:
      return Kind::Flat;
  }
}

/// The background: a button held down as an option shows the application's dotted brush of the colour.
void FillFace(TCanvas& canvas, const TRect& r, bool dotted, TColor color) {
  if (dotted) {
    canvas.Brush().SetBitmap(ZYKApplication->GetBrushBitmap(color));
    canvas.FillRect(r);
    // Takes the application's bitmap off the brush again, so later fills on this canvas use a
    // plain colour.
    canvas.Brush().SetBitmap(nullptr);
  } else {
    canvas.Brush().SetColor(color);
    canvas.FillRect(r);
  }
}

/// The default or focused button's outer frame; a rounded old-style face has its corners cut here already.
void DefaultFrame(TCanvas& canvas, TRect& r, Kind kind, uint16_t& options) {
  Edge(canvas, r, win::BDR_SUNKENOUTER,
       win::BF_SOFT | win::BF_LEFT | win::BF_TOP | (options & kFaceFillMiddle ? win::BF_MIDDLE : 0));
  Edge(canvas, r, win::BDR_RAISEDOUTER, win::BF_RIGHT | win::BF_BOTTOM);
  if (kind == Kind::Win31 && (options & kFaceRounded)) {
    Corners(canvas, r);
    // options refers to the caller's copy, so clearing the flag stops Win31Frame from cutting
    // corners again one pixel further in.
    options &= static_cast<uint16_t>(~kFaceRounded);
  }
  r = Inset(r, 1);
}

void Win31Frame(TCanvas& canvas, TRect& r, bool pressed, uint16_t options) {
  Edge(canvas, r, win::BDR_SUNKENOUTER, win::BF_SOFT | win::BF_LEFT | win::BF_TOP);
  Edge(canvas, r, win::BDR_RAISEDOUTER, win::BF_RIGHT | win::BF_BOTTOM);
  if (options & kFaceRounded) Corners(canvas, r);
  r = Inset(r, 1);
  if (pressed) {
    Edge(canvas, r, win::BDR_SUNKENINNER, win::BF_LEFT | win::BF_TOP);
  } else {
    // BF_ADJUST moves r in after each call, so the two calls build a raised edge two lines thick.
    // The pressed look has a single line at the left and top.
    Edge(canvas, r, win::BDR_RAISEDINNER, win::BF_RECT | win::BF_ADJUST);
    Edge(canvas, r, win::BDR_RAISEDINNER, win::BF_RECT | win::BF_ADJUST);
  }
}

void Win40Frame(TCanvas& canvas, TRect& r, bool pressed, uint16_t options) {
  // kFaceSunkenEdge matters only while pressed.
  if (!pressed) {
    ZYKDrawStdFrame(canvas, r, lsRaisedspb, win::BF_RECT);
  } else if (options & kFaceSunkenEdge) {
    Edge(canvas, r, win::EDGE_SUNKEN, win::BF_RECT);
  } else {
    ZYKDrawStdFrame(canvas, r, lsLowered, win::BF_RECT);
  }
}

void DelphiFrame(TCanvas& canvas, TRect& r, bool pressed, uint16_t options) {
  if (pressed) {
    Outline(canvas, r, clBlack);
    Outline(canvas, Inset(r, 1), MakeColor(0x808080));
    canvas.Pen().SetColor(clBlack);
  } else if (options & kFaceFocused) {
    // Each BF_ADJUST call steps inward, so the second edge falls inside the first.
    Edge(canvas, r, win::BDR_RAISEDOUTER, win::BF_RECT | win::BF_ADJUST | win::BF_SOFT);
    Edge(canvas, r, win::BDR_RAISEDINNER, win::BF_RIGHT | win::BF_BOTTOM | win::BF_ADJUST);
  } else {
    ZYKDrawStdFrame(canvas, r, lsRaisedspb, win::BF_RECT);
  }
}

/// A flat face shows its edge only under the pointer or pressed; at rest it is filled again, when it has a
/// background at all.
void FlatFrame(TCanvas& canvas, TRect& r, TZYKUserButtonStyle style, TZYKButtonState state, bool pressed, bool filled,
               TColor color) {
  if ((style == ubsNavigator || style == ubsDelphiFlat) && (pressed || state == bsMouseOver)) {
    // Uses the pen and brush the canvas already has, and gives these two styles one extra line
    // outside the edge.
    canvas.Rectangle(r);
    r = Inset(r, 1);
  }
  if (pressed) {
    Edge(canvas, r, win::BDR_SUNKENOUTER, win::BF_RECT | win::BF_ADJUST);
  } else if (state == bsMouseOver) {
    Edge(canvas, r, win::BDR_RAISEDINNER, win::BF_RECT | win::BF_ADJUST);
  } else if (filled) {
    canvas.Brush().SetColor(color);
    canvas.FillRect(r);
  }
}

void BlackOutlineFrame(TCanvas& canvas, const TRect& r, bool pressed) {
  Outline(canvas, r, clBlack);
  if (pressed) {
    // Only the top and left get a grey line when pressed, which reads as a shadow cast inward.
    Line(canvas, MakeColor(0x808080), r.Left + 1, r.Top + 1, r.Right - 1, r.Top + 1);
    Line(canvas, MakeColor(0x808080), r.Left + 1, r.Top + 1, r.Left + 1, r.Bottom - 1);
  } else {
    TRect inner = Inset(r, 1);
    Edge(canvas, inner, win::BDR_RAISEDINNER, win::BF_RECT | win::BF_ADJUST);
  }
}

void IntegratedFrame(TCanvas& canvas, const TRect& r, bool pressed) {
  if (pressed) {
    Outline(canvas, r, MakeColor(0x808080));
    return;
  }
  Outline(canvas, r, clBlack);
  // Overpaints the top and left of the black outline in the face colour, leaving black at the
  // right and bottom. The first line stops short of the left column, and the second starts there
  // and covers the corner.
  Line(canvas, clBtnFace, r.Right - 1, r.Top, r.Left, r.Top);
  Line(canvas, clBtnFace, r.Left, r.Top, r.Left, r.Bottom);
  Outline(canvas, Inset(r, 1), clWhite);
  // In the same way, grey replaces the white of the inner outline at the right and bottom.
  Line(canvas, MakeColor(0x808080), r.Right - 2, r.Top + 1, r.Right - 2, r.Bottom - 2);
  Line(canvas, MakeColor(0x808080), r.Left + 1, r.Bottom - 2, r.Right - 1, r.Bottom - 2);
}

}  // namespace

bool ZYKDrawBtnFace(TCanvas& canvas, bool solidOptionFill, TRect& r, TZYKUserButtonStyle style, TZYKButtonState state,
                    uint16_t options, TColor color) {
  // Must be settled before KindOf, which would send ubsAutoDetect to the flat kind.
  if (style == ubsAutoDetect) style = NewStyleControls ? ubsWin40 : ubsWin31;
  const Kind kind = KindOf(style, options);
  const bool explorer = style == ubsExplorer || style == ubsExplorerColored;
  const bool pressed = state == bsOptionSet || state == bsDown || state == bsDropDownOpen || state == bsDisabledDown;

  canvas.Brush().SetStyle(bsSolid);
  // Explorer styles keep what is already behind them. The dotted fill needs a held option and an
  // existing application object, and solidOptionFill turns it off for flat kinds.
  if (!explorer)
    FillFace(canvas, r, state == bsOptionSet && !(solidOptionFill && kind == Kind::Flat) && ZYKApplication, color);
  if (!pressed && (options & (kFaceFocused | kFaceDefault))) DefaultFrame(canvas, r, kind, options);
  // Taken after the default frame but before the kind's own frame. The contents are measured from
  // s, so they do not depend on how far each frame routine shrinks r.
  TRect s = r;
  switch (kind) {
    case Kind::Win31:
      Win31Frame(canvas, r, pressed, options);
      // This kind's outer line takes a pixel, so its contents start one further in.
      s = Inset(s, 1);
      break;
    case Kind::Win40:
      Win40Frame(canvas, r, pressed, options);
      break;
    case Kind::Delphi:
      DelphiFrame(canvas, r, pressed, options);
      break;
    case Kind::Flat:
      FlatFrame(canvas, r, style, state, pressed, !explorer, color);
      break;
    case Kind::BlackOutline:
      BlackOutlineFrame(canvas, r, pressed);
      break;
    case Kind::Integrated:
      IntegratedFrame(canvas, r, pressed);
      break;
    case Kind::Explorer:
      break;
  }
  if (options & kFaceFocused) {
    // The outline helpers may have left the brush clear.
    canvas.Brush().SetStyle(bsSolid);
    canvas.DrawFocusRect(Inset(s, pressed ? 4 : 3));
  }
  // An unpressed focused Win40 button of 75x25 loses 1 to the default frame and 3 here, giving (4,
  // 4, 71, 21). Pressed, it has no default frame, and (3, 3, 72, 22) moves to (4, 4, 73, 23), so
  // the contents appear to sink.
  r = Inset(s, 3);
  if (pressed) r = Moved(r, 1, 1);
  return true;
}

}  // namespace zyk
