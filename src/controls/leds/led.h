// Text as sixteen-segment LED characters: lit segments in the active colour, unlit ones in a checker of the
// inactive colour, each character a cell of fixed size. A value object that controls own and publish; it paints
// on any canvas and measures text for sizing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

/// A segment number, 0..15.
using TZYKLEDLights = uint8_t;
/// The segments lit for one character, one bit each.
using TZYKLEDSET = uint16_t;

/// The segments the character lights; lower-case letters like upper-case ones, anything else none.
TZYKLEDSET ZYKLEDSegments(char32_t character);

class TZYKLED : public TZYKObject {
  ZYK_CLASS(TZYKLED, TZYKObject)

 public:
  static constexpr int kActiveColor = 0, kInActiveColor = 1, kBackColor = 2;
  static constexpr int kHorzsize = 1, kThickness = 2, kVertsize = 3;
  using Shape = std::array<TPoint, 6>;

  void Create() override;
  /// From another LED: sizes, DisabledDigits and the two segment colours (not the background), one change.
  void Assign(TPersistent* source) override;

  /// 0 ActiveColor, 1 InActiveColor, 2 the background of a cell.
  TColor GetColor(int index) const;
  void SetColor(int index, TColor value);
  TColor ActiveColor() const { return activeColor_; }
  TColor InActiveColor() const { return inActiveColor_; }
  TColor BackColor() const { return backColor_; }
  /// 1 Horzsize, 2 Thickness, 3 Vertsize, in pixels.
  uint8_t GetSize(int index) const;
  void SetSize(int index, uint8_t value);
  uint8_t Horzsize() const { return horzsize_; }
  uint8_t Thickness() const { return thickness_; }
  uint8_t Vertsize() const { return vertsize_; }
  /// Whether a disabled owner shows every segment unlit.
  bool DisabledDigits() const { return disabledDigits_; }
  void SetDisabledDigits(bool value);

  /// The size of one character cell.
  int GetWidth() const { return horzsize_ + 5 * thickness_; }
  int GetHeight() const { return 2 * vertsize_ + 7 * thickness_; }
  /// Draws the text from the top-left of `r` (a carriage return starts a line, other control characters take
  /// no cell) or, without `paint`, only measures it.
  void PaintLED(TCanvas& canvas, const TRect& r, std::string_view text, bool enabled, bool paint);
  /// The rectangle from (0, 0) that the text needs with `border` pixels around it; one pixel wider than that.
  void CalcBoundsRect(std::string_view text, int border, TRect& rect);
  /// Between the two, every PaintLED shows the lit segments in the other phase than the last one.
  virtual void BeginFlash() { flashing_ = true; }
  virtual void EndFlash();

  /// Lines and longest line in characters of the last text painted or measured.
  int LineCount() const { return lineCount_; }
  int ColumnCount() const { return columnCount_; }
  /// A segment's outline inside a cell (empty points for a diagonal of no extent).
  const Shape& SegmentShape(int segment);

 protected:
  void Destroy() override;

 private:
  void Rebuild();
  void BuildShapes();
  void DrawDarkDigit();

  TColor backColor_ = clBlack;
  TColor inActiveColor_ = clGreen;
  TColor activeColor_ = clLime;
  uint8_t horzsize_ = 9;
  uint8_t thickness_ = 2;
  uint8_t vertsize_ = 7;
  bool flashing_ = false;
  bool flashPhase_ = false;
  bool disabledDigits_ = true;
  // Counted in full integers: a text may have any number of lines and columns.
  int lineCount_ = 1;
  int columnCount_ = 1;
  std::array<Shape, 16> shapes_{};
  bool shapesBuilt_ = false;
  /// One cell with all sixteen segments unlit.
  Owned<TBitmap> darkDigit_;
  std::string text_;
};

/// The unit that holds the checker pattern all LEDs share.
extern const TUnit ZYKLedUnit;

}  // namespace zyk
