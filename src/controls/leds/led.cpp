/*
 * Turns characters into sets of segments and draws them as polygons. BuildShapes works out the
 * segment outlines inside one cell from the three sizes, and DrawDarkDigit paints a cell with all
 * of them unlit into a bitmap. PaintLED copies that bitmap for each character and draws the lit
 * segments over it, or only counts lines and columns. A change of colour or size must rebuild
 * outlines and bitmap before it is announced. The checker brush is one bitmap shared by all LEDs.
 */
#include <zyk/controls/leds/led.h>

#include <algorithm>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/vcl/graphics/brush.h>
#include <zyk/platform/vcl/graphics/pen.h>

namespace zyk {

namespace {

// Bit s stands for segment s: Lit({0, 3}) is 1 + 8 = 9. Numbers must stay within 0 to 15 to fit
// the 16-bit set.
constexpr TZYKLEDSET Lit(std::initializer_list<int> segments) {
  TZYKLEDSET set = 0;
  for (int s : segments) set = static_cast<TZYKLEDSET>(set | (1u << s));
  return set;
}

/// The segments of the characters from "(" to "Z" and the four after it; lower case maps to upper.
struct CharSegments {
  char character;
  TZYKLEDSET segments;
};
// The numbers index shapes_ and must follow the order in BuildShapes: 0, 3 and 6 are the top,
// middle and bottom bars, 1 and 2 the upper sides, 4 and 5 the lower ones, 7 and 8 the centre
// column, 9 to 12 the diagonals, and 13 to 15 the middle, top and bottom dots.
constexpr CharSegments kCharacters[] = {
    {'(', Lit({10, 12})},
    {')', Lit({9, 11})},
    {'*', Lit({7, 8, 9, 10, 11, 12})},
    {'+', Lit({3, 7, 8})},
    {'-', Lit({3})},
    {'.', Lit({15})},
    {'0', Lit({0, 1, 2, 4, 5, 6, 9, 12})},
    {'1', Lit({7, 8})},
    {'2', Lit({0, 2, 3, 4, 6})},
    {'3', Lit({0, 2, 3, 5, 6})},
    {'4', Lit({1, 2, 3, 5})},
    {'5', Lit({0, 1, 3, 5, 6})},
    {'6', Lit({0, 1, 3, 4, 5, 6})},
    {'7', Lit({0, 2, 5})},
    {'8', Lit({0, 1, 2, 3, 4, 5, 6})},
    {'9', Lit({0, 1, 2, 3, 5, 6})},
    {':', Lit({13, 15})},
    {'A', Lit({0, 1, 2, 3, 4, 5})},
    {'B', Lit({0, 2, 3, 5, 6, 7, 8})},
    {'C', Lit({0, 1, 4, 6})},
    {'D', Lit({0, 2, 5, 6, 7, 8})},
    {'E', Lit({0, 1, 3, 4, 6})},
    {'F', Lit({0, 1, 3, 4})},
    {'G', Lit({0, 1, 3, 4, 5, 6})},
    {'H', Lit({1, 2, 3, 4, 5})},
    {'I', Lit({7, 8})},
    {'J', Lit({2, 4, 5, 6})},
    {'K', Lit({1, 3, 4, 10, 12})},
    {'L', Lit({1, 4, 6})},
    {'M', Lit({1, 2, 4, 5, 9, 10})},
    {'N', Lit({1, 2, 4, 5, 9, 12})},
    {'O', Lit({0, 1, 2, 4, 5, 6})},
    {'P', Lit({0, 1, 2, 3, 4})},
    {'Q', Lit({0, 1, 2, 4, 5, 6, 12})},
    {'R', Lit({0, 1, 2, 3, 4, 12})},
    {'S', Lit({0, 1, 3, 5, 6})},
    {'T', Lit({0, 7, 8})},
    {'U', Lit({1, 2, 4, 5, 6})},
    {'V', Lit({1, 4, 10, 11})},
    {'W', Lit({1, 2, 4, 5, 11, 12})},
    {'X', Lit({9, 10, 11, 12})},
    {'Y', Lit({8, 9, 10})},
    {'Z', Lit({0, 6, 10, 11})},
    {'[', Lit({0, 1, 4, 6})},
    {'\\', Lit({9, 12})},
    {']', Lit({0, 2, 5, 6})},
    {'_', Lit({6})},
};

/// x / 2 rounded to the nearest integer, halves to the even neighbour.
int HalfToEven(int twice) {
  // Division truncates toward zero, so negative values need their own branch to reach the floor. 3
  // gives 1, which is odd, so 2; 5 gives 2, which stays; -3 gives -2, which stays.
  const int down = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);  // floor
  if (twice % 2 == 0) return down;
  return down % 2 == 0 ? down : down + 1;
}

int Sign(int v) { return (v > 0) - (v < 0); }

using Shape = TZYKLED::Shape;

// A flat hexagon with a point at each end, length + 2 * half wide and 2 * half high. Example: (4,
// 2, 9, 1) runs from the tip (4, 3) to the tip (15, 3).
Shape HorizontalBar(int x, int y, int length, int half) {
  return {TPoint{x, y + half},
          {x + half, y},
          {x + half + length, y},
          {x + length + 2 * half, y + half},
          {x + half + length, y + 2 * half},
          {x + half, y + 2 * half}};
}

// The same hexagon upright. Here half comes before length, the other way round from HorizontalBar.
Shape VerticalBar(int x, int y, int half, int length) {
  return {TPoint{x + half, y},
          {x + 2 * half, y + half},
          {x + 2 * half, y + half + length},
          {x + half, y + 2 * half + length},
          {x, y + half + length},
          {x, y + half}};
}

/// A band from (x, y) by (dx, dy) of width `width`; all points zero when it has no extent.
Shape Diagonal(int x, int y, int dx, int dy, int width) {
  // The signs of dx and dy turn the corner cuts to the direction of the band. With dx -2, dy -5
  // and width 2 both cuts are -1, so the outline starts (x, y), (x - 1, y), (x - 2, y - 4), (x -
  // 2, y - 5).
  if (dx == 0 || dy == 0) return {};
  const int sx = HalfToEven(Sign(dx) * width), sy = HalfToEven(Sign(dy) * width);
  return {TPoint{x, y}, {x + sx, y}, {x + dx, y + dy - sy}, {x + dx, y + dy}, {x + dx - sx, y + dy}, {x, y + sy}};
}

// A rectangle has four corners; the last is repeated to fill the six points of a Shape.
Shape Dot(int x, int y, int width, int height) {
  return {
      TPoint{x + width, y - 1}, {x + width, y + height - 1}, {x, y + height - 1}, {x, y - 1}, {x, y - 1}, {x, y - 1}};
}

/// A diagonal of no extent has no outline.
bool Drawn(const Shape& shape) {
  return std::ranges::any_of(shape, [&](const TPoint& p) { return p != shape[0]; });
}

/// The 8 x 8 checker shared by all LEDs, and the colours it was drawn in.
struct Pattern {
  TBitmap* bitmap = nullptr;
  TColor on = clNone, off = clNone;
};
Pattern thePattern;

void CreatePattern() { thePattern = Pattern{New<TBitmap>()}; }
void FreePattern() {
  if (thePattern.bitmap) thePattern.bitmap->Free();
  thePattern = Pattern{};
}

// Keeps one checker and redraws it when the colours differ from the last call. LEDs of other
// colours share the bitmap, so the result holds its colours only until the next call and must not
// be kept. The width test catches the fresh bitmap, which has no size yet.
TBitmap& CheckerPattern(TColor on, TColor off) {
  if (!UnitInitialized(ZYKLedUnit)) InitializeUnit(ZYKLedUnit);
  if (thePattern.bitmap->Width() != 8 || thePattern.on != on || thePattern.off != off) {
    thePattern.bitmap->SetSize(8, 8);
    TCanvas& c = thePattern.bitmap->Canvas();
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) c.SetPixels(x, y, (x + y) % 2 == 0 ? on : off);
    thePattern.on = on;
    thePattern.off = off;
  }
  return *thePattern.bitmap;
}

}  // namespace

const TUnit ZYKLedUnit{"zykled", &CreatePattern, &FreePattern, {}};

TZYKLEDSET ZYKLEDSegments(char32_t character) {
  if (character >= U'a' && character <= U'z') character -= U'a' - U'A';
  for (const CharSegments& c : kCharacters)
    if (static_cast<char32_t>(c.character) == character) return c.segments;
  return 0;
}

ZYK_CLASS_DEFINITION(TZYKLED)
void TZYKLED::Describe(ClassBuilder<TZYKLED>& c) {
  c.Indexed("ActiveColor", kActiveColor, &TZYKLED::GetColor, &TZYKLED::SetColor).Default(clLime);
  c.Published("DisabledDigits", &TZYKLED::DisabledDigits, &TZYKLED::SetDisabledDigits).Default(true);
  c.Indexed("Horzsize", kHorzsize, &TZYKLED::GetSize, &TZYKLED::SetSize).Default(uint8_t{9});
  c.Indexed("InActiveColor", kInActiveColor, &TZYKLED::GetColor, &TZYKLED::SetColor).Default(clGreen);
  c.Indexed("Thickness", kThickness, &TZYKLED::GetSize, &TZYKLED::SetSize).Default(uint8_t{2});
  c.Indexed("Vertsize", kVertsize, &TZYKLED::GetSize, &TZYKLED::SetSize).Default(uint8_t{7});
}

void TZYKLED::Create() {
  Inherited::Create();
  darkDigit_ = MakeOwned<TBitmap>();
}

void TZYKLED::Destroy() {
  darkDigit_.Reset();
  Inherited::Destroy();
}

TColor TZYKLED::GetColor(int index) const {
  return index == kActiveColor ? activeColor_ : index == kInActiveColor ? inActiveColor_ : backColor_;
}

// The dark cell is redrawn before Change, so an owner that repaints at once finds it in the new
// colour. An index other than 0 or 1 means the background.
void TZYKLED::SetColor(int index, TColor value) {
  TColor& field = index == kActiveColor ? activeColor_ : index == kInActiveColor ? inActiveColor_ : backColor_;
  if (field == value) return;
  field = value;
  Rebuild();
  Change();
}

uint8_t TZYKLED::GetSize(int index) const {
  return index == kHorzsize ? horzsize_ : index == kThickness ? thickness_ : vertsize_;
}

void TZYKLED::SetSize(int index, uint8_t value) {
  uint8_t& field = index == kHorzsize ? horzsize_ : index == kThickness ? thickness_ : vertsize_;
  if (field == value) return;
  field = value;
  Rebuild();
  Change();
}

void TZYKLED::SetDisabledDigits(bool value) { Store(*this, disabledDigits_, value); }

void TZYKLED::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* other = Cast<TZYKLED>(source)) {
    horzsize_ = other->horzsize_;
    vertsize_ = other->vertsize_;
    thickness_ = other->thickness_;
    disabledDigits_ = other->disabledDigits_;
    activeColor_ = other->activeColor_;
    inActiveColor_ = other->inActiveColor_;
    Rebuild();
    Change();
    return;
  }
  Inherited::Assign(source);
}

// The flag falls before Change, so a repaint it causes shows the lit segments whatever the phase.
void TZYKLED::EndFlash() {
  flashing_ = false;
  Change();
}

void TZYKLED::Rebuild() {
  BuildShapes();
  DrawDarkDigit();
}

const TZYKLED::Shape& TZYKLED::SegmentShape(int segment) {
  if (!shapesBuilt_) BuildShapes();
  return shapes_[static_cast<size_t>(segment)];
}

void TZYKLED::BuildShapes() {
  // With the default sizes t = 2, hs = 9 and vs = 7, half is 1, centre 8 and right 11, in a cell
  // of 19 x 28.
  const int t = thickness_, hs = horzsize_, vs = vertsize_, half = t / 2, centre = (4 * t + hs) / 2;
  const int right = centre + HalfToEven(3 * t);  // the centre column plus 1.5 thicknesses
  shapes_ = {
      HorizontalBar(2 * t, t, hs, half),
      VerticalBar(t, 2 * t, half, vs),
      VerticalBar(hs + 3 * t, 2 * t, half, vs),
      HorizontalBar(2 * t, vs + 3 * t, hs, half),
      VerticalBar(t, vs + 4 * t, half, vs),
      VerticalBar(hs + 3 * t, vs + 4 * t, half, vs),
      HorizontalBar(2 * t, 2 * vs + 5 * t, hs, half),
      VerticalBar(centre, 2 * t, half, vs),
      VerticalBar(centre, vs + 4 * t, half, vs),
      Diagonal(centre - half, vs + 2 * t, t - hs / 2, t - vs, t),
      Diagonal(right, vs + 2 * t, hs / 2 - t, t - vs, t),
      Diagonal(centre - half, vs + 5 * t, t - hs / 2, vs - t, t),
      Diagonal(right, vs + 5 * t, hs / 2 - t, vs - t, t),
      Dot(centre - 1, vs + 3 * t, t, t),
      Dot(centre - 1, t, t, t),
      Dot(centre - 1, 2 * vs + 5 * t, t, t),
  };
  shapesBuilt_ = true;
}

void TZYKLED::DrawDarkDigit() {
  darkDigit_->SetSize(GetWidth(), GetHeight());
  TCanvas& c = darkDigit_->Canvas();
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(backColor_);
  c.FillRect(Rect(0, 0, GetWidth(), GetHeight()));
  c.Pen().SetStyle(psClear);
  c.Brush().SetBitmap(&CheckerPattern(inActiveColor_, backColor_));
  for (const Shape& shape : shapes_)
    if (Drawn(shape)) c.Polygon(shape);
  // Lets go of the shared pattern, which another LED may redraw or the unit may free.
  c.Brush().SetBitmap(nullptr);
  c.Pen().SetStyle(psSolid);
}

void TZYKLED::PaintLED(TCanvas& canvas, const TRect& r, std::string_view text, bool enabled, bool paint) {
  lineCount_ = 1;
  columnCount_ = 1;
  int column = 0, y = r.Top;
  text_.assign(text);
  // At 3 pixels or fewer in either direction only the seven bars are drawn; centre column,
  // diagonals and dots are left out.
  const bool big = vertsize_ > 3 && horzsize_ > 3;
  const bool showLit = !disabledDigits_ || enabled;
  const bool dark = flashing_ && flashPhase_;
  if (paint) {
    // A new LED has neither outlines nor a dark cell until something rebuilds them, so the first
    // painting may have to.
    if (!shapesBuilt_ || darkDigit_->Empty()) Rebuild();
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetColor(activeColor_);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(activeColor_);
  }
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t character = DecodeUtf8(text, pos);
    // Without the extra step the loop would stay on this byte for ever.
    if (pos == start) ++pos;  // a zero byte
    if (character == '\r') {
      ++lineCount_;
      y = (lineCount_ - 1) * GetHeight() + r.Top;
      column = 0;
      continue;
    }
    // A line feed ends here, so CR LF counts as one line break.
    if (character < ' ') continue;
    if (paint) {
      const int x = column * GetWidth() + r.Left;
      canvas.Draw(x, y, darkDigit_.Get());
      if (showLit && !dark) {
        const TZYKLEDSET segments = ZYKLEDSegments(character);
        for (int s = 0; s < (big ? 16 : 7); ++s) {
          if (!(segments & (1u << s)) || !Drawn(shapes_[static_cast<size_t>(s)])) continue;
          Shape moved = shapes_[static_cast<size_t>(s)];
          for (TPoint& p : moved) p = TPoint{p.X + x, p.Y + y};
          canvas.Polygon(moved);
        }
      }
    }
    ++column;
    columnCount_ = std::max(columnCount_, column);
  }
  if (flashing_) flashPhase_ = !flashPhase_;
}

// Default sizes, five characters and a border of 2 give 5 * 19 + 4 + 1 = 100 wide and 28 + 4 = 32
// high. Empty text still gets one cell, as both counts start at 1.
void TZYKLED::CalcBoundsRect(std::string_view text, int border, TRect& rect) {
  PaintLED(darkDigit_->Canvas(), Rect(0, 0, 0, 0), text, true, false);  // measures only: the canvas stays
  rect = Rect(0, 0, columnCount_ * GetWidth() + 2 * border + 1, lineCount_ * GetHeight() + 2 * border);
}

}  // namespace zyk
