/*
 * Keeps a link's active and editing flags in step with its data source and turns the source's
 * events into calls of the virtual hooks. State changes run through UpdateState, which calls
 * ActiveChanged or EditingChanged only for a flag that changed. TFieldDataLink narrows this to one
 * field: it looks the field up when the link becomes active and passes changes on to its control
 * through the On events.
 */
#include <zyk/platform/db/links/data_link.h>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TDataLink)
void TDataLink::Describe(ClassBuilder<TDataLink>&) {}

void TDataLink::Destroy() {
  SetDataSource(nullptr);
  Inherited::Destroy();
}

void TDataLink::SetDataSource(TDataSource* value) {
  if (value == dataSource_) return;
  // Leaving one source and joining the next are told apart, so a link that moves between two open data sets
  // binds its field anew.
  if (dataSource_) {
    dataSource_->RemoveDataLink(this);
    dataSource_ = nullptr;
    UpdateState();
  }
  dataSource_ = value;
  if (dataSource_) dataSource_->AddDataLink(this);
  UpdateState();
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

void TDataLink::SetReadOnly(bool value) {
  if (value == readOnly_) return;
  readOnly_ = value;
  UpdateState();
}

bool TDataLink::Edit() {
  if (!readOnly_ && dataSource_) dataSource_->Edit();
  return editing_;
}

// While updating_ is set, DataEvent drops field and record changes, so the record's answer to the
// write does not reach the control that is writing. The flag is cleared on an exception too; left
// set, the link would stay deaf to later changes.
void TDataLink::UpdateRecord() {
  updating_ = true;
  try {
    UpdateData();
  } catch (...) {
    updating_ = false;
    throw;
  }
  updating_ = false;
}

void TDataLink::UpdateState() {
  TDataSet* dataSet = DataSet();
  // SetActive goes first because editing requires active_, and because a field link binds its
  // field in ActiveChanged before EditingChanged asks whether it can be modified.
  SetActive(dataSource_ && dataSource_->Enabled() && dataSet && dataSet->Active());
  const TDataSetState state = dataSource_ ? dataSource_->State() : dsInactive;
  SetEditing(active_ && (state == dsEdit || state == dsInsert));
}

void TDataLink::SetActive(bool value) {
  if (value == active_) return;
  active_ = value;
  ActiveChanged();
}

void TDataLink::SetEditing(bool value) {
  if (value == editing_) return;
  editing_ = value;
  EditingChanged();
}

void TDataLink::DataEvent(TDataEvent event, TObject* info) {
  switch (event) {
    // Handled before the active_ test below, since this event is what makes an inactive link
    // active.
    case deUpdateState:
      UpdateState();
      break;
    default:
      break;
  }
  if (!active_) return;
  switch (event) {
    case deFieldChange:
    case deRecordChange:
      if (!updating_) RecordChanged(static_cast<TField*>(info));
      break;
    case deDataSetChange:
    case deDataSetScroll:
      DataSetChanged();
      break;
    case deLayoutChange:
      LayoutChanged();
      break;
    case deUpdateRecord:
      UpdateRecord();
      break;
    case deCheckBrowseMode:
      CheckBrowseMode();
      break;
    case deFocusControl: {
      auto* field = static_cast<TField*>(info);
      FocusControl(field);
      break;
    }
    default:
      break;
  }
}

// The field link.

ZYK_CLASS_DEFINITION(TFieldDataLink)
void TFieldDataLink::Describe(ClassBuilder<TFieldDataLink>&) {}

void TFieldDataLink::Destroy() {
  // The control that owns the link is going: detaching must not call back into it.
  OnDataChange = {};
  OnEditingChange = {};
  OnUpdateData = {};
  OnActiveChange = {};
  control_ = nullptr;
  Inherited::Destroy();
}

void TFieldDataLink::SetFieldName(const std::string& value) {
  if (value == fieldName_) return;
  fieldName_ = value;
  UpdateField();
}

void TFieldDataLink::UpdateField() {
  TDataSet* dataSet = DataSet();
  field_ = Active() && !fieldName_.empty() && dataSet ? dataSet->FindField(fieldName_) : nullptr;
  EditingChanged();
  RecordChanged(nullptr);
}

bool TFieldDataLink::CanModify() const { return !ReadOnly() && field_ && field_->CanModify(); }

bool TFieldDataLink::Edit() {
  if (CanModify()) TDataLink::Edit();
  return fieldEditing_;
}

void TFieldDataLink::ActiveChanged() {
  UpdateField();
  if (OnActiveChange) OnActiveChange(this);
}

void TFieldDataLink::RecordChanged(TField* field) {
  // A link without a field still passes nullptr on, so its control can clear what it shows.
  if (field && field != field_) return;
  if (OnDataChange) OnDataChange(this);
  modified_ = false;
}

void TFieldDataLink::EditingChanged() {
  // The base Editing() is named outright: the override returns fieldEditing_, the old value that
  // is being compared here.
  const bool editing = TDataLink::Editing() && CanModify();
  if (editing == fieldEditing_) return;
  fieldEditing_ = editing;
  modified_ = false;
  if (OnEditingChange) OnEditingChange(this);
}

void TFieldDataLink::UpdateData() {
  if (!modified_) return;
  // If the handler throws, the mark stays and a later update tries again; marked without a field,
  // the mark is just dropped.
  if (field_ && OnUpdateData) OnUpdateData(this);
  modified_ = false;
}

void TFieldDataLink::FocusControl(TField*& field) {
  if (!field || field != field_) return;
  auto* control = dynamic_cast<TWinControl*>(control_);
  if (control && control->CanFocus()) {
    field = nullptr;
    control->SetFocus();
  }
}

}  // namespace zyk
