// Borders painted along the outlines of shaped windows, which have no border of the window system's: flat in one
// colour, sunken or raised in two, or both.
//
// The painters set only the pen's colour (and, for the rounded rectangle's shadow, its width of 4) and leave the
// pen with the last colour used. The one-colour outlines are the canvas's filled shapes, so a caller that wants
// an outline only clears the brush first.
#pragma once

#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/objects/typeinfo.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

ZYK_ENUM(TZYKRegionBorderStyle, rbNone, rbLowered, rbRaised, rbSingle, rbSingleRaised, rbSingleLowered, rbRaisedpsb,
         rbLoweredpsb)

void ZYKFrameRectRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                     TZYKRegionBorderStyle style);
void ZYKFrameRoundRectRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                          TZYKRegionBorderStyle style, int32_t roundX, int32_t roundY);
void ZYKFrameEllipticRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                         TZYKRegionBorderStyle style);
/// The upper half of an ellipse twice as high as the rectangle, standing on its bottom edge.
void ZYKFrameHalfRoundRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                          TZYKRegionBorderStyle style);
void ZYKFrameDiamondRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                        TZYKRegionBorderStyle style);
void ZYKFrameStarRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                     TZYKRegionBorderStyle style);
void ZYKFrameOctagonRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                        TZYKRegionBorderStyle style);
void ZYKFrameCombRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                     TZYKRegionBorderStyle style);
/// Unlike the shield regions, the painters place the shields at the rectangle's left and top.
void ZYKFrameRoundShieldRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                            TZYKRegionBorderStyle style);
void ZYKFrameSharpShieldRgn(TCanvas& canvas, const TRect& r, TColor light, TColor shadow, TColor single,
                            TZYKRegionBorderStyle style);

}  // namespace zyk
