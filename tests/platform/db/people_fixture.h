// A small in-memory table of people, for the tests of data sets and links.
#pragma once

#include <string>

#include <zyk/platform/db/datasets/memory_dataset.h>
#include <zyk/platform/rtl/datetime/datetime.h>

namespace zyk::testing_db {

struct PersonRow {
  const char* name;
  int age;
  bool active;
};

inline void AddPerson(TDataSet& data, const PersonRow& row) {
  data.Append();
  data.FieldByName("Name")->SetAsString(row.name);
  data.FieldByName("Age")->SetAsInteger(row.age);
  data.FieldByName("Active")->SetAsBoolean(row.active);
  data.FieldByName("Born")->SetAsDateTime(EncodeDate(1970 + row.age % 30, 1 + row.age % 12, 1));
  data.Post();
}

/// Name (string 20), Age (integer), Active (Boolean), Born (date-time); open, with the given records.
inline TMemoryDataSet* MakePeople(TComponent* owner, std::initializer_list<PersonRow> rows) {
  auto* data = New<TMemoryDataSet>(owner);
  data->FieldDefs().Add("Name", ftString, 20);
  data->FieldDefs().Add("Age", ftInteger);
  data->FieldDefs().Add("Active", ftBoolean);
  data->FieldDefs().Add("Born", ftDateTime);
  data->Open();
  for (const PersonRow& row : rows) AddPerson(*data, row);
  data->First();
  return data;
}

inline std::string NameAt(TDataSet& data) { return data.FieldByName("Name")->AsString(); }

}  // namespace zyk::testing_db
