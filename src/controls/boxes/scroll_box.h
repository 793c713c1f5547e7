// The scroll box: the class library's scroll box with its border replaced by a bevel drawn in the frame around
// the client area and the scroll bars, and a background that can come from the back bitmap its parent chain
// offers, repainted while the content scrolls.
#pragma once

#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/platform/vcl/forms/scroll_box.h>

namespace zyk {

class TZYKCustomScrollBox : public TScrollBox {
  ZYK_CLASS(TZYKCustomScrollBox, TScrollBox)

 public:
  void Create(TComponent* owner) override;

  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value);
  /// Always bsNone: the bevel is the border.
  TFormBorderStyle BorderStyle() const { return bsNone; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  /// Repaint while scrolling, not only when it ends.
  bool InstantUpdate = true;
  /// Stored; no behaviour of its own.
  bool MouseWheelSupport = false;
  /// Scroll messages between repaints while scrolling over a back bitmap; 0 is refused.
  uint8_t Delta() const { return delta_; }
  void SetDelta(uint8_t value);
  /// Fired after the background has been painted.
  TNotifyEvent OnPaint;

  // What the parent chain offers while this box is transparent; the box is no link for its own children.
  bool CheckOptimized() { return transparent_ && BackBitmapCheck(); }
  bool BackBitmapCheck();
  TBitmap* BackBitmap();
  TPoint BackMapPoint(TPoint p);
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint p, uint16_t flags);

  virtual void GetChange(TObject* sender);

 protected:
  void Destroy() override;
  void CreateParams(TCreateParams& params) override;
  void PaintWindow(win::HDC dc) override;
  void Dispatch(TMessage& message) override;

 private:
  /// The frame's messages: the bevel narrows the client area and is painted around it.
  void NonClientMessage(TMessage& message);
  void PaintFrame();
  bool BothBarsShown();
  void NotifyChildren(win::UINT msg);
  void AfterScroll(win::WPARAM wParam);

  Owned<TZYKBevel> bevel_;
  Owned<TControlCanvas> canvas_;
  bool transparent_ = false;
  uint8_t delta_ = 1;
  uint8_t scrolls_ = 0;
  std::string about_;
};

/// The scroll box of the palette: only published properties of its own.
class TZYKScrollBox : public TZYKCustomScrollBox {
  ZYK_CLASS(TZYKScrollBox, TZYKCustomScrollBox)
  void Anchor() override;
};

}  // namespace zyk
