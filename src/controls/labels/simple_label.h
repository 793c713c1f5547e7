// The plain label with a 3D text effect, that can serve as a link: an address or a document opened by the
// desktop, or a program started, with a hand cursor, link colours, an underline and a count of presses.
#pragma once

#include <string>

#include <zyk/controls/labels/base_label.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/platform/gdi/text/font.h>

namespace zyk {

ZYK_ENUM(TZYKJumpModes, jmInternet, jmApplication, jmNone, jmCustom)

class TZYKCustomSimpleLabel : public TZYKBaseLabel {
  ZYK_CLASS(TZYKCustomSimpleLabel, TZYKBaseLabel)

 public:
  void Create(TComponent* owner) override;
  void DefineProperties(TFiler& filer) override;

  TZYK3DCaption& Font3D() const { return *font3D_; }
  /// Takes over the given object's values.
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  const std::string& Jump() const { return jump_; }
  void SetJump(const std::string& value) { jump_ = value; }
  /// 0 ActiveColor, 1 InActiveColor.
  TColor GetJumpColor(int index) const { return index == 0 ? activeColor_ : inActiveColor_; }
  void SetJumpColor(int index, TColor value);
  TColor ActiveColor() const { return activeColor_; }
  TColor InActiveColor() const { return inActiveColor_; }
  bool JumpUnderline() const { return jumpUnderline_; }
  void SetJumpUnderline(bool value);
  TZYKJumpModes JumpMode() const { return jumpMode_; }
  void SetJumpMode(TZYKJumpModes value);
  /// Left presses since the last reset.
  int32_t GetCounter() const { return counter_; }
  /// Counter 0, the font in InActiveColor, underlined when JumpUnderline.
  void ResetCounter();
  bool IsJumpLabel() const { return jumpMode_ != jmNone; }

 protected:
  void Destroy() override;
  void Loaded() override;
  void Paint() override;
  void CorrectBounds() override;
  void FontChange(TObject* sender) override;
  void Click() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  /// The rectangle the label text takes (ZYKDrawTextCalcExt from ClientRect with Font and Font3D), measured
  /// again only when the text, the font's face, size or style, Font3D, a setting that shapes the text or a width
  /// it wraps or shortens to changed since the last time.
  TRect MeasuredText(uint32_t flags);

 private:
  /// What a measurement depended on, and what it gave.
  struct Measurement {
    std::string text;
    TRect given{};
    uint32_t flags = 0;
    win::LOGFONT font{};
    uint64_t captionChanges = 0;
    bool multiLine = false;
    bool showAccelChar = false;
    TRect result{};
  };

  /// What a jump opens: Jump, or the label text (as a mail address when it holds "@" and `mail`).
  std::string JumpTarget(bool mail);
  void SetUnderline(bool on);

  Owned<TZYK3DCaption> font3D_;
  std::string jump_;
  TColor activeColor_ = clPurple;
  TColor inActiveColor_ = clBlue;
  bool useAsJump_ = false;
  bool jumpUnderline_ = true;
  TZYKJumpModes jumpMode_ = jmNone;
  int32_t counter_ = 0;
  /// Counts the changes of Font3D.
  uint64_t captionChanges_ = 0;
  Measurement measured_;
  bool hasMeasurement_ = false;  ///< measured_ holds the last measurement
};

class TZYKSimpleLabel : public TZYKCustomSimpleLabel {
  ZYK_CLASS(TZYKSimpleLabel, TZYKCustomSimpleLabel)
  void Anchor() override;
};

}  // namespace zyk
