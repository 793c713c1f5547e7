// Laying out and drawing one line of text through a DC: shared by the text calls and DrawText.
#pragma once

#include <string>
#include <string_view>

#include <zyk/platform/gdi/detail/font_engine.h>

namespace zyk::gdi::detail {

/// The characters of UTF-8 text (invalid bytes read as Windows-1252); length -1 runs to the terminating 0.
std::u32string Decode(const char* text, int length);

/// The advance of one character of the DC's face with the DC's character extra added.
inline int Advance(const DCObject& dc, FontFace& face, char32_t c) {
  return face.GlyphOf(c).advance + dc.state.charExtra;
}
/// The same for each character.
std::vector<int> Advances(DCObject& dc, std::u32string_view text);

struct LineStyle {
  bool opaque = false;                       ///< fill the cells with the background colour
  const TRect* clip = nullptr;               ///< in logical coordinates
  const int* dx = nullptr;                   ///< advances to use instead of the font's
  int underlineFrom = -1, underlineTo = -1;  ///< characters [from, to) underlined (prefix marks)
};

/// Draws at the reference point (logical) per `align` (TA_ bits); returns the width drawn.
int DrawLine(DCObject& dc, int64_t x, int64_t y, win::UINT align, std::u32string_view text, const LineStyle& style);

}  // namespace zyk::gdi::detail
