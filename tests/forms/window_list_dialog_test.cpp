// The window list: which forms it lists by its options and OnList, OK's state, the choice by OK or a double click,
// OnShow's veto, a minimised form restored, and a form freed while the list is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/forms/dialogs/window_list_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

namespace zyk {
namespace {

// The forms are created in a fixed order, and the dialog lists them in that order, so the tests
// can address a line by its index. With the default options the list is "Hidden journal" at 0 and
// "Ledger" at 1.
class WindowListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = MakeForm("Owner", true);
    Application->SetMainForm(MakeForm("Main", true));
    dialogStyle = MakeForm("Settings", true);
    dialogStyle->SetBorderStyle(bsDialog);
    MakeForm("  ", true);  // no caption to speak of
    hidden = MakeForm("Hidden journal", false);
    ledger = MakeForm("Ledger", true);
    list = New<TZYKWindowListDlg>(owner);
  }
  TForm* MakeForm(const char* caption, bool visible) {
    auto* form = New<TForm>(Application);
    form->SetCaption(TCaption(caption));
    form->SetBounds(10, 10, 200, 100);
    if (visible) form->Show();
    return form;
  }
  static TListBox* ListOf(TCustomForm& form) { return ComponentsOf<TListBox>(form).at(0); }
  // The lines are copied out while the dialog is open, so that a test can compare them after
  // Execute has returned.
  static std::vector<std::string> Listed(TCustomForm& form) {
    std::vector<std::string> lines;
    TStrings& items = ListOf(form)->Items();
    for (int i = 0; i < items.Count(); ++i) lines.push_back(items[i]);
    return lines;
  }

  TestUi ui;
  LibraryApplication library;
  TForm* owner = nullptr;
  TForm* dialogStyle = nullptr;
  TForm* hidden = nullptr;
  TForm* ledger = nullptr;
  TZYKWindowListDlg* list = nullptr;
};

TEST_F(WindowListTest, TheOptionsAndOnListChooseTheFormsListed) {
  std::vector<std::string> listed;
  std::string caption;
  // The answer has to be set up before Execute, which does not return until the modal form is
  // closed; the callback runs in between and must close it.
  ui.AnswerModal([&](TCustomForm& form) {
    listed = Listed(form);
    caption = form.Caption();
    Look(ui, "window_list");
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(list->Execute());
  // Owner, main form, dialog-style form and the form with a blank caption are all left out by
  // default, but the invisible one is listed.
  EXPECT_EQ(listed, (std::vector<std::string>{"Hidden journal", "Ledger"}));
  EXPECT_EQ(caption, "Windowlist...");

  std::vector<std::string> asked;
  int refusedAlready = 0;
  list->SetOptions({wlAddInVisible, wlAddDialogForms, wlAddMainForm, wlAddParentForm, wlAddNoCaptionForms});
  list->OnList = [&](TObject*, TCustomForm* form, bool& accept) {
    // Counts the forms that arrive already refused. The handler leaves that value alone, so such a
    // form stays off the list.
    refusedAlready += !accept;
    asked.emplace_back(form->Caption());
    if (form == ledger) accept = false;
  };
  ui.AnswerModal([&](TCustomForm& form) {
    listed = Listed(form);
    ui.Key(win::VK_ESCAPE);
  });
  list->Execute();
  EXPECT_EQ(refusedAlready, 1) << "the dialog's own form comes with accept false";
  EXPECT_EQ(listed, (std::vector<std::string>{"Owner", "Main", "Settings", "  ", "Hidden journal"}));
  // Seven forms are asked about: the six of the fixture and the dialog itself. Less the dialog and
  // the refused Ledger, the five lines above remain.
  EXPECT_EQ(asked.size(), 7u);
}

TEST_F(WindowListTest, NothingToListLeavesOkDisabledAndADoubleClickChoosesAndRestores) {
  list->OnList = [](TObject*, TCustomForm*, bool& accept) { accept = false; };
  // Starts as true, so the check after Execute fails if the callback did not run.
  bool okEnabled = true;
  ui.AnswerModal([&](TCustomForm& form) {
    okEnabled = ButtonCaptioned(form, "OK")->Enabled();
    // A click on the disabled button must have no effect: the dialog is still visible afterwards,
    // and it takes Cancel to end it.
    ui.Click(ButtonCaptioned(form, "OK"));
    EXPECT_TRUE(form.Visible());
    ui.Click(ButtonCaptioned(form, "Cancel"));
  });
  EXPECT_FALSE(list->Execute());
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(list->SelectedForm(), nullptr);

  list->OnList = nullptr;
  // The form is shown and then minimised, so the choice has to restore the window state as well as
  // pick the form.
  hidden->Show();
  hidden->SetWindowState(wsMinimized);
  ui.AnswerModal([&](TCustomForm& form) {
    TListBox* box = ListOf(form);
    const TRect first = box->ItemRect(0);
    ui.DoubleClick(box, TPoint{first.Left + 5, (first.Top + first.Bottom) / 2});
  });
  EXPECT_TRUE(list->Execute());
  EXPECT_EQ(list->SelectedForm(), hidden);
  EXPECT_EQ(hidden->WindowState(), wsNormal);
  EXPECT_TRUE(hidden->Visible());
}

// A refusal in OnShow makes Execute return false, but SelectedForm still names the form that was
// chosen. A caller that needs to know whether the form was shown must go by the result of Execute.
TEST_F(WindowListTest, OnShowMayRefuseTheChoice) {
  TCustomForm* offered = nullptr;
  list->OnShow = [&](TObject*, TCustomForm* form, bool& accept) {
    offered = form;
    accept = false;
  };
  ui.AnswerModal([&](TCustomForm& form) {
    ListOf(form)->SetItemIndex(1);
    ui.Key(win::VK_RETURN);
  });
  EXPECT_FALSE(list->Execute());
  EXPECT_EQ(offered, ledger);
  EXPECT_EQ(list->SelectedForm(), ledger);
}

TEST_F(WindowListTest, AFormFreedWhileTheListIsOpenIsNeitherOfferedNorShown) {
  list->SetCustomButton("Close it");
  // The dialog still lists the form when it is freed here. From this point the fixture's `ledger`
  // dangles and must not be used.
  list->OnCustomClick = [&](TObject*) { ledger->Free(); };
  bool offered = false;
  list->OnShow = [&](TObject*, TCustomForm*, bool&) { offered = true; };
  ui.AnswerModal([&](TCustomForm& form) {
    ListOf(form)->SetItemIndex(1);  // Ledger
    // The custom button leaves the dialog open, so OK can be clicked next, on a choice whose form
    // no longer exists.
    ui.Click(ButtonCaptioned(form, "Close it"));
    ui.Click(ButtonCaptioned(form, "OK"));
  });
  // The freed form counts as no choice at all: the result is false, OnShow is not called and no
  // form is selected.
  EXPECT_FALSE(list->Execute());
  EXPECT_FALSE(offered);
  EXPECT_EQ(list->SelectedForm(), nullptr);
}

}  // namespace
}  // namespace zyk
