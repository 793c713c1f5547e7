// The small types in which the library talks about drawing: subranges, style enumerations, two sets and the
// alignment-to-text-flags table. Controls publish properties of these types; form files store them by value name.
#pragma once

#include <array>
#include <cstdint>

#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

/// Degrees of rotated effect text, 0..360 (360 is stored as 0).
using TZYKAngle = uint16_t;
/// Size of a drop-down arrow, 2..10; the arrow is 2 * size - 1 pixels wide.
using TZYKDDArrowSize = uint8_t;
/// Width in pixels of one bevel ring, 0..50.
using TZYKBevelWidth = uint8_t;
/// Width in pixels of a solid bevel band, 0..255.
using TZYKBorderWidth = uint8_t;
/// Colour steps of a gradient, 2..236.
using TZYKColorCount = uint8_t;
/// 0..100.
using TZYKPercent = uint8_t;
/// Shadow depth in pixels, 0..40.
using TZYKShadowDepth = uint8_t;

inline constexpr int kZYKAngleMax = 360, kZYKDDArrowSizeMin = 2, kZYKDDArrowSizeMax = 10, kZYKBevelWidthMax = 50,
                     kZYKColorCountMin = 2, kZYKColorCountMax = 236, kZYKPercentMax = 100, kZYKShadowDepthMax = 40;

ZYK_ENUM(TZYKOrientation, toHorizontal, toVertical)
ZYK_ENUM(TZYKGradientStyle, gstHorizontal, gstVertical, gstSquare, gstElliptic, gstTopLeft, gstTopRight, gstBottomLeft,
         gstBottomRight)
/// A class enumeration: its first values share their names with the panel's bevel cut.
ZYK_ENUM_CLASS(TZYKBevelStyle, bvNone, bvLowered, bvRaised, bvFrameLowered, bvFrameRaised, bvNormal, bvShadow)
ZYK_ENUM(TZYKBevelMode, bmCustom, bmStandard, bmEdge, bmWindows)
ZYK_ENUM(TZYKBorderStyle, lsNone, lsSingle, lsLowered, lsRaised, lsRaisedspb, lsLoweredspb, lsRaisedExt, lsLoweredExt,
         lsFrameInset, lsFrameOffset, lsWindowBorder, lsSingleRaised, lsSingleLowered, lsDoubleRaised, lsDoubleLowered)
/// DrawEdge's edge kinds, in this order; `ZYKEdgeFlags` gives their BDR_/EDGE_ values.
ZYK_ENUM(TZYKEdgeStyle, etRaisedInner, etRaisedOuter, etSunkenInner, etSunkenOuter, etBump, etEtched, etRaised,
         etSunken)
ZYK_ENUM(TZYKFrameSide, fsBottom, fsLeft, fsRight, fsTop)
ZYK_ENUM(TZYKTextArrange, taLeft, taLeftTop, taRight, taRightTop, taTop, taTopLeft, taBottom, taBottomLeft)
ZYK_ENUM(TZYKArrowArrange, aaText, aaGlyph, aaNone)
ZYK_ENUM(TZYKArrowPosition, apRightText, apLeftText, apRightGlyph, apLeftGlyph)
ZYK_ENUM(TZYKButtonState, bsUp, bsDisabledUp, bsMouseOver, bsOptionSet, bsDown, bsDragOver, bsDropDownOpen,
         bsDisabledDown)
ZYK_ENUM(TZYKUserButtonStyle, ubsAutoDetect, ubsWin31, ubsWin40, ubsDelphi, ubsDelphiFlat, ubsFlat, ubsFlatUnColored,
         ubsNavigator, ubsExplorer, ubsExplorerColored, ubsIntegrated)
ZYK_ENUM(TZYKNormalButtonStyle, nbsAutoDetect, nbsWin31, nbsWin40)
ZYK_ENUM(TZYKAlignment, agTopLeft, agTopCenter, agTopRight, agCenterLeft, agCenter, agCenterRight, agBottomLeft,
         agBottomCenter, agBottomRight)
ZYK_ENUM(TZYKDrawTextStyle, dtDisabled, dtEnabled, dt3DDisabled, dtClip, dtAccelChar, dtAutoSize, dtRectText,
         dtRectGlyph, dtRectGlyphText, dtCalculate)
ZYK_ENUM(TZYKGlyphTextFocusStyle, fcControl, fcText, fcGlyph, fcGlyphText, fcNone)
ZYK_ENUM(TZYKThreeDStyle, tdNone, tdSunken, tdRaised, tdSunkenShadow, tdRaisedShadow, tdPColorSunken, tdPColorRaised,
         tdShadow)
ZYK_ENUM(TZYKDisabledStyle, dsAuto, dsStandard, ds3d, dsNone)
ZYK_ENUM(TZYKTransparentMode, tpNone, tpRestoreBack, tpTransparentColor, tpRBTranspColor)
ZYK_ENUM(TZYKBitmapStyle, sbNone, sbAutosize, sbCenter, sbStretch, sbTile, sbKeepAspRatio, sbKeepWidth, sbKeepHeight)
ZYK_ENUM(TZYKShadowStyle, hssNone, hssSolid, hssTracing)
ZYK_ENUM(TZYKFillStyle, sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient)
ZYK_ENUM(TZYKDirection, tdRight, tdDown, tdLeft, tdUp)
ZYK_ENUM(TZYKTileMode, tmNone, tmCenter, tmStretch, tmTile)
ZYK_ENUM(TZYKMeterDirection, mdHorizontal, mdVertical, mdHorizontalReverse, mdVerticalReverse)
ZYK_ENUM(TZYKMeterTextOptions, toNoText, toCaption, toPercent)
ZYK_ENUM(TZYKFillOption, foFillInner, foQuickDraw, foGrUseBitmap)

/// Stored as a byte: fsBottom $01, fsLeft $02, fsRight $04, fsTop $08.
using TZYKFrameSides = Set<TZYKFrameSide>;
/// Stored as a 16-bit word, dtDisabled $0001 up to dtCalculate $0200.
using TZYKDrawTextStyles = Set<TZYKDrawTextStyle>;
/// Stored as a byte.
using TZYKFillOptions = Set<TZYKFillOption>;

inline constexpr TZYKFrameSides kZYKAllFrameSides{fsBottom, fsLeft, fsRight, fsTop};

/// The sets as their stored integers.
constexpr uint8_t ZYKFrameSidesBits(TZYKFrameSides sides) { return static_cast<uint8_t>(sides.Bits()); }
constexpr uint16_t ZYKDrawTextStylesBits(TZYKDrawTextStyles styles) { return static_cast<uint16_t>(styles.Bits()); }

/// DrawText alignment flags of each nine-way alignment (DT_LEFT 0, DT_CENTER 1, DT_RIGHT 2, DT_VCENTER 4,
/// DT_BOTTOM 8). The vertical flags act on single-line text only.
inline constexpr std::array<uint16_t, 9> TZYKALIGNFLAGS{0, 1, 2, 4, 5, 6, 8, 9, 10};
constexpr uint16_t ZYKAlignFlags(TZYKAlignment alignment) { return TZYKALIGNFLAGS[alignment]; }

/// DrawEdge's BDR_/EDGE_ value of each edge kind.
inline constexpr std::array<uint32_t, 8> ZYKEdgeFlags{4, 1, 8, 2, 9, 6, 5, 10};
/// DrawEdge's BF_ side of each frame side.
inline constexpr std::array<uint32_t, 4> ZYKFrameSideFlags{8, 1, 4, 2};

/// The text-and-glyph option that picks the focus rectangle: one member for fcText, fcGlyph and fcGlyphText,
/// none for fcControl and fcNone.
constexpr TZYKDrawTextStyles ZYKConvertFocusStyle(TZYKGlyphTextFocusStyle focusStyle) {
  switch (focusStyle) {
    case fcText:
      return {dtRectText};
    case fcGlyph:
      return {dtRectGlyph};
    case fcGlyphText:
      return {dtRectGlyphText};
    default:
      return {};
  }
}

}  // namespace zyk
