/*
 * Prepares the canvas for one list item, leaving the brush and font set for whatever the caller
 * draws next.
 */
#include <zyk/extended/combo/owner_drawn_item.h>

namespace zyk {

void ZYKBeginComboItem(TCanvas& canvas, const TRect& rect, TOwnerDrawState state, TColor color, TColor fontColor) {
  // Selection wins: a selected item of a disabled control keeps the highlight colours.
  if (state.Contains(odSelected)) {
    canvas.Brush().SetColor(clHighlight);
    canvas.Font().SetColor(clHighlightText);
  } else {
    canvas.Brush().SetColor(color);
    canvas.Font().SetColor(state.Contains(odDisabled) ? clInactiveCaption : fontColor);
  }
  canvas.Brush().SetStyle(bsSolid);
  canvas.FillRect(rect);
  if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
}

}  // namespace zyk
