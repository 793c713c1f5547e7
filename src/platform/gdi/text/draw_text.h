// Formatted text in a rectangle: alignment, line and word breaks, tabs, "&" prefixes, ellipses and measuring.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr UINT DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
               DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_TABSTOP = 0x80, DT_NOCLIP = 0x100,
               DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000,
               DT_EDITCONTROL = 0x2000, DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000, DT_MODIFYSTRING = 0x10000,
               DT_RTLREADING = 0x20000, DT_WORD_ELLIPSIS = 0x40000, DT_NOFULLWIDTHCHARBREAK = 0x80000,
               DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000;

struct DRAWTEXTPARAMS {
  UINT cbSize = sizeof(DRAWTEXTPARAMS);
  int iTabLength = 8;  ///< in average character widths
  int iLeftMargin = 0;
  int iRightMargin = 0;
  UINT uiLengthDrawn = 0;  ///< out: bytes processed
};

/// Returns the height of the text (0 on failure). Lines break at CR LF, LF CR, CR and LF (not with DT_SINGLELINE,
/// which also wins over DT_WORDBREAK). Vertical alignment applies to single lines only. Tab stops are every
/// `iTabLength` (DT_TABSTOP: bits 8..15 of the format) average character widths from the rectangle's left.
/// DT_CALCRECT keeps left and top and sets right and bottom to fit, drawing nothing; a word wider than the
/// rectangle widens it. DT_EDITCONTROL breaks such words instead. The text is clipped to the rectangle unless
/// DT_NOCLIP.
int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format);
int DrawTextEx(HDC dc, const char* text, int length, RECT* rect, UINT format, DRAWTEXTPARAMS* params);

}  // namespace zyk::win
