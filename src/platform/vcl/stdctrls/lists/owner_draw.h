// What an owner-drawn item is told about itself when it is to be painted, and the painting of a request.
#pragma once

#include <functional>

#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>
#include <zyk/platform/user/types.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

/// The bits of a set equal the window system's ODS_ flags (odSelected is ODS_SELECTED, odFocused ODS_FOCUS ...).
ZYK_ENUM(TOwnerDrawStateItem, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive,
         odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = Set<TOwnerDrawStateItem>;

/// Lends a canvas a device context (a draw request's) for as long as it lives, unless the canvas draws on that
/// context already; the canvas then goes back to the context it had.
class TCanvasLoan {
 public:
  TCanvasLoan(TCanvas& canvas, win::HDC dc);
  ~TCanvasLoan();
  TCanvasLoan(const TCanvasLoan&) = delete;
  TCanvasLoan& operator=(const TCanvasLoan&) = delete;

 private:
  TCanvas& canvas_;
  win::HDC previous_;
  bool lent_;
};

/// Paints what a WM_DRAWITEM request of a list or combo box asks for: the canvas draws on the request's context
/// with `font` and `brush`, and the highlight colours for a selected item; `draw` paints the item, or the
/// rectangle is filled when the request names none (item -1); a focused item gets the focus rectangle last.
/// The canvas goes back to the context it had.
void PaintOwnerDrawnItem(TCanvas& canvas, TFont& font, TBrush& brush, const win::DRAWITEMSTRUCT& request,
                         const std::function<void(int index, const TRect& rect, TOwnerDrawState state)>& draw);

/// Answers a WM_MEASUREITEM request come back to a list or combo box (CN_MEASUREITEM): every item is
/// `itemHeight` high, unless the items vary, when `measure` gives each its height, starting from `itemHeight`.
void AnswerMeasureItem(TMessage& message, int itemHeight, bool variable,
                       const std::function<void(int index, int& height)>& measure);

}  // namespace zyk
