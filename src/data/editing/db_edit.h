// The single-line edit with side buttons bound to one field: the field's display text, its edit text while the
// edit has the focus, written back when the focus leaves.
#pragma once

#include <string>

#include <zyk/data/binding/field_binding.h>
#include <zyk/edit/single/custom_edit.h>

namespace zyk {

class TZYKDBEdit : public TZYKCustomEdit {
  ZYK_CLASS(TZYKDBEdit, TZYKCustomEdit)

 public:
  /// ReadOnly starts on; from then on it follows the link: the edit takes input only while the data set edits.
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  TField* Field() const { return binding_.Field(); }
  /// At the end of every data change, with its sender.
  TNotifyEvent OnDataChange;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  void DoEnter() override;
  void DoExit() override;
  void BeforeChangeText() override;
  void ChangedText(int32_t at) override;
  void GetCommandKey(uint16_t& key, TShiftState shift) override;
  /// A copy shows the painted record's text; the edit's own text, caret, selection and link stay as they are.
  void DrawText(int32_t pos) override;

 private:
  void DataChange(TObject* sender);
  void EditingChange(TObject* sender);
  void UpdateData(TObject* sender);
  TZYKFieldBinding binding_;
  bool hasFocus_ = false;  ///< between entering and leaving; the layer's focus moves only after the exit step
  bool keepText_ = false;  ///< the focus comes back after a failed write: the typed text stays
};

}  // namespace zyk
