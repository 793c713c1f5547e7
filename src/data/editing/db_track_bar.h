// A track bar that shows and edits the integer value of one field. Keys and the mouse move it only when the
// link can edit; then the data set starts editing.
#pragma once

#include <string>

#include <zyk/data/binding/field_binding.h>
#include <zyk/extended/bars/track_bar.h>

namespace zyk {

class TZYKDBTrackBar : public TZYKCustomTrackBar {
  ZYK_CLASS(TZYKDBTrackBar, TZYKCustomTrackBar)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  bool ReadOnly() const { return binding_.ReadOnly(); }
  void SetReadOnly(bool value) { binding_.SetReadOnly(value); }
  /// The painted record's value while a copy is painted.
  int GetPosition() override;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  void Paint() override;
  void DoEnter() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void Change() override;
  void DoExit() override;

 private:
  void DataChange(TObject* sender);
  void UpdateData(TObject* sender);
  /// Runs the base's handling of an input event only when the link edits, and edits again after a move.
  template <class F>
  void EditedInput(F&& base);
  TZYKFieldBinding binding_;
};

}  // namespace zyk
