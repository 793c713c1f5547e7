/*
 * Handles owner-draw requests by painting one item on the request's device context or by filling
 * in an item's height. The painting holds a TCanvasLoan across the draw callback, so the canvas
 * gets its former context back even if the callback throws.
 */
#include <zyk/platform/vcl/stdctrls/lists/owner_draw.h>

#include <algorithm>
#include <cstdint>

#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

// A canvas without a handle is recorded as 0 rather than asked for one. lent_ is computed from
// previous_, which is declared before it and so initialised first.
TCanvasLoan::TCanvasLoan(TCanvas& canvas, win::HDC dc)
    : canvas_(canvas), previous_(canvas.HandleAllocated() ? canvas.Handle() : 0), lent_(previous_ != dc) {
  if (lent_) canvas_.SetHandle(dc);
}

TCanvasLoan::~TCanvasLoan() {
  if (lent_) canvas_.SetHandle(previous_);
}

void PaintOwnerDrawnItem(TCanvas& canvas, TFont& font, TBrush& brush, const win::DRAWITEMSTRUCT& request,
                         const std::function<void(int index, const TRect& rect, TOwnerDrawState state)>& draw) {
  const TOwnerDrawState state = TOwnerDrawState::FromBits(request.itemState);
  const bool named = request.itemID != static_cast<win::UINT>(-1);
  // The canvas may already draw on that context (inside the control's own paint), or be lent it for the request.
  const TCanvasLoan loan(canvas, request.hDC);
  canvas.SetFont(&font);
  canvas.SetBrush(&brush);
  if (named && state.Contains(odSelected)) {
    // The highlight colours must follow SetFont and SetBrush, which would replace them.
    canvas.Brush().SetColor(clHighlight);
    canvas.Font().SetColor(clHighlightText);
  }
  const TRect rect = request.rcItem;
  if (named) {
    draw(static_cast<int>(request.itemID), rect, state);
  } else {
    canvas.FillRect(rect);
  }
  if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
}

void AnswerMeasureItem(TMessage& message, int itemHeight, bool variable,
                       const std::function<void(int index, int& height)>& measure) {
  auto& request = *reinterpret_cast<win::MEASUREITEMSTRUCT*>(message.LParam);
  request.itemHeight = static_cast<win::UINT>(itemHeight);
  if (variable) {
    int height = itemHeight;
    measure(static_cast<int>(static_cast<int32_t>(request.itemID)), height);
    // A negative height would become a huge number in the unsigned field, so it counts as 0.
    request.itemHeight = static_cast<win::UINT>(std::max(0, height));
  }
  message.Result = 1;
}

}  // namespace zyk
