// The small value objects a month calendar is dressed with: the look of one kind of cell, the header above the day
// grid, and the alarm settings a group of special dates carries.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/drawing_types.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

ZYK_ENUM(TZYKAlarmMode, amBefore, amOn, amAfter)
ZYK_ENUM(TZYKHeaderElement, heMonthName, heMonthBtns, heYear, heYearBtns)
using TZYKHeaderElements = Set<TZYKHeaderElement>;

/// When a group of special dates would ring. The settings are kept and copied; nothing rings by them.
class TZYKAlarmObject : public TZYKObject {
  ZYK_CLASS(TZYKAlarmObject, TZYKObject)

 public:
  /// 0 Enabled, 1 RegardHours, 2 RegardMinutes.
  bool GetBoolean(int index) const;
  void SetBoolean(int index, bool value);
  /// 0 OffsetDays, 1 OffsetMonths, 2 OffsetHours, 3 OffsetMinutes.
  int32_t GetInteger(int index) const;
  void SetInteger(int index, int32_t value);
  TZYKAlarmMode Alarm() const { return alarm_; }
  void SetAlarm(TZYKAlarmMode value) { Store(*this, alarm_, value); }

  /// From another alarm object: all eight settings, without a change.
  void Assign(TPersistent* source) override;

 private:
  bool* BooleanField(int index);
  int32_t* IntegerField(int index);

  bool enabled_ = false;
  bool regardHours_ = true;
  bool regardMinutes_ = false;
  TZYKAlarmMode alarm_ = amOn;
  int32_t offsetDays_ = 0;
  int32_t offsetMonths_ = 0;
  int32_t offsetHours_ = 0;
  int32_t offsetMinutes_ = 0;
};

/// The look of one kind of calendar cell. A change inside any of its objects is a change of the cell.
class TZYKCalendarCell : public TZYKObject {
  ZYK_CLASS(TZYKCalendarCell, TZYKObject)

 public:
  void Create() override;

  TFont& Font() const { return *font_; }
  void SetFont(TFont* value) { font_->Assign(value); }
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value) { bevel_->Assign(value); }
  TZYKFillObject& FillObject() const { return *fillObject_; }
  void SetFillObject(TZYKFillObject* value) { fillObject_->Assign(value); }
  /// The pattern of the cell's text: the first "d" that does not follow a "/" stands for the day number or name;
  /// empty means "d".
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& value) { Store(*this, mask_, value); }
  TZYKAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZYKAlignment value) { Store(*this, alignment_, value); }

  /// From another cell: font, text effect, bevel, fill and mask, each object with its own change. The alignment
  /// stays.
  void Assign(TPersistent* source) override;

 protected:
  void Destroy() override;

 private:
  Owned<TFont> font_;
  Owned<TZYK3DCaption> font3D_;
  Owned<TZYKBevel> bevel_;
  Owned<TZYKFillObject> fillObject_;
  std::string mask_;
  TZYKAlignment alignment_ = agCenter;
};

/// The header above the day grid: which elements show, how the navigation buttons look and repeat, its least
/// height and its own cell style.
class TZYKCalendarHeader : public TZYKObject {
  ZYK_CLASS(TZYKCalendarHeader, TZYKObject)

 public:
  void Create() override;

  TZYKCalendarCell& Style() const { return *style_; }
  void SetStyle(TZYKCalendarCell* value) { style_->Assign(value); }
  TZYKHeaderElements Elements() const { return elements_; }
  void SetElements(TZYKHeaderElements value) { Store(*this, elements_, value); }
  /// 0 UseLongMonthNames, 1 ButtonsToText, 2 RepeatedBtnClick.
  bool GetBoolean(int index) const;
  void SetBoolean(int index, bool value);
  bool UseLongMonthNames() const { return useLongMonthNames_; }
  bool ButtonsToText() const { return buttonsToText_; }
  bool RepeatedBtnClick() const { return repeatedBtnClick_; }
  /// Milliseconds between the repeats of a held button; taken at the next paint, without a change.
  int32_t RepeatingInterval() const { return repeatingInterval_; }
  void SetRepeatingInterval(int32_t value) { repeatingInterval_ = value; }
  TZYKUserButtonStyle ButtonStyle() const { return buttonStyle_; }
  /// Announced only while the month buttons show; the year buttons take a new style at the next paint.
  void SetBtnStyle(TZYKUserButtonStyle value);
  /// Pixels; values of 7 and less are ignored.
  int32_t MinHeight() const { return minHeight_; }
  void SetMinHeight(int32_t value);

  /// From another header: elements, style, the three switches and the button style. The interval and the least
  /// height stay.
  void Assign(TPersistent* source) override;

 protected:
  void Destroy() override;

 private:
  Owned<TZYKCalendarCell> style_;
  TZYKHeaderElements elements_{heMonthName};
  bool useLongMonthNames_ = true;
  bool buttonsToText_ = false;
  bool repeatedBtnClick_ = true;
  int32_t repeatingInterval_ = 100;
  TZYKUserButtonStyle buttonStyle_ = ubsAutoDetect;
  int32_t minHeight_ = 16;
};

}  // namespace zyk
