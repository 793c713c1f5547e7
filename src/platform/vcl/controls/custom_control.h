// Windowed controls that paint themselves.
#pragma once

#include <zyk/platform/vcl/controls/control_canvas.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

/// A windowed control that paints itself.
class TCustomControl : public TWinControl {
  ZYK_CLASS(TCustomControl, TWinControl)

 public:
  void Create(TComponent* owner) override;
  TCanvas& Canvas() const { return *canvas_; }

 protected:
  void Destroy() override;
  virtual void Paint() {}
  void PaintWindow(win::HDC dc) override;

 private:
  Owned<TControlCanvas> canvas_;
};

}  // namespace zyk
