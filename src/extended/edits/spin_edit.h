// An integer edit with an up/down button at its right edge. The text is the value, optionally followed by a unit
// text (Suffix); the value changes by typing, by the button (repeating while it is held), by the arrow and page
// keys and by the wheel, and is brought within MinValue..MaxValue when it is set and when the field is left.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/extended/base/value_limits.h>
#include <zyk/foundation/base/strings.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

namespace zykstdca {
class TZYKSpinButton;
}

class TZYKCustomSpinEdit : public TCustomEdit {
  ZYK_CLASS(TZYKCustomSpinEdit, TCustomEdit)

 public:
  /// Raises EOutOfResources when the application's timer pool has no timer left for the button.
  void Create(TComponent* owner) override;

  /// The text as a number; an empty text or one that is no number reads MinValue and is rewritten. Not clamped.
  int Value();
  /// The text becomes the clamped value followed by Suffix.
  void SetValue(int value);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  int MinValue() const { return minValue_; }
  /// Taken only below MaxValue (outside loading); a value below it is raised.
  void SetMinValue(int value);
  int MaxValue() const { return maxValue_; }
  /// Taken only above MinValue (outside loading); a value above it is lowered.
  void SetMaxValue(int value);
  /// Step of the button, the arrow keys and the wheel.
  int LineSize() const { return lineSize_; }
  void SetLineSize(int value) { lineSize_ = value; }
  /// Step of Page Up and Page Down.
  int PageSize() const { return pageSize_; }
  void SetPageSize(int value) { pageSize_ = value; }
  /// Whether the text may be typed, cut and pasted; the button, keys and wheel work either way.
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool value) { editorEnabled_ = value; }
  /// A unit text written after the number.
  const std::string& Suffix() const { return suffix_; }
  void SetSuffix(const std::string& value);
  /// Milliseconds between the button's repeated steps; the first comes 200 ms later.
  uint16_t Interval() const;
  void SetInterval(uint16_t value);

  /// The value brought within the limits; unchanged when both limits are equal.
  int ClampValue(int value) const;
  /// The least height that shows the font: taller settings are kept, lower ones raised to it.
  int GetMinHeight();

  TZYKMouseWheelEvent OnMouseWheel;

 protected:
  void Destroy() override;
  void Loaded() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void DoEnter() override;
  void DoExit() override;
  void Change() override;

  /// One step down; the button, the arrow keys and the wheel all come here (sender nil for the wheel).
  virtual void DownClick(TObject* sender);
  /// The characters that typing may enter.
  virtual bool IsValidChar(char32_t key);
  /// One step up.
  virtual void UpClick(TObject* sender);

 private:
  void UpdateButtonBounds();
  void SetEditRect();
  void MouseWheel(TMessage& message);
  /// Steps the value by `delta` unless read-only; `beep` rings for a refused step.
  void Step(int64_t delta, bool beep);

  std::string about_;
  TAlignment alignment_ = taLeftJustify;
  int minValue_ = 0;
  int maxValue_ = 100;
  int lineSize_ = 1;
  int pageSize_ = 10;
  bool editorEnabled_ = true;
  std::string suffix_;
  TWinControl* buttonWindow_ = nullptr;
  zykstdca::TZYKSpinButton* button_ = nullptr;
  TZYKLimitsRead limitsRead_;
  bool sizing_ = false;
};

/// The spin edit of the palette: publishes Value.
class TZYKSpinEdit : public TZYKCustomSpinEdit {
  ZYK_CLASS(TZYKSpinEdit, TZYKCustomSpinEdit)
  void Anchor() override;
};

}  // namespace zyk
