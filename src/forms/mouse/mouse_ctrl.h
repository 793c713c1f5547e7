// Two components that act on the mouse cursor over a target on their owner form: the form's default button, a
// control, or the form's client area. The fencer keeps the cursor inside the target, the positioner puts it on a
// point of it. With AutoActive each acts by itself when the owner form is first activated.
#pragma once

#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/windows/wnd_proc_component.h>
#include <zyk/platform/rtl/geometry.h>

namespace zyk {

class TControl;

ZYK_ENUM(TZYKMousePosStyle, mpDefaultButton, mpControl, mpClientArea)

class TZYKMouseBaseCtrl : public TZYKWndProcComponent {
  ZYK_CLASS(TZYKMouseBaseCtrl, TZYKWndProcComponent)

 public:
  /// The target in screen coordinates; false when there is none.
  bool GetTargetRect(TRect& rect) const;
  /// What the component does on its own; the base does nothing.
  virtual bool Execute() { return false; }

  bool AutoActive() const { return autoActive_; }
  void SetAutoActive(bool value) { autoActive_ = value; }
  TControl* Control() const { return control_; }
  void SetControl(TControl* value);
  TZYKMousePosStyle Style() const { return style_; }
  void SetStyle(TZYKMousePosStyle value) { style_ = value; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void Destroy() override;
  /// Runs Execute once, at the owner form's first activation, when AutoActive is set; false when the component
  /// went away meanwhile.
  bool ActivateOnce(const TMessage& message);

 private:
  bool autoActive_ = false;
  TControl* control_ = nullptr;
  TZYKMousePosStyle style_ = mpDefaultButton;
  bool activated_ = false;
};

class TZYKMouseFencer : public TZYKMouseBaseCtrl {
  ZYK_CLASS(TZYKMouseFencer, TZYKMouseBaseCtrl)

 public:
  /// Confines the cursor to the target.
  bool Execute() override;
  /// Confines the cursor to `rect`, or to the target when its left is -1 or it is empty; a cursor outside is
  /// moved to the rectangle's top-left corner first. False when there is no rectangle.
  bool ExecuteEnh(const TRect& rect);
  /// Lets the cursor go.
  void Stop();

 protected:
  void Destroy() override;
  void WndProc(TMessage& message) override;
};

class TZYKMousePositioner : public TZYKMouseBaseCtrl {
  ZYK_CLASS(TZYKMousePositioner, TZYKMouseBaseCtrl)

 public:
  /// Puts the cursor on the target's point named by Position.
  bool Execute() override;
  /// Puts the cursor at the offset (x, y) from the target's top-left corner, at the centre when that lies
  /// outside, or, for x = -1, on the point named by Position. False when there is no target.
  bool ExecuteEnh(int x, int y);

  TZYKAlignment Position() const { return position_; }
  void SetPosition(TZYKAlignment value) { position_ = value; }

 protected:
  void WndProc(TMessage& message) override;

 private:
  TZYKAlignment position_ = agCenter;
};

}  // namespace zyk
