// The panel family: windowed controls that hold children. The plain panel passes its transparent children's
// requests for the back bitmap up its parent chain; the bevel panel owns a bevel, keeps aligned children inside
// it, lets the window system draw the border in the Windows mode, and makes the flat border with the bevel.
#pragma once

#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/graphics/bevel.h>

namespace zyk {

class TZYKCustomPanel : public TZYKCustomControl {
  ZYK_CLASS(TZYKCustomPanel, TZYKCustomControl)

 public:
  void Create(TComponent* owner) override;

  /// Stored in form files; no behaviour of its own.
  bool Locked = false;

  // The intermediate link of the back-bitmap chain: what the parent (a library control or the form's form
  // shape) offers, as long as this panel is transparent.
  bool BackBitmapCheck() override;
  TBitmap* BackBitmap() override;
  TPoint BackMapPoint(TPoint p) override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint p, uint16_t flags) override;
};

class TZYKCustomBevelPanel : public TZYKCustomPanel {
  ZYK_CLASS(TZYKCustomBevelPanel, TZYKCustomPanel)

 public:
  void Create(TComponent* owner) override;

  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value);
  int32_t BevelExt() const { return bevel_->BevelExtent(); }
  int32_t DblBevelExt() const { return 2 * BevelExt(); }
  TRect BeveledRect() const { return bevel_->ClientRect(ClientRect()); }

 protected:
  void Destroy() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override;
  void MouseEnter() override;
  void MouseExit() override { Inherited::MouseExit(); }
  void RestoreBorderBack() override;
  void RestoreBorderFront() override;
  void DoEnter() override;
  void Dispatch(TMessage& message) override;

 private:
  Owned<TZYKBevel> bevel_;
};

/// The bevel panel of the palette: only published properties of its own.
class TZYKSimplePanel : public TZYKCustomBevelPanel {
  ZYK_CLASS(TZYKSimplePanel, TZYKCustomBevelPanel)
  void Anchor() override;
};

/// The base of the status bar.
class TZYKCustomStatusBar : public TZYKCustomBevelPanel {
  ZYK_CLASS(TZYKCustomStatusBar, TZYKCustomBevelPanel)
  void Anchor() override;

 public:
  /// Room between hosted controls; none here.
  virtual int GetControlGap() { return 0; }
};

}  // namespace zyk
