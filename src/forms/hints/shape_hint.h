// The balloon hints: a rectangle, rounded rectangle or ellipse, with or without a nose pointing at its anchor,
// with a drop shadow, over a copy of what lies behind it. The shape hint, enabled at run time, makes the
// application's hints balloons and shows one for a while on request; the message hint shows a balloon message
// at a point or a control until it is hidden or, optionally, until the next click or key.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/forms/hints/custom_hint.h>
#include <zyk/forms/hints/shape_hint_geometry.h>
#include <zyk/foundation/graphics/shadow.h>

namespace zyk {

class TZYKShapeHintWindow;

/// The shape settings that the balloon windows draw with.
class TZYKCustomShapeHint : public TZYKCustomHint {
  ZYK_CLASS(TZYKCustomShapeHint, TZYKCustomHint)

 public:
  void Create(TComponent* owner) override;

  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor value) { borderColor_ = value; }
  /// The preferred side of the anchor; another is taken when the balloon does not fit there.
  TZYKHintPosition Position() const { return position_; }
  void SetPosition(TZYKHintPosition value) { position_ = value; }
  TZYKHintStyle Style() const { return style_; }
  void SetStyle(TZYKHintStyle value) { style_ = value; }
  TZYKShadow* Shadow() const { return shadow_.Get(); }
  void SetShadow(TZYKShadow* value) { shadow_->Assign(value); }
  /// Whether a message window of these settings closes on the next click or key.
  virtual bool ClosesOnInput() const { return false; }

 protected:
  void Destroy() override;
  /// The message hint's window; none while no message is shown.
  Owned<TZYKShapeHintWindow> messageWindow_;

 private:
  TColor borderColor_ = clBlack;
  TZYKHintPosition position_ = hpAboveRight;
  TZYKHintStyle style_ = hsNoseRoundRect;
  Owned<TZYKShadow> shadow_;
};

/// Enabled at run time, the application's hints show as balloons with its settings; the one enabled last is
/// current.
class TZYKShapeHint : public TZYKCustomShapeHint {
  ZYK_CLASS(TZYKShapeHint, TZYKCustomShapeHint)

 public:
  /// At design time refuses a second one on a form or data module, or another owner.
  void Create(TComponent* owner) override;
  void SetEnabled(bool value) override;

  /// Shows a balloon pointing at the screen point for `delay` milliseconds, processing messages meanwhile, then
  /// takes it away. Shows nothing (but still waits) while no shape hint is enabled.
  void ShowHint(const std::string& text, int32_t x, int32_t y, uint16_t delay);
  /// ShowHint at the centre of a visible control that has a parent; an empty text shows the control's own hint.
  void ShowControlHint(TControl* control, const std::string& text, uint16_t delay);

 protected:
  void Destroy() override;
};

/// A balloon message that stays until HideMessage, the next message or, with SetCapture, the next click or key.
class TZYKMessageHint : public TZYKCustomShapeHint {
  ZYK_CLASS(TZYKMessageHint, TZYKCustomShapeHint)

 public:
  /// Never replaces the application's hint window.
  void SetEnabled(bool) override {}

  /// Hides a message shown before, then shows this one pointing at the screen point.
  void ShowMessage(const std::string& text, int32_t x, int32_t y);
  /// Hides a message shown before; then, for a visible control with a parent, shows the text (its own hint when
  /// empty) at the control's centre.
  void ShowControlMessage(TControl* control, const std::string& text);
  void HideMessage();
  /// Whether a message is out, also after a click took its window from the screen.
  bool State() const;
  bool ClosesOnInput() const override { return SetCapture; }

  /// Whether a click or key anywhere closes the message.
  bool SetCapture = true;
};

/// The enabled shape hint whose settings the application's balloons use; nullptr when none.
TZYKShapeHint* ZYKCurrentShapeHint();

}  // namespace zyk
