/*
 * Gives the calendar's style and alarm objects their published properties, indexed accessors,
 * lifetime handling and copying. Notifications climb the ownership chain: the parts of a cell call
 * the cell's GetChange, and the cell inside a header calls the header's GetChange. Create wires
 * these handlers, so it has to run before a cell's or header's setters and Assign, which
 * dereference the owned objects. Destroy unhooks the handlers before releasing the objects. Each
 * Assign copies from an object of its own class and leaves other sources to the inherited version.
 */
#include <zyk/extended/calendar/calendar_styles.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

// The alarm settings.

ZYK_CLASS_DEFINITION(TZYKAlarmObject)
void TZYKAlarmObject::Describe(ClassBuilder<TZYKAlarmObject>& c) {
  using T = TZYKAlarmObject;
  // The index is handed to the shared getter and setter to pick the field. Boolean and integer
  // properties are numbered separately, so index 0 means Enabled here and OffsetDays below. Each
  // default equals the member's initial value in the class, so change the two together.
  c.Indexed("Enabled", 0, &T::GetBoolean, &T::SetBoolean).Default(false);
  c.Indexed("RegardHours", 1, &T::GetBoolean, &T::SetBoolean).Default(true);
  c.Indexed("RegardMinutes", 2, &T::GetBoolean, &T::SetBoolean).Default(false);
  c.Published("Alarm", &T::Alarm, &T::SetAlarm).Default(amOn);
  c.Indexed("OffsetDays", 0, &T::GetInteger, &T::SetInteger).Default(0);
  c.Indexed("OffsetMonths", 1, &T::GetInteger, &T::SetInteger).Default(0);
  c.Indexed("OffsetHours", 2, &T::GetInteger, &T::SetInteger).Default(0);
  c.Indexed("OffsetMinutes", 3, &T::GetInteger, &T::SetInteger).Default(0);
}

// Single mapping from index to field for both GetBoolean and SetBoolean; an unknown index gives
// null, which the callers must test.
bool* TZYKAlarmObject::BooleanField(int index) {
  switch (index) {
    case 0:
      return &enabled_;
    case 1:
      return &regardHours_;
    case 2:
      return &regardMinutes_;
    default:
      return nullptr;
  }
}

int32_t* TZYKAlarmObject::IntegerField(int index) {
  switch (index) {
    case 0:
      return &offsetDays_;
    case 1:
      return &offsetMonths_;
    case 2:
      return &offsetHours_;
    case 3:
      return &offsetMinutes_;
    default:
      return nullptr;
  }
}

bool TZYKAlarmObject::GetBoolean(int index) const {
  // The lookup is non-const because the setter writes through its result; here the pointer is only
  // read, so the object stays unchanged.
  const bool* field = const_cast<TZYKAlarmObject*>(this)->BooleanField(index);
  return field && *field;
}

void TZYKAlarmObject::SetBoolean(int index, bool value) {
  if (bool* field = BooleanField(index)) Store(*this, *field, value);
}

int32_t TZYKAlarmObject::GetInteger(int index) const {
  const int32_t* field = const_cast<TZYKAlarmObject*>(this)->IntegerField(index);
  // An unknown index reads as 0, which looks the same as an offset that is really 0.
  return field ? *field : 0;
}

void TZYKAlarmObject::SetInteger(int index, int32_t value) {
  // With an unknown index nothing is stored: SetInteger(4, 5) gets null from IntegerField and does
  // nothing.
  if (int32_t* field = IntegerField(index)) Store(*this, *field, value);
}

void TZYKAlarmObject::Assign(TPersistent* source) {
  auto* other = Cast<TZYKAlarmObject>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  enabled_ = other->enabled_;
  regardHours_ = other->regardHours_;
  regardMinutes_ = other->regardMinutes_;
  alarm_ = other->alarm_;
  offsetDays_ = other->offsetDays_;
  offsetMonths_ = other->offsetMonths_;
  offsetHours_ = other->offsetHours_;
  offsetMinutes_ = other->offsetMinutes_;
}

// The cell.

ZYK_CLASS_DEFINITION(TZYKCalendarCell)
void TZYKCalendarCell::Describe(ClassBuilder<TZYKCalendarCell>& c) {
  using T = TZYKCalendarCell;
  c.Published("Font", &T::Font, &T::SetFont);
  c.Published("Font3D", &T::Font3D, &T::SetFont3D);
  c.Published("Bevel", &T::Bevel, &T::SetBevel);
  c.Published("FillObject", &T::FillObject, &T::SetFillObject);
  c.Published("Mask", &T::Mask, &T::SetMask);
  c.Published("Alignment", &T::Alignment, &T::SetAlignment).Default(agCenter);
}

void TZYKCalendarCell::Create() {
  Inherited::Create();
  // One handler serves all four parts, so the cell does not learn from the binding which of them
  // changed.
  const auto change = TNotifyEvent::Bind(this, &TZYKCalendarCell::GetChange);
  font_ = MakeOwned<TFont>();
  font_->OnChange = change;
  font3D_ = MakeOwned<TZYK3DCaption>();
  font3D_->OnChange = change;
  bevel_ = MakeOwned<TZYKBevel>();
  bevel_->OnChange = change;
  fillObject_ = MakeOwned<TZYKFillObject>();
  fillObject_->OnChange = change;
}

void TZYKCalendarCell::Destroy() {
  // All handlers are cleared before the first part is released, so no part can call back into a
  // half-dismantled cell. The null tests cover parts that were never made.
  for (TNotifyEvent* event : {fillObject_ ? &fillObject_->OnChange : nullptr, bevel_ ? &bevel_->OnChange : nullptr,
                              font3D_ ? &font3D_->OnChange : nullptr, font_ ? &font_->OnChange : nullptr})
    if (event) *event = nullptr;
  fillObject_.Reset();
  bevel_.Reset();
  font3D_.Reset();
  font_.Reset();
  Inherited::Destroy();
}

void TZYKCalendarCell::Assign(TPersistent* source) {
  auto* other = Cast<TZYKCalendarCell>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  // Contents are copied into this cell's own objects; the owned pointers are never shared, so each
  // cell frees only its own parts and the handlers set in Create stay in place.
  font_->Assign(other->font_.Get());
  font3D_->Assign(other->font3D_.Get());
  bevel_->Assign(other->bevel_.Get());
  fillObject_->Assign(other->fillObject_.Get());
  mask_ = other->mask_;
}

// The header.

ZYK_CLASS_DEFINITION(TZYKCalendarHeader)
void TZYKCalendarHeader::Describe(ClassBuilder<TZYKCalendarHeader>& c) {
  using T = TZYKCalendarHeader;
  c.Published("Style", &T::Style, &T::SetStyle);
  c.Published("Elements", &T::Elements, &T::SetElements).Default(TZYKHeaderElements{heMonthName});
  // These indexes must match the cases in both GetBoolean and SetBoolean below, which each carry
  // their own switch.
  c.Indexed("UseLongMonthNames", 0, &T::GetBoolean, &T::SetBoolean).Default(true);
  c.Indexed("ButtonsToText", 1, &T::GetBoolean, &T::SetBoolean).Default(false);
  c.Indexed("RepeatedBtnClick", 2, &T::GetBoolean, &T::SetBoolean).Default(true);
  c.Published("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval).Default(100);
  c.Published("ButtonStyle", &T::ButtonStyle, &T::SetBtnStyle).Default(ubsAutoDetect);
  c.Published("MinHeight", &T::MinHeight, &T::SetMinHeight).Default(16);
}

void TZYKCalendarHeader::Create() {
  Inherited::Create();
  style_ = MakeOwned<TZYKCalendarCell>();
  style_->OnChange = TNotifyEvent::Bind(this, &TZYKCalendarHeader::GetChange);
}

void TZYKCalendarHeader::Destroy() {
  // Unhooked first, so that releasing the style cannot notify a header already being destroyed.
  if (style_) style_->OnChange = nullptr;
  style_.Reset();
  Inherited::Destroy();
}

bool TZYKCalendarHeader::GetBoolean(int index) const {
  switch (index) {
    case 0:
      return useLongMonthNames_;
    case 1:
      return buttonsToText_;
    case 2:
      return repeatedBtnClick_;
    default:
      return false;
  }
}

void TZYKCalendarHeader::SetBoolean(int index, bool value) {
  switch (index) {
    case 0:
      Store(*this, useLongMonthNames_, value);
      break;
    case 1:
      Store(*this, buttonsToText_, value);
      break;
    case 2:
      Store(*this, repeatedBtnClick_, value);
      break;
    default:
      break;
  }
}

void TZYKCalendarHeader::SetBtnStyle(TZYKUserButtonStyle value) {
  if (value == buttonStyle_) return;
  buttonStyle_ = value;
  // The new style is kept either way; with the default elements, heMonthName alone, it is stored
  // silently.
  if (elements_.Contains(heMonthBtns)) Change();
}

void TZYKCalendarHeader::SetMinHeight(int32_t value) {
  // Small values are rejected, not raised to a minimum: starting from 16, a value of 8 is stored
  // and announced, while 7 leaves 16 in place.
  if (value == minHeight_ || value <= 7) return;
  minHeight_ = value;
  Change();
}

void TZYKCalendarHeader::Assign(TPersistent* source) {
  auto* other = Cast<TZYKCalendarHeader>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  elements_ = other->elements_;
  // Copies into the header's own cell, so its alignment stays too, as the cell's Assign leaves
  // that out.
  style_->Assign(other->style_.Get());
  useLongMonthNames_ = other->useLongMonthNames_;
  buttonsToText_ = other->buttonsToText_;
  repeatedBtnClick_ = other->repeatedBtnClick_;
  buttonStyle_ = other->buttonStyle_;
}

}  // namespace zyk
