// Labels that show the display text of one field of the current record.
#pragma once

#include <string>

#include <zyk/controls/labels/custom_label.h>
#include <zyk/controls/labels/simple_label.h>
#include <zyk/data/binding/field_binding.h>
#include <zyk/extended/fills/label_fill.h>

namespace zyk {

/// The members shared by the field labels, over the label base `Base`.
template <class Base>
class TZYKDBLabelBinding : public Base {
 public:
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  /// nullptr while there is none.
  TField* Field() const { return binding_.Field(); }
  /// While a copy is painted, the painted record's text; otherwise the caption.
  void GetLabelText(std::string& text) override {
    if (this->ControlState().Contains(csPaintCopy)) {
      text = binding_.FieldText();
    } else {
      Base::GetLabelText(text);
    }
  }

 protected:
  TZYKFieldBinding binding_;
};

class TZYKDBSimpleLabel : public TZYKDBLabelBinding<TZYKCustomSimpleLabel> {
  ZYK_CLASS(TZYKDBSimpleLabel, TZYKDBLabelBinding<TZYKCustomSimpleLabel>)

 public:
  /// ShowAccelChar starts off, and is stored either way.
  void Create(TComponent* owner) override;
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
};

class TZYKDBLabel : public TZYKDBLabelBinding<TZYKCustomLabel> {
  ZYK_CLASS(TZYKDBLabel, TZYKDBLabelBinding<TZYKCustomLabel>)

 public:
  /// ShowAccelChar starts off, and is stored either way.
  void Create(TComponent* owner) override;
  TNotifyEvent OnDataChange;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;

 private:
  void DataChange(TObject* sender);
};

class TZYKDBLabelFill : public TZYKDBLabelBinding<TZYKCustomLabelFill> {
  ZYK_CLASS(TZYKDBLabelFill, TZYKDBLabelBinding<TZYKCustomLabelFill>)

 public:
  void Create(TComponent* owner) override;

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;

 private:
  void DataChange(TObject* sender);
};

}  // namespace zyk
