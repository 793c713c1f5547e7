// The check box, radio group and check group map their field to their state and back.
#include "data_fixture.h"

#include <zyk/data/zykdbcta.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

// Binds check boxes, radio groups and check groups to fields of a single record and checks both
// directions of the mapping. Set posts a value that the control then shows. A simulated click or
// key changes the control, and posting the data set stores the result in the field. Leave moves
// the focus away for the tests that depend on a control being exited.
class Buttons : public testing_data::DataForm {
 protected:
  void Leave() {
    // The edit needs its parent before it can take the focus, and taking the focus is what makes
    // the bound control exit.
    auto* other = New<TEdit>(form);
    other->SetParent(form);
    other->SetBounds(10, 260, 80, 22);
    other->SetFocus();
    ui.Pump();
  }
};

TEST(ValueMatch, CutsAtSemicolonsAndComparesWithoutCase) {
  struct Case {
    const char* values;
    const char* text;
    bool match;
  };
  // Two semicolons in a row enclose an empty entry, so empty text matches "a;;b". An empty list
  // has no entries at all and does not match even empty text.
  const Case cases[] = {{"Yes;Y;1", "y", true}, {"Yes;Y;1", "YES", true}, {"Yes;Y;1", "0", false},
                        {"", "", false},        {"a;;b", "", true},       {"a;b", "", false}};
  for (const Case& c : cases) EXPECT_EQ(ZYKValueMatch(c.values, c.text), c.match) << c.values << " / " << c.text;
}

TEST_F(Buttons, ACheckBoxOnATextFieldMatchesItsListsAndWritesTheFirstEntries) {
  auto* box = Bound<TZYKDBCheckBox>("Word");
  box->SetValueChecked("Yes;Y;1");
  box->SetValueUnchecked("No;N;0");
  // The text "maybe" is in neither list, which gives the third state, grayed.
  const std::pair<const char*, TCheckBoxState> cases[] = {{"y", cbChecked}, {"0", cbUnchecked}, {"maybe", cbGrayed}};
  for (const auto& [text, state] : cases) {
    Set("Word", TFieldValue::Text(text));
    EXPECT_EQ(box->State(), state) << text;
  }
  // The "N" matches the second unchecked entry, so the click goes from unchecked to checked.
  // Posting then writes "Yes", the first checked entry, and not the entry that was matched.
  Set("Word", TFieldValue::Text("N"));
  ui.Click(box);
  EXPECT_EQ(data->State(), dsEdit);
  data->Post();
  EXPECT_EQ(F("Word")->AsString(), "Yes");
  ui.Click(box);
  data->Post();
  EXPECT_EQ(F("Word")->AsString(), "No");
  // The field still holds "No", which neither list contains any longer.
  box->SetValueUnchecked("Nope");  // read again at once
  EXPECT_EQ(box->State(), cbGrayed);
}

TEST_F(Buttons, ACheckBoxOnABooleanFieldShowsNullAsGrayedAndClearsItWhenGrayed) {
  auto* box = Bound<TZYKDBCheckBox>("Flag");
  EXPECT_FALSE(box->AllowGrayed());
  // The fixture never assigns Flag, so it is null here and shows as grayed although the user may
  // not choose that state. The click then moves it to checked.
  EXPECT_EQ(box->State(), cbGrayed);
  ui.Click(box);
  data->Post();
  EXPECT_TRUE(F("Flag")->AsBoolean());
  // A grayed state that the box writes (as code that sets it and marks the link would) clears the field.
  data->Edit();
  box->SetState(cbGrayed);
  // The message returns the address of the control's data link as an integer. Marking that link as
  // modified makes the post collect the box's state.
  reinterpret_cast<TFieldDataLink*>(box->Perform(CM_GETDATALINK))->Modified();
  data->Post();
  EXPECT_TRUE(F("Flag")->IsNull());
}

TEST_F(Buttons, EscapeShowsTheStoredValueAgainAndLeavingACheckBoxFiresOnExit) {
  auto* box = Bound<TZYKDBCheckBox>("Flag");
  Set("Flag", TFieldValue::Integer(0));
  bool exited = false;
  box->OnExit = [&](TObject*) { exited = true; };
  box->SetFocus();
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(box->State(), cbChecked);
  // Escape throws the toggle away and reads the stored false again, so the later post leaves the
  // field false.
  ui.Key(win::VK_ESCAPE);
  EXPECT_EQ(box->State(), cbUnchecked);
  Leave();
  EXPECT_TRUE(exited);
  data->Post();
  EXPECT_FALSE(F("Flag")->AsBoolean());
  // The handler refers to a local variable, while the box lives until the form is freed in
  // TearDown, so it is cleared before the variable goes.
  box->OnExit = {};
}

TEST_F(Buttons, ARadioGroupSelectsByValuesOrCaptionsAndWritesTheValue) {
  auto* group = Bound<TZYKDBRadioGroup>("Word");
  group->SetBounds(10, 10, 200, 120);
  group->Items().Add("Red");
  group->Items().Add("Green");
  group->Items().Add("Blue");
  group->Values().Add("R");
  group->Values().Add("");
  group->Values().Add("B");
  int changes = 0;
  group->OnChange = [&](TObject*) { ++changes; };
  // The value "R" selects item 0. Item 1 has an empty value, so its caption "Green" selects it.
  // "G" fits neither, and "r" fails because case counts here, unlike in the check box lists.
  const std::pair<const char*, int> cases[] = {{"R", 0}, {"Green", 1}, {"G", -1}, {"r", -1}};
  for (const auto& [text, index] : cases) {
    Set("Word", TFieldValue::Text(text));
    EXPECT_EQ(group->ItemIndex(), index) << text;
  }
  // Each of the four texts differs from the one before it, so each counts as a change even when
  // the index stays at -1.
  EXPECT_EQ(changes, 4);
  group->SetValue("r");
  EXPECT_EQ(changes, 4);  // the value it holds
  ui.Pump();
  ui.Click(group->Buttons(2));
  data->Post();
  EXPECT_EQ(F("Word")->AsString(), "B");
  EXPECT_EQ(group->Value(), "B");
}

TEST_F(Buttons, ACheckGroupHoldsTheBitsAndLeavingItFiresNoOnExit) {
  auto* group = Bound<TZYKDBCheckGroup>("Amount");
  group->SetBounds(10, 10, 200, 120);
  for (const char* item : {"one", "two", "three"}) group->Items().Add(item);
  // Item n stands for bit n: 5 is binary 101, so items 0 and 2 are checked. Clicking item 1 adds
  // 2, which gives the 7 expected after the post.
  Set("Amount", TFieldValue::Integer(5));
  EXPECT_TRUE(group->ItemCheck(0) && !group->ItemCheck(1) && group->ItemCheck(2));
  bool exited = false;
  group->OnExit = [&](TObject*) { exited = true; };
  ui.Pump();
  ui.Click(group->Buttons(1));
  Leave();
  EXPECT_FALSE(exited);
  data->Post();
  EXPECT_EQ(F("Amount")->AsInteger(), 7);
  // An empty field value makes the field null, which the group shows as 0.
  Set("Amount", TFieldValue{});
  EXPECT_EQ(group->Value(), 0);
  group->OnExit = {};
}

TEST_F(Buttons, EscapeInAGroupShowsTheStoredValueAgain) {
  auto* radio = Bound<TZYKDBRadioGroup>("Word", 10, 10);
  auto* checks = Bound<TZYKDBCheckGroup>("Amount", 10, 140);
  radio->SetBounds(10, 10, 200, 110);
  checks->SetBounds(10, 140, 200, 100);
  for (const char* item : {"Red", "Green"}) radio->Items().Add(item);
  for (const char* item : {"one", "two", "three"}) checks->Items().Add(item);
  Set("Word", TFieldValue::Text("Red"));
  ui.Pump();
  ui.Click(radio->Buttons(1));
  EXPECT_EQ(radio->ItemIndex(), 1);
  ui.Key(win::VK_ESCAPE);
  EXPECT_EQ(radio->ItemIndex(), 0);
  // Amount is 7 from the fixture, so all three items start checked and this click clears bit 0.
  ui.Click(checks->Buttons(0));
  EXPECT_FALSE(checks->ItemCheck(0));
  ui.Key(win::VK_ESCAPE);
  EXPECT_TRUE(checks->ItemCheck(0));  // 7 again
  data->Post();
  EXPECT_EQ(F("Word")->AsString(), "Red");
  EXPECT_EQ(F("Amount")->AsInteger(), 7);
}

TEST_F(Buttons, ReadOnlyControlsLeaveTheFieldAlone) {
  auto* box = Bound<TZYKDBCheckBox>("Flag", 10, 10);
  auto* group = Bound<TZYKDBCheckGroup>("Amount", 10, 50);
  group->SetBounds(10, 50, 200, 100);
  group->Items().Add("one");
  Set("Amount", TFieldValue::Integer(0));
  // Two ways to be read-only are covered: the box has its own flag, while the check group is held
  // back by its field. Amount gets its 0 before the flag is set, since a read-only field would
  // refuse it.
  box->SetReadOnly(true);
  F("Amount")->SetReadOnly(true);
  ui.Pump();
  ui.Click(box);
  ui.Click(group->Buttons(0));
  EXPECT_EQ(box->State(), cbGrayed);
  EXPECT_FALSE(group->ItemCheck(0));
  EXPECT_EQ(data->State(), dsBrowse);
}

}  // namespace
}  // namespace zyk
