// One date and time, published as six parts so that a component can offer it as a sub-property and store it in
// its form file. Each part setter checks the whole date; while the owner is read from a form file a day that the
// month read so far lacks waits for the month and year that follow, so every stored valid date loads.
#pragma once

#include <cstdint>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/datetime/datetime.h>

namespace zyk {

class TZYKDateTime : public TZYKObject {
  ZYK_CLASS(TZYKDateTime, TZYKObject)

 public:
  /// 1 January 1990, 00:00:00.
  void Create() override;
  /// From another date-time the value, exactly; anything else raises the assignment error.
  void Assign(TPersistent* source) override;

  /// The component that publishes this value: while it is read from a form file, the parts are taken as they come.
  void SetOwnerComponent(TComponent* owner) { owner_ = owner; }

  TDateTime DateTime() const { return value_; }
  void SetDateTime(TDateTime value) {
    if (value != value_) value_ = value;
  }

  uint8_t Day() const;
  uint8_t Month() const;
  int32_t Year() const;
  uint8_t Hour() const;
  uint8_t Minute() const;
  uint8_t Second() const;
  /// An impossible date raises EConvertError and keeps the value; milliseconds are dropped.
  void SetDay(uint8_t value) { SetDatePart(value, -1, -1); }
  void SetMonth(uint8_t value) { SetDatePart(-1, value, -1); }
  void SetYear(int32_t value) { SetDatePart(-1, -1, static_cast<uint16_t>(value)); }
  /// A part out of range raises EConvertError and keeps the value; milliseconds are kept.
  void SetHour(uint8_t value) { SetTimePart(value, -1, -1); }
  void SetMinute(uint8_t value) { SetTimePart(-1, value, -1); }
  void SetSecond(uint8_t value) { SetTimePart(-1, -1, value); }

 protected:
  TPersistent* GetOwner() const override { return owner_; }

 private:
  void SetDatePart(int day, int month, int year);
  void SetTimePart(int hour, int minute, int second);
  bool Reading() const;

  TDateTime value_ = 0;
  TComponent* owner_ = nullptr;
  int pendingDay_ = 0;  ///< a day read before the month that has it; 0 when none
};

/// A date and a time of day as one value: for dates before 30 December 1899 the time counts away from zero, so
/// that both read back as given.
TDateTime ZYKCombineDateTime(TDateTime date, TDateTime time);

}  // namespace zyk
