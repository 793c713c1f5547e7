// Shape controls whose caption shows the display text of one field of the current record.
#pragma once

#include <string>

#include <zyk/data/binding/field_binding.h>
#include <zyk/extended/shapes/shape_control.h>

namespace zyk {

class TZYKDBShapeControl : public TZYKShapeControl {
  ZYK_CLASS(TZYKDBShapeControl, TZYKShapeControl)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value);
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value);
  /// nullptr while there is none.
  TField* Field() const { return binding_.Field(); }
  /// Designed without a field, the caption shows the name: a new name shows at once, as it does once read.
  void SetName(const std::string& name) override;
  /// A change of the caption object puts the field's text back into it first: the caption always shows the
  /// field.
  void GetChange(TObject* sender) override;
  /// While a copy is painted, the painted record's text; otherwise the caption object's.
  std::string GetLabelText() override;
  /// After the caption took the field's text; the sender is the link, or the control after loading.
  TNotifyEvent OnDataChange;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;

 private:
  /// Puts the field's text into the caption object; the change is told (and the shape repainted) with `notify`.
  void UpdateCaption(bool notify);
  void DataChange(TObject* sender);
  TZYKFieldBinding binding_;
};

/// The bound shape filled through its shape fill.
class TZYKDBShapeLabel : public TZYKDBShapeControl {
  ZYK_CLASS(TZYKDBShapeLabel, TZYKDBShapeControl)

 public:
  void Create(TComponent* owner) override;
};

}  // namespace zyk
