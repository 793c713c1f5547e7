// The folder browser with the application's form inside: the folder given selected on entry and moved while it
// runs, the path in the status line, the chosen folder read back, the options' rules, and a run with no form.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/forms/embedding/form_folder_dialog.h>
#include <zyk/platform/dialogs/folder_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Reads at most 511 characters, as the zeroed buffer keeps room for the terminator; a longer path
// would come back cut and fail its comparison.
std::string TextOf(win::HWND dialog, int id) {
  char text[512] = {};
  win::GetWindowText(win::GetDlgItem(dialog, id), text, sizeof text);
  return text;
}

// Each test gets a small folder tree on disk and a form with the dialog component on it. The
// process id in the root's name keeps runs in parallel out of each other's folders.
class FormFolderDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("zyk-form-folder-" + std::to_string(::getpid()));
    // Missing parents are created too, so "beta/inner" also gives the "beta" that a later test
    // selects.
    for (const char* folder : {"alpha", "beta/inner"}) fs::create_directories(root / folder);
    form = New<TForm>(Application);
    form->SetCaption("Pick a folder");
    form->SetClientWidth(520);
    form->SetClientHeight(420);
    dialog = New<TZYKFormFolderDialog>(form);
    dialog->SetParent(form);
  }
  void TearDown() override {
    // Frees the dialog with its owner before the folders it may refer to are deleted.
    form->Free();
    fs::remove_all(root);
  }
  TestUi ui;
  LibraryApplication library;
  fs::path root;
  TForm* form = nullptr;
  TZYKFormFolderDialog* dialog = nullptr;
};

TEST_F(FormFolderDialog, TheGivenFolderIsSelectedMovesOnRequestAndComesBackChosen) {
  EXPECT_EQ(dialog->Width(), 318);
  dialog->SetDirectory((root / "alpha").string());
  dialog->SetTitle("Where to keep it");
  int changes = 0;
  // Throws at each call on purpose: the run must still end with the chosen folder, so an exception
  // from the handler may not leave the dialog.
  dialog->OnChange = [&](TObject*) {
    ++changes;
    throw std::runtime_error("swallowed");
  };
  // The answer has to be set up before Execute, which does not return until the dialog closes; the
  // checks inside run while it is open.
  ui.AnswerModal([&](TCustomForm& host) {
    const win::HWND d = host.Handle();
    EXPECT_EQ(form->ParentWindow(), d);
    EXPECT_EQ(dialog->Directory(), (root / "alpha").string());
    EXPECT_EQ(TextOf(d, win::IDC_BROWSE_STATUS), (root / "alpha").string());
    EXPECT_EQ(TextOf(d, win::IDC_BROWSE_TITLE), "Where to keep it");
    // Title and directory set during the run act on the open dialog at once, so the checks need no
    // pump between.
    dialog->SetTitle("Somewhere else");
    EXPECT_EQ(TextOf(d, win::IDC_BROWSE_TITLE), "Somewhere else");
    dialog->SetDirectory((root / "beta" / "inner").string());
    EXPECT_EQ(dialog->SelectionPath(), (root / "beta" / "inner").string());
    Look(ui, "form_folder");
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(dialog->Execute());
  // One change for the folder selected on entry and one for the move to "inner"; a lower bound, as
  // more notifications do no harm.
  EXPECT_GE(changes, 2);
  EXPECT_EQ(dialog->Directory(), (root / "beta" / "inner").string());
  EXPECT_EQ(dialog->DisplayName(), "inner");
  EXPECT_NE(dialog->SelectionPIDL(), nullptr);
  // A cancelled run clears what belongs to the selection, the item list pointer and the path, but
  // Directory keeps the folder accepted last.
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->SelectionPIDL(), nullptr);
  EXPECT_EQ(dialog->SelectionPath(), "");
  EXPECT_EQ(dialog->Directory(), (root / "beta" / "inner").string());
}

TEST_F(FormFolderDialog, RunsWithoutAFormAndStillFollowsTheSelection) {
  // Owned by the application and given no parent, so there is nothing to embed; it is freed at the
  // end, as the fixture's form does not own it.
  auto* loose = New<TZYKFormFolderDialog>(Application);  // on no form at all
  loose->SetDirectory((root / "alpha").string());
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(TextOf(host.Handle(), win::IDC_BROWSE_STATUS), (root / "alpha").string());
    loose->SetDirectory((root / "beta").string());
    ui.Key(win::VK_RETURN);
  });
  EXPECT_TRUE(loose->Execute());
  EXPECT_EQ(loose->Directory(), (root / "beta").string());
  loose->Free();
}

TEST_F(FormFolderDialog, OptionsKeepTheirRules) {
  // Browsing for computers drops bfFileSysDirsOnly and moves the root to the network; showing the
  // path brings in bfStatusText, which it needs; the last set passes unchanged and leaves the
  // default root.
  const struct {
    TZYKFormFolderDialogOptions set, stored;
    bool networkRoot;
  } cases[] = {
      {{bfBrowseForComputer, bfFileSysDirsOnly}, {bfBrowseForComputer}, true},
      {{bfBrowseForPrinter, bfShowPathInStatusArea}, {bfBrowseForPrinter, bfShowPathInStatusArea, bfStatusText}, false},
      {{bfFileSysAncestors}, {bfFileSysAncestors}, false},
  };
  for (const auto& c : cases) {
    // A new component for each case, since setting options can also move the root folder and would
    // colour the next case.
    auto* fresh = New<TZYKFormFolderDialog>(form);
    fresh->SetOptions(c.set);
    EXPECT_EQ(fresh->Options(), c.stored);
    EXPECT_EQ(fresh->RootFolder(), c.networkRoot ? sfoNetwork : sfoDesktopExpanded);
    fresh->Free();
  }
  // Three options give two flags: bfShowPathInStatusArea has no flag of its own here.
  EXPECT_EQ(ZYKFolderDialogFlags({bfFileSysDirsOnly, bfStatusText, bfShowPathInStatusArea}),
            win::BIF_RETURNONLYFSDIRS | win::BIF_STATUSTEXT);
}

}  // namespace
}  // namespace zyk
