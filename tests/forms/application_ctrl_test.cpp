// The application control: its settings reach the application objects when its form loads at run time, never
// while designing; edit-mode changes are reported by the control made last; handlers taken from a form go with it.
#include <gtest/gtest.h>

#include <zyk/forms/system/application_ctrl.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// Puts application controls on a form and checks what they pass on to the two application objects,
// Application and ZYKApplication. Settings are assigned to the control first and cross over in one
// step when a case calls Loaded() itself. SetUp keeps the application's title; TearDown frees the
// form, puts the title back and clears three handlers, so that these do not carry over into the
// next case.
class ApplicationCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Application->Title();
    form = New<TForm>(Application);
  }
  void TearDown() override {
    // One case frees the form itself and leaves null here; without the check the form would be
    // freed twice.
    if (form) form->Free();
    Application->SetTitle(saved_);
    // A case may have installed lambdas that refer to its locals, which no longer exist once its
    // body has returned.
    Application->OnException = nullptr;
    Application->OnIdle = nullptr;
    Application->OnHint = nullptr;
  }
  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  std::string saved_;
};

TEST_F(ApplicationCtrlTest, LoadingAtRunTimeCopiesTheSettingsAndKeepsWhatIsLeftBlank) {
  Application->SetTitle("Kept");
  auto* ctrl = New<TZYKApplicationCtrl>(form);
  ctrl->Company = "Acme";
  ctrl->Version = "2.1";
  ctrl->DlgEffectDelay = 7;
  ctrl->HintPause = 900;
  ctrl->HelpFile = "/nowhere/at/all.hlp";
  Application->HelpFile = "before.hlp";
  ctrl->Loaded();
  // The settings end up in two places: Company, Version and DlgEffectDelay on ZYKApplication, the
  // hint pause, title, help file and exception handler on Application.
  EXPECT_EQ(ZYKApplication->Company, "Acme");
  EXPECT_EQ(ZYKApplication->Version, "2.1");
  EXPECT_EQ(ZYKApplication->DlgEffectDelay, 7);
  EXPECT_EQ(Application->HintPause(), 900);
  EXPECT_EQ(Application->Title(), "Kept") << "an empty title keeps the application's";
  EXPECT_EQ(Application->HelpFile, "before.hlp") << "a help file that is not there is ignored";
  EXPECT_FALSE(Application->OnException) << "no logging of exceptions and no handler: left alone";

  ctrl->Title = "Mine";
  ctrl->Options += aoLogException;
  // Loading the same control again must work. This time aoLogException alone, with no handler on
  // the control, is enough to fill OnException.
  ctrl->Loaded();
  EXPECT_EQ(Application->Title(), "Mine");
  EXPECT_TRUE(Application->OnException);
}

TEST_F(ApplicationCtrlTest, LoadedWhileDesigningChangesNothing) {
  auto* ctrl = New<TZYKApplicationCtrl>(form);
  ctrl->Company = "Designed";
  ctrl->Title = "Designed";
  ctrl->SetDesigning(true);
  ctrl->Loaded();
  EXPECT_NE(ZYKApplication->Company, "Designed");
  EXPECT_NE(Application->Title(), "Designed");
}

TEST_F(ApplicationCtrlTest, LogNameWithoutExtensionGetsLog) {
  auto* ctrl = New<TZYKApplicationCtrl>(form);
  // "trace" has no extension and gains ".LOG" in capitals, "trace.txt" keeps its own, and two
  // blanks stay two blanks instead of becoming a name.
  const std::pair<const char*, const char*> cases[] = {
      {"trace", "trace.LOG"}, {"trace.txt", "trace.txt"}, {"  ", "  "}};
  for (const auto& [typed, stored] : cases) {
    ctrl->SetLogName(typed);
    EXPECT_EQ(ctrl->LogName(), stored) << typed;
  }
}

TEST_F(ApplicationCtrlTest, TheIconStaysUsableAfterLoading) {
  auto* ctrl = New<TZYKApplicationCtrl>(form);
  ctrl->Loaded();
  Owned<TIcon> icon(New<TIcon>());
  ctrl->SetIcon(icon.Get());
  ASSERT_NE(ctrl->Icon(), nullptr);
  EXPECT_TRUE(ctrl->Icon()->Empty());
}

TEST_F(ApplicationCtrlTest, EditModeChangesAreReportedByTheLastOneMadeAndByNobodyAfterIt) {
  auto* first = New<TZYKApplicationCtrl>(form);
  auto* second = New<TZYKApplicationCtrl>(form);
  int firstCalls = 0, secondCalls = 0;
  TObject* sender = nullptr;
  first->OnEditModeChange = [&](TObject*) { ++firstCalls; };
  second->OnEditModeChange = [&](TObject* s) {
    ++secondCalls;
    sender = s;
  };
  ZYKApplication->SetEditMode(ZYKApplication->EditMode() + TZYKEditModes{emShift});
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(sender, second);
  second->Free();
  // Freeing the second control does not hand the reporting back to the first: its count stays 0
  // although the mode changes again.
  ZYKApplication->SetEditMode(ZYKApplication->EditMode() - TZYKEditModes{emShift});
  EXPECT_EQ(firstCalls, 0);
  EXPECT_FALSE(ZYKApplication->OnEditModeChange);
}

TEST_F(ApplicationCtrlTest, HandlersTakenFromAFormGoWithIt) {
  auto* ctrl = New<TZYKApplicationCtrl>(form);
  int idles = 0;
  ctrl->OnIdle = [&](TObject*, bool&) { ++idles; };
  ctrl->OnHint = [&](TObject*) {};
  ctrl->Loaded();
  // Asserted so that the empty OnIdle further down can be put down to freeing the form.
  ASSERT_TRUE(Application->OnIdle);
  TNotifyEvent other = [](TObject*) {};
  Application->OnHint = other;  // replaced since: not the control's to take back
  form->Free();
  form = nullptr;
  EXPECT_FALSE(Application->OnIdle);
  EXPECT_TRUE(Application->OnHint);
}

TEST_F(ApplicationCtrlTest, ASecondOneOnADesignedFormIsRefused) {
  // Must come before the controls are made: on a form that is not being designed two are accepted,
  // as the edit-mode case shows.
  form->SetDesigning(true);
  New<TZYKApplicationCtrl>(form);
  EXPECT_THROW(New<TZYKApplicationCtrl>(form), ZYKEOneInstError);
}

}  // namespace
}  // namespace zyk
