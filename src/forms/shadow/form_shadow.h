// A drop shadow below and to the right of the owner form: two owned strips that never take the focus, moved,
// shown and hidden with the form, and hidden while the form is dragged by its frame or moved or sized by the layer's
// loop or the window manager.
#pragma once

#include <zyk/foundation/graphics/shadow.h>
#include <zyk/foundation/windows/wnd_proc_component.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {

class TZYKFormShadow : public TZYKWndProcComponent {
  ZYK_CLASS(TZYKFormShadow, TZYKWndProcComponent)

 public:
  /// Refuses an owner that is no top-level, non-MDI-child form, or a second shadow on one form.
  void Create(TComponent* owner) override;

  TZYKShadow* Shadow() const { return shadow_.Get(); }
  void SetShadow(TZYKShadow* value);
  bool ShowInActive() const { return showInActive_; }
  void SetShowInActive(bool value) { showInActive_ = value; }
  /// The strips, 0 while there are none.
  win::HWND RightStrip() const { return right_; }
  win::HWND BottomStrip() const { return bottom_; }
  void GetChange(TObject* sender) override;

 protected:
  void Destroy() override;
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& message) override;

 private:
  bool HideTest() const;
  void ShowStrips(bool show);
  void WriteLooks();
  void Reposition();
  void DestroyStrips();
  void Resume();

  /// What the screen shows under each strip, for the tracing style.
  void CaptureBeneath();

  Owned<TZYKShadow> shadow_;
  Owned<TBitmap> beneathRight_;
  Owned<TBitmap> beneathBottom_;
  bool showInActive_ = true;
  win::HWND right_ = 0;
  win::HWND bottom_ = 0;
  bool pressed_ = false;
  /// Between WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE, whoever runs the move or size: the strips stay hidden.
  bool moving_ = false;
  TZYKShadowStyle pressedStyle_ = hssSolid;
};

/// The strips' rectangles on the screen, right then bottom, for a form's window rectangle and a depth.
void ZYKShadowStrips(const TRect& window, int depth, TRect& right, TRect& bottom);

}  // namespace zyk
