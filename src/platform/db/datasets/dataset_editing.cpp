// Editing a data set: entering the edit and insert states, writing fields, posting, cancelling and deleting.
#include <algorithm>

#include <zyk/platform/db/datasets/dataset.h>
#include <zyk/platform/db/db_errors.h>

namespace zyk {

namespace {
const TFieldValue kNull{};
}

bool TDataSet::CanModify() const { return Active() && InternalCanModify(); }

void TDataSet::CheckCanModify() const {
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset", Name());
}

// The filter's record is tested first, so inFilter_ wins over the state and OnFilterRecord sees
// the candidate record. The reference returned points into the chosen record and holds until that
// record is replaced or its values grow.
const TFieldValue& TDataSet::FieldValue(const TField& field) const {
  const TRecordData* record = &current_;
  if (inFilter_) {
    record = &filtering_;
  } else if (state_ == dsEdit || state_ == dsInsert) {
    record = &edited_;
  }
  const auto column = static_cast<std::size_t>(field.fieldNo_);
  return column < record->values.size() ? record->values[column] : kNull;
}

// The value goes into the record before OnValidate runs, so the handler reads the new value
// through FieldValue. Only after it returns is the column marked and deFieldChange sent; a throw
// from OnChange comes later still and undoes nothing.
void TDataSet::SetFieldValue(TField& field, const TFieldValue& value) {
  if (state_ != dsEdit && state_ != dsInsert) DatabaseError("Dataset not in edit or insert mode", Name());
  if (field.ReadOnly()) DatabaseError("Field '" + field.FieldName() + "' cannot be modified", Name());
  const auto column = static_cast<std::size_t>(field.fieldNo_);
  if (edited_.values.size() <= column) edited_.values.resize(column + 1);
  if (changed_.size() <= column) changed_.resize(column + 1);
  TFieldValue old = edited_.values[column];
  edited_.values[column] = value;
  if (field.OnValidate) {
    try {
      field.OnValidate(&field);
    } catch (...) {
      edited_.values[column] = std::move(old);  // the refused value never stays in the record
      throw;
    }
  }
  changed_[column] = true;
  modified_ = true;
  DataEvent(deFieldChange, &field);
  if (field.OnChange) field.OnChange(&field);
}

void TDataSet::Edit() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) return;
  if (RecordCount() == 0) {
    Insert();
    return;
  }
  CheckCanModify();
  // Fields work on this copy while current_ stays as read, which lets Cancel leave an edit without
  // reading the record again.
  edited_ = current_;
  changed_.assign(fields_.size(), false);
  SetState(dsEdit);
  DataEvent(deRecordChange, nullptr);
}

void TDataSet::StartInsert(bool append) {
  CheckActive();
  CheckBrowseMode();
  CheckCanModify();
  const int count = RecordCount();
  // insertAt_ counts in the source's order, not the filtered one. If the filter lets through
  // source records 2, 5 and 9 and position_ is 1, the new record goes before source record 5.
  if (append || position_ < 0) {
    insertAt_ = InternalRecordCount();
  } else {
    insertAt_ = BaseIndex(std::min(position_, count - 1));
  }
  edited_ = {};
  int columns = 0;
  // The fields' order can differ from the columns', so the width comes from the highest fieldNo_.
  for (TField* field : fields_) columns = std::max(columns, field->fieldNo_ + 1);
  edited_.values.assign(columns, TFieldValue{});
  changed_.assign(columns, false);
  SetState(dsInsert);
  DataEvent(deDataSetChange, nullptr);
}

void TDataSet::Insert() { StartInsert(false); }
void TDataSet::Append() { StartInsert(true); }

void TDataSet::UpdateRecord() {
  if (state_ != dsEdit && state_ != dsInsert) DatabaseError("Dataset not in edit or insert mode", Name());
  DataEvent(deUpdateRecord, nullptr);
}

void TDataSet::Post() {
  CheckActive();
  UpdateRecord();
  for (TField* field : fields_) {
    if (field->Required() && field->IsNull()) {
      field->FocusControl();
      DatabaseError("Field '" + field->FieldName() + "' must have a value", Name());
    }
  }
  const bool inserting = state_ == dsInsert;
  const int index = inserting ? insertAt_ : BaseIndex(position_);
  // If this throws, the state, edited_ and changed_ have not been reset, so the record can be
  // corrected and posted again.
  InternalPost(edited_, changed_, inserting, index);
  const int64_t key = edited_.key;
  state_ = dsBrowse;
  modified_ = false;
  edited_ = {};
  InternalRefresh();
  BuildFilter();
  // The written record may now be filtered out. The old place is then used, capped to the list:
  // position_ 7 with five records left gives 4.
  int position = PositionOfBase(InternalIndexOfKey(key));
  const int count = RecordCount();
  if (position < 0) position = std::min(std::max(position_, 0), count - 1);
  Load(count > 0 ? position : -1);
  if (count > 0) bof_ = eof_ = false;
  DataEvent(deUpdateState, nullptr);
  DataEvent(deDataSetChange, nullptr);
}

void TDataSet::Cancel() {
  if (state_ != dsEdit && state_ != dsInsert) return;
  const bool inserting = state_ == dsInsert;
  edited_ = {};
  state_ = dsBrowse;
  modified_ = false;
  // After an edit current_ still holds the record, so just an insert reloads. The clamp turns a
  // position_ of -1 into 0.
  if (inserting) Load(RecordCount() > 0 ? std::clamp(position_, 0, RecordCount() - 1) : -1);
  DataEvent(deUpdateState, nullptr);
  DataEvent(deDataSetChange, nullptr);
}

void TDataSet::Delete() {
  CheckActive();
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (RecordCount() == 0) DatabaseError("Cannot perform this operation on an empty dataset", Name());
  CheckCanModify();
  if (state_ == dsEdit) {
    edited_ = {};
    state_ = dsBrowse;
    modified_ = false;
    DataEvent(deUpdateState, nullptr);
  }
  InternalDelete(BaseIndex(position_), current_.key);
  InternalRefresh();
  BuildFilter();
  const int count = RecordCount();
  // The next record moves up into the deleted one's place. Deleting the last of five leaves
  // position 4 past the end, so it becomes 3.
  Load(count > 0 ? std::min(position_, count - 1) : -1);
  bof_ = count == 0;
  eof_ = count == 0;
  DataEvent(deDataSetChange, nullptr);
}

// Writes to the record directly, so OnValidate and OnChange do not run, and one deRecordChange
// stands for all the columns.
void TDataSet::ClearFields() {
  if (state_ != dsEdit && state_ != dsInsert) DatabaseError("Dataset not in edit or insert mode", Name());
  for (TField* field : fields_) {
    if (field->ReadOnly()) continue;
    const auto column = static_cast<std::size_t>(field->fieldNo_);
    if (edited_.values.size() <= column) edited_.values.resize(column + 1);
    if (changed_.size() <= column) changed_.resize(column + 1);
    edited_.values[column] = {};
    changed_[column] = true;
  }
  modified_ = true;
  DataEvent(deRecordChange, nullptr);
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  DataEvent(deCheckBrowseMode, nullptr);
  if (state_ != dsEdit && state_ != dsInsert) return;
  // Controls may hold values not yet in the record, so modified_ can be judged only after this.
  UpdateRecord();
  if (modified_) {
    Post();
  } else {
    Cancel();
  }
}

}  // namespace zyk
