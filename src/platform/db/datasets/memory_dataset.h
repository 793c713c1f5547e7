// A data set held in memory: its columns are the FieldDefs, its records live as long as the component.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/db/datasets/dataset.h>
#include <zyk/platform/rtl/objects/collection.h>

namespace zyk {

/// One column of an in-memory data set.
class TFieldDef : public TCollectionItem {
  ZYK_CLASS(TFieldDef, TCollectionItem)

 public:
  const std::string& Name() const { return name_; }
  void SetName(const std::string& value) { name_ = value; }
  TFieldType DataType() const { return dataType_; }
  void SetDataType(TFieldType value) { dataType_ = value; }
  /// Characters of a string column.
  int Size() const { return size_; }
  void SetSize(int value) { size_ = value; }
  bool Required() const { return required_; }
  void SetRequired(bool value) { required_ = value; }
  std::string DisplayName() const override { return name_; }
  void Assign(TPersistent* source) override;

 private:
  std::string name_;
  TFieldType dataType_ = ftString;
  int size_ = 20;
  bool required_ = false;
};

class TFieldDefs : public TOwnedCollection {
  ZYK_CLASS(TFieldDefs, TOwnedCollection)

 public:
  TFieldDef* Add(const std::string& name, TFieldType type, int size = 0, bool required = false);
  TFieldDef* Items(int index) const { return static_cast<TFieldDef*>(TCollection::Items(index)); }
};

class TMemoryDataSet : public TDataSet {
  ZYK_CLASS(TMemoryDataSet, TDataSet)

 public:
  void Create(TComponent* owner) override;
  /// The columns; changing them needs a closed data set and drops the records.
  TFieldDefs& FieldDefs() const { return *fieldDefs_; }
  void SetFieldDefs(TFieldDefs* value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  /// Drops every record.
  void EmptyDataSet();

 protected:
  void Destroy() override;
  void InternalOpen() override;
  int InternalRecordCount() override { return static_cast<int>(records_.size()); }
  void InternalReadRecord(int index, TRecordData& record) override;
  int InternalIndexOfKey(int64_t key) override;
  void InternalPost(TRecordData& record, const std::vector<bool>& changed, bool inserting, int index) override;
  void InternalDelete(int index, int64_t key) override;
  bool InternalCanModify() const override { return !readOnly_; }

 private:
  Owned<TFieldDefs> fieldDefs_;
  std::vector<TRecordData> records_;
  int64_t nextKey_ = 1;
  bool readOnly_ = false;
};

}  // namespace zyk
