// The standard glyphs of the check box and the radio button. They are drawn as pictures kept in XPM text
// (glyphs/*.xpm, compiled in as resources) at 13 pixels a side, in the system's colours, and scaled to other sizes.
#pragma once

#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

enum class TZYKStandardGlyph {
  CheckBox,     ///< six cells: unchecked, checked, grayed; each normal, then disabled
  RadioButton,  ///< four cells: unchecked, checked; each normal, then disabled
};

/// The side of a standard cell as drawn.
inline constexpr int kZYKStandardGlyphSize = 13;

/// Makes `strip` the row of standard cells of `size` pixels a side (empty for 0), flat or raised, with
/// `background` where the picture leaves the cell free.
void ZYKStandardGlyphStrip(TBitmap& strip, TZYKStandardGlyph kind, int size, bool flat, TColor background);

}  // namespace zyk
