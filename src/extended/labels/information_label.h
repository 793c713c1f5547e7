// A label that shows one item of system information on one line: the item's standard caption (or the label's own),
// separators, then the live value. Byte sizes can be divided and numbers shaped by a digit pattern. The lock keys
// refresh four times a second and the date and time once a second, from a timer of the application's pool; only a
// changed value repaints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/controls/base/pool_timer.h>
#include <zyk/controls/labels/base_label.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/system/info_items.h>

namespace zyk {

/// `value` shaped by `pattern`, read from its last character to its first: each "0" steps over one character of
/// the value from its end (or puts a "0" in front once the value is used up); every other character is put in as it
/// stands. Characters of the value left of the pattern's first "0" stay as they are.
std::string ZYKFormatNumberPattern(std::string_view value, std::string_view pattern);

/// Draws a label's information line into `r` (inside its bevel) in the label's alignment, colours and state:
/// tabs expanded, on one line unless MultiLine, the accelerator prefix shown only with ShowAccelChar; `flags` adds
/// drawing flags of its own.
void ZYKDrawInformationLine(TZYKBaseLabel& label, TCanvas& canvas, TRect r, std::string_view text, TZYK3DCaption* fx,
                            uint32_t flags);

class TZYKInformationLabel : public TZYKBaseLabel {
  ZYK_CLASS(TZYKInformationLabel, TZYKBaseLabel)

 public:
  void Create(TComponent* owner) override;

  TZYKInfoType Info() const { return info_; }
  void SetInfo(TZYKInfoType value);
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value) { bevel_->Assign(value); }
  /// Tab characters between caption and value; taken as a byte, so -1 stands for 255.
  int8_t InsertTabs() const { return insertTabs_; }
  void SetTabs(int8_t value);
  /// Where a colon goes: -1 nowhere, 0 right after the caption, k after the k-th tab.
  int8_t InsertColon() const { return insertColon_; }
  void SetDB(int8_t value);
  /// Divisor of the numeric items; 0 counts as 1.
  int32_t DividerValue() const { return dividerValue_; }
  void SetDevide(int32_t value);
  bool UseStandardCaption() const { return useStandardCaption_; }
  void SetStandartCaption(bool value);
  /// How the date-and-time item is written.
  const std::string& DateTimeFormat() const { return dateTimeFormat_; }
  void SetDateTimeFormat(const std::string& value);
  /// Digit pattern of the numeric items (ZYKFormatNumberPattern); empty for none.
  const std::string& NumberFormat() const { return numberFormat_; }
  void SetNumberFormat(const std::string& value);

  /// The line as it is shown: caption, separators and value.
  std::string InfoText();
  /// The label's pool timer.
  uint16_t TimerIdent() const { return timer_.Ident(); }

  void CorrectBounds() override;
  /// With AutoSize the label keeps the size of its line, in the dimensions its alignment leaves free.
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Destroy() override;
  void Paint() override;
  void GetChange(TObject* sender) override;

 private:
  /// Composes the line; `changed` is false only when a tick finds a live value as it was.
  std::string ReturnCaption(bool& changed);
  void Tick(TObject* sender);
  /// The status bar's control gap when the label sits on one, else 0.
  int ControlGap() const;
  /// Whether the label sizes itself to its line now.
  bool Sizing() const;
  /// The size the line needs, the bevel and a status bar's gap included.
  TPoint TextSize();

  TZYKInfoType info_ = itUser;
  Owned<TZYK3DCaption> font3D_;
  int32_t dividerValue_ = 0;
  std::string dateTimeFormat_;
  std::string numberFormat_;
  std::string lastValue_;
  bool tick_ = false;
  bool useStandardCaption_ = true;
  Owned<TZYKBevel> bevel_;
  int8_t insertColon_ = -1;
  int8_t insertTabs_ = 1;
  TZYKPoolTimer timer_;
};

}  // namespace zyk
