#include <zyk/platform/db/datasets/dataset.h>

#include <algorithm>

#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/db/fields/field_kinds.h>
#include <zyk/platform/db/links/data_source.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TDataSet)
void TDataSet::Describe(ClassBuilder<TDataSet>& c) {
  c.Property("Active", &TDataSet::Active, &TDataSet::SetActive).Default(false);
  c.Property("Filtered", &TDataSet::Filtered, &TDataSet::SetFiltered).Default(false);
  c.Property("OnFilterRecord", &TDataSet::OnFilterRecord);
}

void TDataSet::Destroy() {
  SetActive(false);
  // The sources forget the data set, and tell their links, before it goes.
  while (!sources_.empty()) sources_.back()->SetDataSet(nullptr);
  Inherited::Destroy();
}

void TDataSet::Loaded() {
  Inherited::Loaded();
  if (streamedActive_) SetActive(true);
}

void TDataSet::SetActive(bool value) {
  if (ComponentState().Contains(csLoading)) {
    streamedActive_ = value;
    return;
  }
  if (value == Active()) return;
  if (value) {
    OpenCursor();
  } else {
    CloseCursor();
  }
}

void TDataSet::OpenCursor() {
  bool any = false;
  try {
    InternalOpen();
    state_ = dsBrowse;
    BuildFilter();
    // The first record is shown without counting them all.
    any = filtered_ && OnFilterRecord ? !visible_.empty() : InternalHasRecords();
    Load(any ? 0 : -1);
  } catch (...) {
    state_ = dsInactive;
    visible_.clear();
    InternalClose();
    FreeFields();
    throw;
  }
  bof_ = true;
  eof_ = !any;
  DataEvent(deUpdateState, nullptr);
}

void TDataSet::CloseCursor() {
  // A record being edited is dropped: closing never writes.
  state_ = dsInactive;
  modified_ = false;
  DataEvent(deUpdateState, nullptr);
  InternalClose();
  FreeFields();
  visible_.clear();
  current_ = {};
  edited_ = {};
  position_ = -1;
  bof_ = eof_ = true;
}

void TDataSet::FreeFields() {
  std::vector<TField*> fields;
  fields.swap(fields_);
  for (TField* field : fields) field->Free();
}

TField* TDataSet::AddField(const std::string& name, TFieldType type, int size) {
  TField* field = nullptr;
  switch (type) {
    case ftInteger:
      field = New<TIntegerField>(nullptr);
      break;
    case ftBoolean:
      field = New<TBooleanField>(nullptr);
      break;
    case ftFloat:
      field = New<TFloatField>(nullptr);
      break;
    case ftDateTime:
      field = New<TDateTimeField>(nullptr);
      break;
    case ftBlob:
      field = New<TBlobField>(nullptr);
      break;
    default:
      field = New<TStringField>(nullptr);
      break;
  }
  int column = 0;
  for (TField* f : fields_) column = std::max(column, f->fieldNo_ + 1);
  field->Bind(this, column, name, size);
  fields_.push_back(field);
  return field;
}

void TDataSet::CheckActive() const {
  if (!Active()) DatabaseError("Cannot perform this operation on a closed dataset", Name());
}

void TDataSet::CheckInactive() const {
  if (Active()) DatabaseError("Cannot perform this operation on an open dataset", Name());
}

void TDataSet::SetState(TDataSetState value) {
  if (state_ == value) return;
  state_ = value;
  modified_ = false;
  DataEvent(deUpdateState, nullptr);
}

bool TDataSet::IsEmpty() const { return !Active() || (RecordCount() == 0 && state_ != dsInsert); }

int TDataSet::RecordCount() const {
  if (!Active()) return 0;
  if (filtered_ && OnFilterRecord) return static_cast<int>(visible_.size());
  return const_cast<TDataSet*>(this)->InternalRecordCount();
}

int TDataSet::RecNo() const {
  if (!Active() || state_ == dsInsert || position_ < 0) return 0;
  return position_ + 1;
}

void TDataSet::SetRecNo(int value) {
  CheckBrowseMode();
  const int count = RecordCount();
  if (count == 0) return;
  const int target = std::clamp(value, 1, count) - 1;
  if (target == position_) return;
  Load(target);
  bof_ = eof_ = false;
  DataEvent(deDataSetScroll, nullptr);
}

int TDataSet::RecordSize() const {
  int size = 0;
  for (TField* field : fields_) {
    switch (field->DataType()) {
      case ftString:
        size += field->Size() + 1;
        break;
      case ftInteger:
        size += 4;
        break;
      case ftBoolean:
        size += 2;
        break;
      default:
        size += 8;
        break;
    }
  }
  return size;
}

TField* TDataSet::Fields(int index) const {
  if (index < 0 || index >= FieldCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return fields_[index];
}

TField* TDataSet::FindField(std::string_view name) const {
  for (TField* field : fields_)
    if (SameText(field->FieldName(), name)) return field;
  return nullptr;
}

TField* TDataSet::FieldByName(std::string_view name) const {
  TField* field = FindField(name);
  if (!field) DatabaseError("Field '" + std::string(name) + "' not found", Name());
  return field;
}

void TDataSet::MoveField(TField* field, int index) {
  auto at = std::find(fields_.begin(), fields_.end(), field);
  if (at == fields_.end()) return;
  index = std::clamp(index, 0, FieldCount() - 1);
  fields_.erase(at);
  fields_.insert(fields_.begin() + index, field);
  DataEvent(deLayoutChange, nullptr);
}

// The filter.

bool TDataSet::Accepts(int base) {
  if (!OnFilterRecord) return true;
  InternalReadRecord(base, filtering_);
  const TDataSetState saved = state_;
  state_ = dsFilter;
  inFilter_ = true;
  bool accept = true;
  try {
    OnFilterRecord(this, accept);
  } catch (...) {
    state_ = saved;
    inFilter_ = false;
    throw;
  }
  state_ = saved;
  inFilter_ = false;
  return accept;
}

void TDataSet::BuildFilter() {
  visible_.clear();
  if (!Active() || !filtered_ || !OnFilterRecord) return;
  const int count = InternalRecordCount();
  for (int i = 0; i < count; ++i)
    if (Accepts(i)) visible_.push_back(i);
}

int TDataSet::BaseIndex(int position) const {
  if (filtered_ && OnFilterRecord) return visible_[position];
  return position;
}

int TDataSet::PositionOfBase(int base) const {
  if (base < 0) return -1;
  if (!(filtered_ && OnFilterRecord)) return base;
  auto at = std::lower_bound(visible_.begin(), visible_.end(), base);
  return at != visible_.end() && *at == base ? static_cast<int>(at - visible_.begin()) : -1;
}

void TDataSet::SetFiltered(bool value) {
  if (value == filtered_) return;
  filtered_ = value;
  if (!Active()) return;
  CheckBrowseMode();
  BuildFilter();
  Load(RecordCount() > 0 ? 0 : -1);
  bof_ = true;
  eof_ = IsEmpty();
  DataEvent(deDataSetChange, nullptr);
}

// Moving.

void TDataSet::Load(int position) {
  position_ = position;
  if (position < 0) {
    current_ = {};
    current_.values.assign(fields_.size(), TFieldValue{});
    return;
  }
  InternalReadRecord(BaseIndex(position), current_);
}

void TDataSet::First() {
  CheckActive();
  CheckBrowseMode();
  Load(RecordCount() > 0 ? 0 : -1);
  bof_ = true;
  eof_ = IsEmpty();
  DataEvent(deDataSetChange, nullptr);
}

void TDataSet::Last() {
  CheckActive();
  CheckBrowseMode();
  Load(RecordCount() - 1);
  eof_ = true;
  bof_ = IsEmpty();
  DataEvent(deDataSetChange, nullptr);
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

int TDataSet::MoveBy(int distance) {
  CheckActive();
  CheckBrowseMode();
  const int count = RecordCount();
  if (count == 0) {
    bof_ = eof_ = true;
    return 0;
  }
  const int64_t wanted = int64_t{position_} + distance;
  const int target = static_cast<int>(std::clamp<int64_t>(wanted, 0, count - 1));
  bof_ = distance < 0 && wanted < 0;
  eof_ = distance > 0 && wanted > count - 1;
  const int moved = target - position_;
  if (moved != 0) {
    Load(target);
    DataEvent(deDataSetScroll, nullptr);
  }
  return moved;
}

bool TDataSet::FindFrom(int from, int step) {
  CheckActive();
  CheckBrowseMode();
  const int count = RecordCount();
  for (int p = from; p >= 0 && p < count; p += step) {
    if (!Accepts(BaseIndex(p))) continue;
    Load(p);
    bof_ = eof_ = false;
    DataEvent(deDataSetChange, nullptr);
    return true;
  }
  return false;
}

bool TDataSet::FindFirst() { return FindFrom(0, 1); }
bool TDataSet::FindLast() { return FindFrom(RecordCount() - 1, -1); }
bool TDataSet::FindNext() { return FindFrom(position_ + 1, 1); }
bool TDataSet::FindPrior() { return FindFrom(position_ - 1, -1); }

void TDataSet::Refresh() {
  CheckActive();
  CheckBrowseMode();
  const int64_t key = current_.key;
  InternalRefresh();
  BuildFilter();
  int position = key >= 0 ? PositionOfBase(InternalIndexOfKey(key)) : -1;
  const int count = RecordCount();
  if (position < 0) position = std::min(std::max(position_, 0), count - 1);
  Load(count > 0 ? position : -1);
  DataEvent(deDataSetChange, nullptr);
}

// Bookmarks.

TBookmark TDataSet::GetBookmark() const {
  if (!Active() || position_ < 0 || state_ == dsInsert) return {};
  return {current_.key};
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
  CheckActive();
  CheckBrowseMode();
  const int position = bookmark.IsNull() ? -1 : PositionOfBase(InternalIndexOfKey(bookmark.key));
  if (position < 0) DatabaseError("Record not found", Name());
  Load(position);
  bof_ = eof_ = false;
  DataEvent(deDataSetChange, nullptr);
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const {
  if (a.key == b.key) return 0;
  if (a.IsNull()) return -1;
  if (b.IsNull()) return 1;
  auto* self = const_cast<TDataSet*>(this);
  const int ia = Active() ? self->InternalIndexOfKey(a.key) : -1;
  const int ib = Active() ? self->InternalIndexOfKey(b.key) : -1;
  if (ia != ib) return ia < ib ? -1 : 1;
  return a.key < b.key ? -1 : 1;
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
  if (!Active() || bookmark.IsNull()) return false;
  return PositionOfBase(const_cast<TDataSet*>(this)->InternalIndexOfKey(bookmark.key)) >= 0;
}

// Notifications.

void TDataSet::AddDataSource(TDataSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void TDataSet::RemoveDataSource(TDataSource* source) { std::erase(sources_, source); }

void TDataSet::DataEvent(TDataEvent event, TObject* info) {
  // A source may go, or the data set change again, while the others are told.
  const std::vector<TDataSource*> sources = sources_;
  for (TDataSource* source : sources)
    if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) source->DataEvent(event, info);
}

}  // namespace zyk
