// The navigator actions on a memory data set, the rules that enable their buttons, the link that tells of the
// data set's changes, and the glyph strips.
#include <zyk/data/navigation/nav_actions.h>
#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include "data_fixture.h"

namespace zyk::testing_data {
namespace {

// An owner that keeps what the rules say of every button, as a navigator does.
struct Probe : TZYKNavOwner {
  // Keeps the states the way a navigator would. While the link's terms are not both own and
  // active, Open alone can be on, and only if the link has a data source; otherwise the three rule
  // groups are worked out one after the other.
  void ActiveChanged() override {
    ++actives;
    TZYKNavTerms terms = ZYKNavTermsOf(*link, true, bookmarks);
    if (!(terms.own && terms.active)) {
      // Every slot is written here, so no state from the time the data set was open can stay on
      // after it closes.
      for (int i = 0; i < kNavButtonCount; ++i) enabled[i] = i == nbOpen && link->DataSource();
      return;
    }
    // Apply touches only the buttons of the rule it is given, so becoming active needs all three
    // calls. A group left out would keep the states set while the data set was closed.
    Apply(TZYKNavRule::Active);
    Apply(TZYKNavRule::Data);
    Apply(TZYKNavRule::Editing);
  }
  void DataChanged() override {
    ++datas;
    Apply(TZYKNavRule::Data);
  }
  void EditingChanged() override {
    ++editings;
    Apply(TZYKNavRule::Editing);
  }
  void Search() override { ++searches; }
  // Takes the terms afresh from the link on every call and leaves buttons that follow another rule
  // as they were.
  void Apply(TZYKNavRule rule) {
    const TZYKNavTerms terms = ZYKNavTermsOf(*link, true, bookmarks);
    for (int i = 0; i < kNavButtonCount; ++i) {
      const auto button = static_cast<TZYKNavigateBtn>(i);
      if (ZYKNavRuleOf(button) == rule) enabled[i] = ZYKNavButtonEnabled(button, terms);
    }
  }
  // Turns the states into a set, so that a test can cut out one group with * and compare it whole,
  // whatever the other buttons say.
  TZYKNavButtons On() const {
    TZYKNavButtons set;
    for (int i = 0; i < kNavButtonCount; ++i)
      if (enabled[i]) set.Include(static_cast<TZYKNavigateBtn>(i));
    return set;
  }
  Owned<TZYKButtonDataLink> link;
  // Only an input to the terms: setting it changes no button until a rule is applied again, for
  // instance through ActiveChanged.
  bool bookmarks = false;
  bool enabled[kNavButtonCount] = {};
  int actives = 0, datas = 0, editings = 0, searches = 0;
};

// Writes the calls into one string, so a single comparison checks both which calls came and in
// what order.
struct Marks : TZYKNavBookmarks {
  void AddBookmark() override { calls += "add "; }
  void GotoBookmark() override { calls += "goto "; }
  void DeleteBookmark() override { calls += "delete "; }
  std::string calls;
};

// Buttons expected on for as long as the data set is open, wherever the record stands and whether
// or not it is being edited.
const TZYKNavButtons kAlways{nbSearch, nbSetFilter, nbClose, nbFindFirst, nbFindPrior, nbFindNext, nbFindLast};

class NavigatorActions : public DataForm {
 protected:
  // Adds two records behind the fixture's own, which gives Ann & Bob, Cid and Dee. The move to the
  // first record comes before the link is attached, so the probe's first states belong to the
  // first record.
  void SetUp() override {
    DataForm::SetUp();
    for (const char* name : {"Cid", "Dee"}) {
      data->Append();
      F("Name")->SetAsString(name);
      data->Post();
    }
    data->First();
    probe.link = MakeOwned<TZYKButtonDataLink>(&probe);
    probe.link->SetDataSource(source);
  }
  // The probe is a member and would outlive TearDown, so its link is released by hand before the
  // base class takes down the data source it is attached to.
  void TearDown() override {
    probe.link.Reset();
    DataForm::TearDown();
  }
  void Act(TZYKNavigateBtn button, bool confirm = false, TZYKNavBookmarks* bookmarks = nullptr) {
    ZYKNavBtnAction(probe, *data, button, bookmarks, confirm);
  }
  std::string Name() { return F("Name")->AsString(); }
  Probe probe;
};

TEST_F(NavigatorActions, BrowsingEnablesTheWayThatIsLeft) {
  const TZYKNavButtons browse{nbFirst, nbPrior, nbNext, nbLast};
  // On the first of three records there is nothing before it, so First and Prior are off; on Cid
  // in the middle all four are on, and on Dee only the way back is left.
  EXPECT_EQ(probe.On() * browse, (TZYKNavButtons{nbNext, nbLast}));
  Act(nbNext);
  EXPECT_EQ(Name(), "Cid");
  EXPECT_EQ(probe.On() * browse, browse);
  Act(nbLast);
  EXPECT_EQ(Name(), "Dee");
  EXPECT_EQ(probe.On() * browse, (TZYKNavButtons{nbFirst, nbPrior}));
  Act(nbPrior);
  Act(nbFirst);
  EXPECT_EQ(Name(), "Ann & Bob");
  EXPECT_TRUE(probe.On().Contains(nbDelete));
  EXPECT_GT(probe.datas, 0);
}

TEST_F(NavigatorActions, EditingSwapsEditForPostCancelAndClear) {
  const TZYKNavButtons editing{nbEdit, nbPost, nbCancel, nbClear, nbInsert, nbRefresh};
  EXPECT_EQ(probe.On() * editing, (TZYKNavButtons{nbEdit, nbInsert, nbRefresh}));
  Act(nbEdit);
  EXPECT_EQ(probe.On() * editing, (TZYKNavButtons{nbPost, nbCancel, nbClear, nbInsert, nbRefresh}));
  // Clear empties the field only in the edit buffer: the Cancel that follows brings the old name
  // back.
  Act(nbClear);
  EXPECT_EQ(Name(), "");
  Act(nbCancel);
  EXPECT_EQ(Name(), "Ann & Bob");
  EXPECT_EQ(probe.On() * editing, (TZYKNavButtons{nbEdit, nbInsert, nbRefresh}));
  Act(nbInsert);
  F("Name")->SetAsString("Eve");
  Act(nbPost);
  // Three records from SetUp and the posted one make four.
  EXPECT_EQ(data->RecordCount(), 4);
  EXPECT_EQ(Name(), "Eve");
  EXPECT_EQ(probe.On() * editing, (TZYKNavButtons{nbEdit, nbInsert, nbRefresh}));
  EXPECT_GT(probe.editings, 0);
}

TEST_F(NavigatorActions, ADataSetThatCannotBeModifiedDisablesEveryChange) {
  data->SetReadOnly(true);
  data->Refresh();
  // Called directly so that all three rule groups are worked out again under the read-only state,
  // not just the group that a single notification covers.
  probe.ActiveChanged();
  const TZYKNavButtons changes{nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh, nbClear};
  EXPECT_TRUE((probe.On() * changes).Empty());
  EXPECT_TRUE(probe.On().Contains(nbNext));
}

TEST_F(NavigatorActions, DeleteAsksWhenToldAndADeclinedQuestionKeepsTheRecord) {
  // The answer has to be in place before Act, because Act does not return until the question has
  // been answered.
  ui.AnswerModal([&](TCustomForm& dialog) { ui.Click(Cast<TButton>(dialog.FindComponent("Cancel"))); });
  Act(nbDelete, true);
  EXPECT_EQ(data->RecordCount(), 3);
  EXPECT_EQ(Name(), "Ann & Bob");
  ui.AnswerModal([&](TCustomForm& dialog) { ui.Click(Cast<TButton>(dialog.FindComponent("OK"))); });
  Act(nbDelete, true);
  EXPECT_EQ(data->RecordCount(), 2);
  EXPECT_EQ(Name(), "Cid");
  // Without the question the record goes at once.
  Act(nbDelete);
  Act(nbDelete);
  EXPECT_TRUE(data->IsEmpty());
  EXPECT_FALSE(probe.On().Contains(nbDelete));
  // The empty data set refuses a further delete, and the error reaches the caller.
  EXPECT_THROW(Act(nbDelete), EDatabaseError);
}

TEST_F(NavigatorActions, ClosingLeavesOnlyOpenAndOpeningTurnsItOff) {
  Act(nbClose);
  EXPECT_FALSE(data->Active());
  // Compares the whole set, not a cut of it: a closed data set must leave no other button on.
  EXPECT_EQ(probe.On(), TZYKNavButtons{nbOpen});
  Act(nbOpen);
  EXPECT_TRUE(data->Active());
  EXPECT_FALSE(probe.On().Contains(nbOpen));
  EXPECT_EQ(probe.On() * kAlways, kAlways);
  // Without a data source not even Open is offered.
  probe.link->SetDataSource(nullptr);
  // With no data source the probe's inactive branch finds nothing for Open either, so the set is
  // empty.
  EXPECT_TRUE(probe.On().Empty());
}

TEST_F(NavigatorActions, RemoveFilterFollowsTheFilterAndBookmarksTheContainer) {
  data->OnFilterRecord = [](TDataSet* set, bool& accept) { accept = set->FieldByName("Name")->AsString() != "Cid"; };
  // Assigning the handler filters nothing yet. Only Set Filter puts it to work, which hides Cid
  // and takes the count from 3 to 2.
  EXPECT_FALSE(probe.On().Contains(nbRemoveFilter));
  Act(nbSetFilter);
  EXPECT_EQ(data->RecordCount(), 2);
  EXPECT_TRUE(probe.On().Contains(nbRemoveFilter));
  Act(nbRemoveFilter);
  EXPECT_EQ(data->RecordCount(), 3);
  EXPECT_FALSE(probe.On().Contains(nbRemoveFilter));

  const TZYKNavButtons marks{nbSetBookmark, nbGotoBookmark, nbDeleteBookmark};
  EXPECT_TRUE((probe.On() * marks).Empty());
  probe.bookmarks = true;
  // The flag alone tells the probe nothing, so the rules are run again by hand.
  probe.ActiveChanged();
  EXPECT_EQ(probe.On() * marks, marks);
  Marks container;
  Act(nbSetBookmark);  // no container: nothing
  Act(nbSetBookmark, false, &container);
  Act(nbGotoBookmark, false, &container);
  Act(nbDeleteBookmark, false, &container);
  EXPECT_EQ(container.calls, "add goto delete ");
  Act(nbSearch);
  EXPECT_EQ(probe.searches, 1);
  // The handler is still assigned, and Dee, the last record, is one that it accepts.
  Act(nbFindLast);
  EXPECT_EQ(Name(), "Dee");
}

TEST_F(NavigatorActions, TheLinkStopsTellingItsOwnerOnceFreed) {
  // Attaching the link in SetUp may already have counted, so the test measures from here: the
  // close adds one, and the open after the link is gone adds none.
  const int actives = probe.actives;
  data->Close();
  EXPECT_EQ(probe.actives, actives + 1);
  probe.link.Reset();
  data->Open();
  EXPECT_EQ(probe.actives, actives + 1);
}

TEST(NavigatorGlyphs, EachSetGivesItsCellWidthAndImageCountOnOlive) {
  struct Case {
    TZYKNavGlyphSet set;
    int width, images;
  };
  // The strip is 14 pixels wide for each image, so two images make 28.
  for (const Case& c : {Case{ngBlack, 14, 1}, Case{ngColored, 28, 2}}) {
    for (int i = 0; i < kNavButtonCount; ++i) {
      Owned<TBitmap> owned = MakeOwned<TBitmap>();
      TBitmap& glyph = *owned;
      EXPECT_EQ(ZYKLoadNavGlyph(glyph, c.set, static_cast<TZYKNavigateBtn>(i)), c.images);
      ASSERT_EQ(glyph.Width(), c.width);
      ASSERT_EQ(glyph.Height(), 13);
      // The glyph is 13 pixels high, so row 12 is the last one and this is the bottom left corner,
      // which must show the background colour.
      EXPECT_EQ(glyph.Canvas().Pixels(0, 12), clOlive) << i;
      // Every cell holds a picture.
      bool drawn = false;
      // Looks through the first 14 columns and stops at the first pixel that is not olive.
      for (int y = 0; y < 13 && !drawn; ++y)
        for (int x = 0; x < 14 && !drawn; ++x) drawn = glyph.Canvas().Pixels(x, y) != clOlive;
      EXPECT_TRUE(drawn) << i;
    }
  }
}

}  // namespace
}  // namespace zyk::testing_data
