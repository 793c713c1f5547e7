// A designed form with two components of every property kind, its designer, and an object inspector beside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "designer/inspector/inspected.h"

#include <gtest/gtest.h>

#include <object_inspector.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/ide/ide_classes.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>

namespace zyk::test {

// Base for tests that drive the inspector as a user would. Rows are addressed by property path,
// such as "Part.Inner.Depth", not by index, since indexes shift when a row is expanded.
class InspectorTest : public ::testing::Test {
 protected:
  InspectorTest() {
    InitializeUnit(IdeClassesUnit);
    form = New<TForm>(Application);
    form->SetName("Form1");
    first = New<TInspected>(form);
    first->SetName("First");
    second = New<TInspected>(form);
    second->SetName("Second");
    // Built here and not as a plain member, because it needs the form, which exists only from this
    // point.
    designer.emplace(form);
    inspector = New<TObjectInspector>(Application);
    inspector->SetDesigner(&*designer);
    inspector->SetBounds(0, 0, 260, 520);
    ui.Show(inspector);
    inspectorAlive = inspector;
    grid = inspector->Grid();
  }

  void Select(std::initializer_list<TPersistent*> objects) {
    Owned<TComponentList> list(New<TComponentList>());
    for (TPersistent* object : objects) list->Add(object);
    designer->SetSelections(*list);
    ui.Pump();
  }
  int Row(std::string_view path) const { return grid->Rows().Find(path); }
  std::string Value(std::string_view path) const {
    const int row = Row(path);
    // A missing row gives a text with its path, so a failed comparison names it.
    return row < 0 ? "(no row " + std::string(path) + ")" : grid->Rows()[row].value;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < grid->RowCount(); ++i) names.push_back(grid->Rows()[i].path);
    return names;
  }
  /// Clicks the row's value, as a person starts to edit it.
  void ClickValue(std::string_view path) {
    const int row = Row(path);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_GE(row, 0) << path;
    // Scrolls up only: with top row 5, row 2 becomes the top, while row 8 leaves the view as it
    // is.
    grid->SetTopRow(std::min(grid->TopRow(), row));
    const TRect r = grid->ValueRect(row);
    // The first click lands on the name side of the splitter, the second inside the value.
    ui.Click(grid, TPoint{grid->Splitter() - 10, (r.Top + r.Bottom) / 2});
    ui.Click(grid, TPoint{r.Left + 20, (r.Top + r.Bottom) / 2});
    ui.Pump();
  }
  void ClickExpander(std::string_view path) {
    const int row = Row(path);
    ASSERT_GE(row, 0) << path;
    const TRect box = grid->ExpanderRect(row);
    ui.Click(grid, TPoint{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
    ui.Pump();
  }
  /// Selects all of the edit's text and types over it.
  void TypeOver(const std::string& text) {
    // A row is edited in one of two controls; the visible one tells which.
    if (grid->ValueList()->Visible())
      grid->ValueList()->SelectAll();
    else
      grid->ValueEdit()->SelectAll();
    ui.Type(text);
  }
  ~InspectorTest() override {
    // The designer is a member and outlives this body, so the inspector is freed while its
    // designer still exists.
    if (TObjectInspector* open = inspectorAlive.Get()) open->Free();
  }

  TestUi ui;
  TForm* form = nullptr;
  TInspected* first = nullptr;
  TInspected* second = nullptr;
  std::optional<FakeDesigner> designer;
  TObjectInspector* inspector = nullptr;
  Weak<TObjectInspector> inspectorAlive;
  TInspectorGrid* grid = nullptr;
};

}  // namespace zyk::test
