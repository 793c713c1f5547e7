// A windowless label that shows its caption, or an integer value padded to a number of digits, as LED
// characters inside its bevel.
#pragma once

#include <string>

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/controls/leds/led.h>

namespace zyk {

ZYK_ENUM(TZYKLEDStyle, lsString, lsInteger)

class TZYKLEDCustomLabel : public TZYKGraphicControl {
  ZYK_CLASS(TZYKLEDCustomLabel, TZYKGraphicControl)

 public:
  void Create(TComponent* owner) override;
  /// An auto-sized label keeps the size of its cells: the dimensions that Align does not dictate follow them.
  void SetBounds(int left, int top, int width, int height) override;

  bool Autosize() const { return autosize_; }
  void SetAutosize(bool value);
  /// How many characters a value takes; 0 is refused.
  uint8_t Digits() const { return digits_; }
  void SetDigits(uint8_t value);
  TZYKLED& LED() const { return *led_; }
  void SetLED(TZYKLED* value) { led_->Assign(value); }
  int32_t Value() const { return value_; }
  /// With lsInteger the label paints at once (where it shows).
  void SetValue(int32_t value);
  TZYKLEDStyle Style() const { return style_; }
  void SetStyle(TZYKLEDStyle value);

  /// The text of `value` in Digits characters: zeros in front (before a minus sign too), or Digits minus signs
  /// when it does not fit.
  std::string ValueString(int32_t value) const;
  /// The value's text for lsInteger, else the caption.
  virtual void GetLabelText(std::string& text);

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  void Dispatch(TMessage& message) override;

 private:
  void AdjustSize();
  std::string LabelText() {
    std::string text;
    GetLabelText(text);
    return text;
  }

  bool autosize_ = false;
  uint8_t digits_ = 2;
  Owned<TZYKLED> led_;
  int32_t value_ = 0;
  TZYKLEDStyle style_ = lsString;
};

class TZYKLEDLabel : public TZYKLEDCustomLabel {
  ZYK_CLASS(TZYKLEDLabel, TZYKLEDCustomLabel)
  void Anchor() override;
};

}  // namespace zyk
