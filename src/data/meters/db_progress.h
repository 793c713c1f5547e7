// Meters that show the integer value of one field as their percent.
#pragma once

#include <string>

#include <zyk/controls/meters/progress.h>
#include <zyk/data/binding/field_binding.h>
#include <zyk/extended/fills/progress_shadow_fills.h>

namespace zyk {

/// The binding of a field meter, over the meter base `Base`: the field's value is the percent itself
/// (PercentMode) or a value between MinValue and MaxValue.
template <class Base>
class TZYKDBMeterBinding : public Base {
 public:
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  TField* Field() const { return binding_.Field(); }
  bool PercentMode() const { return percentMode_; }
  /// Shows the field again at once in the new mode.
  void SetPercentMode(bool value) {
    if (value == percentMode_) return;
    percentMode_ = value;
    if (Field()) this->SetPercentValue(static_cast<uint8_t>(FieldPercent()));
  }
  /// After the meter took the field's value.
  TNotifyEvent OnDataChange;

 protected:
  int FieldPercent() const { return ZYKFieldPercent(Field(), percentMode_, *this); }
  TZYKPercent GetDrawValue() override {
    if (this->ControlState().Contains(csPaintCopy)) return static_cast<TZYKPercent>(FieldPercent());
    return this->PercentValue();
  }
  void DataChange(TObject* sender) {
    this->SetPercentValue(static_cast<uint8_t>(FieldPercent()));
    if (OnDataChange) OnDataChange(sender);
  }
  void Attach() {
    this->SetControlStyle(this->ControlStyle() + TControlStyle{csReplicatable});
    binding_.Create(this, false);
    binding_.Link().OnDataChange = [this](TObject* sender) { DataChange(sender); };
  }

  TZYKFieldBinding binding_;
  bool percentMode_ = true;
};

class TZYKDBProgress : public TZYKDBMeterBinding<TZYKCustomProgress> {
  ZYK_CLASS(TZYKDBProgress, TZYKDBMeterBinding<TZYKCustomProgress>)

 public:
  void Create(TComponent* owner) override;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;
};

class TZYKDBProgressFill : public TZYKDBMeterBinding<TZYKCustomProgressFill> {
  ZYK_CLASS(TZYKDBProgressFill, TZYKDBMeterBinding<TZYKCustomProgressFill>)

 public:
  void Create(TComponent* owner) override;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;
};

}  // namespace zyk
