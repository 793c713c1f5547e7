// A window's DC taken for drawing outside a paint message, and given back when the scope ends.
//
//   user::TakenDC dc(hwnd);            // GetDC ... ReleaseDC
//   user::TakenDC frame(hwnd, true);   // GetWindowDC ... ReleaseDC
//   auto behind = user::TakenDC::ScreenPart(rect);   // GetDCEx(0, region of rect, DCX_INTERSECTRGN) ... ReleaseDC
//   auto dc = user::TakenDC::Adopt(hwnd, MakeWindowDC(...));   // ... ReleaseDC
//   user::PaintedDC paint(hwnd);       // BeginPaint ... EndPaint, inside WM_PAINT
#pragma once

#include <zyk/platform/user/painting/painting.h>

namespace zyk::user {

class TakenDC {
 public:
  /// The client area's DC (hwnd 0: the screen's), or with `wholeWindow` the DC of the whole window.
  explicit TakenDC(win::HWND hwnd, bool wholeWindow = false)
      : hwnd_(hwnd), dc_(wholeWindow ? win::GetWindowDC(hwnd) : win::GetDC(hwnd)) {}
  /// A DC that the layer made itself for a part of the window (MakeWindowDC), given back the same way.
  static TakenDC Adopt(win::HWND hwnd, win::HDC dc) { return TakenDC(hwnd, dc, Adopted{}); }
  /// The screen's DC for only `area` (screen coordinates) of it: all of the windows that it reads.
  static TakenDC ScreenPart(const TRect& area);
  ~TakenDC() {
    if (dc_) win::ReleaseDC(hwnd_, dc_);
  }
  TakenDC(const TakenDC&) = delete;
  TakenDC& operator=(const TakenDC&) = delete;

  win::HDC Get() const { return dc_; }
  operator win::HDC() const { return dc_; }

 private:
  struct Adopted {};
  TakenDC(win::HWND hwnd, win::HDC dc, Adopted) : hwnd_(hwnd), dc_(dc) {}

  win::HWND hwnd_;
  win::HDC dc_;
};

/// The DC of a WM_PAINT, from BeginPaint to EndPaint.
class PaintedDC {
 public:
  explicit PaintedDC(win::HWND hwnd) : hwnd_(hwnd), dc_(win::BeginPaint(hwnd, &paint_)) {}
  ~PaintedDC() { win::EndPaint(hwnd_, &paint_); }
  PaintedDC(const PaintedDC&) = delete;
  PaintedDC& operator=(const PaintedDC&) = delete;

  win::HDC Get() const { return dc_; }
  operator win::HDC() const { return dc_; }
  const win::PAINTSTRUCT& Paint() const { return paint_; }

 private:
  win::HWND hwnd_;
  win::PAINTSTRUCT paint_;
  win::HDC dc_;
};

}  // namespace zyk::user
