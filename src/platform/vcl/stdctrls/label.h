// Labels: windowless text, with an "&" accelerator that focuses another control.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

ZYK_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)

class TCustomLabel : public TGraphicControl {
  ZYK_CLASS(TCustomLabel, TGraphicControl)

 public:
  void Create(TComponent* owner) override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  /// Sizes the label to its text: the width too unless WordWrap.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  /// The control that the accelerator focuses.
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  /// Whether "&" marks the accelerator (underlined) rather than standing for itself.
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);
  /// Whether what is behind the label shows through around its text.
  bool Transparent() const { return !ControlStyle().Contains(csOpaque); }
  void SetTransparent(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;
  /// Draws the caption into `rect` with the DrawText flags; DT_CALCRECT measures it instead.
  virtual void DoDrawText(TRect& rect, win::UINT flags);
  /// Resizes the label to its text when AutoSize says so.
  virtual void AdjustBounds();

 private:
  win::UINT TextFlags() const;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  TWinControl* focusControl_ = nullptr;
  TTextLayout layout_ = tlTop;
  bool showAccelChar_ = true;
  bool wordWrap_ = false;
};

class TLabel : public TCustomLabel {
  ZYK_CLASS(TLabel, TCustomLabel)
  void Anchor() override;
};

}  // namespace zyk
