// Bitmaps: pixels behind a handle, a canvas to draw on them, BMP files and the form-file "Data" block.
#pragma once

#include <vector>

#include <zyk/platform/rtl/object.h>
#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/graphic.h>

namespace zyk {

ZYK_ENUM(TTransparentMode, tmAuto, tmFixed)

class TBitmap;

/// The canvas of a bitmap: its DC holds the bitmap selected.
class TBitmapCanvas : public TCanvas {
  ZYK_CLASS(TBitmapCanvas, TCanvas)

 public:
  void Create(TBitmap* bitmap);
  /// Lets go of the DC so that the bitmap's handle can change.
  void FreeContext();

 protected:
  void CreateHandle() override;
  void Changed() override;
  void Destroy() override;

 private:
  TBitmap* bitmap_ = nullptr;
  win::HDC dc_ = 0;
  win::HGDIOBJ oldBitmap_ = 0;
};

class TBitmap : public TGraphic {
  ZYK_CLASS(TBitmap, TGraphic)

 public:
  void Assign(TPersistent* source) override;

  bool Empty() const override { return width_ == 0 || height_ == 0; }
  int Width() const override { return width_; }
  /// Keeps the top-left pixels; new ones take the canvas brush colour (white by default).
  void SetWidth(int value) override { SetSize(value, height_); }
  int Height() const override { return height_; }
  void SetHeight(int value) override { SetSize(width_, value); }
  void SetSize(int width, int height);

  TCanvas& Canvas();
  /// 0 when empty. Made again from the kept pixels after Dormant.
  win::HBITMAP Handle();
  /// Takes ownership of the bitmap (0 empties).
  void SetHandle(win::HBITMAP bitmap);
  bool HandleAllocated() const { return handle_ != 0; }
  /// Gives the handle to the caller; the bitmap is empty afterwards.
  win::HBITMAP ReleaseHandle();
  /// Keeps the pixels in memory and frees the handle and the DC.
  void Dormant();
  /// Drops the memory copy of the pixels (the handle stays).
  void FreeImage();

  bool Monochrome() const { return mono_; }
  /// Converting to monochrome makes pixels of the canvas brush colour white, all others black.
  void SetMonochrome(bool value);
  /// In place: `color` white, all else black; the bitmap becomes monochrome.
  void Mask(TColor color);
  /// tmAuto: the bottom-left pixel; tmFixed: the colour set.
  TColor TransparentColor();
  void SetTransparentColor(TColor color);
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode mode);
  /// A copy of the palette; setting one copies it and leaves the giver's alone.
  win::HPALETTE Palette() const { return palette_; }
  void SetPalette(win::HPALETTE palette);

  /// BMP file images at the stream position; bad data raise EInvalidGraphic and leave the bitmap as it was.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;

  static std::string GraphicExtension() { return "bmp"; }
  static std::string GraphicFilter() { return "Bitmaps (*.bmp)|*.bmp"; }

 protected:
  void Destroy() override;
  void Draw(TCanvas* canvas, const TRect& r) override;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;

 private:
  friend class TBitmapCanvas;
  void FreeContext();
  /// Replaces the image, freeing the old one.
  void Replace(win::HBITMAP bitmap, int width, int height, bool mono);
  void Restore();

  win::HBITMAP handle_ = 0;
  int width_ = 0, height_ = 0;
  bool mono_ = false;
  int bitCount_ = 0;  ///< the depth it was loaded with; 0: saved as 24 bits
  win::HPALETTE palette_ = 0;
  TColor transparentColor_ = clDefault;
  TTransparentMode transparentMode_ = tmAuto;
  std::vector<uint32_t> kept_;  ///< pixels kept by Dormant, top row first, as 0x00BBGGRR
  bool dormant_ = false;
  Owned<TBitmapCanvas> canvas_;
};

}  // namespace zyk
