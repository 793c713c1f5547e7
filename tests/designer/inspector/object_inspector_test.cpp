/*
 * Drives the object inspector with simulated mouse and keyboard input, then checks both what the
 * grid shows and what the selected objects hold afterwards. A test selects objects, which fills
 * the rows, finds a row by its property path, and clicks, types or uses keys there. Rows are made
 * anew after changes, so the tests look them up by path again instead of keeping an index.
 * Property editors made for a test are registered in a design module that must be loaded before
 * the selection and is unloaded at the end. The right-click menu tests share a derived fixture.
 */
#include <algorithm>
#include <cstdlib>

#include "designer/inspector/inspector_fixture.h"

#include <zyk/platform/ide/registration.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/menus/menu_item.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk::test {
namespace {

// True when the wanted names occur in this order; other names may stand between them. Each search
// starts where the last one ended, so with names A, B, C the wanted A, C is found, but C, A is
// not, because the search for A runs from C to the end. An empty list of wanted names gives true.
bool InOrder(const std::vector<std::string>& names, std::initializer_list<const char*> wanted) {
  auto at = names.begin();
  for (const char* name : wanted) {
    at = std::find(at, names.end(), name);
    if (at == names.end()) return false;
  }
  return true;
}

// Events must be missing from the first page as well as present on the second, which is why
// OnChange is looked for on both. Row gives -1 for a path without a row.
TEST_F(InspectorTest, ShowsOneRowPerPublishedPropertyAndTheEventsOnTheirOwnPage) {
  Select({first});
  const auto names = Names();
  // Properties that the class inherits may stand between these, so only the order is checked, not
  // the whole list.
  EXPECT_TRUE(
      InOrder(names, {"Caption", "Count", "Active", "Shape", "Options", "Part", "Link", "Items", "Total", "Note"}));
  EXPECT_EQ(Row("OnChange"), -1);
  EXPECT_EQ(Value("Count"), "0");
  EXPECT_EQ(Value("Active"), "False");
  EXPECT_EQ(Value("Shape"), "isCircle");
  EXPECT_EQ(Value("Part"), "(TInspectedPart)");

  // The point has to hit the second tab. The assertion on the page ends the test if it does not,
  // as the names read after it would be those of the wrong page.
  ui.Click(inspector->Tabs(), TPoint{80, 10});
  ui.Pump();
  ASSERT_EQ(inspector->Page(), InspectorPage::Events);
  EXPECT_EQ(Names(), (std::vector<std::string>{"OnChange", "OnClick"}));
}

// Three ways to end typing: Enter writes the text to the component, Esc puts the component's value
// back in the edit, and moving to another row writes like Enter.
TEST_F(InspectorTest, TypingSetsTheValueOnEnterAndEscTakesItBack) {
  Select({first});
  ClickValue("Caption");
  ASSERT_TRUE(grid->ValueEdit()->Focused());
  ui.Type("Hello");
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(first->Caption(), "Hello");
  EXPECT_EQ(Value("Caption"), "Hello");
  // It matters that the designer was told of the change, not how many times.
  EXPECT_GT(designer->modifications, 0);

  TypeOver("Gone");
  ui.Key(win::VK_ESCAPE);
  EXPECT_EQ(grid->ValueEdit()->Text(), "Hello");
  EXPECT_EQ(first->Caption(), "Hello");

  // Leaving the row sets what was typed; the next row takes the focus.
  TypeOver("Left");
  // Count follows Caption in the rows, so Down both writes "Left" and makes Count current.
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(first->Caption(), "Left");
  EXPECT_EQ(grid->Rows()[grid->Current()].path, "Count");
}

// The limit is asked of the row's own editor, so the check holds whatever number that editor
// gives.
TEST_F(InspectorTest, TheEditTakesNoMoreThanTheEditLimit) {
  Select({first});
  ClickValue("Caption");
  EXPECT_EQ(grid->ValueEdit()->MaxLength(), grid->Rows()[Row("Caption")].editor->GetEditLimit());
}

// The two texts fail for different reasons: "-5" is a number that the property does not accept,
// "many" is no number at all. After either, the component, the edit and the row must agree on the
// old 0.
TEST_F(InspectorTest, ARefusedValueShowsTheMessageAndTheOldValueComesBack) {
  Select({first});
  std::vector<std::string> messages;
  // With a handler set, the messages are collected here and the test needs no answer for a modal
  // box.
  grid->OnRefused = [&](const std::string& message) { messages.push_back(message); };
  struct Case {
    const char* typed;
  };
  for (const Case c : {Case{"-5"}, Case{"many"}}) {
    ClickValue("Count");
    TypeOver(c.typed);
    ui.Key(win::VK_RETURN);
    EXPECT_EQ(first->Count(), 0) << c.typed;
    EXPECT_EQ(grid->ValueEdit()->Text(), "0") << c.typed;
    EXPECT_EQ(Value("Count"), "0") << c.typed;
  }
  // One message for each refusal. The assertion also guards the indexing that follows.
  ASSERT_EQ(messages.size(), 2u);
  // The first text is known word for word; for text that is no number it is enough that something
  // is said.
  EXPECT_EQ(messages[0], "A count is never negative");
  EXPECT_FALSE(messages[1].empty());
}

// Here OnRefused is left unset, so the refusal has to come up as a modal box.
TEST_F(InspectorTest, ARefusalIsShownInAMessageBoxByDefault) {
  Select({first});
  bool shown = false;
  // The answer is arranged before Enter is pressed, because the key does not return until the
  // modal box has closed.
  ui.AnswerModal([&](TCustomForm& box) {
    shown = true;
    box.SetModalResult(mrOk);
  });
  ClickValue("Count");
  TypeOver("-1");
  ui.Key(win::VK_RETURN);
  EXPECT_TRUE(shown);
  EXPECT_EQ(first->Count(), 0);
}

// A property with a fixed set of values is edited in the list control instead of the plain edit,
// and clicking its value puts the focus there.
TEST_F(InspectorTest, AltDownDropsTheValueListAndAPickSetsIt) {
  Select({first});
  ClickValue("Shape");
  TInspectorList* list = grid->ValueList();
  ASSERT_TRUE(list->Visible());
  ASSERT_TRUE(list->Focused());
  std::vector<std::string> items;
  for (int i = 0; i < list->Items().Count(); ++i) items.push_back(list->Items()[i]);
  EXPECT_EQ(items, (std::vector<std::string>{"isCircle", "isSquare", "isTriangle"}));
  // Alt is held down only around the first Down, which drops the list. The second Down comes
  // without Alt and moves the pick from isCircle to isSquare, and Enter closes the list and sets
  // it.
  ui.KeyDown(win::VK_LMENU);
  ui.Key(win::VK_DOWN);
  ui.KeyUp(win::VK_LMENU);
  EXPECT_TRUE(list->DroppedDown());
  ui.Key(win::VK_DOWN);
  ui.Key(win::VK_RETURN);
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_EQ(first->Shape(), isSquare);
  EXPECT_EQ(Value("Shape"), "isSquare");
}

// Zeta is made before Alpha, so a list in order of creation would not pass as sorted.
TEST_F(InspectorTest, AComponentReferenceListIsSorted) {
  auto* zeta = New<TInspected>(form);
  zeta->SetName("Zeta");
  auto* alpha = New<TInspected>(form);
  alpha->SetName("Alpha");
  Select({first});
  ClickValue("Link");
  TInspectorList* list = grid->ValueList();
  ASSERT_TRUE(list->Visible());
  EXPECT_TRUE(list->Sorted());
  std::vector<std::string> items;
  // Empty entries are left out, so it does not matter whether the list has one or where it stands.
  for (int i = 0; i < list->Items().Count(); ++i)
    if (!list->Items()[i].empty()) items.push_back(list->Items()[i]);
  EXPECT_TRUE(std::is_sorted(items.begin(), items.end())) << ::testing::PrintToString(items);
  // A reference can also be set by typing a component's name, which must resolve to the very
  // object.
  TypeOver("Zeta");
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(first->Link(), zeta);
}

// Starting from isCircle, three double-clicks give isSquare, isTriangle and isCircle again, so
// stepping past the last value wraps to the first.
TEST_F(InspectorTest, ADoubleClickOnTheValueStepsToTheNextValue) {
  Select({first});
  ClickValue("Shape");
  const TRect r = grid->ValueRect(Row("Shape"));
  const TPoint at{r.Left + 20, (r.Top + r.Bottom) / 2};
  for (TInspectedShape next : {isSquare, isTriangle, isCircle}) {
    ui.DoubleClick(grid, at);
    ui.Pump();
    EXPECT_EQ(first->Shape(), next);
  }
  ClickValue("Active");
  // Only the height is taken from the Active row. The value column starts at the same x in every
  // row, so Shape's left edge serves here too. Stepping turns False into True.
  ui.DoubleClick(grid,
                 TPoint{r.Left + 20, (grid->ValueRect(Row("Active")).Top + grid->ValueRect(Row("Active")).Bottom) / 2});
  EXPECT_TRUE(first->Active());
}

// A sub-property's path joins the names with dots, and its depth counts the expanders above it:
// Part is 0, Part.Width 1 and Part.Inner.Depth 2.
TEST_F(InspectorTest, ExpandersOpenSubPropertiesToAnyDepthAndStayOpen) {
  Select({first});
  ASSERT_TRUE(grid->Rows()[Row("Part")].Expandable());
  ClickExpander("Part");
  ASSERT_GE(Row("Part.Width"), 0);
  ASSERT_GE(Row("Part.Inner"), 0);
  EXPECT_EQ(grid->Rows()[Row("Part.Width")].depth, 1);
  ClickExpander("Part.Inner");
  ASSERT_GE(Row("Part.Inner.Depth"), 0);
  EXPECT_EQ(grid->Rows()[Row("Part.Inner.Depth")].depth, 2);

  ClickValue("Part.Inner.Depth");
  TypeOver("7");
  ui.Key(win::VK_RETURN);
  // The value must arrive in the innermost object, two levels below the selected component.
  EXPECT_EQ(first->Part()->Inner()->Depth(), 7);
  // The rows were made anew after the change: still open, still current.
  EXPECT_EQ(Value("Part.Inner.Depth"), "7");
  EXPECT_EQ(grid->Rows()[grid->Current()].path, "Part.Inner.Depth");

  // Closing Part also takes away the rows under the open Part.Inner. The current row was one of
  // them, so the closed row itself becomes current.
  ClickExpander("Part");
  EXPECT_EQ(Row("Part.Width"), -1);
  EXPECT_EQ(Row("Part.Inner.Depth"), -1);
  EXPECT_EQ(grid->Rows()[grid->Current()].path, "Part");
}

// Each element of the set has a row that reads as True or False. Typing True in one adds that
// element to the set, and the set's own row then shows the new whole.
TEST_F(InspectorTest, ASetOpensIntoOneRowPerElement) {
  Select({first});
  ClickExpander("Options");
  ASSERT_GE(Row("Options.ioWide"), 0);
  ClickValue("Options.ioWide");
  TypeOver("True");
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(first->Options(), TInspectedOptions{ioWide});
  EXPECT_EQ(Value("Options"), "[ioWide]");
}

// One item is added before selecting, so Total reads "1" instead of its initial value. Neither the
// edit nor the list may appear on such a row, and keys typed there must change nothing.
TEST_F(InspectorTest, AReadOnlyRowShowsItsValueAndTakesNoTyping) {
  first->Items()->Add();
  Select({first});
  const int row = Row("Total");
  ASSERT_GE(row, 0);
  EXPECT_TRUE(grid->Rows()[row].ReadOnly());
  EXPECT_EQ(Value("Total"), "1");
  ClickValue("Total");
  EXPECT_FALSE(grid->ValueEdit()->Visible());
  EXPECT_FALSE(grid->ValueList()->Visible());
  ui.Type("5");
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(Value("Total"), "1");
}

// A row shows a value only where all the selected components agree: the captions differ and show
// as empty, the counts are both 3 and show "3". Typing then writes to both components.
TEST_F(InspectorTest, SeveralSelectedShowTheCommonRowsAndTypingSetsEveryOne) {
  first->SetCaption("one");
  second->SetCaption("two");
  second->SetCount(3);
  first->SetCount(3);
  Select({first, second});
  EXPECT_EQ(Value("Caption"), "");
  EXPECT_EQ(Value("Count"), "3");
  ClickValue("Caption");
  ui.Type("both");
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(first->Caption(), "both");
  EXPECT_EQ(second->Caption(), "both");

  // A component of another class leaves only what both have.
  auto* other = New<TComponent>(form);
  other->SetName("Other");
  // Only rows other than Name and Tag fail the check; it does not ask that both be shown.
  Select({first, other});
  for (const std::string& name : Names()) EXPECT_TRUE(name == "Name" || name == "Tag") << name;
}

// The handler's name belongs to one component, so selecting the second shows an empty row, and
// coming back to the first shows the name again. The Events page stays chosen through these
// selections.
TEST_F(InspectorTest, AnEventRowHoldsTheHandlersName) {
  Select({first});
  inspector->SetPage(InspectorPage::Events);
  ClickValue("OnChange");
  ui.Type("FirstChange");
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(Value("OnChange"), "FirstChange");
  Select({second});
  EXPECT_EQ(Value("OnChange"), "");
  Select({first});
  EXPECT_EQ(Value("OnChange"), "FirstChange");
}

// The combo's text and the rows must both move with the designer's selection.
TEST_F(InspectorTest, ItFollowsTheSelectionAndChangesMadeElsewhere) {
  first->SetCaption("first");
  second->SetCaption("second");
  Select({first});
  EXPECT_EQ(Value("Caption"), "first");
  EXPECT_EQ(inspector->ComponentCombo()->Text(), "First: TInspected");
  designer->SelectComponent(second);
  EXPECT_EQ(Value("Caption"), "second");
  EXPECT_EQ(inspector->ComponentCombo()->Text(), "Second: TInspected");
  second->SetCaption("changed");
  // The caption was set directly on the component, so the designer has to be told before the
  // inspector can show it.
  designer->Modified();
  EXPECT_EQ(Value("Caption"), "changed");
}

// The form comes first, then its components. Down moves from First to Second, and the check reads
// the designer's selection, since a change in the combo's text alone would not be enough.
TEST_F(InspectorTest, TheComboListsTheFormsComponentsAndSelectsThroughTheDesigner) {
  Select({first});
  TComboBox* combo = inspector->ComponentCombo();
  std::vector<std::string> items;
  for (int i = 0; i < combo->Items().Count(); ++i) items.push_back(combo->Items()[i]);
  EXPECT_EQ(items, (std::vector<std::string>{"Form1: TForm", "First: TInspected", "Second: TInspected"}));
  combo->SetFocus();
  ui.Key(win::VK_DOWN);
  ui.Pump();
  ASSERT_EQ(designer->Selection().Count(), 1);
  EXPECT_EQ(designer->Selection().Items(0), second);
}

// Null entries are not counted: four entries with one null among them give "3 objects". An object
// inside a component is named by its path from that component and its class.
TEST_F(InspectorTest, TheComboNamesASelectionThatIsNoOneComponent) {
  first->Items()->Add();
  TComboBox* combo = inspector->ComponentCombo();
  const std::vector<std::pair<std::vector<TPersistent*>, std::string>> cases = {
      {{first, second}, "2 objects"},
      {{first, nullptr, second, form}, "3 objects"},
      {{first->Items()->Items(0)}, "First.Items[0]: TInspectedItem"},
      {{first->Items()}, "First.Items: TOwnedCollection"},
      {{nullptr}, ""},
      {{}, ""},
      {{second}, "Second: TInspected"},
  };
  for (const auto& [objects, shown] : cases) {
    Owned<TComponentList> list(New<TComponentList>());
    for (TPersistent* object : objects) list->Add(object);
    designer->SetSelections(*list);
    ui.Pump();
    EXPECT_EQ(combo->Text(), shown) << objects.size();
    // Only a selection of no listed component has a line of its own, the last.
    EXPECT_EQ(combo->Items().Count(), shown.empty() || shown == "Second: TInspected" ? 3 : 4) << shown;
  }
  // The line of a selection selects nothing; the components' lines still do.
  Select({first, second});
  // The picture is written only when the variable is set, and no check depends on it.
  if (const char* path = std::getenv("ZYK_INSPECTOR_COMBO_PICTURE")) ui.SavePicture(path);
  combo->SetFocus();
  // The selection's own line is the fourth, so Up lands on the third, Second. Once that is
  // selected, the extra line must be gone.
  ui.Key(win::VK_UP);
  ui.Pump();
  ASSERT_EQ(designer->Selection().Count(), 1);
  EXPECT_EQ(designer->Selection().Items(0), second);
  EXPECT_EQ(combo->Items().Count(), 3);
}

// The focus is on the grid here, not on a value, so the arrow keys move between rows until Tab
// enters the value.
TEST_F(InspectorTest, KeysMoveRowsTabGoesToTheValueAltDownDropsTheList) {
  Select({first});
  grid->SetFocus();
  grid->SetCurrent(Row("Caption"));
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(grid->Rows()[grid->Current()].path, "Count");
  ui.Key(win::VK_UP);
  EXPECT_EQ(grid->Rows()[grid->Current()].path, "Caption");
  ui.Key(win::VK_TAB);
  EXPECT_TRUE(grid->ValueEdit()->Focused());

  // Typing on a row starts its value with what was typed.
  grid->SetCurrent(Row("Caption"));
  // The focus goes back to the grid so that the first character arrives there. The whole "Hi" in
  // the caption shows that this character is kept when the edit takes over.
  grid->SetFocus();
  ui.Type("Hi");
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(first->Caption(), "Hi");
  grid->SetCurrent(Row("Shape"));
  grid->SetFocus();
  ui.Type("isTriangle");
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(first->Shape(), isTriangle);

  grid->SetFocus();
  ui.KeyDown(win::VK_LMENU);
  ui.Key(win::VK_DOWN);
  ui.KeyUp(win::VK_LMENU);
  EXPECT_TRUE(grid->ValueList()->DroppedDown());
}

// Dragging the line between names and values by 30 pixels must move it by just as much.
TEST_F(InspectorTest, TheSplitterMovesWithTheMouseAndRowsScrollToTheCurrentOne) {
  Select({first});
  const int split = grid->Splitter();
  const int y = grid->RowRect(0).Top + 3;
  ui.Drag(grid, TPoint{split, y}, TPoint{split + 30, y});
  EXPECT_EQ(grid->Splitter(), split + 30);

  // A short window: End brings the last row into view, Home the first; the wheel scrolls without moving it.
  inspector->SetHeight(160);
  ui.Pump();
  grid->SetFocus();
  ui.Key(win::VK_END);
  EXPECT_EQ(grid->Current(), grid->RowCount() - 1);
  EXPECT_GT(grid->TopRow(), 0);
  // The last row must be visible in full, down to its bottom edge.
  EXPECT_LE(grid->RowRect(grid->Current()).Bottom, grid->ClientRect().Bottom);
  ui.Key(win::VK_HOME);
  EXPECT_EQ(grid->TopRow(), 0);
  // Scrolling with the wheel leaves row 0 current although it is no longer the top row.
  ui.Wheel(grid, -1);
  EXPECT_GT(grid->TopRow(), 0);
  EXPECT_EQ(grid->Current(), 0);
}

// The typed text is still waiting in the edit when its component is deleted, so the inspector must
// drop both the rows and the text without writing to the deleted object.
TEST_F(InspectorTest, AComponentDeletedWhileShownLeavesNoRowsOfIt) {
  Select({first});
  ClickValue("Caption");
  ui.Type("pending");
  designer->Delete(first);
  // The fixture's pointer is cleared because the component it named is gone.
  first = nullptr;
  ui.Pump();
  EXPECT_EQ(grid->RowCount(), 0);
  EXPECT_EQ(inspector->Selection().Count(), 0);
  TComboBox* combo = inspector->ComponentCombo();
  std::vector<std::string> items;
  for (int i = 0; i < combo->Items().Count(); ++i) items.push_back(combo->Items()[i]);
  EXPECT_EQ(items, (std::vector<std::string>{"Form1: TForm", "Second: TInspected"}));
}

// Neither a null entry nor the collection itself gives rows, and a row that does appear is
// reported by name. An item of the collection does have rows.
TEST_F(InspectorTest, ASelectionOfNoComponentShowsNoRows) {
  const std::vector<TPersistent*> selections{nullptr, first->Items()};
  for (TPersistent* selected : selections) {
    Select({selected});
    for (const std::string& name : Names()) ADD_FAILURE() << name;
  }
  first->Items()->Add();
  Select({first->Items()->Items(0)});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Caption"}));
}

// Adds the row menu to the inspector fixture. RevertByMenu opens the menu twice: first it is
// cancelled, only to learn whether the item is enabled, and then it is opened again to choose it.
// A row that offers nothing is therefore never asked to revert.
class RevertTest : public InspectorTest {
 protected:
  /// Right-clicks the row's name: its menu comes up for that row, and is closed, or `choose`s its item.
  /// Whether the menu offered "Revert to inherited".
  bool RightClick(std::string_view path, bool choose) {
    const int row = Row(path);
    EXPECT_GE(row, 0) << path;
    // The expectation above does not end the function, so this return keeps a missing row from
    // being used as an index.
    if (row < 0) return false;
    const TRect r = grid->RowRect(row);
    // The menu's answer has to be arranged before the click that brings the menu up.
    if (choose)
      ui.AnswerMenu({"Revert to inherited"});
    else
      ui.CancelMenu();
    ui.Click(grid, TPoint{grid->Splitter() - 10, (r.Top + r.Bottom) / 2}, 2);
    ui.Pump();
    EXPECT_EQ(ui.MenuProblem(), "");
    EXPECT_EQ(grid->Rows()[grid->Current()].path, path);  // the right button makes the row current
    TMenuItem* item = grid->RowMenu()->Items()->Items(0);
    EXPECT_EQ(item->Caption(), "Revert to inherited");
    return item->Enabled();
  }
  /// Chooses "Revert to inherited" on the row when its menu offers it; whether it did.
  bool RevertByMenu(std::string_view path) { return RightClick(path, false) && RightClick(path, true); }
};

// Each property is first given a value other than its default, then reverted through the menu and
// checked in the row. Later parts do the same for a collection item and for the form.
TEST_F(RevertTest, RevertToInheritedPutsBackWhatTheClassGivesANewObject) {
  first->SetCaption("changed");
  first->SetCount(5);
  first->SetShape(isTriangle);
  first->SetOptions({ioBold, ioShadow});
  first->SetLink(second);
  first->Part()->SetWidth(30);
  Select({first});
  // Part.Width has a row only while Part is open.
  ClickExpander("Part");
  // The values that the class's table states as its defaults, and empty for a string and a reference.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Caption", ""}, {"Count", "0"}, {"Shape", "isCircle"}, {"Options", "[]"}, {"Link", ""}, {"Part.Width", "10"}};
  int modifications = designer->modifications;
  for (const auto& [path, inherited] : cases) {
    EXPECT_TRUE(RevertByMenu(path)) << path;
    EXPECT_EQ(Value(path), inherited) << path;
    // The expected count goes up by one in each pass, so a revert must report exactly one change.
    EXPECT_EQ(designer->modifications, ++modifications) << path;  // set as typing sets it
    // Once back, there is nothing to revert.
    EXPECT_FALSE(grid->CanRevertToInherited()) << path;
  }
  EXPECT_EQ(first->Count(), 0);
  EXPECT_EQ(first->Link(), nullptr);
  EXPECT_EQ(first->Part()->Width(), 10);

  // Rows of no revertable editor, without a setter, or holding what a new one holds offer nothing.
  for (const char* path : {"Part", "Items", "Total", "Shape"}) {
    // Shape is among these only because the loop above has already put it back to isCircle; the
    // order of the two loops matters.
    EXPECT_FALSE(RevertByMenu(path)) << path;
    EXPECT_EQ(designer->modifications, modifications) << path;
  }

  // A collection item goes back to what a new item of its class holds.
  auto* item = static_cast<TInspectedItem*>(first->Items()->Add());
  item->SetCaption("named");
  Select({item});
  EXPECT_TRUE(RevertByMenu("Caption"));
  EXPECT_EQ(item->Caption(), "");

  // The form too: a new form is made to ask.
  form->SetColor(clRed);
  Select({form});
  EXPECT_TRUE(RevertByMenu("Color"));
  EXPECT_EQ(form->Color(), clBtnFace);
}

// The row of a joint selection reads empty both for no handler and for differing ones, so the
// second component is selected alone at the end to see that its handler is really gone.
TEST_F(RevertTest, AnEventGoesBackToNoHandlerOnEverySelectedComponent) {
  Select({first, second});
  inspector->SetPage(InspectorPage::Events);
  ClickValue("OnChange");
  ui.Type("Changed");
  ui.Key(win::VK_RETURN);
  ASSERT_EQ(Value("OnChange"), "Changed");
  EXPECT_TRUE(RevertByMenu("OnChange"));
  EXPECT_EQ(Value("OnChange"), "");
  Select({second});
  EXPECT_EQ(Value("OnChange"), "");
}

// Without a value being edited there is nothing to delete. Selecting all of the edit's text makes
// deletion possible, and it empties the edit only: the component keeps "Hello" because nothing has
// been entered yet.
TEST_F(InspectorTest, WhileAValueIsTypedTheEditActionsAreTheEdits) {
  first->SetCaption("Hello");
  Select({first});
  EXPECT_FALSE(inspector->GetEditState().Contains(esCanDelete));
  ClickValue("Caption");
  inspector->EditAction(eaSelectAll);
  EXPECT_TRUE(inspector->GetEditState().Contains(esCanDelete));
  inspector->EditAction(eaDelete);
  EXPECT_EQ(grid->ValueEdit()->Text(), "");
  EXPECT_EQ(first->Caption(), "Hello");
}

// A property editor with a modal dialog: the inspector shows what changes while the dialog is up.
class TNoteDialogEditor : public TPropertyEditor {
  ZYK_LOCAL_CLASS(TNoteDialogEditor, TPropertyEditor)

 public:
  // The dialog attribute gives the row its ellipsis button.
  TPropertyAttributes GetAttributes() override { return TPropertyAttributes{paDialog, paMultiSelect}; }
  std::string GetValue() override { return GetStrValue(); }
  void SetValue(const std::string& value) override { SetStrValue(value); }
  // ShowModal returns only when the dialog has a modal result, so the new value is set after the
  // dialog is closed and freed.
  void Edit() override {
    TForm* dialog = New<TForm>(Application);
    dialog->ShowModal();
    dialog->Free();
    SetStrValue("from the dialog");
  }
};
void TNoteDialogEditor::Describe(ClassBuilder<TNoteDialogEditor>& c) {}

// The editor is registered for the Note property of this class alone, and before the selection, so
// that the rows are made with it.
TEST_F(InspectorTest, TheEllipsisRunsTheDialogAndTheRowsFollowWhileItIsUp) {
  LoadDesignModule("inspector test", [] {
    RegisterPropertyEditor(TInspected::StaticClass()->Properties().Find("Note")->type, TInspected::StaticClass(),
                           "Note", TNoteDialogEditor::StaticClass());
  });
  Select({first});
  ClickValue("Note");
  ASSERT_TRUE(grid->EllipsisButton()->Visible());
  std::string seenWhileUp;
  // This runs inside the click on the button, while the dialog is up. The row is read here and
  // compared later, since by then it could have been refreshed anyway.
  ui.AnswerModal([&](TCustomForm& dialog) {
    first->SetCaption("changed meanwhile");
    designer->Modified();
    seenWhileUp = Value("Caption");
    dialog.SetModalResult(mrOk);
  });
  ui.Click(grid->EllipsisButton());
  ui.Pump();
  EXPECT_EQ(seenWhileUp, "changed meanwhile");
  EXPECT_EQ(first->Note(), "from the dialog");
  EXPECT_EQ(Value("Note"), "from the dialog");
  UnloadDesignModule("inspector test");
}

// A property editor that takes each change of the text at once.
class TAutoNoteEditor : public TPropertyEditor {
  ZYK_LOCAL_CLASS(TAutoNoteEditor, TPropertyEditor)

 public:
  TPropertyAttributes GetAttributes() override { return TPropertyAttributes{paAutoUpdate, paMultiSelect}; }
  std::string GetValue() override { return GetStrValue(); }
  void SetValue(const std::string& value) override { SetStrValue(value); }
};
void TAutoNoteEditor::Describe(ClassBuilder<TAutoNoteEditor>& c) {}

// No Enter is pressed. The value is set after "a", and the "b" must still be added to that text
// instead of replacing it, which gives "ab" in both the edit and the component.
TEST_F(InspectorTest, AnAutoUpdatedValueIsSetWithEachCharacter) {
  LoadDesignModule("inspector test", [] {
    RegisterPropertyEditor(TInspected::StaticClass()->Properties().Find("Note")->type, TInspected::StaticClass(),
                           "Note", TAutoNoteEditor::StaticClass());
  });
  Select({first});
  ClickValue("Note");
  ui.Type("a");
  EXPECT_EQ(first->Note(), "a");
  ui.Type("b");
  EXPECT_EQ(first->Note(), "ab");
  EXPECT_EQ(grid->ValueEdit()->Text(), "ab");
  UnloadDesignModule("inspector test");
}

// A dialog whose OK frees the window that opened it, as closing the designer from inside a dialog would.
class TClosingDialogEditor : public TPropertyEditor {
  ZYK_LOCAL_CLASS(TClosingDialogEditor, TPropertyEditor)

 public:
  TPropertyAttributes GetAttributes() override { return TPropertyAttributes{paDialog}; }
  std::string GetValue() override { return GetStrValue(); }
  // The value is set first, while the inspector is still there. Freeing the design windows
  // destroys the inspector whose click led here, so nothing of it may be used afterwards.
  void Edit() override {
    SetStrValue("last words");
    ForEachDesignWindow([](TDesignWindow& window) { window.Free(); });
  }
};
void TClosingDialogEditor::Describe(ClassBuilder<TClosingDialogEditor>& c) {}

TEST_F(InspectorTest, AnEditorMayFreeTheInspectorThatCalledIt) {
  LoadDesignModule("inspector test", [] {
    RegisterPropertyEditor(TInspected::StaticClass()->Properties().Find("Note")->type, TInspected::StaticClass(),
                           "Note", TClosingDialogEditor::StaticClass());
  });
  Select({first});
  ClickValue("Note");
  ui.Click(grid->EllipsisButton());
  ui.Pump();
  // From here the inspector and its grid no longer exist; only the component, which outlives them,
  // is read.
  EXPECT_FALSE(inspectorAlive);
  EXPECT_EQ(first->Note(), "last words");
  UnloadDesignModule("inspector test");
}

// Colours are read 2 pixels inside a row's corner, where background is expected: highlight for the
// current row's name, button face for another name, window colour for a value.
TEST_F(InspectorTest, PaintsRowsExpandersAndTheCurrentRow) {
  Select({first});
  ClickExpander("Part");
  grid->SetCurrent(Row("Count"));
  ui.Pump();
  const TRect current = grid->RowRect(Row("Count"));
  EXPECT_EQ(ui.Pixel(grid, TPoint{2, current.Top + 2}), ColorToRGB(clHighlight));
  const TRect other = grid->RowRect(Row("Caption"));
  EXPECT_EQ(ui.Pixel(grid, TPoint{2, other.Top + 2}), ColorToRGB(clBtnFace));
  EXPECT_EQ(ui.Pixel(grid, TPoint{grid->Splitter() + 30, other.Top + 2}), ColorToRGB(clWindow));
  const TRect box = grid->ExpanderRect(Row("Part"));
  // Halfway down the box, the horizontal stroke of its sign is expected.
  EXPECT_EQ(ui.Pixel(grid, TPoint{box.Left + 2, (box.Top + box.Bottom) / 2}), ColorToRGB(clWindowText));
  if (const char* path = std::getenv("ZYK_INSPECTOR_PICTURE")) {
    grid->SetCurrent(Row("Items"));
    ui.Pump();
    ui.SavePicture(path);
  }
}

}  // namespace
}  // namespace zyk::test
