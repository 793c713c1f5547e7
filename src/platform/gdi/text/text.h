// Drawing and measuring single lines of text. Text is UTF-8; lengths are in bytes (-1: up to the terminating 0).
//
// Text is never smoothed: every glyph pixel is exactly the text colour, on windows and bitmaps alike, so that text
// drawn on a key colour can be masked out by that colour and drawn again on top at the same place.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr UINT TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8,
               TA_BASELINE = 24, TA_RTLREADING = 256;
constexpr UINT ETO_OPAQUE = 0x2, ETO_CLIPPED = 0x4, ETO_GLYPH_INDEX = 0x10;

UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
/// Pixels added after every character, in drawing and measuring alike; returns the old value.
int SetTextCharacterExtra(HDC dc, int extra);
int GetTextCharacterExtra(HDC dc);

/// At the reference point given by the text alignment; the opaque background fills the text's cells.
BOOL TextOut(HDC dc, int x, int y, const char* text, int length);
/// `rect` is filled (ETO_OPAQUE) and/or clips (ETO_CLIPPED); `dx`, when given, holds one advance per character.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, int length, const int* dx);

/// The advances of the text (whole pixels, added up, no kerning) and the font's cell height. Rotated fonts
/// measure as unrotated.
BOOL GetTextExtentPoint32(HDC dc, const char* text, int length, SIZE* size);
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size);
/// Also how many characters fit in `maxExtent` (when `fit` is given) and the extent after each (`dx`).
BOOL GetTextExtentExPoint(HDC dc, const char* text, int length, int maxExtent, int* fit, int* dx, SIZE* size);
/// Advances of the characters first..last.
BOOL GetCharWidth32(HDC dc, UINT first, UINT last, int* widths);

}  // namespace zyk::win
