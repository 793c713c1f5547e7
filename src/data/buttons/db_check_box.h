// A check box bound to a Boolean field, or to a field whose texts mean checked and unchecked.
#pragma once

#include <string>

#include <zyk/controls/buttons/checks/check_box.h>
#include <zyk/data/binding/field_binding.h>

namespace zyk {

/// Whether `text` equals one of the ";"-separated entries of `values`, without regard to case. An empty list
/// matches nothing; an empty entry matches an empty text.
bool ZYKValueMatch(const std::string& values, const std::string& text);

class TZYKDBCheckBox : public TZYKCustomCheckBox {
  ZYK_CLASS(TZYKDBCheckBox, TZYKCustomCheckBox)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  TField* Field() const { return binding_.Field(); }
  bool ReadOnly() const { return binding_.ReadOnly(); }
  void SetReadOnly(bool value) { binding_.SetReadOnly(value); }
  /// The texts that mean checked, separated by ";"; the field is read again at once.
  const std::string& ValueChecked() const { return valueChecked_; }
  void SetValueChecked(const std::string& value);
  const std::string& ValueUnchecked() const { return valueUnchecked_; }
  void SetValueUnchecked(const std::string& value);

  /// The state the field calls for: grayed for a null field or a text in neither list.
  TCheckBoxState GetFieldState() override;
  bool CanModify() override { return binding_.Edit(); }
  void Toggle() override;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;
  void KeyPress(char32_t& key) override;
  void DoExit() override;

 private:
  void DataChange(TObject* sender);
  void UpdateData(TObject* sender);
  TZYKFieldBinding binding_;
  std::string valueChecked_;
  std::string valueUnchecked_;
};

}  // namespace zyk
