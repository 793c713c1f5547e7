// A graphic label that shows the display text of one field of the current record along its outline.
#pragma once

#include <string>

#include <zyk/data/binding/field_binding.h>
#include <zyk/extended/labels/graphic_label.h>

namespace zyk {

class TZYKDBGraphicLabel : public TZYKCustomGraphicLabel {
  ZYK_CLASS(TZYKDBGraphicLabel, TZYKCustomGraphicLabel)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value);
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value);
  /// nullptr while there is none.
  TField* Field() const { return binding_.Field(); }
  /// While a copy is painted, the painted record's text; otherwise the caption.
  std::string GetLabelText() override;
  /// After the caption took the field's text; the sender is the link, or the label after loading.
  TNotifyEvent OnDataChange;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;

 private:
  void DataChange(TObject* sender);
  TZYKFieldBinding binding_;
};

}  // namespace zyk
