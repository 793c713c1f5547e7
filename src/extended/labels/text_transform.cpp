/*
 * Draws a text character by character along an outline such as a wave, an arc or a staircase, and
 * measures the room it takes. Measuring and drawing share one step that turns a character's place
 * in the text into its size, tilt, cell and displaced point; the caller then advances the
 * undisplaced origin along the baseline by the cell's width. That step also leaves the character's
 * font selected in the DC, so drawing has to follow it directly. Fonts come from a cache holding
 * one per height and escapement, which a caller may keep across runs.
 */
#include <zyk/extended/labels/text_transform.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/gdi/text/text.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace {

using T = TZYKTransLabelTypes;
constexpr double kPi = 3.14159265358979323846;

/// Coordinates and sizes stay within this, so that any factor or depth only moves or sizes characters: sums of a
/// few of them never overflow.
constexpr int kReach = 1 << 28;

/// To the nearest integer, halves to the even neighbour; far out of range it stops at the reach.
int Rnd(double x) {
  // Only NaN differs from itself; it would pass through the clamp, and casting it to int is
  // undefined.
  if (!(x == x)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(x, -double(kReach), double(kReach))));
}

// Takes 64 bits so that callers can add first and clamp afterwards, without the sum overflowing an
// int.
int Sat(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kReach, kReach)); }

// Points to a LOGFONT height; the minus sign asks GDI for the character height instead of the cell
// height. At 96 pixels per inch, size 10 gives -13, and SizeOfHeight turns -13 back into 10.
int HeightOfSize(int size) { return -win::MulDiv(size, kScreenPixelsPerInch, 72); }
int SizeOfHeight(int height) { return -win::MulDiv(height, 72, kScreenPixelsPerInch); }

// The transforms excluded here keep the base font's height; the others compute a size per
// character in Step.
bool HasSizeRule(T t) { return t != T::tmWave && t != T::tmNone && t != T::tmArrow && t != T::tmHalfcircle; }
// The attribute counts for these two transforms only; with the others Step measures each character
// by itself.
bool EqualLetters(const TZYKTransformSettings& s) {
  return s.attributes.Contains(taEqualLetters) && (s.transform == T::tmWave || s.transform == T::tmNone);
}

/// The text split into its characters, each a UTF-8 sequence of its own.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    DecodeUtf8(text, pos);
    // Guarantees at least one byte of progress, so the loop ends even if the decoder does not
    // advance.
    if (pos <= start) pos = start + 1;
    out.emplace_back(text.substr(start, pos - start));
  }
  return out;
}

/// The drawing context of one measuring or drawing run: the canvas's DC with its font, and the fonts made for
/// the characters, each size and escapement made once and kept for the run.
class Run {
 public:
  Run(TCanvas& canvas, TFont& font, TZYKFxCaption& fx, std::string_view text, const TZYKTransformSettings& settings,
      TZYKTransformFonts* fonts)
      : fx_(fx), settings_(settings), chars_(Characters(text)), fonts_(fonts ? *fonts : own_) {
    canvas.SetFont(&font);
    dc_ = canvas.Handle();
    base_ = font.Handle();
    win::GetObject(base_, sizeof baseLf_, &baseLf_);
    size_ = font.Size();
    phi_ = fx.Angle();
    // The line's angle plus 90 degrees, in radians. Therefore (sin a_, cos a_) points along the
    // baseline on a screen whose Y grows downwards: angle 0 gives (1, 0), angle 90 gives (0, -1),
    // straight up.
    a_ = static_cast<float>(phi_ * kPi / 180 + kPi / 2);
    restore_.emplace(dc_, base_);
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  int Count() const { return static_cast<int>(chars_.size()); }
  // Characters are numbered from 1 to Count(); the outline formulas in Step rely on this.
  const std::string& Char(int i) const { return chars_[static_cast<size_t>(i - 1)]; }
  // Reverses whole characters, so multi-byte sequences stay intact.
  void Reverse() { std::reverse(chars_.begin(), chars_.end()); }
  float A() const { return a_; }
  int Phi() const { return phi_; }
  win::HDC Dc() const { return dc_; }

  // Baseline alignment lets characters of different heights stand on one line. The extra spacing
  // is also part of what Extent returns, so it has to be set before anything is measured.
  void Prepare() {
    win::SetTextAlign(dc_, win::TA_BASELINE);
    win::SetTextCharacterExtra(dc_, fx_.Tracing());
  }
  TSize Extent(std::string_view s) const {
    win::SIZE size{0, 0};
    win::GetTextExtentPoint32(dc_, s.data(), static_cast<int>(s.size()), &size);
    return TSize{size.cx, size.cy};
  }
  /// The widest and the tallest character of the text in the base font.
  TPoint EqualCell() {
    // An earlier Step may have left another size selected; the common cell must come from the base
    // height.
    Select(baseLf_.lfHeight, 0);
    TPoint cell{0, 0};
    for (const std::string& c : chars_) {
      const TSize e = Extent(c);
      cell.X = std::max<int>(cell.X, e.cx);
      cell.Y = std::max<int>(cell.Y, e.cy);
    }
    return cell;
  }
  /// The character step (see CalcPosAndSize).
  TZYKTransformedChar Step(TPoint origin, int i, TPoint cell);
  /// Draws character `i` at `p` in `color`.
  void Out(TPoint p, int i, TColor color) {
    // Uses whatever font the DC holds, so Step for the same character must have run last.
    win::SetTextColor(dc_, ColorToRGB(color));
    const std::string& c = Char(i);
    win::ExtTextOut(dc_, p.X, p.Y, 0, nullptr, c.data(), static_cast<int>(c.size()), nullptr);
  }
  void Select(int height, int escapement);

 private:
  TZYKFxCaption& fx_;
  const TZYKTransformSettings& settings_;
  std::vector<std::string> chars_;
  TZYKTransformFonts own_;
  // Refers to the caller's cache, or to own_ when none was passed; own_ then lasts only as long as
  // the run.
  TZYKTransformFonts& fonts_;
  win::HDC dc_ = 0;
  win::HFONT base_ = 0;
  win::LOGFONT baseLf_{};
  int size_ = 0;
  int phi_ = 0;
  float a_ = 0;
  // As the last member it is destroyed first, while own_ and its fonts still exist.
  std::optional<gdi::SelectedObject> restore_;
};

void Run::Select(int height, int escapement) { win::SelectObject(dc_, fonts_.Get(baseLf_, height, escapement)); }

// Works in a fixed order: size, displacement and tilt, font selection, then the cell, which can
// only be measured with the final font. The passed `cell` survives only with equal letters;
// otherwise the measured extent replaces it. `origin` is the undisplaced baseline point and `i`
// must lie in 1..Count(), which also keeps the divisions by L valid.
TZYKTransformedChar Run::Step(TPoint origin, int i, TPoint cell) {
  const int S = size_, S4 = S / 4, L = Count(), F = settings_.factor;
  const double sinA = std::sin(a_), cosA = std::cos(a_);
  // A single character sits at the start of the outlines that run along a parameter.
  const float t = L > 1 ? static_cast<float>(kPi * (i - 1) / (L - 1)) : 0.0f;
  // Growth per character from a quarter of the base size up to the full size. With S = 20 and L =
  // 5 it is 3, so the rising outlines get 8, 11, 14, 17, 20 and the falling ones the reverse.
  const double step = static_cast<double>(S - S4) / L;
  const double part = static_cast<double>(S) / L;
  const bool firstHalf = i <= L / 2;
  int size = S;
  switch (settings_.transform) {
    case T::tmEnterprise:
    case T::tmHalfmoon:
      size = firstHalf ? Rnd(part * 2 * i) : Rnd((L - i) * part * 2.0);
      break;
    case T::tmLNoseDown:
    case T::tmLNoseUp:
    case T::tmInvStairs:
    case T::tmInvSpeaker:
      size = Rnd(step * i + S4);
      break;
    case T::tmRNoseDown:
    case T::tmRNoseUp:
    case T::tmStairs:
    case T::tmSpeaker:
      size = Rnd(step * (L + 1 - i) + S4);
      break;
    case T::tmChair:
      // Large at the ends and small in the middle: S = 20 and L = 5 give 24, 22, 20, 22, 24.
      // Doubling after rounding keeps the sizes even.
      size = 2 * Rnd(static_cast<double>(S - S4) / (2 * L) * (firstHalf ? L + 1 - i : i) + S4);
      break;
    case T::tmBuckled:
      size = 2 * Rnd(static_cast<double>(S - S4) / (2 * L) * (firstHalf ? i : L + 1 - i) + S4);
      break;
    case T::tmFly: {
      // Shrinks towards the middle: S = 20 and L = 5 give 20, 16, 12, 16, 20.
      const int v = firstHalf ? S - Rnd(part * (i - 1)) : S - Rnd((L - i) * part);
      size = v > S4 ? v : S4;
      break;
    }
    case T::tmCube: {
      // Grows from a third of the size towards the middle: S = 20 and L = 5 give 6, 11, 17, 11, 6.
      const double g = (S - S * (1.0 / 3)) / (L * 0.5);
      size = S / 3 + (firstHalf ? Rnd(g * (i - 1)) : Rnd((L - i) * g));
      break;
    }
    default:
      break;
  }
  int height = baseLf_.lfHeight;
  int s = S;
  if (HasSizeRule(settings_.transform)) {
    height = HeightOfSize(size);
    // Read back from the rounded height, so the reported size matches the font really requested.
    s = SizeOfHeight(height);
  }
  TZYKTransformedChar out;
  out.size = s;
  TPoint p = origin;
  int tilt = 0;
  // Despite its name this moves across the baseline. At angle 0 it changes only Y: sign 1 raises
  // the character by v, -1 lowers it.
  const auto along = [&](double v, int sign) {
    p.X = Sat(int64_t{origin.X} + sign * Rnd(cosA * v));
    p.Y = Sat(int64_t{origin.Y} - sign * Rnd(sinA * v));
  };
  switch (settings_.transform) {
    case T::tmWave:
      // The character number serves as an angle in radians, so one wave spans about 6.3 characters
      // whatever the text's length. With F = 100 the first character rises 8 pixels and tilts 54
      // tenths of a degree.
      along(std::sin(static_cast<double>(i)) * F * 0.1, 1);
      tilt = Rnd(std::cos(static_cast<double>(i)) * F);
      break;
    case T::tmArrow:
      // Climbs by F per character and descends again, straight in Y whatever the line's angle. L =
      // 5 and F = 4 give lifts of 4, 8, 8, 4, 0.
      p.Y = Sat(origin.Y - (static_cast<double>(L) / i > 2.0 ? int64_t{i} * F : int64_t{L - i} * F));
      break;
    case T::tmHalfcircle:
    case T::tmEnterprise:
    case T::tmLNoseDown:
    case T::tmRNoseDown:
      // t runs from 0 to pi over the text, so the lift goes from 0 to a tenth of F and back, while
      // the tilt passes from 10 degrees through 0 to -10.
      along(std::sin(t) * F * 0.1, 1);
      tilt = Rnd(std::cos(t) * 100);
      break;
    case T::tmHalfmoon:
    case T::tmLNoseUp:
    case T::tmRNoseUp:
      along(std::sin(t) * F * 0.1, -1);
      tilt = Rnd(std::cos(t) * 100);
      break;
    case T::tmSpeaker:
    case T::tmInvSpeaker:
    case T::tmFly:
    case T::tmCube: {
      // Half the size missing to the base size; at angle 0 a character of size 12 in a text of
      // size 20 rises by 4.
      const int d = (S - s) / 2;
      p.X = Sat(int64_t{origin.X} - Rnd(cosA * d));
      p.Y = Sat(int64_t{origin.Y} - Rnd(sinA * d));
      break;
    }
    default:
      break;
  }
  // In tenths of a degree. Without taAutoToggled neither the outline's tilt nor the line's angle
  // turns the characters. With both attributes, tilt 54, angle 30 and toggle 10 add up to 454,
  // which is 45.4 degrees.
  int escapement = 0;
  if (settings_.attributes.Contains(taAutoToggled)) escapement = tilt + 10 * phi_;
  if (settings_.attributes.Contains(taToggled)) escapement += 10 * settings_.toggle;
  out.escapement = escapement;
  Select(height, escapement);
  if (!EqualLetters(settings_)) {
    const TSize e = Extent(Char(i));
    cell = TPoint{e.cx, e.cy};
    if (settings_.attributes.Contains(taPerspective)) cell.X = Sat(int64_t{cell.X} + settings_.depth);
  }
  out.cell = cell;
  // A character tilted against the line moves forward along it by 0.4 of its height times the tilt's sine.
  const int e = escapement - 10 * phi_;
  if (e != 0) {
    // For a tilt of 30 degrees and a cell 20 high the shift is 0.5 * 20 * 0.4 = 4 pixels; the
    // absolute value makes it forward for either direction of tilt.
    const float a = static_cast<float>(e * 0.1 * kPi / 180 + kPi / 2);
    const int o = std::abs(Rnd(std::cos(a) * cell.Y * 0.4));
    p.X = Sat(int64_t{p.X} + Rnd(sinA * o));
    p.Y = Sat(int64_t{p.Y} + Rnd(cosA * o));
  }
  out.position = p;
  return out;
}

// Draws what lies behind a character, using the font Step left selected; the caller draws the face
// afterwards, on top.
void Layers(Run& run, const TZYKTransformSettings& s, TZYKFxCaption& fx, TPoint p, TPoint cell, int i) {
  if (s.attributes.Contains(taPerspective) && s.depth > 0) {
    // Seen as tpBird the copies extend downwards from the character, otherwise upwards.
    const int sign = s.perspective == tpBird ? 1 : -1;
    // Copies that would lie wholly outside what the canvas shows are left out: a deep extrusion costs no more
    // than one as deep as the canvas. However it is turned, a character's ink lies within twice its height of its
    // point (the cell's width holds the depth itself).
    win::RECT box{};
    win::GetClipBox(run.Dc(), &box);
    const int64_t glyph = 2 * int64_t{std::abs(cell.Y)};
    if (p.X + glyph >= box.Left && p.X - glyph <= box.Right) {
      // Copy k stands at p.Y + sign * k: the ones from `first` to `last` can show.
      const int64_t lo = int64_t{box.Top} - glyph - p.Y, hi = int64_t{box.Bottom} + glyph - p.Y;
      // Copy 0 is the character itself, hence the 1. With a clip box from 0 to 100, p.Y = 50 and a
      // cell 20 high, a depth of 500 draws copies 1 to 90 only.
      const int64_t first = std::max<int64_t>(1, sign > 0 ? lo : -hi);
      const int64_t last = std::min<int64_t>(s.depth, sign > 0 ? hi : -lo);
      for (int64_t k = first; k <= last; ++k) run.Out(TPoint{p.X, Sat(p.Y + sign * k)}, i, clBlack);
    }
  }
  const int LD = fx.LightDepth(), SD = fx.ShadowDepth();
  switch (fx.Style()) {
    case tdSunken:
      run.Out(TPoint{p.X + LD, p.Y + LD}, i, fx.LightColor());
      break;
    case tdRaised:
      run.Out(TPoint{p.X - LD, p.Y - LD}, i, fx.LightColor());
      break;
    case tdSunkenShadow:
    case tdPColorSunken:
      // The shadow goes first so that the light edge covers it where they overlap. With SD = 3 and
      // LD = 1 it stands at -4 and the light at +1; the raised styles below use +2 and -1.
      run.Out(TPoint{p.X - SD - LD, p.Y - SD - LD}, i, fx.ShadowColor());
      run.Out(TPoint{p.X + LD, p.Y + LD}, i, fx.LightColor());
      break;
    case tdRaisedShadow:
    case tdPColorRaised:
      run.Out(TPoint{p.X + SD - LD, p.Y + SD - LD}, i, fx.ShadowColor());
      run.Out(TPoint{p.X - LD, p.Y - LD}, i, fx.LightColor());
      break;
    case tdShadow:
      run.Out(TPoint{p.X + SD, p.Y + SD}, i, fx.ShadowColor());
      break;
    default:
      break;
  }
}

// The point `length` pixels away from `p`. Degrees run clockwise on screen because Y grows
// downwards: -90 leads straight up.
TPoint Turn(TPoint p, double degrees, int length) {
  const float a = static_cast<float>(degrees * kPi / 180);
  return TPoint{Sat(int64_t{p.X} + Rnd(std::cos(a) * length)), Sat(int64_t{p.Y} + Rnd(std::sin(a) * length))};
}

}  // namespace

// Handles handed out by Get are invalid after this.
void TZYKTransformFonts::Clear() {
  for (const Made& m : made_) win::DeleteObject(m.font);
  made_.clear();
  last_ = 0;
}

win::HFONT TZYKTransformFonts::Get(const win::LOGFONT& base, int height, int escapement) {
  // The cached fonts belong to one base. A run's base never changes, so a run alone with its cache
  // can cause this clearing only at its first request, not between two characters.
  if (std::memcmp(&base, &base_, sizeof base) != 0) {
    Clear();
    base_ = base;
  }
  // Neighbouring characters mostly ask for the font asked for last, or the one after it.
  for (size_t k = 0; k < made_.size(); ++k) {
    // Searches in a circle from the last hit: with five fonts and last_ = 3 the order is 3, 4, 0,
    // 1, 2. An empty cache skips the loop, so the modulo never sees zero.
    const size_t i = (last_ + k) % made_.size();
    if (made_[i].height == height && made_[i].escapement == escapement) return made_[last_ = i].font;
  }
  win::LOGFONT lf = base;
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  // In GDI's compatible graphics mode orientation and escapement are expected to be equal.
  lf.lfOrientation = escapement;
  made_.push_back(Made{height, escapement, win::CreateFontIndirect(&lf)});
  last_ = made_.size() - 1;
  return made_.back().font;
}

// Builds a run for a single character with fonts of its own; an index outside the text returns a
// default result. Whoever walks a whole text does better with one run, as the two functions below
// do.
TZYKTransformedChar CalcPosAndSize(TCanvas& canvas, TPoint origin, int index, TFont& font, TZYKFxCaption& fx,
                                   std::string_view text, const TZYKTransformSettings& settings, TPoint cell) {
  Run run(canvas, font, fx, text, settings, nullptr);
  if (index < 1 || index > run.Count()) return {};
  return run.Step(origin, index, cell);
}

// Walks the text from (0, 0) just as drawing does and returns only a width and a height, with the
// rectangle's corner at 0, 0. An empty text leaves it empty.
void CalcSize(TCanvas& canvas, TRect& rect, TFont& font, TZYKFxCaption& fx, std::string_view text,
              const TZYKTransformSettings& settings, TZYKTransformFonts* fonts) {
  rect = TRect{0, 0, 0, 0};
  Run run(canvas, font, fx, text, settings, fonts);
  run.Prepare();
  const int L = run.Count();
  if (L == 0) return;
  const TPoint equal = run.EqualCell();
  TPoint origin{0, 0}, cell = equal;
  int deviation = 0, tallest = 0;
  const double sinA = std::sin(run.A()), cosA = std::cos(run.A());
  for (int i = 1; i <= L; ++i) {
    const TZYKTransformedChar c = run.Step(origin, i, cell);
    cell = c.cell;
    origin.X = Sat(int64_t{origin.X} + Rnd(sinA * cell.X));
    origin.Y = Sat(int64_t{origin.Y} + Rnd(cosA * cell.X));
    // The greatest vertical distance from the start, whether it comes from the line's slope or the
    // outline's lift.
    deviation = std::max(deviation, std::abs(c.position.Y));
    tallest = std::max<int>(tallest, cell.Y);
  }
  int W = origin.X;
  // A vertical line makes no horizontal progress, so the tallest character stands in.
  if (W == 0) W = tallest;
  if (EqualLetters(settings)) W = Sat(int64_t{L} * equal.X);
  // Splits the tallest character's height between both sides by the angle. Height 20 adds 0 to the
  // width and 20 to the height at angle 0, but 10 and 17 at 30 degrees.
  const float b = static_cast<float>((run.Phi() + 90) * kPi / 180);
  rect = TRect{0, 0, Sat(int64_t{std::abs(Rnd(std::cos(b) * tallest))} + std::abs(W)),
               Sat(int64_t{std::abs(Rnd(std::sin(b) * tallest))} + deviation)};
}

// Steps through the text twice: first to sum the cell widths, from which the turned box and the
// starting point follow, then to draw.
void SpecialTextOut(TCanvas& canvas, const TRect& rect, TFont& font, TZYKFxCaption& fx, std::string_view text,
                    const TZYKTransformSettings& settings, TZYKTransformFonts* fonts) {
  Run run(canvas, font, fx, text, settings, fonts);
  const int L = run.Count();
  if (L == 0) return;
  // Must precede both passes, since size and width depend on which character holds which place.
  if (settings.invert) run.Reverse();
  run.Prepare();
  const int F = settings.factor, phi = run.Phi();
  // The box the text stands in: its height and how far the baseline lies above its base.
  const int textHeight = run.Extent(text).cy;
  int H = textHeight, K = 0;
  switch (settings.transform) {
    case T::tmWave:
      // The wave swings a tenth of F both ways, so the box grows by two tenths and the baseline
      // rises by one: F = 50 adds 10 and 5.
      H = Sat(int64_t{H} + Rnd(F * 0.2));
      K = F / 10;
      break;
    case T::tmHalfcircle:
    case T::tmEnterprise:
    case T::tmHalfmoon:
    case T::tmLNoseUp:
    case T::tmLNoseDown:
    case T::tmRNoseUp:
    case T::tmRNoseDown:
      H = Sat(int64_t{H} + Rnd(F * 0.1));
      // Outlines that sink below the baseline need the added room beneath it; for the rising ones
      // it lies above.
      if (settings.transform == T::tmLNoseUp || settings.transform == T::tmRNoseUp ||
          settings.transform == T::tmHalfmoon)
        K = F / 10;
      break;
    case T::tmArrow:
      H = Sat(int64_t{H} + Rnd(F * 0.1));
      break;
    default:
      break;
  }
  // A quarter of the text height is kept below the baseline for descenders.
  K += textHeight / 4;
  if (settings.attributes.Contains(taPerspective)) {
    H = Sat(int64_t{H} + settings.depth);
    // These copies extend downwards, so the baseline moves up by the depth; otherwise the added
    // height above is enough.
    if (settings.perspective == tpBird) K = Sat(int64_t{K} + settings.depth);
  }
  TPoint p0{rect.Left, rect.Bottom};
  // Negated because Turn counts clockwise, while the font's angle counts counterclockwise.
  const double a = -phi;
  const int SD = fx.ShadowDepth();
  const TZYKThreeDStyle style = fx.Style();
  if (style == tdSunkenShadow || style == tdRaisedShadow || style == tdShadow) {
    H += SD;
    if (style == tdShadow)
      K += SD;
    else
      p0 = Turn(p0, a, SD);
  }
  const TPoint equal = run.EqualCell();
  TPoint cell = equal;
  int64_t width = 0;
  for (int i = 1; i <= L; ++i) {
    // Only the cell's width matters in this pass; positions are discarded.
    cell = run.Step(TPoint{Sat(width), 0}, i, cell).cell;
    width += cell.X;
  }
  const int W = Sat(width);
  // Walks round the box: along the text, up, back and down, so p4 meets p0 again apart from
  // rounding.
  const TPoint p1 = Turn(p0, a, W), p2 = Turn(p1, a - 90, H), p3 = Turn(p2, a - 180, W), p4 = Turn(p3, a - 270, H);
  TPoint o = Turn(p4, a - 90, K);
  const int minX = std::min({p1.X, p2.X, p3.X, p4.X});
  if (minX < rect.Left) o.X = Sat(int64_t{o.X} + std::abs(int64_t{minX}));
  const double sinA = std::sin(run.A()), cosA = std::cos(run.A());
  if ((style == tdSunkenShadow || style == tdRaisedShadow) && rect.Left > o.X - sinA * SD) o.X += Rnd(sinA * SD);
  const int m = std::max({p1.Y, p2.Y, p3.Y, p4.Y});
  // Brings the box's lowest corner to the rectangle's bottom: with a bottom of 100, a corner at
  // 130 raises the start by 30.
  const int64_t lift = std::abs(int64_t{m} - rect.Bottom);
  o.Y = Sat(std::abs(m) > rect.Bottom ? o.Y - lift : o.Y + lift);
  canvas.Brush().SetStyle(bsClear);
  // An opaque background would fill each character's box and wipe out neighbours and layers
  // already drawn.
  win::SetBkMode(run.Dc(), win::TRANSPARENT);
  cell = equal;
  for (int i = 1; i <= L; ++i) {
    const TZYKTransformedChar c = run.Step(o, i, cell);
    cell = c.cell;
    Layers(run, settings, fx, c.position, c.cell, i);
    run.Out(c.position, i, font.Color());
    // Advances from the undisplaced point, not from c.position, so lifts do not add up from one
    // character to the next.
    o.X = Sat(int64_t{o.X} + Rnd(sinA * cell.X));
    o.Y = Sat(int64_t{o.Y} + Rnd(cosA * cell.X));
  }
}

}  // namespace zyk
