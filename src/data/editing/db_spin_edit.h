// A spin edit that shows and edits the integer value of one field. Its text can be typed into only while the
// data set is being edited; a digit, Delete, a paste or a click of its buttons starts the editing.
#pragma once

#include <string>

#include <zyk/data/binding/field_binding.h>
#include <zyk/extended/edits/spin_edit.h>

namespace zyk {

class TZYKDBSpinEdit : public TZYKCustomSpinEdit {
  ZYK_CLASS(TZYKDBSpinEdit, TZYKCustomSpinEdit)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  /// The link's flag; the text is read-only with it.
  bool GetReadOnly();
  void SetReadOnly(bool value);

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void Change() override;
  void DoExit() override;
  void UpClick(TObject* sender) override;
  void DownClick(TObject* sender) override;

 private:
  void DataChange(TObject* sender);
  void EditingChange(TObject* sender);
  void UpdateData(TObject* sender);
  TZYKFieldBinding binding_;
};

}  // namespace zyk
