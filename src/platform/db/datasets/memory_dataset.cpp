/*
 * Serves the data set's Internal operations from a vector of records, each with its values by
 * column and a key. The field definitions shape it: opening turns each into a field and fits the
 * records to that number of columns. Keys come from a counter that is not set back, so a key still
 * names its record when insertions and deletions shift the indexes. Records survive closing, while
 * assigning new definitions through SetFieldDefs clears them.
 */
#include <zyk/platform/db/datasets/memory_dataset.h>

#include <algorithm>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TFieldDef)
void TFieldDef::Describe(ClassBuilder<TFieldDef>& c) {
  c.Published("Name", &TFieldDef::Name, &TFieldDef::SetName);
  c.Published("DataType", &TFieldDef::DataType, &TFieldDef::SetDataType).Default(ftString);
  c.Published("Size", &TFieldDef::Size, &TFieldDef::SetSize).Default(20);
  c.Published("Required", &TFieldDef::Required, &TFieldDef::SetRequired).Default(false);
}

void TFieldDef::Assign(TPersistent* source) {
  auto* other = Cast<TFieldDef>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  name_ = other->name_;
  dataType_ = other->dataType_;
  size_ = other->size_;
  required_ = other->required_;
}

ZYK_CLASS_DEFINITION(TFieldDefs)
void TFieldDefs::Describe(ClassBuilder<TFieldDefs>&) {}

// All four values overwrite the item's own defaults, so leaving out the size gives 0, not the 20 a
// new item starts with.
TFieldDef* TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required) {
  auto* def = static_cast<TFieldDef*>(TCollection::Add());
  def->SetName(name);
  def->SetDataType(type);
  def->SetSize(size);
  def->SetRequired(required);
  return def;
}

ZYK_CLASS_DEFINITION(TMemoryDataSet)
void TMemoryDataSet::Describe(ClassBuilder<TMemoryDataSet>& c) {
  c.Published("FieldDefs", &TMemoryDataSet::FieldDefs, &TMemoryDataSet::SetFieldDefs);
  c.Published("ReadOnly", &TMemoryDataSet::ReadOnly, &TMemoryDataSet::SetReadOnly).Default(false);
  c.Publish({"Active", "Filtered", "OnFilterRecord"});
}

void TMemoryDataSet::Create(TComponent* owner) {
  Inherited::Create(owner);
  fieldDefs_ = Owned<TFieldDefs>(New<TFieldDefs>(this, TFieldDef::StaticClass()));
}

void TMemoryDataSet::Destroy() {
  Inherited::Destroy();
  fieldDefs_.Reset();
}

void TMemoryDataSet::SetFieldDefs(TFieldDefs* value) {
  CheckInactive();
  fieldDefs_->Assign(value);
  records_.clear();
}

void TMemoryDataSet::EmptyDataSet() {
  records_.clear();
  if (Active()) Refresh();
}

void TMemoryDataSet::InternalOpen() {
  for (int i = 0; i < fieldDefs_->Count(); ++i) {
    const TFieldDef* def = fieldDefs_->Items(i);
    AddField(def->Name(), def->DataType(), def->DataType() == ftString ? def->Size() : 0)->SetRequired(def->Required());
  }
  // Records kept from an earlier opening may have another width: with three definitions, a record
  // of two values gains an empty third one.
  for (TRecordData& record : records_) record.values.resize(static_cast<std::size_t>(fieldDefs_->Count()));
}

void TMemoryDataSet::InternalReadRecord(int index, TRecordData& record) { record = records_.at(index); }

int TMemoryDataSet::InternalIndexOfKey(int64_t key) {
  auto at = std::find_if(records_.begin(), records_.end(), [key](const TRecordData& r) { return r.key == key; });
  return at == records_.end() ? -1 : static_cast<int>(at - records_.begin());
}

// An existing record has all its values replaced, so the changed columns are not needed. A new one
// gets its key in `record` too, where Post reads it back.
void TMemoryDataSet::InternalPost(TRecordData& record, const std::vector<bool>&, bool inserting, int index) {
  if (!inserting) {
    records_.at(index).values = record.values;
    return;
  }
  record.key = nextKey_++;
  index = std::clamp(index, 0, static_cast<int>(records_.size()));
  records_.insert(records_.begin() + index, record);
}

void TMemoryDataSet::InternalDelete(int index, int64_t) { records_.erase(records_.begin() + index); }

}  // namespace zyk
