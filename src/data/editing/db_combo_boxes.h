// The colour combo box, the image combo box and the image list box, each bound to an integer field: the colour
// value, or the number of the selected item.
#pragma once

#include <string>

#include <zyk/data/binding/field_binding.h>
#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/images/image_combo_box.h>
#include <zyk/extended/images/image_list_box.h>

namespace zyk {

/// The item number an integer field stands for: its value when it is a valid item, else -1.
int ZYKFieldItemIndex(TField* field, int itemCount);

/// The binding members of a field-bound list, over the list base `Base`.
template <class Base>
class TZYKDBListBinding : public Base {
 public:
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  bool ReadOnly() const { return binding_.ReadOnly(); }
  void SetReadOnly(bool value) { binding_.SetReadOnly(value); }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    Base::Notification(component, operation);
    binding_.Notification(component, operation);
  }

  TZYKFieldBinding binding_;
};

class TZYKDBColorComboBox : public TZYKDBListBinding<TZYKCustomColorComboBox> {
  ZYK_CLASS(TZYKDBColorComboBox, TZYKDBListBinding<TZYKCustomColorComboBox>)

 public:
  void Create(TComponent* owner) override;

 protected:
  void Destroy() override;
  void Dispatch(TMessage& message) override;
  void DoExit() override;
  void Change() override;
  /// The field's value, or clNone for a null field or none.
  TColor GetColorValue() override;

 private:
  void DataChange(TObject* sender);
  void UpdateData(TObject* sender);
};

class TZYKDBImageComboBox : public TZYKDBListBinding<TZYKCustomImageComboBox> {
  ZYK_CLASS(TZYKDBImageComboBox, TZYKDBListBinding<TZYKCustomImageComboBox>)

 public:
  void Create(TComponent* owner) override;
  int GetFieldValue() override;

 protected:
  void Destroy() override;
  void Dispatch(TMessage& message) override;
  void DoExit() override;
  void Change() override;

 private:
  void DataChange(TObject* sender);
  void UpdateData(TObject* sender);
};

/// Choosing another item starts editing and marks the link, and leaving the box writes it, as the other
/// editing controls do.
class TZYKDBImageListBox : public TZYKDBListBinding<TZYKCustomImageListBox> {
  ZYK_CLASS(TZYKDBImageListBox, TZYKDBListBinding<TZYKCustomImageListBox>)

 public:
  void Create(TComponent* owner) override;
  int GetFieldValue() override;

 protected:
  void Destroy() override;
  void Dispatch(TMessage& message) override;
  void DoExit() override;

 private:
  void DataChange(TObject* sender);
  void UpdateData(TObject* sender);
};

}  // namespace zyk
