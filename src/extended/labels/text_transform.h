// The text transformation engine: lays out and draws a text one character at a time along one of eighteen
// outlines, each character with its own point size, rotation and position, optionally extruded in perspective and
// with the layers of a 3D effect under it. The graphic label measures and paints itself with it.
//
// Texts are taken by character (UTF-8 sequences are never split); for single-byte texts the results are those
// of a byte-wise layout.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <zyk/foundation/graphics/captions.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

class TCanvas;
class TFont;

/// Degrees added to every character's rotation: -180 .. 180.
using TZYKToggle = int16_t;
ZYK_ENUM_CLASS(TZYKTransLabelTypes, tmWave, tmNone, tmHalfcircle, tmArrow, tmSpeaker, tmInvSpeaker, tmFly, tmChair,
               tmStairs, tmInvStairs, tmBuckled, tmEnterprise, tmLNoseUp, tmLNoseDown, tmRNoseUp, tmRNoseDown, tmCube,
               tmHalfmoon)
/// taPerspective: an extrusion of the depth under every character; taToggled: the toggle angle added to every
/// character; taAutoToggled: every character turned by the caption angle plus the outline's tilt;
/// taEqualLetters: cells as wide as the widest character (tmWave and tmNone only).
ZYK_ENUM(TZYKTransLabelAttributes, taPerspective, taToggled, taAutoToggled, taEqualLetters)
using TZYKTransLabelAttr = Set<TZYKTransLabelAttributes>;
ZYK_ENUM(TZYKPerspective, tpFrog, tpBird)

/// The settings of a transformation besides the canvas, the font, the effect caption and the text.
struct TZYKTransformSettings {
  TZYKTransLabelTypes transform = TZYKTransLabelTypes::tmWave;
  TZYKToggle toggle = 0;
  /// Amplitude of the curved outlines in tenths of a pixel, the rise a character of tmArrow in pixels, the tilt
  /// of tmWave in tenths of a degree.
  int32_t factor = 5;
  /// Draws the characters in reverse order along the same outline.
  bool invert = false;
  TZYKPerspective perspective = tpBird;
  int32_t depth = 5;
  TZYKTransLabelAttr attributes{taAutoToggled};
};

/// One character as the character step places it.
struct TZYKTransformedChar {
  /// Where the character is drawn (on its baseline).
  TPoint position{0, 0};
  /// Its advance width and height in pixels (the equal-letter cell where that applies).
  TPoint cell{0, 0};
  /// The point size of its font, and its escapement in tenths of a degree.
  int32_t size = 0;
  int32_t escapement = 0;
};

/// The fonts that transforming a text makes, one for each size and escapement. A caller that paints the same text
/// again keeps them, so that neither the fonts nor their turned glyphs are made again; another base font drops
/// them.
class TZYKTransformFonts {
 public:
  TZYKTransformFonts() = default;
  TZYKTransformFonts(const TZYKTransformFonts&) = delete;
  TZYKTransformFonts& operator=(const TZYKTransformFonts&) = delete;
  ~TZYKTransformFonts() { Clear(); }

  void Clear();
  /// The font of `base` at this height and escapement, made on first use.
  win::HFONT Get(const win::LOGFONT& base, int height, int escapement);
  int Count() const { return static_cast<int>(made_.size()); }

 private:
  struct Made {
    int height;
    int escapement;
    win::HFONT font;
  };
  win::LOGFONT base_{};
  std::vector<Made> made_;
  size_t last_ = 0;
};

/// `rect` becomes (0, 0, width, height) of the transformed text, measured in its stored order. The canvas's
/// font, text alignment and character extra are left changed.
void CalcSize(TCanvas& canvas, TRect& rect, TFont& font, TZYKFxCaption& fx, std::string_view text,
              const TZYKTransformSettings& settings, TZYKTransformFonts* fonts = nullptr);
/// Draws the transformed text so that it starts at the rectangle's left edge and its lowest point lies on its
/// bottom edge; it is not clipped to the rectangle.
void SpecialTextOut(TCanvas& canvas, const TRect& rect, TFont& font, TZYKFxCaption& fx, std::string_view text,
                    const TZYKTransformSettings& settings, TZYKTransformFonts* fonts = nullptr);
/// The character step for character `index` (1-based) of `text` with its origin at `origin`, the cell handed in
/// as `cell` (kept in the equal-letter case); what CalcSize and SpecialTextOut run for every character.
TZYKTransformedChar CalcPosAndSize(TCanvas& canvas, TPoint origin, int index, TFont& font, TZYKFxCaption& fx,
                                   std::string_view text, const TZYKTransformSettings& settings, TPoint cell);

}  // namespace zyk
