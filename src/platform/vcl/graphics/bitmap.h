// Bitmaps: pictures of pixels, with a canvas to draw on them.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/bmp_file.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/graphics/graphic.h>

namespace zyk {

ZYK_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom)
ZYK_ENUM(TTransparentMode, tmAuto, tmFixed)

class TBitmap : public TGraphic {
  ZYK_CLASS(TBitmap, TGraphic)

 public:
  bool Empty() const override { return width_ == 0 || height_ == 0; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  /// Resizing keeps the top-left pixels and fills new ones with the canvas brush colour; the same size does nothing.
  void SetWidth(int value) override { SetSize(value, height_); }
  void SetHeight(int value) override { SetSize(width_, value); }
  void SetSize(int width, int height);

  /// The canvas that draws on the bitmap; its changes are the bitmap's changes.
  TCanvas& Canvas();
  /// 0 while the bitmap is empty.
  win::HBITMAP Handle() const { return handle_.Get(); }
  /// Takes over a bitmap handle (0 empties).
  void SetHandle(win::HBITMAP value);
  /// Gives the handle up: the bitmap is empty after.
  win::HBITMAP ReleaseHandle();
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

  bool Monochrome() const { return monochrome_; }
  /// To one bit a pixel: the canvas brush colour turns white, every other colour black. Back: 1 is white.
  void SetMonochrome(bool value);
  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat value);
  win::HPALETTE Palette() const { return palette_.Get(); }
  /// Keeps a copy; the giver's palette stays the giver's.
  void SetPalette(win::HPALETTE value);

  /// The bottom-left pixel, unless a fixed colour is set.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor value);
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode value);
  /// In place: `color` becomes white and every other colour black.
  void Mask(TColor color);

  /// The pixels of row y (0x00RRGGBB), or nullptr for a monochrome or empty bitmap.
  uint32_t* ScanLine(int y);
  /// Drops what can be made again; the picture stays.
  void Dormant();
  void FreeImage() {}

  /// A BMP file image at the stream's position. Bad data raises EInvalidGraphic and keeps the picture.
  void LoadFromStream(TStream& stream) override;
  /// The BITMAP resource of that name or number (the instance names the module; the program's resources are one
  /// table): a BMP file, a BMP picture without the file header, or XPM text (xpm_file.h). Raises EResNotFound
  /// "Resource NAME not found", and EInvalidGraphic for bad data, keeping the picture.
  void LoadFromResourceName(win::HINSTANCE instance, std::string_view name);
  void LoadFromResourceID(win::HINSTANCE instance, int id);
  void SaveToStream(TStream& stream) override;
  /// nullptr empties; another bitmap is copied, independent of it after.
  void Assign(TPersistent* source) override;
  void Draw(TCanvas& canvas, const TRect& rect) override;

 public:
  void Create() override;

 protected:
  void Destroy() override;
  void Changed() override;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;

 private:
  friend class TBitmapCanvas;
  void FreeContext();
  void LoadResource(std::span<const uint8_t> bytes);
  void TakeImage(bmp::Image&& image);
  win::HBITMAP MakeBitmap(int width, int height, bool monochrome) const;
  void ReplaceHandle(win::HBITMAP handle, int width, int height, bool monochrome);
  /// The pixels, top-down, as 0x00RRGGBB (monochrome: black and white).
  std::vector<uint32_t> ReadPixels() const;

  gdi::OwnedObject handle_;
  int width_ = 0;
  int height_ = 0;
  bool monochrome_ = false;
  TPixelFormat pixelFormat_ = pfDevice;
  std::vector<uint32_t> colorTable_;
  gdi::OwnedObject palette_;
  TColor transparentColor_ = clDefault;
  TTransparentMode transparentMode_ = tmAuto;
  Owned<TCanvas> canvas_;
};

/// The canvas of a bitmap: a memory context with the bitmap selected.
class TBitmapCanvas : public TCanvas {
  ZYK_CLASS(TBitmapCanvas, TCanvas)

 public:
  void Create(TBitmap* bitmap);
  /// Deselects the bitmap and frees the context: done before the bitmap changes its handle.
  void FreeContext();
  void LoadResource(std::span<const uint8_t> bytes);
  void TakeImage(bmp::Image&& image);

 protected:
  void CreateHandle() override;
  void Destroy() override;

 private:
  TBitmap* bitmap_ = nullptr;
  std::optional<gdi::MemoryDC> memoryDc_;
  std::optional<gdi::SelectedObject> selected_;
};

}  // namespace zyk
