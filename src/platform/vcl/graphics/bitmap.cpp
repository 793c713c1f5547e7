#include <zyk/platform/vcl/graphics/bitmap.h>

#include <cstring>

#include <zyk/platform/gdi/bitmap.h>
#include <zyk/platform/gdi/blit.h>
#include <zyk/platform/gdi/dc.h>
#include <zyk/platform/gdi/objects.h>
#include <zyk/platform/gdi/palette.h>
#include <zyk/platform/rtl/stream.h>
#include <zyk/platform/vcl/graphics/bmp_format.h>

namespace zyk {

void TBitmapCanvas::Describe(ClassBuilder<TBitmapCanvas>&) {}

void TBitmapCanvas::Create(TBitmap* bitmap) {
  Inherited::Create();
  bitmap_ = bitmap;
}

void TBitmapCanvas::CreateHandle() {
  if (!dc_) {  // after a foreign DC was attached and taken away again, the own one is still there
    dc_ = win::CreateCompatibleDC(0);
    if (bitmap_) {
      const win::HBITMAP h = bitmap_->Handle();
      if (h) oldBitmap_ = win::SelectObject(dc_, h);
    }
  }
  SetHandle(dc_);
}

void TBitmapCanvas::FreeContext() {
  if (!dc_) return;
  SetHandle(0);
  if (oldBitmap_) win::SelectObject(dc_, oldBitmap_);
  oldBitmap_ = 0;
  win::DeleteDC(dc_);
  dc_ = 0;
}

void TBitmapCanvas::Changed() {
  Inherited::Changed();
  if (bitmap_) bitmap_->Changed();
}

void TBitmapCanvas::Destroy() {
  FreeContext();
  Inherited::Destroy();
}

void TBitmap::Describe(ClassBuilder<TBitmap>&) {}

void TBitmap::Destroy() {
  FreeContext();
  if (handle_) win::DeleteObject(handle_);
  if (palette_) win::DeleteObject(palette_);
  handle_ = 0;
  palette_ = 0;
  Inherited::Destroy();
}

void TBitmap::FreeContext() {
  if (canvas_) canvas_->FreeContext();
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = MakeOwned<TBitmapCanvas>(this);
  return *canvas_;
}

void TBitmap::Restore() {
  if (!dormant_) return;
  dormant_ = false;
  handle_ = mono_ ? win::CreateBitmap(width_, height_, 1, 1, nullptr) : win::CreateCompatibleBitmap(0, width_, height_);
  win::HDC dc = win::CreateCompatibleDC(0);
  win::HGDIOBJ old = win::SelectObject(dc, handle_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) win::SetPixelV(dc, x, y, kept_[static_cast<size_t>(y) * width_ + x]);
  }
  win::SelectObject(dc, old);
  win::DeleteDC(dc);
  kept_.clear();
}

win::HBITMAP TBitmap::Handle() {
  Restore();
  return handle_;
}

void TBitmap::Replace(win::HBITMAP bitmap, int width, int height, bool mono) {
  FreeContext();
  if (handle_ && handle_ != bitmap) win::DeleteObject(handle_);
  handle_ = bitmap;
  width_ = bitmap ? width : 0;
  height_ = bitmap ? height : 0;
  mono_ = mono;
  dormant_ = false;
  kept_.clear();
}

void TBitmap::SetHandle(win::HBITMAP bitmap) {
  if (bitmap == handle_) return;
  win::BITMAP bm;
  if (bitmap && win::GetObject(bitmap, sizeof bm, &bm)) {
    Replace(bitmap, bm.bmWidth, bm.bmHeight, bm.bmBitsPixel == 1);
  } else {
    Replace(0, 0, 0, false);
  }
  Changed();
}

win::HBITMAP TBitmap::ReleaseHandle() {
  Restore();
  FreeContext();
  const win::HBITMAP h = handle_;
  handle_ = 0;
  width_ = height_ = 0;
  Changed();
  return h;
}

void TBitmap::Dormant() {
  if (!handle_ || dormant_) return;
  FreeContext();
  kept_.resize(static_cast<size_t>(width_) * height_);
  win::HDC dc = win::CreateCompatibleDC(0);
  win::HGDIOBJ old = win::SelectObject(dc, handle_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) kept_[static_cast<size_t>(y) * width_ + x] = win::GetPixel(dc, x, y);
  }
  win::SelectObject(dc, old);
  win::DeleteDC(dc);
  win::DeleteObject(handle_);
  handle_ = 0;
  dormant_ = true;
}

void TBitmap::FreeImage() {
  if (dormant_) return;  // the kept pixels are the image
  kept_.clear();
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  Restore();
  win::HBITMAP fresh = 0;
  if (width > 0 && height > 0) {
    fresh = mono_ ? win::CreateBitmap(width, height, 1, 1, nullptr) : win::CreateCompatibleBitmap(0, width, height);
    if (!fresh) throw EOutOfResources("Out of system resources");
    win::HDC dc = win::CreateCompatibleDC(0);
    win::HGDIOBJ old = win::SelectObject(dc, fresh);
    const TColor fill = canvas_ ? canvas_->Brush().Color() : clWhite;
    win::HBRUSH brush = win::CreateSolidBrush(mono_ ? 0xFFFFFF : ColorToRGB(fill));
    const win::RECT all{0, 0, width, height};
    win::FillRect(dc, &all, brush);
    win::DeleteObject(brush);
    if (handle_) {
      FreeContext();
      win::HDC src = win::CreateCompatibleDC(0);
      win::HGDIOBJ oldSrc = win::SelectObject(src, handle_);
      win::BitBlt(dc, 0, 0, std::min(width, width_), std::min(height, height_), src, 0, 0, win::SRCCOPY);
      win::SelectObject(src, oldSrc);
      win::DeleteDC(src);
    }
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
  }
  const bool mono = mono_;
  Replace(fresh, width, height, mono);
  width_ = width;  // a width with no height is kept, though empty
  height_ = height;
  Changed();
}

void TBitmap::SetMonochrome(bool value) {
  if (value == mono_) return;
  if (Empty()) {
    mono_ = value;
    Changed();
    return;
  }
  Restore();
  FreeContext();
  win::HBITMAP fresh =
      value ? win::CreateBitmap(width_, height_, 1, 1, nullptr) : win::CreateCompatibleBitmap(0, width_, height_);
  win::HDC src = win::CreateCompatibleDC(0), dst = win::CreateCompatibleDC(0);
  win::HGDIOBJ oldSrc = win::SelectObject(src, handle_), oldDst = win::SelectObject(dst, fresh);
  // Colour to mono: the source's background colour turns white. Mono to colour: black and white.
  win::SetBkColor(src, value ? ColorToRGB(Canvas().Brush().Color()) : 0xFFFFFF);
  win::SetTextColor(dst, 0);
  win::SetBkColor(dst, 0xFFFFFF);
  win::BitBlt(dst, 0, 0, width_, height_, src, 0, 0, win::SRCCOPY);
  win::SelectObject(src, oldSrc);
  win::SelectObject(dst, oldDst);
  win::DeleteDC(src);
  win::DeleteDC(dst);
  Replace(fresh, width_, height_, value);
  Changed();
}

void TBitmap::Mask(TColor color) {
  if (Empty()) return;
  Restore();
  FreeContext();
  win::HBITMAP fresh = win::CreateBitmap(width_, height_, 1, 1, nullptr);
  win::HDC src = win::CreateCompatibleDC(0), dst = win::CreateCompatibleDC(0);
  win::HGDIOBJ oldSrc = win::SelectObject(src, handle_), oldDst = win::SelectObject(dst, fresh);
  if (mono_) {  // already black and white: the colour asked for is white or not
    const bool white = (ColorToRGB(color) & 0xFFFFFF) == 0xFFFFFF;
    win::BitBlt(dst, 0, 0, width_, height_, src, 0, 0, white ? win::SRCCOPY : win::NOTSRCCOPY);
  } else {
    win::SetBkColor(src, ColorToRGB(color) & 0xFFFFFF);
    win::BitBlt(dst, 0, 0, width_, height_, src, 0, 0, win::SRCCOPY);
  }
  win::SelectObject(src, oldSrc);
  win::SelectObject(dst, oldDst);
  win::DeleteDC(src);
  win::DeleteDC(dst);
  Replace(fresh, width_, height_, true);
  Changed();
}

TColor TBitmap::TransparentColor() {
  if (transparentMode_ == tmFixed) return transparentColor_;
  if (Empty()) return clDefault;
  return Canvas().Pixels(0, height_ - 1);
}

void TBitmap::SetTransparentColor(TColor color) {
  transparentColor_ = color;
  transparentMode_ = color == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
  if (mode == transparentMode_) return;
  transparentMode_ = mode;
  if (mode == tmAuto) transparentColor_ = clDefault;
  Changed();
}

void TBitmap::SetPalette(win::HPALETTE palette) {
  if (palette_) win::DeleteObject(palette_);
  palette_ = 0;
  const win::UINT count = palette ? win::GetPaletteEntries(palette, 0, 0, nullptr) : 0;
  if (count > 0) {
    std::vector<uint8_t> buffer(sizeof(win::LOGPALETTE) + count * sizeof(win::PALETTEENTRY));
    auto* lp = reinterpret_cast<win::LOGPALETTE*>(buffer.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<win::WORD>(count);
    win::GetPaletteEntries(palette, 0, count, lp->palPalEntry);
    palette_ = win::CreatePalette(lp);
  }
  Changed();
}

void TBitmap::Assign(TPersistent* source) {
  if (!source) {
    Replace(0, 0, 0, false);
    Changed();
    return;
  }
  if (auto* b = Cast<TBitmap>(source)) {
    if (b == this) return;
    win::HBITMAP copy = 0;
    if (!b->Empty()) {
      const win::HBITMAP from = b->Handle();
      copy = b->mono_ ? win::CreateBitmap(b->width_, b->height_, 1, 1, nullptr)
                      : win::CreateCompatibleBitmap(0, b->width_, b->height_);
      b->FreeContext();
      win::HDC src = win::CreateCompatibleDC(0), dst = win::CreateCompatibleDC(0);
      win::HGDIOBJ oldSrc = win::SelectObject(src, from), oldDst = win::SelectObject(dst, copy);
      win::BitBlt(dst, 0, 0, b->width_, b->height_, src, 0, 0, win::SRCCOPY);
      win::SelectObject(src, oldSrc);
      win::SelectObject(dst, oldDst);
      win::DeleteDC(src);
      win::DeleteDC(dst);
    }
    Replace(copy, b->width_, b->height_, b->mono_);
    width_ = b->width_;
    height_ = b->height_;
    bitCount_ = b->bitCount_;
    transparentColor_ = b->transparentColor_;
    transparentMode_ = b->transparentMode_;
    SetTransparent(b->Transparent());
    SetPalette(b->palette_);  // copies, and announces the change
    return;
  }
  Inherited::Assign(source);
}

void TBitmap::Draw(TCanvas* canvas, const TRect& r) {
  if (Empty() || !canvas) return;
  const win::HDC dst = canvas->Handle();
  win::HDC src = Canvas().Handle();
  const int w = r.Width(), h = r.Height();
  if (!Transparent()) {
    win::StretchBlt(dst, r.Left, r.Top, w, h, src, 0, 0, width_, height_, static_cast<win::DWORD>(canvas->CopyMode()));
    return;
  }
  // Image XOR, mask AND, image XOR: the destination stays where the mask is white.
  win::HDC maskDC = win::CreateCompatibleDC(0);
  win::HBITMAP mask = win::CreateBitmap(width_, height_, 1, 1, nullptr);
  win::HGDIOBJ oldMask = win::SelectObject(maskDC, mask);
  const win::COLORREF oldBk = win::SetBkColor(src, ColorToRGB(TransparentColor()) & 0xFFFFFF);
  win::BitBlt(maskDC, 0, 0, width_, height_, src, 0, 0, win::SRCCOPY);
  win::SetBkColor(src, oldBk);
  const win::COLORREF text = win::SetTextColor(dst, 0), bk = win::SetBkColor(dst, 0xFFFFFF);
  win::StretchBlt(dst, r.Left, r.Top, w, h, src, 0, 0, width_, height_, win::SRCINVERT);
  win::StretchBlt(dst, r.Left, r.Top, w, h, maskDC, 0, 0, width_, height_, win::SRCAND);
  win::StretchBlt(dst, r.Left, r.Top, w, h, src, 0, 0, width_, height_, win::SRCINVERT);
  win::SetTextColor(dst, text);
  win::SetBkColor(dst, bk);
  win::SelectObject(maskDC, oldMask);
  win::DeleteObject(mask);
  win::DeleteDC(maskDC);
}

void TBitmap::LoadFromStream(TStream& stream) {
  const BmpImage image = ReadBmp(stream);  // raises before anything here changes
  win::BITMAP bm;
  win::GetObject(image.bitmap, sizeof bm, &bm);
  Replace(image.bitmap, bm.bmWidth, bm.bmHeight, image.mono);
  bitCount_ = image.bitCount;
  Changed();
}

void TBitmap::SaveToStream(TStream& stream) {
  if (Empty()) return;
  const int bits = mono_ ? 1 : (bitCount_ == 0 ? 24 : bitCount_);
  WriteBmp(stream, Handle(), bits);
}

void TBitmap::ReadData(TStream& stream) {
  int32_t size = 0;
  stream.ReadBuffer(&size, sizeof size);
  if (size < 0 || size > stream.Remaining()) throw EInvalidGraphic("Bitmap image is not valid");
  if (size == 0) {
    Assign(nullptr);
    return;
  }
  auto* memory = New<TMemoryStream>();
  Owned<TMemoryStream> guard(memory);
  memory->CopyFrom(stream, size);
  memory->SetPosition(0);
  LoadFromStream(*memory);
}

void TBitmap::WriteData(TStream& stream) {
  auto* memory = New<TMemoryStream>();
  Owned<TMemoryStream> guard(memory);
  SaveToStream(*memory);
  const auto size = static_cast<int32_t>(memory->Size());
  stream.WriteBuffer(&size, sizeof size);
  memory->SetPosition(0);
  if (size > 0) stream.CopyFrom(*memory, size);
}

}  // namespace zyk
