/*
 * Draws and measures captions, choosing by the caption object between plain, layered 3D, offset
 * and rotated text. Drawing turns the style into a short plan of layers and paints the same text
 * once per layer, shifted and recoloured. Measuring lets DrawTextEx compute the rectangle, or
 * works from the rotated bounds, then adds effect depth and margin. For effect captions measuring
 * also stores the origin that drawing later reads, so a rotated caption has to be measured before
 * it is drawn.
 */
#include <zyk/foundation/text/text_drawing.h>

#include <cmath>
#include <numbers>
#include <string>

#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/numbers.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace {

enum class Mode { Plain, ThreeD, Effect, Rotated };

// An effect caption with angle 0 counts as Effect, so it is drawn and measured like 3D text but
// still shifted by its stored origin. The static casts to TZYKFxCaption elsewhere rely on Effect
// and Rotated being returned only after this dynamic cast succeeded.
Mode ModeOf(TZYK3DCaption* fx) {
  if (!fx) return Mode::Plain;
  auto* effect = dynamic_cast<TZYKFxCaption*>(fx);
  if (!effect) return Mode::ThreeD;
  return effect->Angle() == 0 ? Mode::Effect : Mode::Rotated;
}

/// One layer: how far it moves the rectangle from where the previous one left it, and which colour it takes.
enum class Ink { Text, Light, Shadow };
struct Layer {
  int step;
  Ink ink;
};
// Only the first `count` entries of the array are used; the rest are zero-filled.
struct Layers {
  int narrower;  ///< the right edge moves in by this before the first layer
  std::array<Layer, 3> layers;
  int count;
};

// Steps add up from layer to layer, and the text comes last so that it lies on top. With l = 1 and
// s = 2, tdRaisedShadow narrows the rectangle by 3, then draws the shadow at +3, the light at 0
// and the text at +1; tdSunkenShadow draws the shadow at 0, the light at +3 and the text at +2.
// The narrowing equals the largest offset, so no layer passes the original right edge.
Layers LayersOf(TZYKThreeDStyle style, int l, int s) {
  switch (style) {
    case tdSunken:
      return {l, {{{l, Ink::Light}, {-l, Ink::Text}}}, 2};
    case tdRaised:
      return {l, {{{0, Ink::Light}, {l, Ink::Text}}}, 2};
    case tdShadow:
      return {s, {{{s, Ink::Shadow}, {-s, Ink::Text}}}, 2};
    case tdSunkenShadow:
    case tdPColorSunken:
      return {l + s, {{{0, Ink::Shadow}, {l + s, Ink::Light}, {-l, Ink::Text}}}, 3};
    case tdRaisedShadow:
    case tdPColorRaised:
      return {l + s, {{{l + s, Ink::Shadow}, {-(l + s), Ink::Light}, {l, Ink::Text}}}, 3};
    default:
      return {0, {{{0, Ink::Text}}}, 1};
  }
}

/// Measuring needs only the font, so a memory context of the screen's kind holds it: a screen context would be a
/// picture of every window of the program.
struct ScreenFont {
  explicit ScreenFont(TFont& font) : selected(dc, dc ? font.Handle() : 0) {}
  win::HDC Handle() const { return dc; }

  // Declared before `selected`, which is built from it; destruction runs the other way round, so
  // the selection ends while the context still exists.
  gdi::MemoryDC dc;
  gdi::SelectedObject selected;
};

int HeightOfW(win::HDC dc) {
  win::SIZE size{};
  return dc && win::GetTextExtentPoint32(dc, "W", 1, &size) ? size.cy : 0;
}

int Length(std::string_view text) { return static_cast<int>(std::min<size_t>(text.size(), INT32_MAX)); }

// Adds in 64 bits and stops at the int limits, so a huge margin or depth cannot wrap a coordinate
// round.
int Grown(int64_t value, int64_t by) { return static_cast<int>(std::clamp<int64_t>(value + by, INT32_MIN, INT32_MAX)); }

/// The measuring of unrotated text on a context that holds the font: `r` becomes the rectangle the text needs
/// with the effect's depth and 2 * (margin + 1) pixels added each way. The context's spacing between characters
/// is the caption's tracing while it measures and what it was after.
void MeasureUnrotated(win::HDC dc, std::string_view text, TZYK3DCaption* fx, Mode mode, TRect& r, bool wordBreak,
                      bool showAccel, int32_t margin, uint32_t flags) {
  // Drawing adds the stored origin to the rectangle, so an origin left from an earlier rotated
  // measurement must be cleared for upright text.
  if (mode == Mode::Effect) static_cast<TZYKFxCaption*>(fx)->SetPosXY(0, 0);
  flags |= win::DT_CALCRECT | win::DT_EXPANDTABS;
  if (wordBreak) flags |= win::DT_WORDBREAK;
  if (!showAccel) flags |= win::DT_NOPREFIX;
  std::string_view measured = text;
  // An empty text, or a lone "&" that would only be taken as an accelerator prefix, is measured as
  // a blank so that the rectangle still gets the height of a line.
  if (text.empty() || (showAccel && text == "&")) measured = " ";
  const int previous = win::SetTextCharacterExtra(dc, fx ? fx->Tracing() : 0);
  win::DrawTextEx(dc, measured.data(), Length(measured), &r, flags, nullptr);
  win::SetTextCharacterExtra(dc, previous);
  if (fx) {
    r.Right = Grown(r.Right, ZYKEffectDepth(*fx));
    r.Bottom = Grown(r.Bottom, ZYKEffectDepth(*fx));
  }
  // Margin 0 still adds 2 pixels to the width and to the height; margin 3 adds 8.
  const int64_t extra = 2 * (int64_t{margin} + 1);
  r.Right = Grown(r.Right, extra);
  r.Bottom = Grown(r.Bottom, extra);
}

}  // namespace

// These sums match the `narrower` values in LayersOf; a style changed in one place has to change
// in the other, or measured and drawn sizes drift apart.
int32_t ZYKEffectDepth(const TZYK3DCaption& fx) {
  const int l = fx.LightDepth(), s = fx.ShadowDepth();
  switch (fx.Style()) {
    case tdSunken:
    case tdRaised:
      return l;
    case tdShadow:
      return s;
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised:
      return l + s;
    default:
      return 0;
  }
}

void ZYKAlignTextRect(TZYKAlignment alignment, std::string_view text, TZYK3DCaption* fx, const TRect& r, TFont& font,
                      bool wordBreak, bool showAccel, uint32_t flags, TRect& result) {
  // With word breaking the incoming width is where lines wrap, so the text is wrapped one pixel
  // short of the width of `r`.
  TRect measured = Rect(r.Left, r.Top, r.Right - 1, r.Bottom);
  ZYKDrawTextCalc(text, fx, measured, font, wordBreak, showAccel, 0, flags);
  ZYKAlignRect(alignment, measured, r, result);
}

void ZYKDrawTextExt(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, const TRect& r, uint32_t flags,
                    TZYKDrawTextStyles styles, const TRect* clipRect) {
  if (text.empty() || r.Right <= r.Left || r.Bottom <= r.Top) return;
  const Mode mode = ModeOf(fx);
  if (mode == Mode::Plain) {
    // DrawTextEx takes a rectangle it may write to, so it gets a copy.
    TRect dr = r;
    win::DrawTextEx(canvas.Handle(), text.data(), Length(text), &dr, flags, nullptr);
    return;
  }
  gdi::OwnedObject clip;
  if (styles.Contains(dtClip)) {
    const TRect c = clipRect ? *clipRect : r;
    clip.Reset(win::CreateRectRgn(c.Left, c.Top, c.Right, c.Bottom));
    win::SelectClipRgn(canvas.Handle(), clip.Get());
  }
  const int32_t tracing = fx->Tracing();
  // Runs on every way out, exceptions included, and before `clip` frees its region. It sets no
  // clip region and zero spacing, not the earlier values, so a caller with its own must select
  // them again.
  ScopeExit restore([&] {
    if (clip) win::SelectClipRgn(canvas.Handle(), 0);
    if (tracing) win::SetTextCharacterExtra(canvas.Handle(), 0);
  });

  // The text colour and the style that is drawn.
  TZYKThreeDStyle style = fx->Style();
  TColor textColor;
  // The colour is read now because the layer loop overwrites the font colour. The two tdPColor
  // styles take the text colour from the brush instead of the font.
  if (styles.Contains(dtEnabled) || fx->DisabledStyle() == dsNone) {
    textColor = style == tdPColorSunken || style == tdPColorRaised ? canvas.Brush().Color() : canvas.Font().Color();
  } else {
    textColor = clGrayText;
    // A disabled caption gets the sunken look for ds3d, and for dsAuto only if the caller passed
    // dt3DDisabled; otherwise it keeps its own style in grey.
    if (fx->DisabledStyle() == ds3d || (fx->DisabledStyle() == dsAuto && styles.Contains(dt3DDisabled)))
      style = tdSunken;
  }
  auto* effect = dynamic_cast<TZYKFxCaption*>(fx);
  if (mode == Mode::Rotated) {
    win::LOGFONT lf{};
    win::GetObject(canvas.Font().Handle(), sizeof lf, &lf);
    // GDI counts escapement in tenths of a degree, so an angle of 45 becomes 450.
    lf.lfEscapement = effect->Angle() * 10;
    canvas.Font().SetHandle(win::CreateFontIndirect(&lf));
  }
  TRect dr = r;
  // Plain text has already returned, so any mode but ThreeD means `effect` is set. Only the left
  // and top edges move; right and bottom stay where they are.
  if (mode != Mode::ThreeD) dr = Rect(r.Left + effect->PosX(), r.Top + effect->PosY(), r.Right, r.Bottom);
  if (tracing) win::SetTextCharacterExtra(canvas.Handle(), tracing);
  canvas.Brush().SetStyle(bsClear);

  const Layers plan = LayersOf(style, fx->LightDepth(), fx->ShadowDepth());
  dr.Right -= plan.narrower;
  for (int i = 0; i < plan.count; ++i) {
    const Layer& layer = plan.layers[i];
    canvas.Font().SetColor(layer.ink == Ink::Text    ? textColor
                           : layer.ink == Ink::Light ? fx->LightColor()
                                                     : fx->ShadowColor());
    dr = Rect(dr.Left + layer.step, dr.Top + layer.step, dr.Right + layer.step, dr.Bottom + layer.step);
    win::HDC dc = canvas.Handle();
    if (mode == Mode::Rotated) {
      // Rotated text starts at the corner of `dr`. With options 0 the rectangle `r` neither clips
      // nor fills, and `flags` has no part here, so alignment, wrapping and accelerator prefixes
      // do not apply.
      win::ExtTextOut(dc, dr.Left, dr.Top, 0, &r, text.data(), Length(text), nullptr);
    } else {
      // A copy again, so that nothing DrawTextEx writes back can shift the next layer, which steps
      // on from `dr`.
      TRect layerRect = dr;
      win::DrawTextEx(dc, text.data(), Length(text), &layerRect, flags, nullptr);
    }
  }
}

void ZYKDrawText(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, const TRect& r, uint16_t flags) {
  ZYKDrawTextExt(canvas, text, fx, r, flags, {dtEnabled}, nullptr);
}

void ZYKDrawTextCalcExt(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, TRect& r, TFont& font,
                        bool wordBreak, bool showAccel, int32_t margin, uint32_t flags) {
  const Mode mode = ModeOf(fx);
  gdi::MemoryDC screen;  // measuring needs the font only: see ScreenFont
  canvas.SetHandle(screen);
  // Declared after `screen`, so the canvas lets go of the context before the context is destroyed.
  ScopeExit release([&] { canvas.SetHandle(0); });
  canvas.Font().Assign(&font);
  if (mode != Mode::Rotated) {
    MeasureUnrotated(canvas.Handle(), text, fx, mode, r, wordBreak, showAccel, margin, flags);
    return;
  }
  const int64_t extra = 2 * (int64_t{margin} + 1);

  auto* effect = static_cast<TZYKFxCaption*>(fx);
  // The spacing has to be set before the width is taken. It needs no resetting, as the context
  // ends with this call.
  if (fx->Tracing()) win::SetTextCharacterExtra(canvas.Handle(), fx->Tracing());
  const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
  const int depth = ZYKEffectDepth(*fx);
  r = Rect(0, 0, w + depth, h + depth);
  ZYKCalcRotRect(r, effect->Angle());
  const double a = effect->Angle() * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  // Half sizes of the bare text without depth: its top-left corner lies at (-hw, -hh) from the
  // centre, and that offset is what gets rotated about (cx, cy).
  const int hw = w / 2, hh = h / 2;
  const int cx = r.Left + (r.Right - r.Left) / 2, cy = r.Top + (r.Bottom - r.Top) / 2;
  const int l = fx->LightDepth(), sd = fx->ShadowDepth();
  int k = 0;
  switch (fx->Style()) {
    case tdSunken:
    case tdRaised:
      k = l / 2 - 1;
      break;
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised:
      k = (l + sd) / 2 - 1;
      break;
    case tdShadow:
      k = sd / 2 - 1;
      break;
    default:
      break;
  }
  // Shifts the origin back by half the depth less one: depths 4 and 2 give 6 / 2 - 1 = 2, while a
  // depth of 1 gives -1 and is raised to 0. For 40 by 10 text at 90 degrees and k = 0 the origin
  // is (cx - 5, cy + 20), from where the text runs upwards.
  k = std::max(k, 0);
  // The rotated top-left corner of the text, the point rotated text is drawn from; kept in 16 bits.
  const int64_t posX = Round(cx - hw * c - hh * s) - k, posY = Round(cy + hw * s - hh * c) - k;
  // The corner can be negative; masking keeps its low 16 bits, so -3 is passed as 0xFFFD.
  effect->SetPos(TZYKFxCaption::kPosX, static_cast<uint16_t>(static_cast<uint64_t>(posX) & 0xFFFF));
  effect->SetPos(TZYKFxCaption::kPosY, static_cast<uint16_t>(static_cast<uint64_t>(posY) & 0xFFFF));
  // The margin is added after the origin is worked out, so it widens the rectangle without moving
  // the text.
  r.Right = Grown(r.Right, extra);
  r.Bottom = Grown(r.Bottom, extra);
}

void ZYKDrawTextCalc(std::string_view text, TZYK3DCaption* fx, TRect& r, TFont& font, bool wordBreak, bool showAccel,
                     int32_t margin, uint32_t flags) {
  // A temporary canvas takes the handle and font changes, so no canvas of the caller's is touched.
  Owned<TCanvas> canvas(New<TCanvas>());
  ZYKDrawTextCalcExt(*canvas, text, fx, r, font, wordBreak, showAccel, margin, flags);
}

void ZYKDrawTextCalcOn(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, TRect& r, bool wordBreak,
                       bool showAccel, int32_t margin, uint32_t flags) {
  const Mode mode = ModeOf(fx);
  // Zeroed first, so if GetObject fills nothing in, the font counts as unturned.
  win::LOGFONT held{};
  win::GetObject(canvas.Font().Handle(), sizeof held, &held);
  // A font turned by a handle of its own would measure unlike the font its settings describe.
  if (mode == Mode::Rotated || held.lfEscapement != 0 || held.lfOrientation != 0) {
    ZYKDrawTextCalc(text, fx, r, canvas.Font(), wordBreak, showAccel, margin, flags);
    return;
  }
  MeasureUnrotated(canvas.Handle(), text, fx, mode, r, wordBreak, showAccel, margin, flags);
}

bool ZYKIsTrueTypeFont(TFont& font) {
  ScreenFont screen(font);
  win::TEXTMETRIC tm{};
  return screen.Handle() && win::GetTextMetrics(screen.Handle(), &tm) && (tm.tmPitchAndFamily & win::TMPF_TRUETYPE);
}

bool ZYKIsTrueTypeFontCheck(TCanvas& canvas) {
  win::TEXTMETRIC tm{};
  return win::GetTextMetrics(canvas.Handle(), &tm) && (tm.tmPitchAndFamily & win::TMPF_TRUETYPE);
}

int32_t ZYKGetFontHeight(TFont& font) {
  ScreenFont screen(font);
  return HeightOfW(screen.Handle());
}

int32_t ZYKGet3DTextWidth(std::string_view text, TZYK3DCaption* fx, TFont& font) {
  if (!fx) return 0;
  ScreenFont screen(font);
  if (!screen.Handle()) return 0;
  const int previous = win::SetTextCharacterExtra(screen.Handle(), fx->Tracing());
  win::SIZE size{};
  // Measures one line with no special treatment of "&" or tabs. If the call fails, the result is
  // the effect depth alone.
  const int width = win::GetTextExtentPoint32(screen.Handle(), text.data(), Length(text), &size) ? size.cx : 0;
  win::SetTextCharacterExtra(screen.Handle(), previous);
  return width + ZYKEffectDepth(*fx);
}

int32_t ZYKGet3DTextHeight(TZYK3DCaption& fx, TFont& font) {
  ScreenFont screen(font);
  return HeightOfW(screen.Handle()) + ZYKEffectDepth(fx);
}

}  // namespace zyk
