/*
 * Reads window metrics from the system and derives from a window's style bits where its caption
 * bar and caption text lie. ZYKNCCalcDrawingArea starts with a caption across the full window
 * width, takes the borders off, lets CalcTextRect cut away the room for icon and buttons, and then
 * applies the caller's wishes. The flags word runs through all of this as input and output. Output
 * bits are only ever added, so a caller that reuses the word must clear them first.
 */
#include <zyk/foundation/windows/nc_metrics.h>

#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

int32_t Metric(int index) { return win::GetSystemMetrics(index); }

// True only when all the given bits are set, which matters for the combined popup, border and
// system-menu test.
bool Has(win::DWORD style, win::DWORD bits) { return (style & bits) == bits; }

// One snapshot of the window's state, so that both steps decide on the same values; the thin
// border sizes also serve as the unit for small gaps.
struct Frame {
  win::DWORD style;
  win::DWORD exStyle;
  bool minimized;
  int32_t bw, bh;
};

// The part of the caption that the text may use, from the caption rectangle.
void CalcTextRect(win::HWND window, const Frame& f, const TRect& caption, TRect& text, uint16_t& flags) {
  // For a hidden or invalid window the text rectangle stays as the caller filled it, and no icon
  // or minimised flag is added.
  if (!win::IsWindow(window) || !win::IsWindowVisible(window)) return;
  const bool nsc = NewStyleControls;
  const int32_t button = (flags & ncfToolCaption) ? ZYKNCSMALLBITMAPWIDTH() : ZYKNCBITMAPWIDTH();
  const int boxes = (Has(f.style, win::WS_MINIMIZEBOX) ? 1 : 0) + (Has(f.style, win::WS_MAXIMIZEBOX) ? 1 : 0);
  // A tool caption keeps the rectangle from before the borders were taken off; its own insets
  // follow further down.
  if (!(flags & ncfToolCaption)) text = caption;
  if (Has(f.style, win::WS_SYSMENU)) {
    if (!nsc)
      text.Right -= 2 * f.bw;
    else if (!f.minimized)
      text.Right -= 3 * f.bw + button;
    // With new-style controls only a sizing frame on a normal caption, or the caller's thin-border
    // flag, gives an icon; the other two cases are for the old style.
    const bool icon = (Has(f.style, win::WS_THICKFRAME) && !(flags & ncfToolCaption)) ||
                      (flags & ncfSingleThinBorder) ||
                      (!nsc && Has(f.style, win::WS_POPUP | win::WS_BORDER | win::WS_SYSMENU)) ||
                      (!nsc && Has(f.exStyle, win::WS_EX_TOOLWINDOW));
    if (icon) {
      flags |= ncfShowsIcon;
      if (nsc) {
        text.Left += ZYKNCCAPTIONICONWIDTH() + ZYKNCSIZEBORDERWIDTH();
        if (f.minimized)
          flags |= ncfMinimized;
        else
          text.Left += f.bw;
      } else {
        text.Left += ZYKNCCAPTIONICONWIDTH() + 2 * f.bw;
      }
    }
    // New-style captions show both buttons as soon as one of the boxes is present, the other
    // greyed. With buttons 18 wide, a lone maximise box takes 36 there but 18 in the old style.
    // The help button appears only when neither box does.
    if (boxes > 0)
      text.Right -= nsc ? 2 * button : boxes * button;
    else if (Has(f.exStyle, win::WS_EX_CONTEXTHELP))
      text.Right -= button + (nsc ? f.bw : 0);
    if (nsc && Has(f.exStyle, win::WS_EX_TOOLWINDOW)) {
      text.Left += 4 * f.bw;
      text.Top += 3 * f.bw;
      text.Right -= 2 * f.bw;
    }
  } else {
    text.Left += 2 * f.bw;
    if (!nsc) text.Right -= f.bw + boxes * button;
  }
  // If nothing has moved the left edge yet, the text still gets a small gap from the caption's
  // edge.
  if (text.Left == caption.Left) text.Left += 2 * f.bw;
}

}  // namespace

int32_t ZYKNCBITMAPHEIGHT() { return Metric(win::SM_CYSIZE); }
int32_t ZYKNCBITMAPWIDTH() { return Metric(win::SM_CXSIZE); }
int32_t ZYKNCCAPTIONHEIGHT() { return Metric(win::SM_CYCAPTION); }
int32_t ZYKNCDLGBORDERWIDTH() { return Metric(win::SM_CXDLGFRAME); }
int32_t ZYKNCDLGBORDERHEIGHT() { return Metric(win::SM_CYDLGFRAME); }
int32_t ZYKNCFIXBORDERWIDTH() { return Metric(win::SM_CXBORDER); }
int32_t ZYKNCFIXBORDERHEIGHT() { return Metric(win::SM_CYBORDER); }
int32_t ZYKNCSIZEBORDERWIDTH() { return Metric(win::SM_CXFRAME); }
int32_t ZYKNCSIZEBORDERHEIGHT() { return Metric(win::SM_CYFRAME); }
int32_t ZYKNCBORDERWIDTH() { return Metric(win::SM_CXBORDER) + Metric(win::SM_CXFRAME) - 1; }
int32_t ZYKNCBORDERHEIGHT() { return Metric(win::SM_CYBORDER) + Metric(win::SM_CYFRAME) - 1; }
int32_t ZYKNCSMALLCAPTIONHEIGHT() { return NewStyleControls ? Metric(win::SM_CYSMCAPTION) : ZYKNCCAPTIONHEIGHT(); }
int32_t ZYKNCSMALLBITMAPHEIGHT() { return NewStyleControls ? Metric(win::SM_CYSMSIZE) : ZYKNCBITMAPHEIGHT(); }
int32_t ZYKNCSMALLBITMAPWIDTH() { return NewStyleControls ? Metric(win::SM_CXSMSIZE) : ZYKNCBITMAPWIDTH(); }
int32_t ZYKNCCAPTIONICONHEIGHT() { return NewStyleControls ? Metric(win::SM_CYSMICON) : ZYKNCBITMAPHEIGHT(); }
int32_t ZYKNCCAPTIONICONWIDTH() { return NewStyleControls ? Metric(win::SM_CXSMICON) : ZYKNCBITMAPWIDTH(); }

void ZYKNCCalcDrawingArea(win::HWND window, TRect& captionRect, TRect& textRect, uint16_t& flags) {
  const bool nsc = NewStyleControls;
  Frame f{static_cast<win::DWORD>(win::GetWindowLongPtr(window, win::GWL_STYLE)),
          static_cast<win::DWORD>(win::GetWindowLongPtr(window, win::GWL_EXSTYLE)), win::IsIconic(window) != 0,
          ZYKNCFIXBORDERWIDTH(), ZYKNCFIXBORDERHEIGHT()};
  TRect bounds;
  win::GetWindowRect(window, &bounds);
  // Only the width is used: the results are in window coordinates, with the window's corner at 0,
  // 0.
  const int32_t width = bounds.Right - bounds.Left;
  captionRect = TRect{0, 0, width, ZYKNCCAPTIONHEIGHT()};
  if (nsc && Has(f.exStyle, win::WS_EX_TOOLWINDOW)) {
    captionRect = TRect{0, 0, width, ZYKNCSMALLCAPTIONHEIGHT()};
    flags |= ncfToolCaption;
  }
  // Copied before the borders come off, because CalcTextRect relies on this full rectangle for
  // tool captions.
  TRect text = captionRect;
  const int32_t sw = ZYKNCSIZEBORDERWIDTH(), sh = ZYKNCSIZEBORDERHEIGHT();
  const int32_t dw = ZYKNCDLGBORDERWIDTH(), dh = ZYKNCDLGBORDERHEIGHT();
  const int32_t bw = f.bw, bh = f.bh;
  // The first match wins, so a window with both a sizing frame and a dialog frame is measured by
  // its sizing frame.
  if (!nsc && (flags & ncfSingleThinBorder)) {
    ZYKAdjustRectExt(captionRect, bw, bh, -bw, -bw);
  } else if (Has(f.style, win::WS_THICKFRAME)) {
    ZYKAdjustRectExt(captionRect, sw, sh, -sw, sh - bh);
    if (!nsc) captionRect.Bottom += bw;
  } else if (Has(f.exStyle, win::WS_EX_DLGMODALFRAME)) {
    ZYKAdjustRectExt(captionRect, dw, dh, -dw, dh - bh);
  } else if (!nsc && Has(f.exStyle, win::WS_EX_TOOLWINDOW)) {
    ZYKAdjustRectExt(captionRect, bw, bh, -bw, -bw);
  } else {
    ZYKAdjustRectExt(captionRect, 3 * bw, 3 * bh, -3 * bw, 2 * bh);
  }
  CalcTextRect(window, f, captionRect, text, flags);
  // Must follow CalcTextRect, which sets the minimised flag, and precede the next line, which
  // gives the text the same bottom.
  if (flags & ncfMinimized) captionRect.Bottom -= bh;
  text.Bottom = captionRect.Bottom;
  textRect = text;
  if (flags & ncfCaptionToText) captionRect.Right = textRect.Right;
  // Old-style captions with an icon always start at the text; new-style ones only on request. The
  // caption takes the text's left edge before the text moves on by its gap, so the gap lies inside
  // the caption.
  if ((flags & ncfShowsIcon) && ((flags & ncfIconStartsText) || !nsc)) {
    captionRect.Left = textRect.Left;
    textRect.Left += 2 * bw;
  }
}

}  // namespace zyk
