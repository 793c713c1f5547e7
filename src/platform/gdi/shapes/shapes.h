// Lines and shapes drawn with the DC's pen and filled with its brush, both through its mix mode.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr UINT FLOODFILLBORDER = 0, FLOODFILLSURFACE = 1;

BOOL MoveToEx(HDC dc, int x, int y, POINT* old);
BOOL GetCurrentPositionEx(HDC dc, POINT* position);
/// From the current position to (x, y), which is left out and becomes the current position.
BOOL LineTo(HDC dc, int x, int y);
/// Does not close; leaves out the last point.
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL PolylineTo(HDC dc, const POINT* points, DWORD count);
BOOL PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines);

/// With a pen the outline covers [left, right) x [top, bottom) and the brush fills the inside; with a null pen the
/// brush fills one pixel less at right and bottom. Corners may come in any order.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
/// Counter-clockwise (see SetArcDirection) from the ray towards (x1, y1) to the ray towards (x2, y2).
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
/// Closed, filled by the DC's fill mode.
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL PolyPolygon(HDC dc, const POINT* points, const int* counts, int polygons);
/// 3n+1 points: a start and n cubic curves.
BOOL PolyBezier(HDC dc, const POINT* points, DWORD count);
BOOL PolyBezierTo(HDC dc, const POINT* points, DWORD count);

/// Fills with the brush from (x, y) up to pixels of `color`.
BOOL FloodFill(HDC dc, int x, int y, COLORREF color);
/// FLOODFILLBORDER: up to `color`; FLOODFILLSURFACE: the area that has `color`.
BOOL ExtFloodFill(HDC dc, int x, int y, COLORREF color, UINT type);

}  // namespace zyk::win
