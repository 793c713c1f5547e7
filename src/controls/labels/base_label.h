// The base of the library's text labels: nine-way alignment, sizing to the text, wrapping, an accelerator that
// focuses a linked control, and ellipsis and edit-control line breaking.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/graphics/drawing_types.h>

namespace zyk {

ZYK_ENUM(TZYKLabelOption, loPathEllipsis, loEndEllipsis, loEditControl)
using TZYKLabelOptions = Set<TZYKLabelOption>;

/// The text drawing flags of the label options, in their order.
inline constexpr std::array<uint16_t, 3> kZYKLabelOptionFlags{0x4000, 0x8000, 0x2000};

class TZYKBaseLabel : public TZYKBaseGraphicControl {
  ZYK_CLASS(TZYKBaseLabel, TZYKBaseGraphicControl)

 public:
  void Create(TComponent* owner) override;
  void AfterConstruction() override;
  /// An auto-sized label keeps the size of its text: the dimensions that Align does not dictate follow it.
  void SetBounds(int left, int top, int width, int height) override;

  TZYKAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZYKAlignment value);
  /// 0 AutoSize, 1 MultiLine, 2 ShowAccelChar.
  bool GetBool(int index) const;
  void SetBool(int index, bool value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { SetBool(0, value); }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool value) { SetBool(1, value); }
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value) { SetBool(2, value); }
  TWinControl* FocusControl() const { return focusControl_; }
  virtual void SetFocusControl(TWinControl* value);
  TZYKLabelOptions Options() const { return options_; }
  void SetOptions(TZYKLabelOptions value);

  /// The text drawing flags of Options.
  uint16_t GetOptionsFlag() const;
  /// The text that is measured and drawn: the caption here.
  virtual void GetLabelText(std::string& text);
  /// Sizing to the text (a status bar asks again when its control gap changes); does nothing here.
  virtual void CorrectBounds() {}
  std::string LabelText() {
    std::string text;
    GetLabelText(text);
    return text;
  }

 protected:
  void Loaded() override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override;
  /// Reaction to a change of Font or of an effect object.
  virtual void FontChange(TObject* sender);
  bool Loading() const { return ComponentState().Contains(csLoading); }
  /// The status bar's control gap when the label sits on one, else 0: room the label leaves on its left.
  int StatusBarGap() const;

  TWinControl* focusControl_ = nullptr;

 private:
  bool showAccelChar_ = true;
  bool autoSize_ = true;
  bool multiLine_ = false;
  TZYKAlignment alignment_ = agTopLeft;
  TZYKLabelOptions options_;
  bool constructed_ = false;
  /// Set while the label sizes itself after a change of its bounds, with the size that was asked for.
  bool sizing_ = false;
  int askedWidth_ = 0;
  int askedHeight_ = 0;
};

}  // namespace zyk
