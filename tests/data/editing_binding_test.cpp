// The editing controls in the editing cycle: a user's change starts editing, leaving writes it, Escape drops it,
// a refused value keeps the user in the control, and merely passing through writes nothing.
#include "data_fixture.h"

#include <zyk/data/zykdbcal.h>
#include <zyk/data/zykdbctr.h>
#include <zyk/data/zykdbedit.h>
#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/db/fields/field_kinds.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

// Adds a plain edit without a data link to the data form. Moving the focus there is how the tests
// leave a bound control, the moment at which it writes its value to the field. Saving the record
// is a separate Post.
class Editing : public testing_data::DataForm {
 protected:
  void SetUp() override {
    DataForm::SetUp();
    other = New<TEdit>(form);
    other->SetParent(form);
    other->SetBounds(10, 250, 100, 22);
  }
  // The queued messages are handled before it returns, so the value is written, or the refusal
  // reported, by the time a test checks.
  void Leave() {
    other->SetFocus();
    ui.Pump();
  }
  TEdit* other = nullptr;
};

TEST_F(Editing, TabbingThroughTheControlsWritesNothing) {
  auto* spin = Bound<TZYKDBSpinEdit>("Amount", 10, 10);
  auto* track = Bound<TZYKDBTrackBar>("Amount", 10, 40);
  auto* color = Bound<TZYKDBColorComboBox>("Amount", 10, 80);
  auto* edit = Bound<TZYKDBEdit>("Name", 10, 110);
  auto* calendar = Bound<TZYKDBCalendar>("Born", 200, 10);
  calendar->SetBounds(200, 10, 200, 150);
  // Each SetFocus also leaves the control before it, so all five are entered and left once Leave
  // has been called.
  for (TWinControl* control : std::initializer_list<TWinControl*>{spin, track, color, edit, calendar}) {
    control->SetFocus();
    ui.Pump();
  }
  Leave();
  // A write to a field needs the data set in edit state, so browse state shows that none of the
  // controls tried one.
  EXPECT_EQ(data->State(), dsBrowse);
  EXPECT_EQ(F("Amount")->AsInteger(), 7);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Editing, ASpinEditStartsEditingOnADigitRefusesLettersAndWritesOnLeaving) {
  auto* spin = Bound<TZYKDBSpinEdit>("Amount");
  spin->SetMaxValue(1000);
  spin->SetFocus();
  ui.Pump();
  EXPECT_TRUE(spin->ReadOnly());  // the edit's own flag, while browsing
  // Puts the caret behind the 7, so that the digit typed later is added to it and makes 75.
  ui.Key(win::VK_END);
  ui.Type("x");
  EXPECT_EQ(data->State(), dsBrowse);
  EXPECT_EQ(spin->Text(), "7");
  ui.Type("5");
  EXPECT_EQ(data->State(), dsEdit);
  EXPECT_EQ(spin->Text(), "75");
  // Leaving moves the value into the field while the record is still being edited; Post then keeps
  // it.
  Leave();
  EXPECT_EQ(F("Amount")->AsInteger(), 75);
  data->Post();
  EXPECT_EQ(F("Amount")->AsInteger(), 75);
}

TEST_F(Editing, EscapeInASpinEditBringsTheFieldsValueBack) {
  auto* spin = Bound<TZYKDBSpinEdit>("Amount");
  spin->SetFocus();
  ui.Pump();
  ui.Key(win::VK_END);
  ui.Type("9");
  EXPECT_EQ(spin->Text(), "79");
  ui.Key(win::VK_ESCAPE);
  EXPECT_EQ(spin->Text(), "7");
  // The restored text is selected as a whole: one character for "7".
  EXPECT_EQ(spin->SelLength(), 1);
  Leave();
  data->Post();
  EXPECT_EQ(F("Amount")->AsInteger(), 7);
}

TEST_F(Editing, TheFirstStepOfASpinEditOnlyStartsEditingAndTheNextOneSteps) {
  auto* spin = Bound<TZYKDBSpinEdit>("Amount");
  spin->SetFocus();
  ui.Pump();
  // This key press is spent on bringing the data set into edit state, so the number stays at 7 and
  // it takes the second press to reach 8.
  ui.Key(win::VK_UP);
  EXPECT_EQ(data->State(), dsEdit);
  EXPECT_EQ(spin->Text(), "7");
  ui.Key(win::VK_UP);
  EXPECT_EQ(spin->Text(), "8");
  Leave();
  data->Post();
  EXPECT_EQ(F("Amount")->AsInteger(), 8);
}

TEST_F(Editing, AValueTheFieldRefusesKeepsTheUserInTheControlWithoutOnExit) {
  auto* spin = Bound<TZYKDBSpinEdit>("Amount");
  // Typing 9 behind the 7 makes 79, which is over this limit, so the refusal comes when the
  // control is left.
  F("Amount")->OnValidate = [](TField* field) {
    if (field->AsInteger() > 50) throw EDatabaseError("At most 50");
  };
  bool exited = false;
  spin->OnExit = [&](TObject*) { exited = true; };
  spin->SetFocus();
  ui.Pump();
  ui.Key(win::VK_END);
  ui.Type("9");
  Leave();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("At most 50"), std::string::npos);
  // The focus had already been asked to move to the other edit and has to come back. OnExit stays
  // silent, since in effect the control was not left.
  EXPECT_TRUE(spin->Focused());
  EXPECT_FALSE(exited);
  // Both digits of the refused "79" are selected, ready to be typed over.
  EXPECT_EQ(spin->SelLength(), 2);
  EXPECT_EQ(F("Amount")->AsInteger(), 7);
  // The handler refers to a local variable of this test, while the control lives on until the form
  // is torn down and could still raise the event.
  spin->OnExit = {};
}

TEST_F(Editing, ATrackBarMovesOnlyWhenTheSourceMayEdit) {
  auto* track = Bound<TZYKDBTrackBar>("Amount");
  // Without AutoEdit the user's key may not start editing, so the bar has to stay at the field's
  // 7.
  source->SetAutoEdit(false);
  track->SetFocus();
  ui.Pump();
  ui.Key(win::VK_RIGHT);
  EXPECT_EQ(track->Position(), 7);
  EXPECT_EQ(data->State(), dsBrowse);
  source->SetAutoEdit(true);
  ui.Key(win::VK_RIGHT);
  EXPECT_EQ(track->Position(), 8);
  Leave();
  data->Post();
  EXPECT_EQ(F("Amount")->AsInteger(), 8);
  data->Close();
  // A closed data set has no value to show, and the bar falls back to its lower limit.
  EXPECT_EQ(track->Position(), track->MinValue());
}

TEST_F(Editing, AColorComboBoxShowsNoneForNullAndWritesTheChosenColour) {
  auto* color = Bound<TZYKDBColorComboBox>("Amount");
  Set("Amount", TFieldValue{});
  EXPECT_EQ(color->SelectedColor(), -1);  // clNone names no colour of the list
  Set("Amount", TFieldValue::Integer(clRed));
  EXPECT_EQ(color->SelectedColor(), clRed);
  color->SetFocus();
  ui.Pump();
  // The user picks the next colour of the list: the box tells its selection as it does for a click.
  color->SetItemIndex(color->ItemIndex() + 1);
  // Setting the index from code sends no notification, so it is sent by hand; the notification
  // code belongs in the high word, hence the shift by 16.
  color->Perform(CN_COMMAND, static_cast<win::WPARAM>(win::CBN_SELCHANGE) << 16, 0);
  const TColor chosen = color->SelectedColor();
  EXPECT_NE(chosen, clRed);
  EXPECT_EQ(data->State(), dsEdit);
  Leave();
  data->Post();
  EXPECT_EQ(F("Amount")->AsInteger(), static_cast<int32_t>(chosen));
}

TEST_F(Editing, ImageListsSelectTheFieldsItemOrNoneAndTheListBoxWritesOnLeaving) {
  auto* combo = Bound<TZYKDBImageComboBox>("Amount", 10, 10);
  auto* list = Bound<TZYKDBImageListBox>("Amount", 10, 50);
  for (const char* item : {"a", "b", "c", "d", "e"}) {
    combo->Items().Add(item);
    list->Items().Add(item);
  }
  // Five items allow the indexes 0 to 4. Both 7 and -3 fall outside and select nothing, instead of
  // being moved to the nearest item.
  const std::pair<int, int> cases[] = {{7, -1}, {-3, -1}, {2, 2}};
  for (const auto& [value, index] : cases) {
    Set("Amount", TFieldValue::Integer(value));
    EXPECT_EQ(combo->ItemIndex(), index) << value;
    EXPECT_EQ(list->ItemIndex(), index) << value;
  }
  list->SetBounds(10, 50, 150, 120);
  ui.Pump();
  list->SetFocus();
  // Moves from item 2 to item 3. Unlike the first step of a spin edit, this key both starts
  // editing and changes the selection.
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_EQ(data->State(), dsEdit);
  Leave();
  data->Post();
  EXPECT_EQ(F("Amount")->AsInteger(), 3);
}

TEST_F(Editing, AnEditShowsTheEditTextWhileFocusedAndTheDisplayTextOtherwise) {
  Cast<TIntegerField>(F("Amount"))->SetDisplayFormat("000");
  auto* edit = Bound<TZYKDBEdit>("Amount");
  EXPECT_EQ(edit->Text(), "007");
  // Read-only while browsing, so the edit cannot take a text before the data set is in edit state.
  EXPECT_TRUE(edit->ReadOnly());
  edit->SetFocus();
  ui.Pump();
  // The focus alone swaps "007" for the text to edit, "7", and leaving swaps it back. Neither
  // counts as a change, as the browse state below shows.
  EXPECT_EQ(edit->Text(), "7");
  Leave();
  EXPECT_EQ(edit->Text(), "007");
  EXPECT_EQ(data->State(), dsBrowse);
  data->Close();
  EXPECT_EQ(edit->Text(), "");
}

TEST_F(Editing, AnEditStartsEditingOnAKeyWritesOnLeavingAndEscapeRestores) {
  auto* edit = Bound<TZYKDBEdit>("Name");
  edit->SetFocus();
  ui.Pump();
  ui.Key(win::VK_RIGHT);  // a caret key already starts editing
  EXPECT_EQ(data->State(), dsEdit);
  EXPECT_FALSE(edit->ReadOnly());
  ui.Key(win::VK_END);
  ui.Type("!");
  EXPECT_EQ(edit->Text(), "Ann & Bob!");
  ui.Key(win::VK_ESCAPE);
  EXPECT_EQ(edit->Text(), "Ann & Bob");
  // The nine characters of "Ann & Bob" are selected, so End is needed before the next key or it
  // would replace them.
  EXPECT_EQ(edit->SelLength(), 9);
  ui.Key(win::VK_END);
  ui.Type("?");
  Leave();
  data->Post();
  EXPECT_EQ(F("Name")->AsString(), "Ann & Bob?");
}

TEST_F(Editing, TextTheFieldCannotParseKeepsTheUserInTheEdit) {
  auto* edit = Bound<TZYKDBEdit>("Amount");
  bool exited = false;
  edit->OnExit = [&](TObject*) { exited = true; };
  edit->SetFocus();
  ui.Pump();
  ui.Key(win::VK_END);
  // Unlike the spin edit, this one accepts a letter in a number field; the error arises on
  // leaving, when "7x" has to become an integer.
  ui.Type("x");
  Leave();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not a valid integer"), std::string::npos) << errors[0];
  EXPECT_TRUE(edit->Focused());
  EXPECT_FALSE(exited);
  // The refused text stays for the user to correct. Cancel drops it, and the field still has its
  // 7.
  EXPECT_EQ(edit->Text(), "7x");
  data->Cancel();
  EXPECT_EQ(F("Amount")->AsInteger(), 7);
  edit->OnExit = {};
}

TEST_F(Editing, PaintingACopyOfAnEditLeavesItsTextAndItsLinkAlone) {
  auto* edit = Bound<TZYKDBEdit>("Name");
  edit->SetFocus();
  ui.Key(win::VK_END);
  ui.Type("!");
  auto* link = reinterpret_cast<TFieldDataLink*>(edit->Perform(CM_GETDATALINK));
  data->Edit();
  edit->SetControlState(edit->ControlState() + TControlState{csPaintCopy});
  edit->Invalidate();
  // Paints at once, while csPaintCopy is still set; without it the paint could come after the flag
  // is gone and the test would prove nothing.
  edit->Update();
  edit->SetControlState(edit->ControlState() - TControlState{csPaintCopy});
  EXPECT_EQ(edit->Text(), "Ann & Bob!");
  // If painting had cleared the mark, leaving the edit would no longer write the typed "!" to the
  // field.
  EXPECT_TRUE(link->IsModified());
}

TEST_F(Editing, ADayPickedInACalendarIsWrittenWhenTheCalendarIsLeft) {
  auto* calendar = Bound<TZYKDBCalendar>("Born");
  calendar->SetBounds(10, 10, 220, 160);
  ui.Pump();
  EXPECT_EQ(calendar->GetDate(), EncodeDate(1990, 6, 15));
  EXPECT_TRUE(calendar->ReadOnly());
  // The click goes to the middle of this cell, so the test does not depend on the size of the
  // cells.
  const TRect cell = calendar->CellRect(3, 4);  // a day of the fourth week
  ui.Click(calendar, TPoint{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
  EXPECT_EQ(data->State(), dsEdit);
  const TDateTime picked = calendar->GetDate();
  // Makes sure another day was hit; a click on the day already shown would leave nothing to write.
  EXPECT_NE(picked, EncodeDate(1990, 6, 15));
  Leave();
  data->Post();
  EXPECT_EQ(F("Born")->AsDateTime(), picked);
  EXPECT_EQ(calendar->GetDate(), picked);
}

}  // namespace
}  // namespace zyk
