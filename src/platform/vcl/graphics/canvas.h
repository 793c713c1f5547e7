// Canvases: a device context with a pen, a brush and a font that follow their objects.
//
// Reading Handle selects the current pen, brush and font and sets the text colour,
// background colour and mode. Later calls re-apply only what changed since, so that
// colours and modes set on the handle directly survive the next shape or copy.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/box.h>
#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/objects/persistent.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/vcl/graphics/brush.h>
#include <zyk/platform/vcl/graphics/font.h>
#include <zyk/platform/vcl/graphics/pen.h>

namespace zyk {

class TGraphic;
class TBitmap;

ZYK_ENUM(TCanvasStateItem, csHandleValid, csFontValid, csPenValid, csBrushValid)
using TCanvasState = Set<TCanvasStateItem>;
ZYK_ENUM(TFillStyle, fsSurface, fsBorder)

/// A raster operation code, as BitBlt takes it.
using TCopyMode = int32_t;
constexpr TCopyMode cmBlackness = 0x00000042, cmDstInvert = 0x00550009, cmMergeCopy = 0x00C000CA,
                    cmMergePaint = 0x00BB0226, cmNotSrcCopy = 0x00330008, cmNotSrcErase = 0x001100A6,
                    cmPatCopy = 0x00F00021, cmPatInvert = 0x005A0049, cmPatPaint = 0x00FB0A09, cmSrcAnd = 0x008800C6,
                    cmSrcCopy = 0x00CC0020, cmSrcErase = 0x00440328, cmSrcInvert = 0x00660046, cmSrcPaint = 0x00EE0086,
                    cmWhiteness = 0x00FF0062;

class TCanvas : public TPersistent {
  ZYK_CLASS(TCanvas, TPersistent)

 public:
  void Create() override;

  /// The device context, made by CreateHandle when there is none, with the pen, brush and font selected.
  win::HDC Handle();
  /// Attaches a foreign context (the caller keeps it), or detaches with 0; the canvas then fetches its own again.
  void SetHandle(win::HDC dc);
  bool HandleAllocated() const { return dc_ != 0; }

  TPen& Pen() const { return *pen_; }
  void SetPen(TPen* value) { pen_->Assign(value); }
  TBrush& Brush() const { return *brush_; }
  void SetBrush(TBrush* value) { brush_->Assign(value); }
  TFont& Font() const { return *font_; }
  void SetFont(TFont* value) { font_->Assign(value); }
  TCopyMode CopyMode() const { return copyMode_; }
  void SetCopyMode(TCopyMode value) { copyMode_ = value; }
  TPoint PenPos();
  void SetPenPos(TPoint value) { MoveTo(value.X, value.Y); }
  /// What may be drawn, in logical coordinates.
  TRect ClipRect();
  /// clNone-like invalid colour (-1) outside the surface.
  TColor Pixels(int x, int y);
  void SetPixels(int x, int y, TColor color);

  /// Serialises drawing from several threads on one canvas.
  void Lock();
  void Unlock();
  bool TryLock();
  int LockCount() const { return lockCount_; }

  void MoveTo(int x, int y);
  /// Leaves out the end point, which becomes the pen position.
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);
  void PolyBezier(std::span<const TPoint> points);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
  void Ellipse(int left, int top, int right, int bottom);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
  void Chord(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
  void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  /// Inverts a dotted frame: twice restores.
  void DrawFocusRect(const TRect& r);
  void FloodFill(int x, int y, TColor color, TFillStyle style);
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  /// Copies (and stretches) part of another canvas with CopyMode.
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
  /// Copies the bitmap with `color` replaced by the brush.
  void BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color);
  void TextOut(int x, int y, std::string_view text);
  /// Draws the text at (x, y), clipped to the rectangle, which the brush fills first.
  void TextRect(const TRect& r, int x, int y, std::string_view text);
  TSize TextExtent(std::string_view text);
  int TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).cy; }
  /// Drops the selected objects, so that the next call selects them afresh.
  void Refresh();

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  void Destroy() override;
  /// Makes a context when one is needed; the base canvas has no way to and raises.
  virtual void CreateHandle();
  void RequiredState(TCanvasState state);
  virtual void Changing();
  virtual void Changed();
  void DeselectHandles();

 private:
  /// Puts a stock object in place of the pen, brush or font selected, which must select again at its next use.
  void Deselect(TCanvasStateItem selected);
  void SelectFont();
  void SelectPen();
  void SelectBrush();

  win::HDC dc_ = 0;
  TCanvasState state_;
  Owned<TPen> pen_;
  Owned<TBrush> brush_;
  Owned<TFont> font_;
  TCopyMode copyMode_ = cmSrcCopy;
  // The lock of Lock and TryLock: a recursive mutex, kept in the source file.
  struct Mutex;
  Box<Mutex> lock_;
  int lockCount_ = 0;
};

}  // namespace zyk
