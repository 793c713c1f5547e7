// Navigator speed buttons on a memory data set of three records: each enables itself by its own kind's rule and
// carries out its action when clicked.
#include <zyk/data/zykdbbtn.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include "data_fixture.h"

namespace zyk::testing_data {
namespace {

// The same three records as for the navigator, but no button yet: each test makes the ones it
// needs through Button, and each of them follows the data source by itself.
class DBSpeedButtons : public DataForm {
 protected:
  void SetUp() override {
    DataForm::SetUp();
    for (const char* name : {"Cid", "Dee"}) {
      data->Append();
      F("Name")->SetAsString(name);
      data->Post();
    }
    data->First();
  }
  // Places the button in a grid of twelve columns by its kind, so that different kinds do not
  // cover one another and can be clicked: kind 14 lands at x = 10 + 30 * 2 = 70 and y = 200 + 30 =
  // 230. Two buttons of the same kind share a place. Without a second argument the fixture's
  // source is used.
  TZYKDBSpeedButton* Button(TZYKNavigateBtn kind, TDataSource* from = nullptr) {
    auto* button = New<TZYKDBSpeedButton>(form);
    button->SetParent(form);
    button->SetBounds(10 + 30 * (kind % 12), 200 + 30 * (kind / 12), 25, 25);
    button->SetKind(kind);
    button->SetDataSource(from ? from : source);
    ui.Pump();
    return button;
  }
  std::string Name() { return F("Name")->AsString(); }
  void Answer(const char* button) {
    ui.AnswerModal([this, button](TCustomForm& dialog) { ui.Click(Cast<TButton>(dialog.FindComponent(button))); });
  }
};

TEST_F(DBSpeedButtons, ANewButtonIsDisabledAndShowsTheFirstGlyph) {
  // Created without the helper, which would set a kind and a source and so hide the defaults
  // checked here.
  auto* button = New<TZYKDBSpeedButton>(form);
  EXPECT_FALSE(button->Enabled());
  EXPECT_EQ(button->Kind(), nbFirst);
  EXPECT_TRUE(button->ConfirmDelete());
  EXPECT_FALSE(button->ControlStyle().Contains(csReplicatable));
  EXPECT_EQ(button->Glyph()->Width(), 14);
  EXPECT_EQ(button->NumGlyphs(), 1);
  button->SetGlyphSet(ngColored);
  EXPECT_EQ(button->Glyph()->Width(), 28);
  EXPECT_EQ(button->NumGlyphs(), 2);
}

TEST_F(DBSpeedButtons, BrowsingThroughTheButtons) {
  auto* prior = Button(nbPrior);
  auto* next = Button(nbNext);
  auto* last = Button(nbLast);
  // On the first record there is nothing before it; the buttons follow the cursor with no call
  // from the test.
  EXPECT_FALSE(prior->Enabled());
  EXPECT_TRUE(next->Enabled());
  ui.Click(next);
  EXPECT_EQ(Name(), "Cid");
  ui.Click(last);
  EXPECT_EQ(Name(), "Dee");
  // Moving to the last record through one button has to update the others, as they share the data
  // source.
  EXPECT_FALSE(next->Enabled());
  EXPECT_TRUE(prior->Enabled());
  ui.Click(prior);
  EXPECT_EQ(Name(), "Cid");
  EXPECT_TRUE(next->Enabled());
}

TEST_F(DBSpeedButtons, EditInsertPostCancelAndDelete) {
  auto* edit = Button(nbEdit);
  auto* post = Button(nbPost);
  auto* cancel = Button(nbCancel);
  auto* insert = Button(nbInsert);
  auto* remove = Button(nbDelete);
  EXPECT_FALSE(post->Enabled());
  ui.Click(edit);
  EXPECT_EQ(data->State(), dsEdit);
  EXPECT_FALSE(edit->Enabled());
  EXPECT_TRUE(post->Enabled() && cancel->Enabled());
  // Changed and then cancelled, so the old name checked below must come from the record and not
  // from the edit.
  F("Name")->SetAsString("Ann");
  ui.Click(cancel);
  EXPECT_EQ(Name(), "Ann & Bob");
  ui.Click(insert);
  F("Name")->SetAsString("Zed");
  ui.Click(post);
  EXPECT_EQ(data->RecordCount(), 4);
  EXPECT_FALSE(post->Enabled());
  // Two rounds on the same button: a declined question leaves four records, a confirmed one three.
  Answer("Cancel");
  ui.Click(remove);
  EXPECT_EQ(data->RecordCount(), 4);
  Answer("OK");
  ui.Click(remove);
  EXPECT_EQ(data->RecordCount(), 3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(DBSpeedButtons, OpenIsEnabledExactlyWhileTheDataSetIsClosed) {
  auto* open = Button(nbOpen);
  auto* next = Button(nbNext);
  EXPECT_FALSE(open->Enabled());
  data->Close();
  // Closing reverses the rules: opening becomes possible and stepping does not.
  EXPECT_TRUE(open->Enabled());
  EXPECT_FALSE(next->Enabled());
  ui.Pump();
  ui.Click(open);
  EXPECT_TRUE(data->Active());
  EXPECT_FALSE(open->Enabled());
  // Without a data source too.
  open->SetDataSource(nullptr);
  // A missing data source counts as closed for this kind, whereas the other kinds need an open
  // data set.
  EXPECT_TRUE(open->Enabled());
}

TEST_F(DBSpeedButtons, ClickEventsAroundTheActionAndNoneWithoutADataSource) {
  auto* next = Button(nbNext);
  std::string events;
  next->OnClick = [&](TObject*) { events += "click "; };
  next->OnBeforeNavBtnAction = [&](TObject*, TZYKNavigateBtn kind) { events += "before(" + Name() + ") "; };
  next->OnNavBtnClick = [&](TObject*, TZYKNavigateBtn kind) { events += "after(" + Name() + ") "; };
  // Click is called directly, so it also works further down, where the button is disabled because
  // its source is gone.
  next->Click();
  EXPECT_EQ(events, "click before(Ann & Bob) after(Cid) ");
  events.clear();
  next->SetDataSource(nullptr);
  next->Click();
  // Without a source the event before the action is skipped and the cursor stays, but the event
  // after still comes.
  EXPECT_EQ(events, "click after(Cid) ");
  // A handler that takes the data set away before the action.
  next->SetDataSource(source);
  events.clear();
  next->OnBeforeNavBtnAction = [&](TObject*, TZYKNavigateBtn) { source->SetDataSet(nullptr); };
  next->Click();
  // "before" is missing because the new handler writes no text. The name is still "Cid", so the
  // step was not taken on the detached data set.
  EXPECT_EQ(events, "click after(Cid) ");
  EXPECT_EQ(data->RecNo(), 2);
}

TEST_F(DBSpeedButtons, BookmarkButtonsShareTheirContainerAndRefuseAnotherSource) {
  auto* marks = New<TZYKBookmarkCont>(form);
  marks->SetDataSource(source);
  auto* set = Button(nbSetBookmark);
  auto* go = Button(nbGotoBookmark);
  // A data source is not enough for a bookmark kind; it needs a container too.
  EXPECT_FALSE(set->Enabled());
  set->SetBookmark(marks);
  go->SetBookmark(marks);
  EXPECT_TRUE(set->Enabled() && go->Enabled());
  ui.Click(set);
  data->Last();
  // Chooses the first stored bookmark, counted from 0, which the click on the set button saved on
  // "Ann & Bob".
  marks->SetGotoBook(0);
  ui.Click(go);
  EXPECT_EQ(Name(), "Ann & Bob");

  auto* other = New<TDataSource>(form);
  other->SetDataSet(data);
  // Its source leads to the same data set but is another object, and that is enough for the
  // container to be refused.
  auto* stranger = Button(nbSetBookmark, other);
  std::string shown;
  ui.AnswerModal([&](TCustomForm& dialog) {
    shown = dialog.Caption();
    dialog.Close();
  });
  // The message comes up inside this call, so the answer had to be queued before it.
  stranger->SetBookmark(marks);
  EXPECT_EQ(stranger->Bookmark(), nullptr);
  EXPECT_FALSE(stranger->Enabled());
  // Clearing the data source unlinks the container, with a message.
  ui.AnswerModal([&](TCustomForm& dialog) { dialog.Close(); });
  set->SetDataSource(nullptr);
  EXPECT_EQ(set->Bookmark(), nullptr);
  marks->Free();
  // The other button still shared the container when it was freed and has to forget it, or its
  // next update would read a dead object.
  EXPECT_EQ(go->Bookmark(), nullptr);
  EXPECT_FALSE(go->Enabled());
}

}  // namespace
}  // namespace zyk::testing_data
