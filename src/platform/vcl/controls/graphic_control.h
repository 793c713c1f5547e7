// Windowless controls that paint themselves on their parent.
#pragma once

#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/controls/control_canvas.h>

namespace zyk {

/// A windowless control that paints itself on its parent.
class TGraphicControl : public TControl {
  ZYK_CLASS(TGraphicControl, TControl)

 public:
  void Create(TComponent* owner) override;
  TCanvas& Canvas() const { return *canvas_; }

 protected:
  void Destroy() override;
  virtual void Paint() {}
  void Dispatch(TMessage& message) override;

 private:
  Owned<TControlCanvas> canvas_;
};

}  // namespace zyk
