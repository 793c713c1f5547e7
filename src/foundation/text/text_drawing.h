// Drawing and measuring captions: 3D light and shadow layers, tracing, rotation, disabled looks and clipping;
// placing measured text, and a few font queries.
#pragma once

#include <cstdint>
#include <string_view>

#include <zyk/foundation/graphics/align_rect.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/platform/rtl/geometry.h>

namespace zyk {

class TCanvas;
class TFont;

/// The measured rectangle of the text placed in `r` by the alignment.
void ZYKAlignTextRect(TZYKAlignment alignment, std::string_view text, TZYK3DCaption* fx, const TRect& r, TFont& font,
                      bool wordBreak, bool showAccel, uint32_t flags, TRect& result);
/// Draws the text with the effects of `fx` (nil: plain text). Reads dtEnabled, dt3DDisabled and dtClip of
/// `styles`; clips to `clipRect` (or `r`) with dtClip. Leaves the brush clear, the last layer's font colour and,
/// after rotated text, the rotated font on the canvas.
void ZYKDrawTextExt(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, const TRect& r, uint32_t flags,
                    TZYKDrawTextStyles styles, const TRect* clipRect);
void ZYKDrawText(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, const TRect& r, uint16_t flags);
/// `r` becomes the rectangle the text needs, with 2 * (margin + 1) pixels added each way; sets the origin of
/// an effect caption (0 unrotated, the rotated text's corner otherwise). The canvas has no handle afterwards.
void ZYKDrawTextCalcExt(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, TRect& r, TFont& font,
                        bool wordBreak, bool showAccel, int32_t margin, uint32_t flags);
void ZYKDrawTextCalc(std::string_view text, TZYK3DCaption* fx, TRect& r, TFont& font, bool wordBreak, bool showAccel,
                     int32_t margin, uint32_t flags);
/// ZYKDrawTextCalc with the canvas's font, measured on the canvas's own context, which keeps its state.
void ZYKDrawTextCalcOn(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, TRect& r, bool wordBreak,
                       bool showAccel, int32_t margin, uint32_t flags);

bool ZYKIsTrueTypeFont(TFont& font);
bool ZYKIsTrueTypeFontCheck(TCanvas& canvas);
/// The height of "W" in the font; 0 when it cannot be measured.
int32_t ZYKGetFontHeight(TFont& font);
/// Width of the text with tracing and effect depth; 0 without a caption.
int32_t ZYKGet3DTextWidth(std::string_view text, TZYK3DCaption* fx, TFont& font);
/// Height of "W" plus the effect depth.
int32_t ZYKGet3DTextHeight(TZYK3DCaption& fx, TFont& font);
/// The pixels the layers of the style add to the text: 0, the light depth, the shadow depth or both.
int32_t ZYKEffectDepth(const TZYK3DCaption& fx);

}  // namespace zyk
