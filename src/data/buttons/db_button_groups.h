// A radio group whose selected item stands for the field's value, and a check group whose checked items are
// the bits of an integer field.
#pragma once

#include <string>

#include <zyk/controls/groups/check_group.h>
#include <zyk/controls/groups/radio_group.h>
#include <zyk/data/binding/field_binding.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

class TZYKDBRadioGroup : public TZYKCustomRadioGroup {
  ZYK_CLASS(TZYKDBRadioGroup, TZYKCustomRadioGroup)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  TField* Field() const { return binding_.Field(); }
  bool GetReadOnly() const { return binding_.ReadOnly(); }
  void SetReadOnly(bool value) { binding_.SetReadOnly(value); }
  /// The value held for the field: the selected item's entry of Values, or its caption where that is empty.
  const std::string& Value() const { return value_; }
  /// Selects the first item whose value equals `value` (or none); fires OnChange unless it is the value held.
  void SetValue(const std::string& value);
  /// Entry i is the value stored for item i.
  TStrings& Values() const { return *values_; }
  void SetValues(TStrings* value);
  TStrings& GetItems() const { return Items(); }
  void SetItems(TStrings* value);
  bool CanModify() override { return binding_.Edit(); }

  /// After Value changed.
  TNotifyEvent OnChange;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  void KeyPress(char32_t& key) override;
  void DoExit() override;
  void Click() override;
  virtual void Change();

 private:
  std::string ButtonValue(int index) const;
  /// Where the focus goes back after a failed write: the selected item's button, or the first.
  TWinControl& FocusTarget();
  void DataChange(TObject* sender);
  void UpdateData(TObject* sender);
  TZYKFieldBinding binding_;
  Owned<TStringList> values_;
  std::string value_;
  bool inSetValue_ = false;
};

class TZYKDBCheckGroup : public TZYKCustomCheckGroup {
  ZYK_CLASS(TZYKDBCheckGroup, TZYKCustomCheckGroup)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  TField* Field() const { return binding_.Field(); }
  bool GetReadOnly() const { return binding_.ReadOnly(); }
  void SetReadOnly(bool value) { binding_.SetReadOnly(value); }
  bool CanModify() override { return binding_.Edit(); }
  /// The painted record's bits while a copy is painted.
  int32_t GetFieldValue() override;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  void KeyPress(char32_t& key) override;
  void DoExit() override;
  void Click() override;

 private:
  void DataChange(TObject* sender);
  void UpdateData(TObject* sender);
  TZYKFieldBinding binding_;
};

}  // namespace zyk
