// The non-client metrics of windows, and where a window's caption bar and its
// caption text lie.
#pragma once

#include <cstdint>

#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

int32_t ZYKNCBITMAPHEIGHT();  ///< caption button height
int32_t ZYKNCBITMAPWIDTH();   ///< caption button width
int32_t ZYKNCCAPTIONHEIGHT();
int32_t ZYKNCDLGBORDERWIDTH();
int32_t ZYKNCDLGBORDERHEIGHT();
int32_t ZYKNCFIXBORDERWIDTH();  ///< thin border
int32_t ZYKNCFIXBORDERHEIGHT();
int32_t ZYKNCSIZEBORDERWIDTH();  ///< sizing frame
int32_t ZYKNCSIZEBORDERHEIGHT();
/// Thin border plus sizing frame, less one.
int32_t ZYKNCBORDERWIDTH();
int32_t ZYKNCBORDERHEIGHT();
/// The small-caption metrics; the normal ones without new-style controls.
int32_t ZYKNCSMALLCAPTIONHEIGHT();
int32_t ZYKNCSMALLBITMAPHEIGHT();
int32_t ZYKNCSMALLBITMAPWIDTH();
int32_t ZYKNCCAPTIONICONHEIGHT();
int32_t ZYKNCCAPTIONICONWIDTH();

/// Flags of ZYKNCCalcDrawingArea.
constexpr uint16_t ncfCaptionToText = 0x01;     ///< in: the caption ends where the text ends
constexpr uint16_t ncfIconStartsText = 0x02;    ///< in: with an icon, the caption starts where the text starts
constexpr uint16_t ncfToolCaption = 0x04;       ///< out: a small tool-window caption
constexpr uint16_t ncfShowsIcon = 0x08;         ///< out: the caption shows the system-menu icon
constexpr uint16_t ncfMinimized = 0x10;         ///< out: the window is minimised
constexpr uint16_t ncfSingleThinBorder = 0x20;  ///< in: the window has one thin border

/// The caption bar of `window` and the part of it the caption text may use,
/// in window coordinates.
void ZYKNCCalcDrawingArea(win::HWND window, TRect& captionRect, TRect& textRect, uint16_t& flags);

}  // namespace zyk
