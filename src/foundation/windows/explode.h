// Forms that open with exploding rectangles: focus rectangles drawn on the
// screen grow from a start point (the mouse by default) to the form's window
// and are drawn a second time, which erases them again.
#pragma once

#include <cstdint>
#include <vector>

#include <zyk/platform/rtl/geometry.h>

namespace zyk {

class TCustomForm;

/// ZYKExplodeFormExt(form, -1, 0, 40, the application's DlgEffectDelay).
void ZYKExplodeForm(TCustomForm* form);
/// Straight from the start point; a start X below 0 means the mouse position.
/// Steps of 3 or less are 40, a delay of 0 or less is 1.
void ZYKExplodeFormExt(TCustomForm* form, int32_t startX, int32_t startY, int32_t steps, int32_t delay);
/// ZYKExplodeFormExt2(form, -1, 0, 40, 20, 10, DlgEffectDelay, true).
void ZYKExplodeForm2(TCustomForm* form);
/// A small rectangle first travels (with `approach`) to the middle of the
/// form's bottom edge, then grows into the window.
void ZYKExplodeFormExt2(TCustomForm* form, int32_t startX, int32_t startY, int32_t steps, int32_t startWidth,
                        int32_t startHeight, int32_t delay, bool approach);

/// The rectangles of one run of ZYKExplodeFormExt towards `window`, steps already normalised.
std::vector<TRect> ZYKExplodeRects(TPoint start, const TRect& window, int32_t steps);
/// The rectangles of one run of ZYKExplodeFormExt2.
std::vector<TRect> ZYKExplodeRects2(TPoint start, const TRect& window, int32_t steps, TSize startSize, bool approach);
/// Steps of 3 or less stand for 40.
constexpr int32_t ZYKExplodeSteps(int32_t steps) { return steps <= 3 ? 40 : steps; }

}  // namespace zyk
