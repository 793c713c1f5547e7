// A drawing surface with a pen, a brush and a font, over a device context.
//
// Reading Handle selects the current pen, brush and font and sets the text colour, background colour and mode.
// Later drawing calls select again only what has changed since, so settings made directly on the handle survive.
#pragma once

#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/geometry.h>
#include <zyk/platform/rtl/object.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/brush.h>
#include <zyk/platform/vcl/graphics/font.h>
#include <zyk/platform/vcl/graphics/pen.h>

namespace zyk {

class TGraphic;
class TBitmap;

ZYK_ENUM(TFillStyle, fsSurface, fsBorder)
/// A raster operation for CopyRect and Draw.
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

  /// Fetches the DC through CreateHandle when there is none, then selects what has changed.
  win::HDC Handle();
  /// Attaches a foreign DC (the canvas does not own it); 0 detaches, and the next use fetches one again.
  void SetHandle(win::HDC dc);
  bool HandleAllocated() const { return handle_ != 0; }

  TPen& Pen() const { return *pen_; }
  void SetPen(TPen* pen) { pen_->Assign(pen); }
  TBrush& Brush() const { return *brush_; }
  void SetBrush(TBrush* brush) { brush_->Assign(brush); }
  TFont& Font() const { return *font_; }
  void SetFont(TFont* font) { font_->Assign(font); }
  TCopyMode CopyMode() const { return copyMode_; }
  void SetCopyMode(TCopyMode mode) { copyMode_ = mode; }
  TPoint PenPos();
  void SetPenPos(TPoint p) { MoveTo(p.X, p.Y); }
  /// What can be drawn, in logical coordinates.
  TRect ClipRect();
  /// clNone (not a colour) outside.
  TColor Pixels(int x, int y);
  void SetPixels(int x, int y, TColor color);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);
  void PolyBezier(std::span<const TPoint> points);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  /// With the brush.
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void DrawFocusRect(const TRect& r);
  void FloodFill(int x, int y, TColor color, TFillStyle style);
  /// A graphic at its own size; nothing for an empty one.
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  /// Stretches from another canvas through CopyMode.
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& src);
  /// Copies a bitmap, putting the brush where it has the colour `transparent`.
  void BrushCopy(const TRect& dest, TBitmap* source, const TRect& src, TColor transparent);

  void TextOut(int x, int y, std::string_view text);
  /// Clipped to `r`, its background filled unless the brush is clear.
  void TextRect(const TRect& r, int x, int y, std::string_view text);
  TSize TextExtent(std::string_view text);
  int TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).cy; }

  /// Keeps other threads' drawing out; nests.
  void Lock();
  void Unlock();
  bool TryLock();
  int LockCount() const { return lockCount_; }

  /// Before and after each drawing call.
  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  void Destroy() override;
  /// Makes a DC when one is needed and none is set; the base raises EInvalidOperation.
  virtual void CreateHandle();
  virtual void Changing();
  virtual void Changed();

  enum StateBit : uint8_t { kFontValid = 1, kPenValid = 2, kBrushValid = 4 };
  /// Selects the parts not yet valid.
  void RequireState(uint8_t parts);
  /// Puts the stock objects back into the DC before it goes.
  void DeselectHandles();

 private:
  win::HDC handle_ = 0;
  uint8_t valid_ = 0;
  Owned<TFont> font_;
  Owned<TPen> pen_;
  Owned<TBrush> brush_;
  TCopyMode copyMode_ = cmSrcCopy;
  int lockCount_ = 0;
  std::recursive_mutex lock_;
  win::HGDIOBJ stockPen_ = 0, stockBrush_ = 0, stockFont_ = 0;
};

}  // namespace zyk
