// The navigator on a memory data set of three records: its buttons, their hints and captions, the layout in a line
// and in rows, the enabling rules, clicks and their events, the delete question, custom buttons and form files.
#include <climits>
#include <filesystem>

#include <zyk/data/zykdbbtn.h>
#include <zyk/platform/db/datasets/sqlite_dataset.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include "data_fixture.h"

namespace zyk::testing_data {
namespace {

using zykdbbtn::TZYKSpecialButton;

// The null pointer is never read; its type alone selects the type information, whose NameOf gives
// the enumerator's own name, such as "nbNext". The expected texts below are built from these
// names.
std::string ToString(TZYKNavigateBtn b) { return ZykTypeInfo(static_cast<TZYKNavigateBtn*>(nullptr))->NameOf(b); }
// The set comes in by value, so nav->Buttons() can be extended here without touching the navigator
// until the result goes to SetButtons.
TZYKNavButtons With(TZYKNavButtons set, std::initializer_list<TZYKNavigateBtn> more) {
  for (TZYKNavigateBtn b : more) set.Include(b);
  return set;
}

// Fixture over DataForm, which supplies the form, the data set, its source, the simulated user
// (ui) and the list of reported errors. The navigator starts without a data source, so a test can
// look at the unlinked state first; tests that need records call SetDataSource themselves.
class Navigator : public DataForm {
 protected:
  void SetUp() override {
    DataForm::SetUp();
    // The base data set already holds "Ann & Bob". With these two the order is "Ann & Bob", "Cid",
    // "Dee", which the expected names after each step depend on.
    for (const char* name : {"Cid", "Dee"}) {
      data->Append();
      F("Name")->SetAsString(name);
      data->Post();
    }
    // Posting left the cursor on the record added last. The tests count their steps from the first
    // one.
    data->First();
    nav = New<TZYKDBNavigator>(form);
    nav->SetName("Nav");
    nav->SetParent(form);
    nav->SetBounds(10, 10, 400, 30);
    ui.Pump();
  }
  // Works for kinds outside the shown set too: a navigator has a button object for each of the
  // kNavButtonCount kinds and merely hides some.
  TZYKSpeedButton* B(TZYKNavigateBtn kind) { return nav->Button(kind); }
  // The actions whose buttons are enabled, in order.
  std::string Enabled() {
    // Hidden buttons are listed as well, and a space follows each name, so a single enabled button
    // gives "nbOpen " with the space at its end.
    std::string names;
    for (int i = 0; i < kNavButtonCount; ++i)
      if (B(static_cast<TZYKNavigateBtn>(i))->Enabled()) names += ToString(static_cast<TZYKNavigateBtn>(i)) + " ";
    return names;
  }
  std::string Name() { return F("Name")->AsString(); }
  // The button's click, also while it is disabled.
  void Press(TZYKNavigateBtn kind) { B(kind)->OnClick(B(kind)); }
  // Must be called before the click that opens the dialog, because that click does not return
  // until the dialog has been closed. The name is that of the dialog's button component, not its
  // caption.
  void Answer(const char* button) {
    ui.AnswerModal([this, button](TCustomForm& dialog) { ui.Click(Cast<TButton>(dialog.FindComponent(button))); });
  }
  TZYKDBNavigator* nav = nullptr;
};

TEST_F(Navigator, ANewNavigatorShowsTheFirstTenButtonsDisabledWithoutTexts) {
  EXPECT_EQ(nav->Buttons(), (TZYKNavButtons{nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost,
                                            nbCancel, nbRefresh}));
  for (int i = 0; i < kNavButtonCount; ++i) {
    TZYKSpeedButton* button = B(static_cast<TZYKNavigateBtn>(i));
    // Relies on the order of the enumeration: the ten default kinds come first and nbRefresh is
    // the last of them.
    EXPECT_EQ(button->Visible(), i <= nbRefresh) << i;
    EXPECT_FALSE(button->Enabled()) << i;
    // The tag carries the kind's ordinal, which ties a button back to its action.
    EXPECT_EQ(button->Tag(), i);
    EXPECT_EQ(button->Hint(), "");
    EXPECT_EQ(button->Caption(), "");
    EXPECT_EQ(button->Glyph()->Width(), 14);
    EXPECT_EQ(button->NumGlyphs(), 1);
  }
  EXPECT_FALSE(nav->ControlStyle().Contains(csAcceptsControls));
  // This answer to WM_GETDLGCODE makes the arrow keys reach the navigator instead of moving the
  // focus in the dialog.
  EXPECT_EQ(win::DLGC_WANTARROWS, nav->Perform(win::WM_GETDLGCODE, 0, 0));
  // The glyphs come from strips decoded once for every navigator.
  nav->SetSet(ngColored);
  // A coloured glyph is 28 wide because it holds two images of 14 side by side, hence NumGlyphs of
  // 2; the black one is a single image of 14.
  EXPECT_EQ(B(nbDelete)->Glyph()->Width(), 28);
  EXPECT_EQ(B(nbFindLast)->NumGlyphs(), 2);
  // Read after both glyph sets have been in use, so whatever had to be decoded is decoded by now
  // and the count may not grow any more.
  const int decodes = ZYKNavStripDecodes();
  EXPECT_LE(decodes, 2);
  // Three of these navigators take the black set and two the coloured one, and none may cause
  // another decode.
  for (int i = 0; i < 5; ++i) New<TZYKDBNavigator>(form)->SetSet(i % 2 ? ngColored : ngBlack);
  EXPECT_EQ(ZYKNavStripDecodes(), decodes);
}

TEST_F(Navigator, HintsAndCaptionsGoToTheVisibleButtonsInOrder) {
  // The gaps matter: nbPrior lies between nbFirst and nbNext in the enumeration but is hidden, so
  // a line handed out by ordinal would land on the wrong button.
  nav->SetButtons({nbFirst, nbNext, nbLast});
  Owned<TStringList> lines = MakeOwned<TStringList>();
  lines->SetText("Start\nOn\nEnd\nNobody\n");
  nav->SetBtnHints(lines.Get());
  EXPECT_EQ(B(nbFirst)->Hint(), "Start");
  EXPECT_EQ(B(nbPrior)->Hint(), "");
  EXPECT_EQ(B(nbNext)->Hint(), "On");
  EXPECT_EQ(B(nbLast)->Hint(), "End");
  EXPECT_EQ(B(nbInsert)->Hint(), "");
  lines->SetText("A\n");
  nav->SetBtnCaptions(lines.Get());
  EXPECT_EQ(B(nbFirst)->Caption(), "A");
  EXPECT_EQ(B(nbNext)->Caption(), "");  // beyond the list: kept
  nav->SetShowButtonHints(false);
  EXPECT_FALSE(B(nbLast)->ShowHint());
}

// One layout to try: the settings given to the navigator and the sizes expected from it. Each case
// starts from a height of 30, which a single line keeps while rows replace it.
struct LayoutCase {
  bool singleLine;
  int clientWidth;
  TZYKNavButtons buttons;
  int minWidth;
  int width, height;  // of the navigator
  TRect sixth;        // the bounds of the sixth visible button, or of the only one
};

TEST_F(Navigator, ArrangesALineOrRowsAndSizesItselfToThem) {
  // Saved before the loop, since the cases replace the navigator's set.
  const TZYKNavButtons ten = nav->Buttons();
  // In a line the width is shared out: 230 / 10 = 23, so the sixth button runs from 5 * 23 = 115
  // to 138. In rows the buttons keep their minimum size: 119 / 20 gives five a row and a width of
  // 100, ten buttons need two rows, and the height is 2 * 18 + 1 = 37. The sixth then opens the
  // second row at (0, 18). A huge minimum is cut to 32767.
  const LayoutCase cases[] = {
      {true, 200, ten, 20, 200, 30, {100, 0, 120, 30}},
      {true, 150, ten, 20, 200, 30, {100, 0, 120, 30}},  // widened to the minimum
      {true, 230, ten, 20, 230, 30, {115, 0, 138, 30}},
      {false, 100, ten, 20, 100, 37, {0, 18, 20, 36}},  // five a row
      {false, 119, ten, 20, 100, 37, {0, 18, 20, 36}},  // cut to whole buttons
      {false, 300, ten, 20, 200, 19, {100, 0, 120, 18}},
      {false, 100, {}, 20, 20, 19, {0, 0, 0, 0}},  // nothing shown still counts as one
      {false, 100, {nbNext}, INT_MAX, 32767, 19, {0, 0, 32767, 18}},
      {false, 100, {nbNext}, -5, 1, 19, {0, 0, 1, 18}},  // below 1 the layout takes 1
  };
  // The cases share one navigator, and each leaves its own size and buttons behind. That is why
  // all the settings are given again in each round.
  for (const LayoutCase& c : cases) {
    nav->SetBoolean(TZYKDBNavigator::kSingleLine, c.singleLine);
    nav->SetButtons(c.buttons);
    nav->SetMinBtnSize(TZYKDBNavigator::kMinBtnWidth, c.minWidth);
    // Comes after the other settings, because they may resize the navigator themselves; the width
    // under test has to be the last one it is given.
    nav->SetBounds(10, 10, c.clientWidth, 30);
    ui.Pump();
    SCOPED_TRACE(::testing::Message() << c.singleLine << " " << c.clientWidth << " " << c.minWidth);
    EXPECT_EQ(nav->Width(), c.width);
    EXPECT_EQ(nav->Height(), c.height);
    std::vector<TZYKSpeedButton*> shown;
    for (int i = 0; i < kNavButtonCount; ++i)
      if (B(static_cast<TZYKNavigateBtn>(i))->Visible()) shown.push_back(B(static_cast<TZYKNavigateBtn>(i)));
    // With six or more buttons the sixth is measured, which shows where a row breaks. Otherwise
    // the first one shown stands in, and with none there is nothing to measure.
    TZYKSpeedButton* probe = shown.size() > 5 ? shown[5] : shown.empty() ? nullptr : shown[0];
    if (!probe) continue;
    EXPECT_EQ(probe->BoundsRect(), c.sixth);
  }
  // The last case shows nbNext alone, so nbFirst is hidden at this point.
  EXPECT_EQ(B(nbFirst)->BoundsRect(), (TRect{0, 0, 0, 0}));  // hidden buttons take no room
}

// The navigator sets its own outer size from a layout counted in client pixels. If the border were
// left out of that sum, each pass would lose or gain its width, and the error would add up over
// the passes.
TEST_F(Navigator, AWindowsBorderKeepsItsRoomPassAfterPass) {
  nav->Bevel().SetMode(bmWindows);
  nav->SetBounds(10, 10, 300, 30);
  ui.Pump();
  // The border on both sides together, taken from the control rather than assumed, as it may
  // differ between systems.
  const int border = nav->Width() - nav->ClientWidth();
  // Without a border the remaining checks would prove nothing, so the test stops here.
  ASSERT_GT(border, 0);
  for (int pass = 0; pass < 4; ++pass) {
    // Feeds the navigator its own result. A layout that is stable has to answer with the same size
    // again.
    nav->SetBounds(10, 10, nav->Width(), nav->Height());
    nav->Perform(win::WM_SIZE, 0, 0);
    ui.Pump();
  }
  EXPECT_EQ(nav->ClientWidth(), 200);  // ten buttons in one row, as at first
  EXPECT_EQ(nav->Width(), 200 + border);
  EXPECT_EQ(B(nbRefresh)->BoundsRect(), (TRect{180, 0, 200, 18}));
  // In a line the client width of 200 is divided by ten, which gives the same 20 for a button as
  // the rows did.
  nav->SetBoolean(TZYKDBNavigator::kSingleLine, true);
  for (int pass = 0; pass < 4; ++pass) nav->Perform(win::WM_SIZE, 0, 0);
  EXPECT_EQ(nav->ClientWidth(), 200);
  EXPECT_EQ(B(nbRefresh)->Width(), 20);
}

TEST_F(Navigator, EnablesItsButtonsByTheDataSetsState) {
  // The set shown here differs on purpose from the kinds expected below: enabling goes by the data
  // set's state and covers hidden buttons such as nbInsert and nbRefresh.
  nav->SetButtons({nbFirst, nbPrior, nbNext, nbLast, nbEdit, nbPost, nbOpen, nbClose, nbRemoveFilter, nbSetBookmark});
  // Even nbOpen is off, since no data source has been set yet and the buttons still have their
  // initial state.
  EXPECT_EQ(Enabled(), "");
  nav->SetDataSource(source);
  // The cursor is on the first record of an open data set in browse state. So nbFirst and nbPrior
  // are missing, as are nbPost and nbCancel, nbOpen, and the bookmark kinds, which need a
  // container.
  EXPECT_EQ(Enabled(),
            "nbNext nbLast nbInsert nbDelete nbEdit nbRefresh nbSearch nbSetFilter nbClose nbFindFirst "
            "nbFindPrior nbFindNext nbFindLast ");
  data->Last();
  EXPECT_FALSE(B(nbNext)->Enabled());
  EXPECT_TRUE(B(nbFirst)->Enabled());
  // Editing swaps the rules: posting, cancelling and clearing become possible, while nbEdit goes
  // off because the record is already being edited.
  data->Edit();
  EXPECT_TRUE(B(nbPost)->Enabled() && B(nbCancel)->Enabled() && B(nbClear)->Enabled());
  EXPECT_FALSE(B(nbEdit)->Enabled());
  data->Cancel();
  // The container has no data source of its own here, yet it is enough to switch the bookmark
  // buttons on.
  auto* marks = New<TZYKBookmarkCont>(form);
  nav->SetBookmark(marks);
  EXPECT_TRUE(B(nbSetBookmark)->Enabled() && B(nbDeleteBookmark)->Enabled());
  nav->SetEnabled(false);
  EXPECT_EQ(Enabled(), "nbOpen ");
  nav->SetEnabled(true);
  data->Close();
  EXPECT_EQ(Enabled(), "nbOpen ");
  ui.Click(B(nbOpen));
  EXPECT_TRUE(data->Active());
  EXPECT_FALSE(B(nbOpen)->Enabled());
  // The container goes: its buttons with it.
  marks->Free();
  // The navigator has to drop its pointer when the container is freed; otherwise the next update
  // of the buttons would read a dead object.
  EXPECT_EQ(nav->Bookmark(), nullptr);
  EXPECT_FALSE(B(nbSetBookmark)->Enabled());
}

TEST_F(Navigator, AContainerOfAnotherDataSourceIsRefusedWithAMessage) {
  // Collects the text of each message in order, so the final comparison also proves that no
  // further message came up.
  std::vector<std::string> shown;
  // Installed before the first SetBookmark, because a refusal shows a modal message that has to be
  // closed for the call to return.
  ui.AnswerAlways([&](TCustomForm& dialog) {
    shown.push_back(Cast<TControl>(dialog.FindComponent("Message"))->Caption());
    dialog.Close();
  });
  nav->SetDataSource(source);
  // Both sources lead to the same data set. The container is still refused, as the sources
  // themselves are compared.
  auto* other = New<TDataSource>(form);
  other->SetDataSet(data);
  auto* theirs = New<TZYKBookmarkCont>(form);
  theirs->SetDataSource(other);
  nav->SetBookmark(theirs);
  EXPECT_EQ(nav->Bookmark(), nullptr);
  auto* blank = New<TZYKBookmarkCont>(form);  // no data source yet: taken
  nav->SetBookmark(blank);
  EXPECT_EQ(nav->Bookmark(), blank);
  auto* ours = New<TZYKBookmarkCont>(form);
  ours->SetDataSource(source);
  // Replaces the blank container, and since its source is the navigator's own, without a message.
  nav->SetBookmark(ours);
  // Now the container has a source and the navigator has none. They no longer match, so the link
  // is cut and the second message appears.
  nav->SetDataSource(nullptr);
  EXPECT_EQ(nav->Bookmark(), nullptr);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Navigator and Bookmark container must have the same DataSource!!",
                       "The DataSource of the Bookmark Container and the Navigator must be identical. Connection "
                       "will be removed."}));
}

TEST_F(Navigator, ClicksCarryOutTheActionBetweenTheTwoEvents) {
  nav->SetDataSource(source);
  ui.Pump();
  std::string events;
  // The name is read inside the handler, so the log shows where the cursor stood at that moment:
  // on "Ann & Bob" before nbNext acts and on "Cid" after it.
  nav->OnBeforeNavBtnAction = [&](TObject* sender, TZYKNavigateBtn b) {
    EXPECT_EQ(sender, nav);
    events += "before " + ToString(b) + "(" + Name() + ") ";
  };
  nav->OnNavBtnClick = [&](TObject*, TZYKNavigateBtn b) { events += "after(" + Name() + ") "; };
  ui.Click(B(nbNext));
  EXPECT_EQ(events, "before nbNext(Ann & Bob) after(Cid) ");
  ui.Click(B(nbLast));
  EXPECT_EQ(Name(), "Dee");
  ui.Click(B(nbPrior));
  ui.Click(B(nbFirst));
  EXPECT_EQ(Name(), "Ann & Bob");
  ui.Click(B(nbEdit));
  F("Name")->SetAsString("Ann");
  ui.Click(B(nbPost));
  EXPECT_EQ(Name(), "Ann");
  int searches = 0;
  // Adds one when the sender is the navigator and nothing for another sender, so one check covers
  // both the count and the sender.
  nav->OnSearch = [&](TObject* sender) { searches += sender == nav; };
  // The search button is outside the default set and has to be shown before the simulated mouse
  // can click it.
  nav->SetButtons(With(nav->Buttons(), {nbSearch}));
  ui.Click(B(nbSearch));
  EXPECT_EQ(searches, 1);
  // Without a data source only the event after; while designing neither.
  nav->SetDataSource(nullptr);
  events.clear();
  // Press calls the handler directly, because a disabled button would ignore a simulated click.
  Press(nbNext);
  // The name is unchanged, so no step was taken, and the event before the action was left out.
  EXPECT_EQ(events, "after(Ann) ");
  events.clear();
  nav->SetDataSource(source);
  nav->SetDesigning(true);
  Press(nbNext);
  EXPECT_EQ(events, "");
  // While designing, the action itself still ran and moved from "Ann" to "Cid"; just the two
  // events were held back.
  EXPECT_EQ(Name(), "Cid");
  EXPECT_TRUE(errors.empty());
}

TEST_F(Navigator, DeleteAsksFirstAndADeclinedQuestionKeepsTheRecord) {
  nav->SetDataSource(source);
  ui.Pump();
  // The answer is queued first, then the click opens the question. The same order holds for "OK"
  // below.
  Answer("Cancel");
  ui.Click(B(nbDelete));
  EXPECT_EQ(data->RecordCount(), 3);
  Answer("OK");
  ui.Click(B(nbDelete));
  EXPECT_EQ(data->RecordCount(), 2);
  // After the first record is gone, the cursor stands on the one that followed it.
  EXPECT_EQ(Name(), "Cid");
  // No answer is queued for the next click, since no question may appear.
  nav->SetConfirmDelete(false);
  ui.Click(B(nbDelete));
  EXPECT_EQ(data->RecordCount(), 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Navigator, ADataSetThatGoesMidClickNeitherCrashesNorLosesARecord) {
  nav->SetDataSource(source);
  ui.Pump();
  // Freed while the delete question is open.
  ui.AnswerModal([&](TCustomForm& dialog) {
    // The navigator's click is still waiting for the dialog at this moment. When "OK" lets it go
    // on, it must look for the data set again instead of using the one it had before the question.
    data->Free();
    // Cleared so that the fixture does not keep a pointer to the freed data set.
    data = nullptr;
    ui.Click(Cast<TButton>(dialog.FindComponent("OK")));
  });
  ui.Click(B(nbDelete));
  EXPECT_EQ(nav->DataSource()->DataSet(), nullptr);
  // A source without a data set counts as closed, so opening is the one action left.
  EXPECT_EQ(Enabled(), "nbOpen ");
  // Taken away by the handler before the action; and a handler that frees the navigator.
  auto* other = New<TMemoryDataSet>(form);
  other->FieldDefs().Add("Name", ftString, 10);
  other->Open();
  other->Append();
  other->FieldByName("Name")->SetAsString("Kim");
  other->Post();
  source->SetDataSet(other);
  // Runs between the click and the delete. The action then finds a source without a data set, and
  // "Kim" stays.
  nav->OnBeforeNavBtnAction = [&](TObject*, TZYKNavigateBtn) { source->SetDataSet(nullptr); };
  nav->SetConfirmDelete(false);
  Press(nbDelete);
  EXPECT_EQ(other->RecordCount(), 1);
  // The handler above detached the data set, so it is attached again for the next part.
  source->SetDataSet(other);
  int after = 0;
  nav->OnNavBtnClick = [&](TObject*, TZYKNavigateBtn) { ++after; };
  // Frees the navigator from within its own click. After this neither the delete nor the second
  // event may run, and nav must not be used again; the checks below read just the counter, the
  // data set and the errors.
  nav->OnBeforeNavBtnAction = [&](TObject*, TZYKNavigateBtn) { nav->Free(); };
  ui.Click(B(nbDelete));
  EXPECT_EQ(after, 0);
  EXPECT_EQ(other->RecordCount(), 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Navigator, ADeleteTheDataSetRefusesKeepsTheRecordAndReportsWhy) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "navigator_refuse.db").string();
  // A run that stopped at an ASSERT leaves its file behind, and CREATE TABLE would then fail
  // because the table exists.
  std::filesystem::remove(path);
  auto* table = New<TSQLiteDataSet>(form);
  table->SetDatabaseName(path);
  table->SetCreateIfMissing(true);
  table->ExecSQL("CREATE TABLE kept(name TEXT)");
  table->ExecSQL("INSERT INTO kept VALUES('Ivo'), ('Jan')");
  // RAISE(ABORT) makes SQLite refuse each delete on this table with the given text. The refusal
  // thus comes from the database itself, after the navigator has found the delete allowed.
  table->ExecSQL("CREATE TRIGGER guard BEFORE DELETE ON kept BEGIN SELECT RAISE(ABORT, 'kept for good'); END");
  table->SetTableName("kept");
  table->Open();
  source->SetDataSet(table);
  nav->SetDataSource(source);
  nav->SetConfirmDelete(false);
  ui.Pump();
  ui.Click(B(nbDelete));
  // An ASSERT, because the next line reads errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("kept for good"), std::string::npos) << errors[0];
  EXPECT_EQ(table->RecordCount(), 2);
  // The count above is the data set's own; reading the rows again shows that the table in the file
  // kept both as well.
  table->Refresh();
  EXPECT_EQ(table->RecordCount(), 2);
  EXPECT_EQ(table->FieldByName("name")->AsString(), "Ivo");
  EXPECT_TRUE(B(nbDelete)->Enabled());
  // Closed before the file is removed, since Windows does not delete a file that is still open.
  table->Close();
  std::filesystem::remove(path);
}

TEST_F(Navigator, RepeatingButtonsStepWhileHeld) {
  nav->SetDataSource(source);
  nav->SetRepeatedClick(true);
  nav->SetButtons(With(nav->Buttons(), {nbFindLast}));
  EXPECT_TRUE(B(nbNext)->RepeatedClick() && B(nbFindLast)->RepeatedClick());
  EXPECT_FALSE(B(nbFirst)->RepeatedClick() || B(nbLast)->RepeatedClick() || B(nbEdit)->RepeatedClick());
  ui.Pump();
  // The cursor is on the first record. One plain click would reach "Cid", so ending on "Dee"
  // proves at least one repeat during the hold; further repeats stop at the last record and do not
  // change the result.
  ui.MoveTo(B(nbNext));
  ui.Press();
  ui.Advance(450);
  ui.Pump();
  ui.Release();
  ui.Pump();
  EXPECT_EQ(Name(), "Dee");
}

TEST_F(Navigator, CustomButtonsFollowTheActionsDisabledAndReportTheirIndex) {
  // At 20 a button, a width of 200 holds exactly the ten actions, so the custom buttons open a
  // second row.
  nav->SetBounds(10, 10, 200, 30);
  ui.Pump();
  TZYKSpecialButton* mail = nav->CustomButtons()->Add();
  TZYKSpecialButton* print = nav->CustomButtons()->Add();
  // Placed after the ten actions once their buttons exist: two rows of ten.
  ASSERT_TRUE(mail->Btn() && print->Btn());
  EXPECT_EQ(mail->Btn()->BoundsRect(), (TRect{0, 18, 20, 36}));
  EXPECT_EQ(print->Btn()->BoundsRect(), (TRect{20, 18, 40, 36}));
  EXPECT_EQ(nav->Height(), 37);
  EXPECT_FALSE(mail->Enabled());
  EXPECT_FALSE(mail->Btn()->Enabled());
  std::string clicks;
  // The item is captured by value because the loop variable is gone by the time a click comes. A
  // wrong sender would show up as "? " in the log.
  for (TZYKSpecialButton* item : {mail, print})
    item->OnClick = [&, item](TObject* sender, int index) {
      clicks += std::to_string(index) + (sender == item ? " " : "? ");
    };
  print->SetEnabled(true);
  print->SetString(TZYKSpecialButton::kCaption, "P");
  ui.Pump();
  ui.Click(print->Btn());
  ui.Click(mail->Btn());  // disabled
  // The second custom button reports index 1, counted from 0, and the disabled one adds nothing.
  EXPECT_EQ(clicks, "1 ");
  EXPECT_EQ(print->Btn()->Caption(), "P");
  nav->SetBtnStyle(ubsFlat);
  EXPECT_EQ(print->Btn()->Style(), ubsFlat);
  EXPECT_EQ(B(nbPost)->Style(), ubsFlat);
  // Freeing the item also takes its button away: the next one moves up into its place and its
  // index drops from 1 to 0.
  mail->Free();
  EXPECT_EQ(print->Btn()->BoundsRect(), (TRect{0, 18, 20, 36}));
  EXPECT_EQ(print->Index(), 0);
}

TEST_F(Navigator, AFormFileKeepsItsSettingsAndCustomButtons) {
  nav->SetDataSource(source);
  nav->SetButtons({nbFirst, nbNext, nbLast, nbDelete});
  nav->SetSet(ngColored);
  nav->SetBoolean(TZYKDBNavigator::kSingleLine, true);
  nav->SetMinBtnSize(TZYKDBNavigator::kMinBtnHeight, 24);
  // Changes the navigator's own list directly instead of going through SetBtnHints.
  nav->ButtonHints()->SetText("Start\nOn\n");
  nav->ButtonLayout()->SetSpacing(5);
  TZYKSpecialButton* mail = nav->CustomButtons()->Add();
  mail->SetString(TZYKSpecialButton::kCaption, "Mail");
  mail->SetEnabled(true);
  const std::string text = ComponentToText(form);
  // Owned by the application and not by the test's form, so the test frees it itself at the end.
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TZYKDBNavigator>(copy->FindComponent("Nav"));
  ASSERT_NE(read, nullptr) << text;
  EXPECT_EQ(read->Buttons(), (TZYKNavButtons{nbFirst, nbNext, nbLast, nbDelete}));
  EXPECT_EQ(read->GlyphSet(), ngColored);
  EXPECT_TRUE(read->SingleLine());
  EXPECT_EQ(read->MinBtnHeight(), 24);
  // The second line reaches the second visible button, nbNext, so the hints were matched to the
  // set read from the file and not to the default one.
  EXPECT_EQ(read->Button(nbNext)->Hint(), "On");  // handed out when loaded
  EXPECT_EQ(read->Button(nbLast)->ButtonLayout().Spacing(), 5);
  EXPECT_EQ(read->Button(nbNext)->Glyph()->Width(), 28);
  ASSERT_EQ(read->CustomButtons()->Count(), 1);
  EXPECT_EQ(read->CustomButtons()->Items(0)->Btn()->Caption(), "Mail");
  EXPECT_TRUE(read->CustomButtons()->Items(0)->Btn()->Enabled());
  // One component for each kind and one for the custom button. Had the buttons been written to the
  // text, reading would have added them a second time.
  EXPECT_EQ(read->ComponentCount(), kNavButtonCount + 1);  // its buttons are its own, never written
  copy->Free();
}

}  // namespace
}  // namespace zyk::testing_data
