// An LED label that shows one field: its display text, or with lsInteger its number in Digits cells.
#pragma once

#include <string>

#include <zyk/controls/leds/led_label.h>
#include <zyk/data/binding/field_binding.h>

namespace zyk {

class TZYKDBLEDLabel : public TZYKLEDCustomLabel {
  ZYK_CLASS(TZYKDBLEDLabel, TZYKLEDCustomLabel)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  TField* Field() const { return binding_.Field(); }
  /// Always the text, into which the data change put the formatted number; the painted record's while a copy
  /// is painted.
  void GetLabelText(std::string& text) override;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;

 private:
  std::string FieldText() const;
  void DataChange(TObject* sender);
  TZYKFieldBinding binding_;
};

}  // namespace zyk
