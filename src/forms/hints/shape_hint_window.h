// The balloon window of the shape hints: painted once, when it is shown, into a copy of the screen behind it, so
// that what lies outside its shape looks through; it never erases and never paints again.
#pragma once

#include <string>

#include <zyk/forms/hints/shape_hint.h>
#include <zyk/platform/vcl/forms/hints.h>

namespace zyk {

class TBitmap;

class TZYKShapeHintWindow : public THintWindow {
  ZYK_CLASS(TZYKShapeHintWindow, THintWindow)

 public:
  void Create(TComponent* owner) override;
  /// Sizes, places and paints the balloon by its settings: the message hint's in message mode, else the current
  /// shape hint's (nothing of that kind there: a plain hint, or nothing at all for a point anchor). A rectangle
  /// whose right and bottom are both -1 names the anchor by its top left; another anchors at the mouse.
  void ActivateHint(TRect rect, const std::string& hint) override;
  /// Takes `component`'s settings for good (message mode), then ActivateHint.
  void ActivateHintExt(TRect rect, const std::string& hint, TZYKCustomShapeHint* component);

  /// Grows the text's rectangle, at (0, 0), to the window's for the shape.
  virtual void CalculateDimensions(TRect& rect);
  /// Paints shadow and shape into the bitmap for the side `position` and moves the text's rectangle into the shape.
  virtual void Draw(TBitmap& bitmap, TZYKHintPosition position, TRect& textRect);

  /// The part of the screen the last activation read, in screen coordinates: the window's own rectangle.
  TRect ScreenRead() const { return screenRead_; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void Paint() override;

 private:
  bool Closes(const TMessage& message) const;
  void DrawNoseEllipse(TBitmap& bitmap, TZYKHintPosition position, TRect& textRect);

  TZYKCustomShapeHint* hintComponent_ = nullptr;  // the source of the settings, not owned
  bool messageMode_ = false;
  TRect screenRead_;
};

}  // namespace zyk
