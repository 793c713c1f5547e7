// Data links: what a control holds to follow a data source, and the link to one field.
#pragma once

#include <string>

#include <zyk/platform/db/links/data_source.h>

namespace zyk {

/// Follows a data source. Descendants override the notifications; an override need not call the inherited one.
class TDataLink : public TPersistent {
  ZYK_CLASS(TDataLink, TPersistent)

 public:
  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* value);
  /// The data source's data set, or nullptr.
  TDataSet* DataSet() const;
  /// Whether the data source is enabled and its data set open.
  bool Active() const { return active_; }
  /// Whether the data set is in edit or insert state.
  virtual bool Editing() const { return editing_; }
  /// A read-only link never starts editing.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  /// Asks the data source to edit; answers whether the link is now editing.
  virtual bool Edit();
  /// Writes the control's value into the record (UpdateData), without hearing its own change.
  void UpdateRecord();

  /// Called by the data source.
  void DataEvent(TDataEvent event, TObject* info);

 protected:
  void Destroy() override;
  /// The data set opened or closed, or the link gained or lost one.
  virtual void ActiveChanged() {}
  /// The records changed, or the current one moved.
  virtual void DataSetChanged() { RecordChanged(nullptr); }
  virtual void LayoutChanged() { DataSetChanged(); }
  /// A field of the current record (nullptr: any of them) changed.
  virtual void RecordChanged(TField* field) {}
  virtual void EditingChanged() {}
  /// Puts the control's value into the record.
  virtual void UpdateData() {}
  virtual void CheckBrowseMode() {}
  /// Moves the focus to the control of `field` and clears it, when it is this link's.
  virtual void FocusControl(TField*& field) {}

 private:
  void UpdateState();
  void SetActive(bool value);
  void SetEditing(bool value);

  TDataSource* dataSource_ = nullptr;
  bool active_ = false;
  bool editing_ = false;
  bool readOnly_ = false;
  bool updating_ = false;
};

/// A link to one field of the current record, for a control that shows it and, if it edits, writes it back.
/// The sender of every event is the link.
class TFieldDataLink : public TDataLink {
  ZYK_CLASS(TFieldDataLink, TDataLink)

 public:
  const std::string& FieldName() const { return fieldName_; }
  /// Rebinds the link to the field of that name; a name the data set lacks gives no field.
  void SetFieldName(const std::string& value);
  /// nullptr without an open data set, a field name, or a field of that name.
  TField* Field() const { return field_; }
  /// The control that the data set moves the focus to for the field.
  TComponent* Control() const { return control_; }
  void SetControl(TComponent* value) { control_ = value; }
  /// Not read-only, a field, and the field can be modified.
  bool CanModify() const;
  bool Editing() const override { return fieldEditing_; }
  /// Starts editing when the field can be modified and AutoEdit allows it; fires OnEditingChange and
  /// OnDataChange before it returns, nothing when already editing. Answers whether the link is editing.
  bool Edit() override;
  /// Marks that the control holds a value to write.
  void Modified() { modified_ = true; }
  bool IsModified() const { return modified_; }
  /// Shows the field's value again (OnDataChange) and drops the mark.
  void Reset() { RecordChanged(nullptr); }

  TNotifyEvent OnDataChange;
  TNotifyEvent OnEditingChange;
  TNotifyEvent OnUpdateData;
  TNotifyEvent OnActiveChange;

 protected:
  void Destroy() override;
  void ActiveChanged() override;
  void LayoutChanged() override { UpdateField(); }
  /// Fires OnDataChange, then clears the mark: a control may mark itself from inside OnDataChange.
  void RecordChanged(TField* field) override;
  void EditingChanged() override;
  /// Fires OnUpdateData when marked and a field exists; clears the mark only when that succeeds.
  void UpdateData() override;
  void FocusControl(TField*& field) override;

 private:
  void UpdateField();

  std::string fieldName_;
  TField* field_ = nullptr;
  TComponent* control_ = nullptr;
  bool fieldEditing_ = false;
  bool modified_ = false;
};

}  // namespace zyk
