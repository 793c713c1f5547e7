// The canvas of a control: its window's context, or its parent's moved and clipped to it.
#pragma once

#include <zyk/platform/rtl/box.h>
#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/vcl/graphics/canvas.h>

namespace zyk {

namespace gdi {
class MemoryDC;
}
namespace user {
class TakenDC;
}

class TControl;

/// A canvas that draws on a control: a windowless one through its parent's window, moved and clipped to it.
class TControlCanvas : public TCanvas {
  ZYK_CLASS(TControlCanvas, TCanvas)

 public:
  void Create(TControl* control);
  /// Releases a context fetched by the canvas itself.
  void FreeHandle();
  /// Draws through `dc` (a paint message's) for the length of `paint`, locked, and lets it go again.
  void PaintOn(win::HDC dc, FunctionRef<void()> paint);

 protected:
  void CreateHandle() override;
  void Destroy() override;

 private:
  TControl* control_ = nullptr;
  // One of the two, while the canvas holds a context of its own.
  Box<gdi::MemoryDC> memoryDc_;
  Box<user::TakenDC> windowDc_;
};

}  // namespace zyk
