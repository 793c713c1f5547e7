// The directory dialog over its folder list and drive box: the folder chosen comes back as the file system spells
// it, Cancel and Esc change nothing, a new folder is made in the list's folder (or the error told), a folder that
// goes while it is shown is passed over, and a path that does not exist raises without leaving a form behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/forms/dialogs/dir_dialog.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/files/directory_list_box.h>
#include <zyk/platform/vcl/stdctrls/files/drive_combo_box.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Runs the directory dialog on a small tree of real folders, made fresh for each case and removed
// afterwards. The path is set on the dialog, the queued answer opens lines of the folder list and
// presses a button or key, and the path is read back after Execute(). Open finds a line by its
// exact name. The creation case has a second level: a click on the new-folder button opens a
// prompt over the dialog, and that prompt needs an answer queued beforehand too.
class DirDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("zyk-dirs-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // "MixedCase" and "lower" differ in case, to check both the spelling that comes back and the
    // order of the list.
    for (const char* folder : {"Accounts/MixedCase", "Accounts/lower", "Other"}) fs::create_directories(root / folder);
    dialog = New<TZYKDirDlg>(Application);
  }
  void TearDown() override { fs::remove_all(root); }
  static TDirectoryListBox* ListOf(TCustomForm& form) { return ComponentsOf<TDirectoryListBox>(form).at(0); }
  /// Opens the list's line of that name by a double click.
  void Open(TCustomForm& form, const std::string& name) {
    TDirectoryListBox* list = ListOf(form);
    for (int i = 0; i < list->Items().Count(); ++i)
      if (list->Items()[i] == name) {
        const TRect r = list->ItemRect(i);
        ui.DoubleClick(list, TPoint{r.Left + 30, (r.Top + r.Bottom) / 2});
        // Leaves at once, since opening a folder changes the very lines the loop is going through.
        return;
      }
    // Records the failure without leaving the caller, which goes on to press its button, so the
    // modal form still closes.
    ADD_FAILURE() << name << " is not listed";
  }
  fs::path root;
  TestUi ui;
  LibraryApplication library;
  TZYKDirDlg* dialog = nullptr;
};

TEST_F(DirDialogTest, TheChosenFolderKeepsItsCaseAndCancelOrEscKeepThePath) {
  dialog->SetPath((root / "Accounts").string());
  std::string drive;
  std::vector<std::string> lines;
  ui.AnswerModal([&](TCustomForm& form) {
    TDirectoryListBox* list = ListOf(form);
    for (int i = 0; i < list->Items().Count(); ++i) lines.push_back(list->Items()[i]);
    drive = ComponentsOf<TDriveComboBox>(form).at(0)->Items()[0];
    Open(form, "MixedCase");
    Look(ui, "directory_dialog");
    ui.Click(ButtonCaptioned(form, "OK"));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->Path(), (root / "Accounts/MixedCase").string());
  EXPECT_EQ(drive, "c: /") << "the root comes first";
  // The range of the last two lines below needs at least two, and the root comes on top of them.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "/");
  // Sorted without regard to case: by character code the capital M (77) would come before the
  // small l (108).
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), (std::vector<std::string>{"lower", "MixedCase"}));

  for (bool byEsc : {false, true}) {
    ui.AnswerModal([&](TCustomForm& form) {
      // Goes up from MixedCase to its parent, which the list shows too, so there is a changed
      // folder for Cancel or Esc to drop.
      Open(form, "Accounts");
      if (byEsc)
        ui.Key(win::VK_ESCAPE);
      else
        ui.Click(ButtonCaptioned(form, "Cancel"));
    });
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->Path(), (root / "Accounts/MixedCase").string());
  }

  // GetDir takes the starting folder in this string and puts the result back in it; the caption it
  // is given stays on the dialog.
  std::string path = (root / "Other").string(), caption;
  ui.AnswerModal([&](TCustomForm& form) {
    caption = form.Caption();
    ui.Key(win::VK_RETURN);
  });
  dialog->GetDir("Pick one", path);
  EXPECT_EQ(caption, "Pick one");
  EXPECT_EQ(dialog->CaptionTitle(), "Pick one");
  EXPECT_EQ(path, (root / "Other").string());
}

TEST_F(DirDialogTest, ANewFolderIsMadeInTheListsFolderAndAFailureIsTold) {
  dialog->SetPath((root / "Accounts").string());
  bool buttonShown = true;
  ui.AnswerModal([&](TCustomForm& form) {
    // Looked up with the ampersand, which is part of the stored caption.
    buttonShown = ButtonCaptioned(form, "&New Folder") != nullptr;
    ui.Key(win::VK_ESCAPE);
  });
  dialog->Execute();
  EXPECT_FALSE(buttonShown) << "not without AllowNewDir";

  dialog->SetAllowNewDir(true);
  int errors = 0;
  dialog->OnFolderError = [&](TObject*) { ++errors; };
  std::string prompt;
  // Only queues the answer, so it must be called before the click that opens the prompt. The name
  // is captured by copy because the answer runs after this function has returned, when the string
  // built for the call is gone.
  auto query = [&](const std::string& name) {
    // Handed the first modal form, the dialog below: the query is the active one.
    ui.AnswerModal([&, name](TCustomForm&) {
      TCustomForm& box = *Screen->ActiveForm();
      for (int i = 0; i < box.ComponentCount(); ++i)
        if (auto* edit = Cast<TEdit>(box.Components(i))) edit->SetText(name);
      // Cleared for each prompt, so the text checked at the end is that of the last one.
      prompt.clear();
      for (int i = 0; i < box.ComponentCount(); ++i)
        if (auto* label = Cast<TControl>(box.Components(i)); label && label->ClassName() == std::string("TLabel"))
          prompt = label->Caption();
      ui.Key(win::VK_RETURN);
    });
  };
  ui.AnswerModal([&](TCustomForm& form) {
    TButton* make = ButtonCaptioned(form, "&New Folder");
    query("   ");
    ui.Click(make);  // blank: nothing
    query("Fresh");
    ui.Click(make);
    // The list stands in Fresh by now, so the name is tried below it. Its parent folders do not
    // exist, which makes this the one attempt that counts as an error; the blank name did not.
    query("no/such/parent");
    ui.Click(make);  // cannot be made
    ui.Click(ButtonCaptioned(form, "OK"));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_TRUE(fs::is_directory(root / "Accounts/Fresh"));
  EXPECT_FALSE(fs::exists(root / "Accounts/   "));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(dialog->Path(), (root / "Accounts/Fresh").string()) << "the list opened the new folder";
  EXPECT_NE(prompt.find("Name: ("), std::string::npos);
}

TEST_F(DirDialogTest, AFolderThatGoesWhileShownIsPassedOverAndAMissingPathRaises) {
  dialog->SetPath((root / "Accounts").string());
  std::string current;
  ui.AnswerModal([&](TCustomForm& form) {
    // The list still shows the old lines, so "lower" can be opened although it and its parent are
    // gone. Reading it then falls back from Accounts/lower past Accounts to the root of the tree.
    fs::remove_all(root / "Accounts");
    Open(form, "lower");
    current = ListOf(form)->Directory();
    ui.Click(ButtonCaptioned(form, "OK"));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(current, root.string()) << "read again at the nearest folder that is still there";
  EXPECT_EQ(dialog->Path(), root.string());

  // Counted before the failing run, so an equal count afterwards shows that the exception left no
  // form behind. No answer is queued, because the dialog must not get as far as being shown.
  const int forms = Screen->FormCount();
  dialog->SetPath((root / "no such folder").string());
  EXPECT_THROW(dialog->Execute(), EInOutError);
  EXPECT_EQ(Screen->FormCount(), forms);
}

}  // namespace
}  // namespace zyk
