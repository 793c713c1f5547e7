// The form tab control: forms as pages with their captions as tabs, switching by click, by code and by Ctrl+Tab with
// vetoes, the selected tab following the shown form, windows given up while hidden, removing and moving forms,
// forms freed by the application, and a form that leaves for a window of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/extended/tabs/form_tab_control.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

class TFormTabs : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKFormTabControl>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 420, 300);
    tabs = New<TZYKFormTabControl>(form);
    tabs->SetParent(form);
    tabs->SetBounds(10, 10, 380, 240);
    tabs->OnChange = ui.Record("change");
    ui.Show(form);
  }
  void TearDown() override {
    for (TForm* page : pages)
      if (page) page->Free();
    if (form) form->Free();
  }
  /// A page with an edit of its own, not owned by the control.
  TForm* Page(const std::string& caption, bool activate = false) {
    auto* page = New<TForm>(Application);
    page->SetCaption(TCaption(caption));
    auto* edit = New<TEdit>(page);
    edit->SetParent(page);
    edit->SetBounds(8, 8, 100, 24);
    page->SetActiveControl(edit);
    pages.push_back(page);
    tabs->AddForm(page, activate);
    ui.Pump();
    return page;
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> out;
    for (int i = 0; i < tabs->Tabs().Count(); ++i) out.push_back(tabs->Tabs().Strings(i));
    return out;
  }
  /// The shown form, the selected tab and the changes heard agree.
  void ExpectShown(int index) {
    EXPECT_EQ(tabs->ActiveFormIndex(), index);
    EXPECT_EQ(tabs->TabIndex(), index);
    for (int i = 0; i < tabs->GetCount(); ++i) EXPECT_EQ(tabs->GetForms(i)->Visible(), i == index) << i;
  }
  void ClickTab(int index) {
    const TRect r = tabs->TabRect(index);
    ui.Click(tabs, TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  int Changes() { return static_cast<int>(std::count(ui.Journal().begin(), ui.Journal().end(), "change")); }

  TestUi ui;
  TForm* form = nullptr;
  TZYKFormTabControl* tabs = nullptr;
  std::vector<TForm*> pages;
};

TEST_F(TFormTabs, AnAddedFormIsAHiddenChildUntilItsTabIsSelected) {
  TForm* one = Page("One");
  TForm* two = Page("Two", true);
  one->SetCaption(TCaption("Renamed"));  // a later caption is not followed
  EXPECT_EQ(Captions(), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(one->Parent(), tabs);
  EXPECT_EQ(one->BorderStyle(), bsNone);
  ExpectShown(1);
  EXPECT_EQ(Changes(), 1);
  EXPECT_EQ(two->Align(), alClient);
  EXPECT_EQ(win::GetParent(two->Handle()), tabs->Handle());
  EXPECT_EQ(two->BoundsRect(), tabs->DisplayRect());
  // The shown form's active control has the focus.
  EXPECT_TRUE(two->ActiveControl()->Focused());
  ClickTab(0);
  ExpectShown(0);
  EXPECT_EQ(Changes(), 2);
  EXPECT_EQ(tabs->GetActiveForm(), one);
}

TEST_F(TFormTabs, ARefusedSwitchPutsTheSelectionBack) {
  Page("One", true);
  TForm* two = Page("Two");
  std::vector<TCustomForm*> asked;
  bool refuse = true;
  tabs->OnChanging = [&](TObject*, TCustomForm* next, bool& cancel) {
    asked.push_back(next);
    cancel = refuse;
  };
  ui.Journal().clear();
  ClickTab(1);
  ExpectShown(0);
  EXPECT_EQ(Changes(), 0);
  tabs->SetActiveForm(two);
  ExpectShown(0);
  EXPECT_EQ(asked, (std::vector<TCustomForm*>{two, two}));
  refuse = false;
  tabs->SetActiveFormIndex(-1);  // none shown, nothing heard
  EXPECT_EQ(tabs->ActiveFormIndex(), -1);
  EXPECT_EQ(tabs->TabIndex(), -1);
  EXPECT_EQ(asked.back(), nullptr);
  EXPECT_EQ(Changes(), 0);
  // Indexes outside the list name nothing to show.
  tabs->SetActiveFormIndex(1);
  for (int index : {-2, -100, 2, 50}) {
    tabs->SetActiveFormIndex(index);
    ExpectShown(1);
  }
}

TEST_F(TFormTabs, CtrlTabStepsThroughTheFormsWithoutGoingRound) {
  TForm* one = Page("One", true);
  Page("Two");
  Page("Three");
  one->ActiveControl()->SetFocus();
  ui.KeyDown(win::VK_LCONTROL);
  ui.Key(win::VK_TAB);
  ExpectShown(1);
  ui.Key(win::VK_TAB);
  ExpectShown(2);
  ui.Key(win::VK_TAB);  // the last: nothing
  ExpectShown(2);
  ui.KeyDown(win::VK_LSHIFT);
  ui.Key(win::VK_TAB);
  ExpectShown(1);
  ui.Key(win::VK_TAB);
  ui.Key(win::VK_TAB);  // the first: nothing
  ExpectShown(0);
  ui.KeyUp(win::VK_LSHIFT);
  ui.KeyUp(win::VK_LCONTROL);
  // A veto holds against the keys as well.
  tabs->OnChanging = [](TObject*, TCustomForm*, bool& cancel) { cancel = true; };
  ui.KeyDown(win::VK_LCONTROL);
  ui.Key(win::VK_TAB);
  ui.KeyUp(win::VK_LCONTROL);
  ExpectShown(0);
}

TEST_F(TFormTabs, SavingResourcesAHiddenFormHasNoWindow) {
  tabs->SetSaveResources(true);
  TForm* one = Page("One", true);
  TForm* two = Page("Two");
  EXPECT_FALSE(two->HandleAllocated());
  ClickTab(1);
  EXPECT_TRUE(two->HandleAllocated());
  EXPECT_FALSE(one->HandleAllocated());
  ClickTab(0);
  EXPECT_FALSE(two->HandleAllocated());
  ExpectShown(0);
}

TEST_F(TFormTabs, RemovingAFormShowsTheOneThatTakesItsPlace) {
  struct Case {
    int shown, removed;
    int after;  // in the list that remains
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {1, 1, 1, {"A", "C"}},  // the shown one: the next takes its index
      {2, 2, 1, {"A", "B"}},  // the shown last one: the one before
      {0, 2, 1, {"A", "B"}},  // another one: the form now at its index, here the last
      {1, 0, 0, {"B", "C"}},  // the one before the shown: that is the one at its index, so nothing changes
      {2, 0, 0, {"B", "C"}},  // the same, with a form between: it is shown instead
  };
  for (const Case& c : cases) {
    TForm* a = Page("A");
    TForm* b = Page("B");
    TForm* cc = Page("C");
    tabs->SetActiveFormIndex(c.shown);
    TForm* removed = std::vector<TForm*>{a, b, cc}[static_cast<size_t>(c.removed)];
    tabs->RemoveForm(removed, false);
    EXPECT_EQ(Captions(), c.captions);
    ExpectShown(c.after);
    EXPECT_FALSE(removed->Visible());
    EXPECT_EQ(removed->Parent(), tabs);
    for (TForm* page : {a, b, cc}) tabs->RemoveForm(page, false);
  }
  EXPECT_EQ(tabs->GetCount(), 0);
  EXPECT_EQ(tabs->TabIndex(), -1);
  // Freed with FreeIt.
  Page("Only", true);
  TForm* only = pages.back();
  pages.pop_back();
  tabs->RemoveForm(only, true);
  EXPECT_EQ(tabs->GetCount(), 0);
  EXPECT_EQ(tabs->ActiveFormIndex(), -1);
}

TEST_F(TFormTabs, MovingTheShownFormShowsTheOneNowAtItsPlace) {
  Page("A");
  Page("B");
  TForm* c = Page("C", true);
  tabs->MoveForm(c, 0);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"C", "A", "B"}));
  ExpectShown(2);
  EXPECT_EQ(tabs->GetActiveForm()->Caption(), "B");
  EXPECT_THROW(tabs->MoveForm(c, 3), EListError);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"C", "A", "B"}));
  ExpectShown(-1);
}

TEST_F(TFormTabs, AFormFreedByTheApplicationLeavesWithItsTab) {
  TForm* a = Page("A");
  TForm* b = Page("B", true);
  TForm* c = Page("C");
  pages = {a};
  b->Free();  // shown
  EXPECT_EQ(Captions(), (std::vector<std::string>{"A", "C"}));
  ExpectShown(1);
  EXPECT_EQ(tabs->GetActiveForm(), c);
  c->Free();  // shown and last
  ExpectShown(0);
  ClickTab(0);
  ui.KeyDown(win::VK_LCONTROL);
  ui.Key(win::VK_TAB);
  ui.KeyUp(win::VK_LCONTROL);
  EXPECT_EQ(tabs->GetCount(), 1);
  ExpectShown(0);
}

TEST_F(TFormTabs, FormsMadeByTheControlGoWithIt) {
  const int index = tabs->AddFormClass(TForm::StaticClass(), true);
  TCustomForm* made = tabs->GetForms(index);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Owner(), tabs);
  Weak<TCustomForm> watch(made);
  tabs->Free();
  tabs = nullptr;
  EXPECT_FALSE(watch);
}

TEST_F(TFormTabs, ARemovedFormGetsAWindowOfItsOwnWhenItLeaves) {
  TForm* page = Page("Away", true);
  tabs->RemoveForm(page, false);
  page->SetParent(nullptr);
  page->SetBorderStyle(bsSizeable);
  page->Show();
  ui.Pump();
  EXPECT_EQ(win::GetParent(page->Handle()), 0u);
  EXPECT_TRUE(win::IsWindowVisible(page->Handle()));
  EXPECT_FALSE(win::GetWindowLong(page->Handle(), win::GWL_STYLE) & win::WS_CHILD);
}

}  // namespace
}  // namespace zyk
