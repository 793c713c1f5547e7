#include <zyk/platform/vcl/graphics/canvas.h>

#include <vector>

#include <zyk/platform/gdi/bitmap.h>
#include <zyk/platform/gdi/blit.h>
#include <zyk/platform/gdi/dc.h>
#include <zyk/platform/gdi/edge.h>
#include <zyk/platform/gdi/objects.h>
#include <zyk/platform/gdi/shapes.h>
#include <zyk/platform/gdi/text.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/graphic.h>

namespace zyk {

void TCanvas::Describe(ClassBuilder<TCanvas>&) {}

void TCanvas::Create() {
  Inherited::Create();
  font_ = MakeOwned<TFont>();
  pen_ = MakeOwned<TPen>();
  brush_ = MakeOwned<TBrush>();
  font_->OnChange = [this](TObject*) { valid_ &= ~kFontValid; };
  pen_->OnChange = [this](TObject*) { valid_ &= ~kPenValid; };
  brush_->OnChange = [this](TObject*) { valid_ &= ~kBrushValid; };
}

void TCanvas::Destroy() {
  SetHandle(0);
  Inherited::Destroy();
}

void TCanvas::CreateHandle() { throw EInvalidOperation("Canvas does not allow drawing"); }

void TCanvas::Changing() { OnChanging(this); }
void TCanvas::Changed() { OnChange(this); }

win::HDC TCanvas::Handle() {
  RequireState(kFontValid | kPenValid | kBrushValid);
  return handle_;
}

void TCanvas::SetHandle(win::HDC dc) {
  if (dc == handle_) return;
  if (handle_) DeselectHandles();
  handle_ = dc;
  valid_ = 0;
}

void TCanvas::DeselectHandles() {
  if (!handle_) return;
  if (stockPen_) win::SelectObject(handle_, stockPen_);
  if (stockBrush_) win::SelectObject(handle_, stockBrush_);
  if (stockFont_) win::SelectObject(handle_, stockFont_);
  stockPen_ = stockBrush_ = stockFont_ = 0;
  valid_ = 0;
}

void TCanvas::RequireState(uint8_t parts) {
  if (!handle_) CreateHandle();
  if (!handle_) throw EInvalidOperation("Canvas does not allow drawing");
  const uint8_t missing = parts & ~valid_;
  if (missing & kFontValid) {
    const win::HGDIOBJ old = win::SelectObject(handle_, font_->Handle());
    if (!stockFont_) stockFont_ = old;
    win::SetTextColor(handle_, ColorToRGB(font_->Color()));
  }
  if (missing & kPenValid) {
    const win::HGDIOBJ old = win::SelectObject(handle_, pen_->Handle());
    if (!stockPen_) stockPen_ = old;
    win::SetROP2(handle_, PenModeToRop2(pen_->Mode()));
  }
  if (missing & kBrushValid) {
    const win::HGDIOBJ old = win::SelectObject(handle_, brush_->Handle());
    if (!stockBrush_) stockBrush_ = old;
    win::SetBkColor(handle_, ColorToRGB(brush_->Color()));
    win::SetBkMode(handle_, brush_->Style() == bsClear ? win::TRANSPARENT : win::OPAQUE);
  }
  valid_ |= missing;
}

TPoint TCanvas::PenPos() {
  RequireState(0);
  TPoint p;
  win::GetCurrentPositionEx(handle_, &p);
  return p;
}

TRect TCanvas::ClipRect() {
  RequireState(0);
  TRect r;
  win::GetClipBox(handle_, &r);
  return r;
}

TColor TCanvas::Pixels(int x, int y) {
  RequireState(0);
  const win::COLORREF c = win::GetPixel(handle_, x, y);
  return c == win::CLR_INVALID ? clNone : static_cast<TColor>(c);
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  Changing();
  RequireState(kPenValid);
  win::SetPixel(handle_, x, y, ColorToRGB(color));
  Changed();
}

void TCanvas::MoveTo(int x, int y) {
  RequireState(0);
  win::MoveToEx(handle_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::LineTo(handle_, x, y);
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::Polyline(handle_, points.data(), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::Polygon(handle_, points.data(), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::PolyBezier(std::span<const TPoint> points) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::PolyBezier(handle_, points.data(), static_cast<win::DWORD>(points.size()));
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::Rectangle(handle_, x1, y1, x2, y2);
  Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cw, int ch) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::RoundRect(handle_, x1, y1, x2, y2, cw, ch);
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::Ellipse(handle_, x1, y1, x2, y2);
  Changed();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::Arc(handle_, x1, y1, x2, y2, x3, y3, x4, y4);
  Changed();
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::Pie(handle_, x1, y1, x2, y2, x3, y3, x4, y4);
  Changed();
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Changing();
  RequireState(kPenValid | kBrushValid);
  win::Chord(handle_, x1, y1, x2, y2, x3, y3, x4, y4);
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  Changing();
  RequireState(kBrushValid);
  win::FillRect(handle_, &r, brush_->Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  Changing();
  RequireState(kBrushValid);
  win::FrameRect(handle_, &r, brush_->Handle());
  Changed();
}

void TCanvas::DrawFocusRect(const TRect& r) {
  Changing();
  RequireState(kBrushValid);
  win::DrawFocusRect(handle_, &r);
  Changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  Changing();
  RequireState(kBrushValid);
  win::ExtFloodFill(handle_, x, y, ColorToRGB(color),
                    style == fsSurface ? win::FLOODFILLSURFACE : win::FLOODFILLBORDER);
  Changed();
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  RequireState(0);
  graphic->Draw(this, {x, y, x + graphic->Width(), y + graphic->Height()});
  Changed();
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  RequireState(0);
  graphic->Draw(this, r);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& src) {
  if (!source) return;
  Changing();
  RequireState(kBrushValid);
  const win::HDC from = source->Handle();
  win::StretchBlt(handle_, dest.Left, dest.Top, dest.Width(), dest.Height(), from, src.Left, src.Top, src.Width(),
                  src.Height(), static_cast<win::DWORD>(copyMode_));
  Changed();
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap* source, const TRect& src, TColor transparent) {
  if (!source || source->Empty()) return;
  Changing();
  RequireState(kBrushValid);
  // A mask of the transparent colour, then: image where the mask is 0, brush where it is 1.
  const int w = src.Width(), h = src.Height();
  win::HDC srcDC = source->Canvas().Handle();
  win::HDC maskDC = win::CreateCompatibleDC(0);
  win::HBITMAP mask = win::CreateBitmap(std::abs(w), std::abs(h), 1, 1, nullptr);
  win::HGDIOBJ oldMask = win::SelectObject(maskDC, mask);
  const win::COLORREF oldBk = win::SetBkColor(srcDC, ColorToRGB(transparent));
  win::BitBlt(maskDC, 0, 0, w, h, srcDC, src.Left, src.Top, win::SRCCOPY);
  win::SetBkColor(srcDC, oldBk);
  const win::COLORREF text = win::SetTextColor(handle_, 0), bk = win::SetBkColor(handle_, 0xFFFFFF);
  win::StretchBlt(handle_, dest.Left, dest.Top, dest.Width(), dest.Height(), srcDC, src.Left, src.Top, w, h,
                  win::SRCCOPY);
  // The brush where the mask is 1 (the transparent colour), the image elsewhere.
  win::StretchBlt(handle_, dest.Left, dest.Top, dest.Width(), dest.Height(), maskDC, 0, 0, w, h, 0x00E20746);
  win::SetTextColor(handle_, text);
  win::SetBkColor(handle_, bk);
  win::SelectObject(maskDC, oldMask);
  win::DeleteObject(mask);
  win::DeleteDC(maskDC);
  Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  Changing();
  RequireState(kFontValid | kBrushValid);
  win::TextOut(handle_, x, y, text.data(), static_cast<int>(text.size()));
  Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view text) {
  Changing();
  RequireState(kFontValid | kBrushValid);
  const win::UINT options = win::ETO_CLIPPED | (brush_->Style() != bsClear ? win::ETO_OPAQUE : 0);
  win::ExtTextOut(handle_, x, y, options, &r, text.data(), static_cast<int>(text.size()), nullptr);
  Changed();
}

TSize TCanvas::TextExtent(std::string_view text) {
  RequireState(kFontValid);
  TSize size;
  win::GetTextExtentPoint32(handle_, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

void TCanvas::Lock() {
  lock_.lock();
  ++lockCount_;
}

void TCanvas::Unlock() {
  --lockCount_;
  lock_.unlock();
}

bool TCanvas::TryLock() {
  if (!lock_.try_lock()) return false;
  ++lockCount_;
  return true;
}

}  // namespace zyk
