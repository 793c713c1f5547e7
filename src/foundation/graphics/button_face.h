// The two painters buttons and labels share: a caption and a glyph laid out as one block with an optional
// drop-down arrow, and the face and frame of a push button in every style and state.
#pragma once

#include <cstdint>
#include <string_view>

#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/platform/rtl/geometry.h>

namespace zyk {

class TBitmap;
class TCanvas;

/// Options of ZYKDrawBtnFace.
inline constexpr uint16_t kFaceRounded = 0x0001,  ///< ubsWin31: the outer frame's corner pixels in clBtnFace
    kFaceFocused = 0x0002,                        ///< default frame when not pressed, and a focus rectangle
    kFace3D = 0x0004,                             ///< keeps ubsWin40; turns ubsDelphi into the black outline
    kFaceSunkenEdge = 0x0008,                     ///< pressed ubsWin40: a sunken edge
    kFaceFillMiddle = 0x0010,                     ///< the default frame's edge also fills the middle
    kFaceDefault = 0x0020;                        ///< default button: the default frame when not pressed

/// Lays out text and glyph (the `glyphRect` part of `source`) as one block in `r` by `layout`, draws them and
/// the arrow, and returns the focus rectangle in `glyphRect`. With dtCalculate it draws nothing and returns the
/// block grown by 2 pixels.
void ZYKDrawTextAndGlyphExt(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, const TRect& r, TCanvas* source,
                            TRect& glyphRect, TCanvas* mask, TColor transparentColor, TZYKGlyphTextLayout& layout,
                            bool wordBreak, bool showAccel, bool transparent, TZYKDrawTextStyles styles,
                            uint32_t flags);
/// The same for a whole glyph bitmap (and its mask), drawn transparently.
void ZYKDrawTextAndGlyph(TCanvas& canvas, std::string_view text, TZYK3DCaption* fx, const TRect& r, TBitmap* glyph,
                         TBitmap* mask, TZYKGlyphTextLayout& layout, bool wordBreak, bool showAccel, bool unused,
                         TZYKDrawTextStyles styles, uint32_t flags);
/// Paints a button's background and frame; `r` becomes the caption rectangle. Always true.
bool ZYKDrawBtnFace(TCanvas& canvas, bool solidOptionFill, TRect& r, TZYKUserButtonStyle style, TZYKButtonState state,
                    uint16_t options, TColor color);

}  // namespace zyk
