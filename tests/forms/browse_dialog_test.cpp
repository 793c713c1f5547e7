// The browse-for-folder component over the shell's folder browser: its flags and start folders, the window placed
// and titled, the first selection, the OK state and the status line that follows the selection, the chosen folder
// and its name, Cancel, and typed names the browser refuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/forms/dialogs/browse_dialog.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/folder_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Checks the folder browser at two levels: first the plain mapping of options and start folders to
// shell numbers, which needs no window, then whole runs against a folder tree made on disk. The
// fixture builds that tree under the temporary directory and removes it afterwards. In a run the
// answer is queued first, then Execute() opens the browser, and the controls are reached through
// the window handle the component holds while it is shown.
TEST(BrowseFlags, OptionsAndStartFoldersAskTheShellForTheirFlagsAndFolders) {
  EXPECT_EQ(ZYKBrowseFlags({doReturnFileSysDirs, doShowPath}), win::BIF_RETURNONLYFSDIRS);
  // doAllowEdit brings two flags, since BIF_VALIDATE has an effect only together with BIF_EDITBOX.
  // doEnableOK adds no flag, just as doShowPath adds none above.
  EXPECT_EQ(ZYKBrowseFlags({doAllowEdit, doStatusText, doEnableOK}),
            win::BIF_EDITBOX | win::BIF_VALIDATE | win::BIF_STATUSTEXT);
  EXPECT_EQ(ZYKBrowseFlags(
                {doBrowseForComputer, doBrowseForPrinter, doDontGoBelowDomain, doReturnFileSysAncestors, doShowFiles}),
            0x1000u | 0x2000u | 0x0002u | 0x0008u | 0x4000u);
  // The two desktop entries must stay apart: 0 for the plain one and -1 for the expanded one.
  const struct {
    TZYKSystemFolders folder;
    int special;
  } cases[] = {{bfoDesktop, 0},    {bfoDesktopExpanded, -1}, {bfoMyComputer, 0x11},
               {bfoPersonal, 5},   {bfoRecycleBin, 0x0A},    {bfoFonts, 0x14},
               {bfoAppData, 0x1A}, {bfoPrintHood, 0x1B},     {bfoCommonStartup, 0x18}};
  for (const auto& c : cases) EXPECT_EQ(ZYKSpecialFolderOf(c.folder), c.special) << c.folder;
}

class BrowseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("zyk-browse-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same id may have left; a folder that is not there is
    // no error.
    fs::remove_all(root);
    for (const char* folder : {"alpha", "beta/deeper"}) fs::create_directories(root / folder);
    browse = New<TZYKBrowseDlg>(Application);
  }
  void TearDown() override { fs::remove_all(root); }
  // Works only during a run: the handle is 0 again once Execute() has returned, so it is called
  // from inside the modal answers.
  TControl* Item(int id) const { return TWinControl::FromHandle(win::GetDlgItem(browse->Handle(), id)); }
  fs::path root;
  TestUi ui;
  LibraryApplication library;
  TZYKBrowseDlg* browse = nullptr;
};

TEST_F(BrowseDialogTest, TheFirstSelectionTitleAndStatusAreSetAndTheChoiceComesBack) {
  browse->SetSelectedFolder((root / "beta").string());
  browse->SetCaptionTitle("Pick a folder");
  browse->SetCaption("Where to?");
  int inits = 0;
  std::vector<std::string> changes;
  browse->OnInit = [&](TObject*) { ++inits; };
  browse->OnSelectionChanged = [&](TObject*, win::HWND dialog, const std::string& path, win::LPCITEMIDLIST) {
    // The handle must already be set when the first selection is reported, as a handler may need
    // it to reach the window.
    EXPECT_EQ(dialog, browse->Handle());
    changes.push_back(path);
  };
  std::string title, text, status;
  bool okEnabled = true;
  ui.AnswerModal([&](TCustomForm& form) {
    title = form.Caption();
    text = win::GetDlgItemText(browse->Handle(), win::IDC_BROWSE_TITLE);
    okEnabled = Item(win::IDOK)->Enabled();
    status = browse->StatusText();
    Look(ui, "browse_for_folder");
    ui.Click(Item(win::IDCANCEL));
  });
  EXPECT_FALSE(browse->Execute());
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(title, "Pick a folder");
  EXPECT_EQ(text, "Where to?");
  EXPECT_FALSE(okEnabled) << "without doEnableOK until the user moves";
  // Stops the case here if nothing was reported, because back() on an empty vector is undefined.
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), (root / "beta").string());
  // The status is not compared whole with the path: it must have at most 40 characters and end in
  // "beta". A longer text is turned into "" and fails.
  EXPECT_EQ(status.size() <= 40 ? status.substr(status.size() - 4) : "", "beta") << status;
  EXPECT_EQ(browse->Handle(), 0);
  EXPECT_EQ(browse->DisplayName(), "");

  // With doEnableOK the folder selected at the start can be accepted at once, so the answer clicks
  // OK without moving first.
  browse->SetOptions(browse->Options() + TZYKBrowseDlgOptions{doEnableOK});
  ui.AnswerModal([&](TCustomForm&) { ui.Click(Item(win::IDOK)); });
  EXPECT_TRUE(browse->Execute());
  EXPECT_EQ(browse->SelectedFolder(), (root / "beta").string());
  EXPECT_EQ(browse->DisplayName(), "beta");

  // A cancelled run leaves the folder the caller set, here alpha, while DisplayName still tells
  // the last accepted one, beta.
  browse->SetSelectedFolder((root / "alpha").string());
  ui.AnswerModal([&](TCustomForm&) { ui.Click(Item(win::IDCANCEL)); });
  EXPECT_FALSE(browse->Execute());
  EXPECT_EQ(browse->SelectedFolder(), (root / "alpha").string());
  EXPECT_EQ(browse->DisplayName(), "beta") << "unchanged by a cancelled run";
}

TEST_F(BrowseDialogTest, ATypedNameTheBrowserRefusesGoesToOnValidate) {
  browse->SetOptions({doReturnFileSysDirs, doAllowEdit, doEnableOK});
  browse->SetSelectedFolder(root.string());
  std::vector<std::string> refused;
  bool keepOpen = true;
  browse->OnValidate = [&](TObject*, const std::string& path, bool& cancel) {
    refused.push_back(path);
    // True keeps the browser open after a refused name, false lets it close.
    cancel = keepOpen;
  };
  ui.AnswerModal([&](TCustomForm& form) {
    auto* edit = Cast<TEdit>(Item(win::IDC_BROWSE_EDIT));
    ASSERT_TRUE(edit && edit->Visible());
    edit->SetFocus();
    edit->SelectAll();
    ui.Type("nowhere");
    ui.Key(win::VK_RETURN);
    EXPECT_TRUE(form.Visible());
    // The first Enter was refused and left the window open. With the flag turned the second Enter
    // sends the same name again and closes it, hence two entries and a false result.
    keepOpen = false;
    ui.Key(win::VK_RETURN);
  });
  EXPECT_FALSE(browse->Execute());
  EXPECT_EQ(refused, (std::vector<std::string>{"nowhere", "nowhere"}));

  win::LPITEMIDLIST item = nullptr;
  EXPECT_TRUE(browse->ConvertPathToItemIDList((root / "alpha").string(), item));
  ASSERT_NE(item, nullptr);
  char path[win::MAX_PATH] = {};
  EXPECT_TRUE(win::SHGetPathFromIDList(item, path));
  EXPECT_EQ(std::string(path), (root / "alpha").string());
  // The converted list belongs to the caller, who frees it with the shell's task allocator.
  win::CoTaskMemFree(item);
  // The variable still holds the freed address here, so the null below shows that a failed
  // conversion resets it.
  EXPECT_FALSE(browse->ConvertPathToItemIDList((root / "gone").string(), item));
  EXPECT_EQ(item, nullptr);
}

}  // namespace
}  // namespace zyk
