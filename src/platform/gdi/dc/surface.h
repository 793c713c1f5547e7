// The pixels that device contexts draw on, and device contexts for windows and the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk::gdi {

/// Memory for pixels that a window server shows straight from (shared with it), for the back buffers of windows.
class PixelMemory {
 public:
  virtual ~PixelMemory() = default;
  /// At least `bytes`, page-aligned, or nullptr: the surface then takes them from the heap.
  virtual void* Take(size_t bytes) = 0;
  /// Gives back what Take gave.
  virtual void Give(void* memory) = 0;
};

/// 32-bit pixels 0x00RRGGBB (memory order B,G,R,X), as X11 ZPixmap depth 24 and pixman x8r8g8b8 take them.
class Surface {
 public:
  /// Owns its pixels, zero-filled. Negative sizes count as 0.
  Surface(int width, int height);
  /// The same, with pixels made only when first touched, by `fill`: for the screen's picture, which most of its
  /// DCs only measure text on.
  Surface(int width, int height, Event<void(Surface&)> fill);
  /// Zero-filled too, in pixels from `memory` (or the heap where it has none), as are those of every Resize.
  Surface(int width, int height, std::shared_ptr<PixelMemory> memory);

  uint32_t* Row(int y) {
    Realize();
    return pixels_.get() + base_ + RowIndex(y);
  }
  const uint32_t* Row(int y) const {
    const_cast<Surface*>(this)->Realize();
    return pixels_.get() + base_ + RowIndex(y);
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int StrideBytes() const { return width_ * 4; }
  /// Pixels from one row to the next below it (negative when bottom-up).
  ptrdiff_t RowStep() const { return bottomUp_ ? -static_cast<ptrdiff_t>(width_) : width_; }

  /// Keeps the top-left pixels; new ones are 0.
  void Resize(int width, int height);

  /// Every drawing call through a DC on this surface adds the rectangle it may have changed, clipped to the surface.
  void AddDamage(const TRect& r);
  std::vector<TRect> TakeDamage();
  bool HasDamage() const { return !damage_.empty(); }
  /// Off for bitmaps, whose damage nobody takes.
  void SetDamageTracking(bool on) { trackDamage_ = on; }
  bool TracksDamage() const { return trackDamage_; }

  /// Rows stored bottom row first, as a device-independent bitmap's bits are; Row(0) is still the top.
  void SetBottomUp(bool bottomUp);
  bool BottomUp() const { return bottomUp_; }
  /// The first stored row (the bottom one when bottom-up).
  uint32_t* Bits() {
    Realize();
    return pixels_.get() + base_;
  }

 private:
  void Allocate(int width, int height);
  void Realize() {
    if (!pixels_) RealizeNow();
  }
  void RealizeNow();
  size_t RowIndex(int y) const {
    return static_cast<size_t>(bottomUp_ ? height_ - 1 - y : y) * static_cast<size_t>(width_);
  }

  struct Release {
    std::shared_ptr<PixelMemory> from;  ///< none: the heap
    size_t kept;                        ///< a small heap block of this many bytes, kept for the next of its size
    void operator()(uint32_t* p) const;
  };
  std::unique_ptr<uint32_t[], Release> pixels_;
  size_t base_ = 0;  ///< where the pixels start: surfaces differ in their offset within a page (see Allocate)
  int width_ = 0;
  int height_ = 0;
  bool bottomUp_ = false;
  bool trackDamage_ = true;
  std::vector<TRect> damage_;
  Event<void(Surface&)> fill_;
  std::shared_ptr<PixelMemory> memory_;
};

/// Sets `n` pixels to `value`, with the widest vectors the processor has: for long runs (a call costs a few
/// pixels' time).
void FillPixels(uint32_t* dst, int n, uint32_t value);

/// A DC drawing on `surface`; its device point (0,0) lies at `origin` in the surface, and it never touches pixels
/// outside `visible` (a region in surface coordinates, copied; 0 = the whole surface). The application's clip
/// (SelectClipRgn, in the DC's device coordinates) is intersected with it. For window, client and screen DCs.
/// The surface must outlive the DC (DeleteDC).
win::HDC CreateSurfaceDC(Surface& surface, TPoint origin, win::HRGN visible);
void SetSurfaceDCGeometry(win::HDC dc, TPoint origin, win::HRGN visible);
/// The same, moving the DC onto another surface (the old one may be about to go).
void SetSurfaceDCGeometry(win::HDC dc, Surface& surface, TPoint origin, win::HRGN visible);
/// Back to the state of a fresh DC (objects, colours, modes, origins, clip): what ReleaseDC does.
void ResetDC(win::HDC dc);

}  // namespace zyk::gdi

namespace zyk::gdi {
/// Makes the screen's DC for CreateDC("DISPLAY") and takes it back at its DeleteDC; the windows layer sets them.
/// Without a factory that call fails.
void SetScreenDCFactory(win::HDC (*factory)(), void (*release)(win::HDC));
/// What GdiFlush runs to show drawing on windows: the window layer's; nothing without one.
void SetFlushPresenter(void (*present)());
}  // namespace zyk::gdi
