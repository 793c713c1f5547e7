// The radio group and the check group, driven by real mouse and key messages: the column layout, the index
// and the mask kept as items change, events only for the user's changes, read-only groups, more items than
// the mask has bits, the buttons' help contexts, the form-file block of a global glyph list, and the hooks that
// data-aware groups answer.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/controls/zykgroup.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

/// A check group as a data-aware one is made: it counts the questions it is asked, and may refuse.
class TProbeCheckGroup : public TZYKCustomCheckGroup {
  ZYK_LOCAL_CLASS(TProbeCheckGroup, TZYKCustomCheckGroup)
 public:
  // The counters are never reset, so a test compares them with the running total since the group
  // was made.
  int modifyAsked = 0, fieldAsked = 0;
  bool allow = true;
  int32_t field = 0;
  bool CanModify() override {
    ++modifyAsked;
    return allow;
  }
  int32_t GetFieldValue() override {
    ++fieldAsked;
    return field;
  }
  // Hands the group its own value again, so the checks are worked out afresh without a new value.
  // The data-aware test uses it to see when GetFieldValue is asked.
  void Refresh() { SetValue(Value()); }
};
// Nothing is described for the probe classes; the empty body only supplies the definition of the
// member.
void TProbeCheckGroup::Describe(ClassBuilder<TProbeCheckGroup>&) {}

// The radio counterpart of the probe above: it always allows the change and only counts how often
// it is asked.
class TProbeRadioGroup : public TZYKCustomRadioGroup {
  ZYK_LOCAL_CLASS(TProbeRadioGroup, TZYKCustomRadioGroup)
 public:
  int modifyAsked = 0;
  bool CanModify() override {
    ++modifyAsked;
    return true;
  }
};
void TProbeRadioGroup::Describe(ClassBuilder<TProbeRadioGroup>&) {}

/// A check box that shows its field's state while painting a copy of itself.
class TProbeCheckBox : public TZYKCustomCheckBox {
  ZYK_LOCAL_CLASS(TProbeCheckBox, TZYKCustomCheckBox)
 public:
  int fieldAsked = 0;
  // Returns a state the test never sets on the box itself. The count tells whether a paint took
  // the field's state or the box's own.
  TCheckBoxState GetFieldState() override {
    ++fieldAsked;
    return cbGrayed;
  }
};
void TProbeCheckBox::Describe(ClassBuilder<TProbeCheckBox>&) {}

namespace {

// The tests share one form, made anew for each of them, and build their groups on it with Make.
// Most read the result twice: from the group's index or mask, and from the buttons through Checks.
class ButtonGroups : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 500, 400);
  }
  template <class G>
  G* Make(std::initializer_list<const char*> items, TRect bounds = Rect(10, 10, 200, 150)) {
    // The form owns the group, so a test need not free it. Bounds are given as edges: the default
    // Rect(10, 10, 200, 150) makes a group 190 wide and 140 high.
    auto* g = New<G>(form);
    g->SetParent(form);
    g->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    for (const char* item : items) g->Items().Add(item);
    return g;
  }
  // Reads the buttons themselves, not the group's index or mask, because the two can differ: a
  // read-only radio group takes a new index while its checks stay.
  std::vector<bool> Checks(TZYKCustomButtonGroup* g) {
    std::vector<bool> out;
    for (int i = 0; i < g->ButtonCount(); ++i) out.push_back(g->Buttons(i)->GetChecked());
    return out;
  }
  // Pending messages are handled in either case, but a file is written only when ZYK_PICTURES
  // names a directory.
  void Picture(const std::string& name) {
    ui.Pump();
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  // Alt must stay down while the letter is typed, or the letter would arrive as plain text. The
  // last pump lets the result settle before the caller checks it.
  void Accel(const std::string& letter) {
    ui.KeyDown(win::VK_LMENU);
    ui.Type(letter);
    ui.KeyUp(win::VK_LMENU);
    ui.Pump();
  }
  TestUi ui;
  TForm* form = nullptr;
};

TEST_F(ButtonGroups, ButtonsFillTheFirstColumnTopToBottomThenTheNext) {
  auto* g = Make<TZYKRadioGroup>({"a", "b", "c", "d", "e"}, Rect(10, 10, 230, 160));
  g->SetCaption("Group");
  g->SetColumns(2);
  // The side with the caption is as deep as the larger of bevel and caption; the other sides have
  // the bevel alone.
  const int b = g->BevelExt(), m = std::max(b, g->GetCaptionHeight());
  // If the two were equal, the positions below could not tell the caption's side from the others.
  ASSERT_GT(m, b);
  // The content inside the caption band and the bevel, less a pixel each side; rows = 3.
  const TRect r = Rect(b + 1, m + 1, 220 - b - 1, 150 - b - 1);
  // Four pixels are kept free on the left and the two columns share the rest. With a bevel of 2, r
  // runs from 3 to 217, so w is (214 - 4) / 2 = 105.
  const int w = (r.Width() - 4) / 2;
  for (const int itemHeight : {-1, 20}) {
    g->SetItemHeight(itemHeight);
    // A negative item height divides the room among the three rows; a positive one is taken as it
    // is. At 20 the extra offset is (20 % 3) / 2 = 1, so the first row starts at r.Top + 2.
    const int h = itemHeight < 0 ? (r.Height() - 2) / 3 : 20, top = r.Top + 1 + (h % 3) / 2;
    for (int i = 0; i < 5; ++i) {
      // Five items in two columns need three rows, so i / 3 is the column and i % 3 the row: item
      // 4 stands in the second column, second row.
      const int x = r.Left + 4 + (i / 3) * w, y = top + (i % 3) * h;
      EXPECT_EQ(g->Buttons(i)->BoundsRect(), Rect(x, y, x + w, y + h)) << itemHeight << " " << i;
    }
  }
  EXPECT_TRUE(g->Buttons(4)->Visible());
  // This group and the next are there for the picture, to show other styles; nothing is asserted
  // about them. The value 5 is bits 0 and 2, so Apples and Plums are checked.
  auto* checks = Make<TZYKCheckGroup>({"&Apples", "&Pears", "Plums"}, Rect(250, 10, 450, 130));
  checks->SetCaption("Fruit");
  checks->SetValue(5);
  checks->SetGlyphFlat(true);
  auto* down = Make<TZYKRadioGroup>({"North", "South"}, Rect(250, 140, 450, 230));
  down->SetAlignCaption(gcaBottomCenter);
  down->SetCaption("Way");
  down->SetItemIndex(1);
  down->SetEnabled(false);
  g->SetItemIndex(3);
  ui.Show(form);
  checks->Buttons(1)->SetFocus();
  Picture("button_groups");
  // A column count outside 1 to 12 is brought to the nearer limit, not refused.
  g->SetColumns(40);
  EXPECT_EQ(g->Columns(), 12);
  g->SetColumns(0);
  EXPECT_EQ(g->Columns(), 1);
  // With the caption on the left the band is on that side.
  g->SetAlignCaption(gcaLeftCenter);
  // The caption band m now takes the place of the bevel on the left; the content pixel and the
  // four free pixels follow as before.
  EXPECT_EQ(g->Buttons(0)->Left(), m + 1 + 4);
}

TEST_F(ButtonGroups, ItemIndexIsLimitedFiresNothingAndFollowsTheItems) {
  auto* g = Make<TZYKRadioGroup>({"a", "b", "c"});
  // Both handlers are set before the first assignment, so the empty journal at the end covers
  // every index and item change in between.
  g->OnClick = ui.Record("click");
  g->OnChange = [&](TObject*, int) { ui.Journal().push_back("change"); };
  EXPECT_EQ(g->ItemIndex(), -1);
  // Too large an index becomes the last item's, here 2 of three items; any negative one, as below,
  // becomes -1, which means none.
  g->SetItemIndex(7);
  EXPECT_EQ(g->ItemIndex(), 2);
  EXPECT_EQ(Checks(g), (std::vector<bool>{false, false, true}));
  g->SetItemIndex(-5);
  EXPECT_EQ(g->ItemIndex(), -1);
  EXPECT_EQ(Checks(g), (std::vector<bool>{false, false, false}));
  g->SetItemIndex(1);
  g->Items().Add("d");
  // The index stays a position and does not follow its item: 1 was "b", and after the insertion it
  // is "a", so the check ends up on another caption.
  g->Items().Insert(0, "first");
  EXPECT_EQ(g->ItemIndex(), 1);
  EXPECT_TRUE(g->Buttons(1)->GetChecked());
  EXPECT_EQ(g->Buttons(1)->Caption(), "a");
  // The items are now first, a, b, c, d. Deleting the last one twice leaves three, and the index
  // steps down with them from 4 to 3 to 2.
  g->SetItemIndex(4);
  g->Items().Delete(4);
  g->Items().Delete(3);
  EXPECT_EQ(g->ItemIndex(), 2);  // the last item's
  EXPECT_TRUE(g->Buttons(2)->GetChecked());
  g->Items().Clear();
  EXPECT_EQ(g->ItemIndex(), -1);
  EXPECT_EQ(g->ButtonCount(), 0);
  EXPECT_TRUE(ui.Journal().empty());
}

TEST_F(ButtonGroups, AClickOnARadioButtonReportsOnceAndTheMouseReachesTheGroupFirst) {
  auto* g = Make<TZYKRadioGroup>({"a", "b", "c"});
  ui.Show(form);
  g->OnClick = ui.Record("group click");
  g->OnChange = [&](TObject* sender, int index) {
    EXPECT_EQ(sender, g);
    ui.Journal().push_back("change " + std::to_string(index));
  };
  // The group gets the button's coordinates, not its own: 5,4 is the point clicked within the
  // button. A sender other than the group would add a question mark and fail the comparison.
  g->OnMouseUp = [&](TObject* sender, TMouseButton, TShiftState, int x, int y) {
    ui.Journal().push_back("group up " + std::to_string(x) + "," + std::to_string(y) + (sender == g ? "" : "?"));
  };
  g->Buttons(1)->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    ui.Journal().push_back("button up " + std::to_string(x) + "," + std::to_string(y));
  };
  ui.Click(g->Buttons(1), TPoint{5, 4});
  EXPECT_EQ(g->ItemIndex(), 1);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"group click", "change 1", "group up 5,4", "button up 5,4"}));
  ui.Journal().clear();
  ui.Click(g->Buttons(1), TPoint{5, 4});  // already checked: no report
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"group up 5,4", "button up 5,4"}));
  ui.Journal().clear();
  // Button 2 has no mouse handler of its own, so here the group's report is the last entry.
  ui.Click(g->Buttons(2), TPoint{6, 3});
  EXPECT_EQ(g->ItemIndex(), 2);
  EXPECT_EQ(Checks(g), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"group click", "change 2", "group up 6,3"}));
}

TEST_F(ButtonGroups, TheArrowsMoveTheCheckRoundTheRadioGroupsEnabledButtons) {
  auto* g = Make<TZYKRadioGroup>({"a", "b", "c", "d"});
  ui.Show(form);
  g->Buttons(2)->SetEnabled(false);
  // The click gives the keyboard a starting point: button 0 has the focus and the check.
  ui.Click(g->Buttons(0));
  // From 0, Down goes to 1, then passes the disabled 2 to reach 3; Right wraps from 3 to 0, and Up
  // wraps back to 3.
  const std::pair<int, int> steps[] = {{win::VK_DOWN, 1}, {win::VK_DOWN, 3}, {win::VK_RIGHT, 0}, {win::VK_UP, 3}};
  for (const auto& [key, reached] : steps) {
    ui.Key(key);
    EXPECT_TRUE(g->Buttons(reached)->Focused()) << reached;
    std::vector<bool> want(4, false);
    want[static_cast<size_t>(reached)] = true;
    EXPECT_EQ(Checks(g), want) << reached;
  }
  // Read-only, the focus moves and the check stays.
  g->ReadOnly = true;
  ui.Key(win::VK_DOWN);
  EXPECT_TRUE(g->Buttons(0)->Focused());
  EXPECT_EQ(Checks(g), (std::vector<bool>{false, false, false, true}));
}

TEST_F(ButtonGroups, ARadioButtonCheckedThroughItsAcceleratorReportsToTheGroupAsAClickDoes) {
  auto* g = Make<TZYKRadioGroup>({"&Apple", "&Bean", "&Cherry"});
  // Another button is checked first, so the accelerator has to move the check and not merely set
  // one.
  g->SetItemIndex(0);
  ui.Show(form);
  g->OnClick = ui.Record("group click");
  g->OnChange = [&](TObject*, int index) { ui.Journal().push_back("change " + std::to_string(index)); };
  Accel("c");
  EXPECT_EQ(Checks(g), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(g->ItemIndex(), 2);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"group click", "change 2"}));
}

TEST_F(ButtonGroups, AReadOnlyRadioGroupKeepsItsChecksButStillHearsTheClick) {
  auto* g = Make<TZYKRadioGroup>({"a", "b", "c"});
  g->SetItemIndex(0);
  g->ReadOnly = true;
  ui.Show(form);
  g->OnClick = ui.Record("group click");
  ui.Click(g->Buttons(2));
  // The button stays unchecked; the click still reaches the group, which takes its index.
  EXPECT_EQ(Checks(g), (std::vector<bool>{true, false, false}));
  // The index and the checks part here: ItemIndex is 2 while button 0 is still the checked one.
  EXPECT_EQ(g->ItemIndex(), 2);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"group click"}));
}

TEST_F(ButtonGroups, TheCheckGroupsMaskFollowsClicksKeysAndAssignments) {
  auto* g = Make<TZYKCheckGroup>({"&Zero", "&One", "&Two"});
  // -1 stands for no value and counts as nothing checked, not as all bits set: the first click
  // below starts from an empty mask, and items 0 and 2 give 1 + 4 = 5.
  EXPECT_EQ(g->Value(), -1);
  ui.Show(form);
  std::vector<int> changes;
  g->OnChange = [&](TObject*, int index) { changes.push_back(index); };
  ui.Click(g->Buttons(0));
  ui.Click(g->Buttons(2));
  EXPECT_EQ(g->Value(), 5);
  ui.Key(win::VK_SPACE);  // the last clicked has the focus
  EXPECT_EQ(g->Value(), 1);
  Accel("o");
  EXPECT_EQ(g->Value(), 3);
  // OnChange passes the index of the item that was toggled, not the mask. Item 2 appears twice,
  // once for the click that checked it and once for the space bar that cleared it.
  EXPECT_EQ(changes, (std::vector<int>{0, 2, 2, 1}));
  // Emptied here so that the last line proves assignments from code and added items tell nothing.
  changes.clear();
  g->SetValue(6);
  EXPECT_EQ(Checks(g), (std::vector<bool>{false, true, true}));
  g->SetItemCheck(0, true);
  EXPECT_EQ(g->Value(), 7);
  EXPECT_TRUE(g->ItemCheck(0));
  // An index outside the items, above or below, answers false and is not an error.
  EXPECT_FALSE(g->ItemCheck(3));
  EXPECT_FALSE(g->ItemCheck(-1));
  g->SetValue(-1);
  EXPECT_EQ(Checks(g), (std::vector<bool>{false, false, false}));
  g->SetValue(5);
  g->Items().Add("three");
  EXPECT_EQ(g->Value(), 5);
  EXPECT_EQ(Checks(g), (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(changes.empty());
}

TEST_F(ButtonGroups, AReadOnlyCheckGroupKeepsItsMaskAndItsKeysReachTheGroup) {
  auto* g = Make<TZYKCheckGroup>({"&Zero", "&One"});
  g->SetValue(1);
  g->ReadOnly = true;
  std::u32string typed;
  g->OnKeyPress = [&](TObject*, char32_t& key) { typed += key; };
  ui.Show(form);
  ui.Click(g->Buttons(1));
  ui.Key(win::VK_SPACE);
  // The accelerator still moves the focus from the clicked button to this one, but leaves its
  // check alone.
  Accel("z");
  EXPECT_TRUE(g->Buttons(0)->Focused());
  EXPECT_EQ(g->Value(), 1);
  EXPECT_EQ(Checks(g), (std::vector<bool>{true, false}));
  ui.Type("x ");
  // The first space is the space bar pressed above, the rest is the typed text. The accelerator's
  // letter does not come through as a key press.
  EXPECT_EQ(typed, U" x ");
}

TEST_F(ButtonGroups, ItemsBeyondTheMasksBitsAreNeverCheckedByTheValue) {
  // Large enough for forty items in four columns of ten, since buttons 31 and 35 must be reached
  // by real clicks.
  auto* g = Make<TZYKCheckGroup>({}, Rect(10, 10, 480, 380));
  g->SetColumns(4);
  for (int i = 0; i < 40; ++i) g->Items().Add("item " + std::to_string(i));
  g->SetValue(5);
  std::vector<bool> expected(40, false);
  expected[0] = expected[2] = true;
  EXPECT_EQ(Checks(g), expected);
  ui.Show(form);
  int changes = 0;
  g->OnChange = [&](TObject*, int) { ++changes; };
  ui.Click(g->Buttons(35));  // checked, but without a bit: the value stays, and nothing is told
  EXPECT_TRUE(g->Buttons(35)->GetChecked());
  EXPECT_EQ(g->Value(), 5);
  EXPECT_EQ(changes, 0);
  ui.Click(g->Buttons(31));  // the top bit: a negative value, which shows nothing checked
  // Bit 31 joins the 5 already there, and as a signed number the result is below zero.
  EXPECT_EQ(g->Value(), static_cast<int32_t>(0x80000005u));
  EXPECT_EQ(changes, 1);
  // Assigning the same negative value clears every check, also that of button 35, which had no bit
  // in it.
  g->SetValue(g->Value());
  EXPECT_EQ(Checks(g), std::vector<bool>(40, false));
}

TEST_F(ButtonGroups, ButtonsTakeTheirHelpContextsAndTheGroupsEnabledState) {
  auto* g = Make<TZYKCheckGroup>({"a", "b", "c"});
  g->SetHelpContext(100);
  // Auto-numbering gives the group's context plus the position counted from one, so item 0 of a
  // group at 100 gets 101. Each rule takes effect on the existing buttons as soon as it is set.
  const struct {
    TZYKChildHelpContextID rule;
    std::vector<int32_t> contexts;
  } cases[] = {{ciAutoNumbered, {101, 102, 103}}, {ciSameAsParent, {100, 100, 100}}, {ciDefault, {0, 0, 0}}};
  for (const auto& c : cases) {
    g->SetID(c.rule);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g->Buttons(i)->HelpContext(), c.contexts[static_cast<size_t>(i)]);
  }
  g->SetID(ciAutoNumbered);
  g->Items().Add("d");  // a rebuild numbers the new button too
  EXPECT_EQ(g->Buttons(3)->HelpContext(), 104);
  g->SetEnabled(false);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(g->Buttons(i)->Enabled());
}

TEST_F(ButtonGroups, AGlobalGlyphListIsStoredByNameAndTheButtonsAreNotStoredAtAll) {
  // The unit has to be initialized before ZYKContainer is used below.
  InitializeUnit(ZYKContainerUnit);
  RegisterClasses<TForm, TZYKRadioGroup>();
  // The names matter: the copy is looked up as Group, and the read error quotes that name.
  form->SetName("Form");
  auto* g = Make<TZYKRadioGroup>({"a", "b"});
  g->SetName("Group");
  g->SetGlyphImageList(ZYKContainer->ImageList());
  g->SetItemIndex(1);
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("GlyphInternal = 'ZYKIML30'"), std::string::npos) << text;
  EXPECT_EQ(text.find("GlyphImageList"), std::string::npos) << text;
  // The buttons are made again from the items when the form is read, which the checks of the copy
  // confirm.
  EXPECT_EQ(text.find("TZYKRadioGroupButton"), std::string::npos) << text;
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKRadioGroup>(copy->FindComponent("Group"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GlyphImageList(), ZYKContainer->ImageList());
  EXPECT_EQ(read->ItemIndex(), 1);
  EXPECT_EQ(Checks(read), (std::vector<bool>{false, true}));
  // An index beyond the items is a damaged file: the error names the group and keeps the list's message.
  std::string damaged = text;
  // The search text is 13 characters long, so only the number changes. From code an index of 5
  // would be limited to the last item; read from a form it is an error.
  damaged.replace(damaged.find("ItemIndex = 1"), 13, "ItemIndex = 5");
  auto* other = New<TForm>(Application);
  try {
    TextToComponent(damaged, other);
    ADD_FAILURE() << "no error";
  } catch (const EReadError& e) {
    // Only the start of the message is fixed; whatever follows it may vary.
    EXPECT_EQ(e.Message().find("Error reading Group: List index out of bounds (5)"), 0u) << e.Message();
  }
}

TEST_F(ButtonGroups, TheDataAwareHooksAreAskedWhereTheUsersChangesAndCopiesNeedThem) {
  auto* g = Make<TProbeCheckGroup>({"&Zero", "&One"});
  ui.Show(form);
  ui.Click(g->Buttons(0));
  EXPECT_EQ(g->modifyAsked, 1);
  EXPECT_EQ(g->Value(), 1);
  g->allow = false;
  ui.Key(win::VK_SPACE);
  Accel("o");
  // One question came from the click and at least one from each refused key. How often a single
  // key asks is left open.
  EXPECT_GE(g->modifyAsked, 3);
  EXPECT_EQ(g->Value(), 1);
  // The field's value shows only while the group paints a copy of itself.
  g->field = 2;
  g->Refresh();
  EXPECT_EQ(g->fieldAsked, 0);
  // The flag is added to the present state so that the other flags stay.
  g->SetControlState(g->ControlState() + TControlState{csPaintCopy});
  g->Refresh();
  EXPECT_EQ(g->fieldAsked, 1);
  // The field's 2 is bit 1 alone, so the checks differ from those of the group's own value, 1.
  EXPECT_EQ(Checks(g), (std::vector<bool>{false, true}));

  auto* r = Make<TProbeRadioGroup>({"a", "b"}, Rect(220, 10, 420, 110));
  ui.Pump();
  ui.Click(r->Buttons(1));  // the focus checks it, once asked
  EXPECT_EQ(r->modifyAsked, 1);
  EXPECT_EQ(r->ItemIndex(), 1);

  auto* box = New<TProbeCheckBox>(form);
  box->SetParent(form);
  box->SetBounds(220, 150, 100, 20);
  box->Invalidate();
  ui.Pump();
  // An ordinary paint has taken place by now, so the single question counted below comes from the
  // copy alone.
  EXPECT_EQ(box->fieldAsked, 0);
  box->SetControlState(box->ControlState() + TControlState{csPaintCopy});
  box->PaintToControl(0);
  EXPECT_EQ(box->fieldAsked, 1);
}

TEST_F(ButtonGroups, AHandlerMayFreeTheGroupOrTheControlThatCalledIt) {
  auto* checks = Make<TZYKCheckGroup>({"a", "b"});
  auto* radios = Make<TZYKRadioGroup>({"a", "b"}, Rect(220, 10, 420, 110));
  auto* box = New<TZYKCheckBox>(form);
  box->SetParent(form);
  box->SetBounds(10, 200, 100, 20);
  ui.Show(form);
  checks->OnChange = [&](TObject*, int) { checks->Free(); };
  // OnClick comes before OnChange and the mouse-up report, so the group disappears in the middle
  // of its own click.
  radios->OnClick = [&](TObject*) { radios->Free(); };
  box->OnChange = [&](TObject*) { box->Free(); };
  ui.Click(checks->Buttons(1));
  ui.Click(radios->Buttons(1));
  ui.Click(box);
  // All three have left the form, each freed by its own handler during the click.
  EXPECT_EQ(form->ControlCount(), 0);
  // By the keyboard too.
  checks = Make<TZYKCheckGroup>({"&Key"});
  ui.Pump();
  checks->OnChange = [&](TObject*, int) { checks->Free(); };
  checks->Buttons(0)->SetFocus();
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(form->ControlCount(), 0);
  // With the focused button gone, one more click goes to the empty form to show that input is
  // still handled.
  ui.Click(form);
}

}  // namespace
}  // namespace zyk
