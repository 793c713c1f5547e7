// How the owner-drawn combo boxes of this module begin an item: the selected one on the highlight, others on the
// control's colour in its font's colour (a disabled control's in the inactive caption colour); the item filled, and
// the focus rectangle drawn when it has the focus.
#pragma once

#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/stdctrls/lists/owner_draw.h>

namespace zyk {

void ZYKBeginComboItem(TCanvas& canvas, const TRect& rect, TOwnerDrawState state, TColor color, TColor fontColor);

}  // namespace zyk
