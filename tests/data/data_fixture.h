// A shown form with an in-memory data set of one record and its data source, for the data-aware controls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/data/data_classes.h>
#include <zyk/platform/db/datasets/memory_dataset.h>
#include <zyk/platform/db/links/data_source.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk::testing_data {

// Builds a form with an open memory data set, one posted record and a data source, and shows it.
// Derived fixtures call this SetUp first and then add their own records or controls. The form owns
// everything created on it, so TearDown frees only the form.
class DataForm : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeUnit(DataClassesUnit);
    form = New<TForm>(Application);
    form->SetBounds(0, 0, 420, 300);
    data = New<TMemoryDataSet>(form);
    data->SetName("People");
    data->FieldDefs().Add("Name", ftString, 20);
    data->FieldDefs().Add("Amount", ftInteger);
    data->FieldDefs().Add("Flag", ftBoolean);
    data->FieldDefs().Add("Word", ftString, 10);
    data->FieldDefs().Add("Picture", ftBlob);
    data->FieldDefs().Add("Born", ftDateTime);
    data->Open();
    data->Append();
    // Flag, Word and Picture are left unassigned and stay null, which tests of the null state rely
    // on.
    data->FieldByName("Name")->SetAsString("Ann & Bob");
    data->FieldByName("Amount")->SetAsInteger(7);
    data->FieldByName("Born")->SetAsDateTime(EncodeDate(1990, 6, 15));
    data->Post();
    source = New<TDataSource>(form);
    source->SetDataSet(data);
    // An error that leaves a handler is kept, not shown in a dialog.
    Application->OnException = [this](TObject*, const std::exception& error) { errors.push_back(error.what()); };
    ui.Show(form);
  }
  void TearDown() override {
    // Application outlives the test and the handler holds this fixture's address, so it is cleared
    // before the fixture goes away.
    Application->OnException = {};
    form->Free();
  }
  // Creates a control of type T on the form and binds it to the named field. The form frees it.
  template <class T>
  T* Bound(const std::string& field, int left = 10, int top = 10) {
    auto* control = New<T>(form);
    control->SetParent(form);
    control->SetBounds(left, top, 150, 24);
    control->SetDataSource(source);
    control->SetDataField(field);
    ui.Pump();
    return control;
  }
  void Set(const std::string& field, const TFieldValue& value) {
    // A field takes a value only while its record is being edited, and the post makes the change
    // final before a test looks at the control.
    data->Edit();
    data->FieldByName(field)->SetValue(value);
    data->Post();
  }
  TField* F(const std::string& field) { return data->FieldByName(field); }

  TestUi ui;
  TForm* form = nullptr;
  TMemoryDataSet* data = nullptr;
  TDataSource* source = nullptr;
  std::vector<std::string> errors;
};

}  // namespace zyk::testing_data
