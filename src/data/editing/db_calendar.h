// The month calendar bound to a date field: it shows the field's date, a day picked with the mouse starts
// editing and is written back to the field when the calendar is left.
#pragma once

#include <string>

#include <zyk/data/binding/field_binding.h>
#include <zyk/extended/calendar/calendar.h>

namespace zyk {

class TZYKDBCalendar : public TZYKCustomCalendar {
  ZYK_CLASS(TZYKDBCalendar, TZYKCustomCalendar)

 public:
  /// ReadOnly starts on; from then on it follows the link: days are picked only while the data set edits.
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  /// At the end of every data change, with its sender; not published.
  TNotifyEvent OnDataChange;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  void DoEnter() override;
  void DoExit() override;
  /// A day picked with the mouse marks the link.
  void DoDateChange() override;

 private:
  void DataChange(TObject* sender);
  void EditingChange(TObject* sender);
  void UpdateData(TObject* sender);
  TZYKFieldBinding binding_;
};

}  // namespace zyk
