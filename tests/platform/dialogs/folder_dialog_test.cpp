// The folder browser run as a program runs it: a callback that hears of it and steers it by messages, a window
// a program may subclass and put its own form into, and the shell's item lists and special folders behind it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/folder_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Failure comes back as the text "(none)" instead of an empty string, so a list without a path
// shows up in a comparison as a plain mismatch. The list stays the caller's to free.
std::string PathOf(win::LPCITEMIDLIST pidl) {
  char path[win::MAX_PATH];
  return win::SHGetPathFromIDList(pidl, path) ? std::string(path) : std::string("(none)");
}

/// HOME and the desktop's folder settings pointed at a folder of the test's own.
class ShellHome : public ::testing::Test {
 protected:
  // The folder name joins the process id and the test's name, so test programs running side by
  // side do not share a home. The old values are read before the first setenv, as TearDown has
  // nothing else to restore them from.
  void SetUp() override {
    home = fs::temp_directory_path() / ("zyk-shell-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run under the same process id would otherwise add its contents
    // to this test.
    fs::remove_all(home);
    fs::create_directories(home);
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      // getenv gives null for a variable that is not set. That is kept as an empty optional, which
      // TearDown can tell apart from a variable set to empty text.
      const char* value = std::getenv(name);
      saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
  }
  // Puts back exactly what SetUp found: a variable with a saved value is set again, one that was
  // missing is removed. The else belongs to the inner if, the test of value.
  void TearDown() override {
    for (const auto& [name, value] : saved)
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    fs::remove_all(home);
  }
  // Stands in for the user's home directory; the folders the tests make lie beneath it.
  fs::path home;
  // Name and former value of the three variables, with no value where the variable was not set.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(ShellHome, SpecialFoldersAreTheDesktopsOwnAndThoseWithoutOneFail) {
  // The folders are made before any question is asked, because a special folder missing on disk is
  // answered with a failure, as the end of this test shows for Documents.
  for (const char* folder : {"Desktop", "Documents", "Vorlagen", ".local/share/fonts", ".local/share/applications",
                             ".local/share/Trash/files", ".config/autostart"})
    fs::create_directories(home / folder);
  // Templates go to a folder whose name could not come from a default, so the answer must have
  // been read from this file, with $HOME in it replaced by the test's home. The temporary stream
  // closes at the end of the statement, so the text is on disk before the first call.
  std::ofstream(home / ".config/user-dirs.dirs") << "# written by the desktop\nXDG_TEMPLATES_DIR=\"$HOME/Vorlagen\"\n";
  const std::string h = home.string();
  const struct {
    int id;
    win::HRESULT result;
    // Compared only when result is S_OK; the failing cases leave it empty.
    std::string path;
  } cases[] = {
      {win::CSIDL_DESKTOP, win::S_OK, h + "/Desktop"},  // the name space's root, whose folder is the desktop's
      {win::CSIDL_DESKTOPDIRECTORY, win::S_OK, h + "/Desktop"},
      {win::CSIDL_PERSONAL, win::S_OK, h + "/Documents"},
      {win::CSIDL_TEMPLATES, win::S_OK, h + "/Vorlagen"},
      {win::CSIDL_FONTS, win::S_OK, h + "/.local/share/fonts"},
      {win::CSIDL_PROGRAMS, win::S_OK, h + "/.local/share/applications"},
      {win::CSIDL_STARTUP, win::S_OK, h + "/.config/autostart"},
      {win::CSIDL_APPDATA, win::S_OK, h + "/.local/share"},
      {win::CSIDL_BITBUCKET, win::S_OK, h + "/.local/share/Trash/files"},
      {win::CSIDL_DRIVES, win::S_OK, "/"},
      {win::CSIDL_CONTROLS, win::E_FAIL, ""},
      {win::CSIDL_PRINTERS, win::E_FAIL, ""},
      {win::CSIDL_NETWORK, win::E_FAIL, ""},
      {win::CSIDL_COMMON_DESKTOPDIRECTORY, win::E_FAIL, ""},
      {0x0C, win::E_INVALIDARG, ""},
      {0x1C, win::E_INVALIDARG, ""},
      {-1, win::E_INVALIDARG, ""},
  };
  for (const auto& c : cases) {
    // The pointer starts as a non-null dummy, so a failing call passes only if it writes null
    // itself. A call that left the pointer alone would be caught by the comparison below.
    win::LPITEMIDLIST pidl = reinterpret_cast<win::LPITEMIDLIST>(1);
    EXPECT_EQ(win::SHGetSpecialFolderLocation(0, c.id, &pidl), c.result) << c.id;
    if (c.result == win::S_OK)
      EXPECT_EQ(PathOf(pidl), c.path) << c.id;
    else
      EXPECT_EQ(pidl, nullptr) << c.id;
    // After a failure the pointer is expected to be null, which CoTaskMemFree accepts, so both
    // outcomes share this line.
    win::CoTaskMemFree(pidl);
  }
  // A folder of the desktop's that does not exist has no place either.
  fs::remove_all(home / "Documents");
  win::LPITEMIDLIST pidl = nullptr;
  EXPECT_EQ(win::SHGetSpecialFolderLocation(0, win::CSIDL_PERSONAL, &pidl), win::E_FAIL);
  fs::remove_all(home / "Desktop");
  // The desktop differs from Documents here: as the root of the name space it still has a list
  // when its folder is gone, but that list has no path, hence "(none)".
  ASSERT_EQ(win::SHGetSpecialFolderLocation(0, win::CSIDL_DESKTOP, &pidl), win::S_OK);
  EXPECT_EQ(PathOf(pidl), "(none)");
  win::CoTaskMemFree(pidl);
}

TEST_F(ShellHome, TheDesktopFolderParsesPathsIntoListsThatGiveThemBack) {
  // Spaces, letters outside ASCII and quotation marks in one name: all of them must survive the
  // way from path to list and back.
  const fs::path odd = home / "Ünïcödé 名前 \"quoted\"";
  fs::create_directories(odd);
  win::IShellFolder* desktop = nullptr;
  ASSERT_EQ(win::SHGetDesktopFolder(&desktop), win::S_OK);
  win::IMalloc* malloc = nullptr;
  ASSERT_EQ(win::SHGetMalloc(&malloc), win::S_OK);
  win::LPITEMIDLIST pidl = nullptr;
  win::ULONG eaten = 0;
  // The closing slash counts as eaten but is not part of the path that comes back, so eaten is one
  // more than the length of odd, measured in bytes.
  const std::string typed = odd.string() + "/";
  ASSERT_EQ(desktop->ParseDisplayName(0, nullptr, typed.c_str(), &eaten, &pidl, nullptr), win::S_OK);
  EXPECT_EQ(PathOf(pidl), odd.string());
  EXPECT_EQ(eaten, typed.size());
  malloc->Free(pidl);  // the allocator's memory is CoTaskMemAlloc's
  const struct {
    const char* name;
    win::HRESULT result;
  } bad[] = {{nullptr, win::E_INVALIDARG}, {"", win::E_INVALIDARG}, {"relative/path", win::E_FILE_NOT_FOUND},
             {"/no/such/folder/anywhere", win::E_FILE_NOT_FOUND}};
  // No eaten pointer is passed here, so these calls also cover leaving it out. Missing text is an
  // invalid argument, while text that leads to no folder is a file not found.
  for (const auto& c : bad) {
    // The dummy value again proves that a failing parse sets the result to null.
    pidl = reinterpret_cast<win::LPITEMIDLIST>(1);
    EXPECT_EQ(desktop->ParseDisplayName(0, nullptr, c.name, nullptr, &pidl, nullptr), c.result);
    EXPECT_EQ(pidl, nullptr);
  }
  desktop->Release();
  malloc->Release();
  // A path longer than the caller's MAX_PATH buffer is no path rather than an overrun; a list the shell did not
  // make names nothing.
  std::string deep = home.string();
  while (deep.size() < 300) deep += "/abcdefghij";
  // The loop above adds eleven characters a round until the path has at least 300, which is beyond
  // what a MAX_PATH buffer can hold.
  fs::create_directories(deep);
  pidl = ItemListOfPath(deep);
  // Sixteen bytes more than the function may use. They are filled with 'x' beforehand, so a write
  // just past the limit changes buffer[MAX_PATH] and is noticed.
  char buffer[win::MAX_PATH + 16];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_FALSE(win::SHGetPathFromIDList(pidl, buffer));
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[win::MAX_PATH], 'x');
  // The same list read into a string gives the whole path, which shows that the failure above came
  // from the buffer's size and not from the list.
  std::string back;
  EXPECT_TRUE(PathOfItemList(pidl, back));
  EXPECT_EQ(back, deep);
  win::CoTaskMemFree(pidl);
  const uint8_t foreign[] = {6, 0, 'Q', 'a', 'b', 0, 0, 0};
  EXPECT_FALSE(PathOfItemList(reinterpret_cast<win::LPCITEMIDLIST>(foreign), back));
  EXPECT_FALSE(win::SHGetPathFromIDList(reinterpret_cast<win::LPCITEMIDLIST>(foreign), buffer));
  EXPECT_EQ(CopyItemList(nullptr), nullptr);
}

// ---- The dialog ----

struct BrowseRun {
  // Set when the callback hears BFFM_INITIALIZED. Tree() and Item() look controls up through it,
  // so they are of use only from then on.
  win::HWND dialog = 0;
  std::vector<std::string> heard;  // "init", "sel PATH ok|no", "invalid TEXT"
  // The root list while the test still owns it. The callback frees it and sets it to null;
  // TearDown frees it if the callback never ran.
  win::LPITEMIDLIST rootToFree = nullptr;
  // Answers to failed validations, taken from the front. Once it is empty the answer is 0, which
  // lets the dialog close.
  std::vector<int> validateAnswers;
  // A path to select while the dialog is still initializing; empty for no such request.
  std::string selectOnInit;
  // The window procedure that was in place before BrowserSubclass, which passes every message on
  // to it.
  win::WNDPROC old = nullptr;
  // Message numbers in the order the subclass procedure received them.
  std::vector<win::UINT> subclassed;
};
// Global because the callback and the window procedure are plain functions that cannot reach the
// fixture. FolderBrowser::SetUp resets it, so nothing carries over from one test to the next.
BrowseRun run;

// Writes down what the dialog reports as short texts that tests compare in order. The number 77 is
// the lParam set in SetUp and must arrive with every call. The return value is 0 except for a
// failed validation, where it decides whether the dialog stays open.
int Callback(win::HWND dialog, win::UINT msg, win::LPARAM lParam, win::LPARAM data) {
  EXPECT_EQ(data, 77);
  if (msg == win::BFFM_INITIALIZED) {
    // The handle and "init" are stored before anything is sent to the dialog, because a selection
    // sent from here calls this function again before SendMessage returns.
    run.dialog = dialog;
    run.heard.push_back("init");
    // The caller's root may go: the dialog has its own copy.
    win::CoTaskMemFree(run.rootToFree);
    // Cleared so that TearDown does not free the list a second time.
    run.rootToFree = nullptr;
    if (!run.selectOnInit.empty())
      win::SendMessage(dialog, win::BFFM_SETSELECTION, win::TRUE, reinterpret_cast<win::LPARAM>(run.selectOnInit.c_str()));
  } else if (msg == win::BFFM_SELCHANGED) {
    // OK's state is the dialog's before the program hears of the change.
    const bool ok = win::IsWindowEnabled(win::GetDlgItem(dialog, win::IDOK));
    // Gives for example "sel /home/x/beta ok" when OK was enabled at that moment, and "no" at the
    // end when it was not.
    run.heard.push_back("sel " + PathOf(reinterpret_cast<win::LPCITEMIDLIST>(lParam)) + (ok ? " ok" : " no"));
  } else if (msg == win::BFFM_VALIDATEFAILED) {
    run.heard.push_back(std::string("invalid ") + reinterpret_cast<const char*>(lParam));
    // With the answers {1, 0} the first failure returns 1 and the dialog stays, the second returns
    // 0 and it closes; any later one would find the list empty and also return 0.
    const int answer = run.validateAnswers.empty() ? 0 : run.validateAnswers.front();
    if (!run.validateAnswers.empty()) run.validateAnswers.erase(run.validateAnswers.begin());
    return answer;
  }
  return 0;
}

// Runs the browser over a small tree of folders. A test fills in bi, queues a script with
// ui.AnswerModal and then calls Run(), which blocks inside the dialog while the script clicks,
// types and checks. The script reaches the controls through run.dialog, which the callback has
// filled in by then.
class FolderBrowser : public ShellHome {
 protected:
  // The base class goes first, since root lies inside the home folder it creates.
  void SetUp() override {
    ShellHome::SetUp();
    run = {};
    root = home / "root";
    for (const char* folder : {"alpha/one", "alpha/two", "beta", "gamma ünï"}) fs::create_directories(root / folder);
    std::ofstream(root / "alpha/file.txt") << "x";
    bi.hwndOwner = 0;
    // The dialog writes the chosen folder's display name into this member, which therefore has to
    // outlive the call.
    bi.pszDisplayName = name;
    bi.lpszTitle = "Choose the folder to keep the copies in:";
    bi.lpfn = &Callback;
    bi.lParam = 77;
    // Cleared so that a test can tell a cancelled dialog, which leaves the buffer empty, from one
    // that wrote a name.
    std::memset(name, 0, sizeof name);
  }
  void TearDown() override {
    win::CoTaskMemFree(run.rootToFree);
    ShellHome::TearDown();
  }
  /// The root given as a list the callback frees at once.
  void RootAt(const fs::path& path) {
    // bi.pidlRoot shares this list and still points at it after the callback has freed it. A
    // further Run() therefore needs a new RootAt(), or a null pidlRoot.
    run.rootToFree = ItemListOfPath(path.string());
    bi.pidlRoot = run.rootToFree;
  }
  // Looked up afresh on each call through the dialog's handle, so it follows run.dialog when a
  // test opens a second dialog.
  TDialogList* Tree() const {
    return Cast<TDialogList>(TWinControl::FromHandle(win::GetDlgItem(run.dialog, win::IDC_BROWSE_TREE)));
  }
  TControl* Item(int id) const { return TWinControl::FromHandle(win::GetDlgItem(run.dialog, id)); }
  // Gives the first row with exactly this text, or -1. Rows of a closed branch are not in the
  // list, so tests also use -1 to show that a branch is shut or a folder gone.
  int Row(const std::string& text) const {
    for (int i = 0; i < Tree()->Count(); ++i)
      if (Tree()->Items()[static_cast<size_t>(i)].text == text) return i;
    return -1;
  }
  // The middle of a row, in the tree's own coordinates and allowing for scrolling. With rows 16
  // high and nothing scrolled, row 2 gives y = 2 + 32 + 8 = 42. The row must be in view for a
  // click there to land on it.
  TPoint At(int row, int x = 60) const {
    return TPoint{x, 2 + (row - Tree()->TopIndex()) * Tree()->ItemHeight() + Tree()->ItemHeight() / 2};
  }
  /// The box that opens or closes a row's branch.
  TPoint BoxOf(int row) const { return At(row, 4 + Tree()->Items()[static_cast<size_t>(row)].level * 16 + 5); }
  // Blocks until the dialog closes, so the script must have been queued first. The returned list
  // belongs to the caller and is freed once its path has been copied.
  std::string Run() {
    win::LPITEMIDLIST chosen = win::SHBrowseForFolder(&bi);
    const std::string path = chosen ? PathOf(chosen) : "(cancelled)";
    win::CoTaskMemFree(chosen);
    return path;
  }
  TestUi ui;
  fs::path root;
  win::BROWSEINFO bi;
  char name[win::MAX_PATH];
};

// Saves a picture only if ZYK_PICTURES names a folder; an ordinary run writes nothing.
void Look(const TestUi& ui, const std::string& name) {
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
}

TEST_F(FolderBrowser, MouseAndKeysOpenBranchesAndTheCallbackHearsEachSelection) {
  RootAt(root);
  // Including files puts file.txt into the tree, and returning only file system folders is what
  // turns OK off when it is selected. The status flag gives the dialog the text line that is set
  // further down.
  bi.ulFlags = win::BIF_RETURNONLYFSDIRS | win::BIF_STATUSTEXT | win::BIF_BROWSEINCLUDEFILES;
  ui.AnswerModal([&](TCustomForm& form) {
    EXPECT_EQ(run.dialog, form.Handle());
    EXPECT_EQ(win::GetDlgItemText(run.dialog, win::IDC_BROWSE_TITLE), bi.lpszTitle);
    EXPECT_TRUE(win::IsWindowVisible(win::GetDlgItem(run.dialog, win::IDC_BROWSE_STATUS)));
    // The root open, its folders by name; the root selected and OK ready for it.
    std::vector<std::string> rows;
    for (const TDialogListItem& item : Tree()->Items()) rows.push_back(item.text);
    EXPECT_EQ(rows, (std::vector<std::string>{"root", "alpha", "beta", "gamma ünï"}));
    EXPECT_TRUE(Item(win::IDOK)->Enabled());
    // Every control lies within the dialog's size at its base units.
    for (int i = 0; i < form.ControlCount(); ++i)
      if (TControl* c = form.Controls(i); c->Visible()) {
        EXPECT_LE(c->BoundsRect().Right, 318) << c->Name();
        EXPECT_LE(c->BoundsRect().Bottom, 306) << c->Name();
      }
    // For a row at level 1 the box lies at x = 4 + 16 + 5 = 25. Clicking it opens the branch and
    // also selects the row, which is why "alpha" is heard before the file.
    ui.Click(Tree(), BoxOf(Row("alpha")));
    // Open, alpha is followed by one, two and file.txt, so the file stands three rows below it.
    EXPECT_EQ(Row("one"), Row("alpha") + 1);
    EXPECT_EQ(Row("file.txt"), Row("alpha") + 3);  // files after the folders
    ui.Click(Tree(), At(Row("file.txt")));  // a file: not a folder of the file system, so no OK
    EXPECT_FALSE(Item(win::IDOK)->Enabled());
    win::SendMessage(run.dialog, win::BFFM_SETSTATUSTEXT, 0, reinterpret_cast<win::LPARAM>("Pick one ✓"));
    EXPECT_EQ(win::GetDlgItemText(run.dialog, win::IDC_BROWSE_STATUS), "Pick one ✓");
    ui.Pump();
    Look(ui, "folder_browser");
    // Left goes to the parent, Left again closes it, Right opens it, Down walks in.
    ui.Key(win::VK_LEFT);
    ui.Key(win::VK_LEFT);
    EXPECT_EQ(Row("one"), -1);
    ui.Key(win::VK_RIGHT);
    ui.Key(win::VK_DOWN);
    ui.Key(win::VK_DOWN);
    EXPECT_TRUE(Item(win::IDOK)->Enabled());
    // The program may take OK away and give it back.
    win::SendMessage(run.dialog, win::BFFM_ENABLEOK, 0, 0);
    EXPECT_FALSE(Item(win::IDOK)->Enabled());
    // The wanted state travels in lParam; wParam is 0 both for taking OK away and for giving it
    // back. Without this message Enter would find OK disabled.
    win::SendMessage(run.dialog, win::BFFM_ENABLEOK, 0, 1);
    ui.Key(win::VK_RETURN);
  });
  EXPECT_EQ(Run(), (root / "alpha/two").string());
  EXPECT_STREQ(name, "two");
  EXPECT_EQ(bi.iImage, -1);
  const std::string r = root.string();
  // Six entries for more than six actions: closing alpha with the second Left and opening it with
  // Right leave the selection where it was, so they report nothing. The root's selection at the
  // start is not reported either.
  EXPECT_EQ(run.heard, (std::vector<std::string>{"init", "sel " + r + "/alpha ok", "sel " + r + "/alpha/file.txt no",
                                                 "sel " + r + "/alpha ok", "sel " + r + "/alpha/one ok",
                                                 "sel " + r + "/alpha/two ok"}));
}

TEST_F(FolderBrowser, ASelectionByPathOrListIsHeardAtOnceAndBadOnesChangeNothing) {
  // No root: the whole name space, from the desktop down through home and the computer.
  run.selectOnInit = (root / "beta").string() + "/";
  ui.AnswerModal([&](TCustomForm&) {
    // "init" and one selection: the path sent during initialization had been handled before this
    // script began.
    ASSERT_EQ(run.heard.size(), 2u);
    // The path was sent with a slash at the end and is reported without it.
    EXPECT_EQ(run.heard[1], "sel " + (root / "beta").string() + " ok");
    EXPECT_EQ(Tree()->Items()[static_cast<size_t>(Tree()->ItemIndex())].text, "beta");
    EXPECT_EQ(Tree()->Items()[0].text, "Desktop");
    EXPECT_GE(Row("Computer"), 0);
    const std::string gone = (root / "no such folder").string();
    // A missing folder, a relative path, empty text and no text at all are each refused with
    // FALSE.
    const char* bad[] = {gone.c_str(), "relative", "", nullptr};
    for (const char* path : bad)
      EXPECT_EQ(win::SendMessage(run.dialog, win::BFFM_SETSELECTION, win::TRUE, reinterpret_cast<win::LPARAM>(path)),
                win::FALSE);
    const uint8_t foreign[] = {6, 0, 'Q', 'a', 'b', 0, 0, 0};
    // With FALSE in wParam, lParam is an item list rather than the text of a path.
    EXPECT_EQ(win::SendMessage(run.dialog, win::BFFM_SETSELECTION, win::FALSE, reinterpret_cast<win::LPARAM>(foreign)),
              win::FALSE);
    // Still the two entries from the start, so a refused selection neither moves the tree nor
    // calls the program.
    EXPECT_EQ(run.heard.size(), 2u);
    win::LPITEMIDLIST list = ItemListOfPath((root / "gamma ünï").string());
    EXPECT_EQ(win::SendMessage(run.dialog, win::BFFM_SETSELECTION, win::FALSE, reinterpret_cast<win::LPARAM>(list)),
              win::TRUE);
    // The list is freed while the dialog is still open, yet gamma is returned at the end, so the
    // dialog does not depend on the sender's copy.
    win::CoTaskMemFree(list);
    EXPECT_EQ(run.heard.back(), "sel " + (root / "gamma ünï").string() + " ok");
    ui.Click(Item(win::IDOK));
  });
  EXPECT_EQ(Run(), (root / "gamma ünï").string());
  EXPECT_STREQ(name, "gamma ünï");
}

TEST_F(FolderBrowser, AFolderThatGoesWhileShownIsNotChosenAndTheTreeIsReadAgain) {
  RootAt(root);
  bi.ulFlags = win::BIF_RETURNONLYFSDIRS;
  ui.AnswerModal([&](TCustomForm& form) {
    ui.Click(Tree(), At(Row("beta")));
    // The folder goes after it was selected, so OK was enabled and the tree still shows it. The
    // click must look at the disk again: the dialog stays open, beta's row disappears and the
    // selection falls back to the root in row 0.
    fs::remove_all(root / "beta");
    ui.Click(Item(win::IDOK));
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(Row("beta"), -1);
    EXPECT_EQ(Tree()->ItemIndex(), 0);
    // A branch that went before it was opened opens onto nothing.
    fs::remove_all(root / "alpha");
    // The tree was last read while alpha existed, so its row and box are still there to click. The
    // row remains afterwards but loses its box.
    ui.Click(Tree(), BoxOf(Row("alpha")));
    EXPECT_EQ(Tree()->Items()[static_cast<size_t>(Row("alpha"))].branch, dbNone);
    ui.Click(Item(win::IDCANCEL));
  });
  EXPECT_EQ(Run(), "(cancelled)");
  EXPECT_STREQ(name, "");
  // Computers are not browsed here: nothing to choose.
  bi.pidlRoot = nullptr;
  // The first root list was freed by the callback, so pidlRoot has to be null before the dialog is
  // opened again.
  bi.ulFlags = win::BIF_BROWSEFORCOMPUTER;
  ui.AnswerModal([&](TCustomForm&) {
    EXPECT_EQ(Tree()->Count(), 0);
    EXPECT_FALSE(Item(win::IDOK)->Enabled());
    // Closing the window counts as cancelling, even with an empty tree and OK disabled.
    win::SendMessage(run.dialog, win::WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(Run(), "(cancelled)");
}

TEST_F(FolderBrowser, ATypedNameIsTakenWhenItExistsAndTheProgramJudgesTheRest) {
  RootAt(root);
  bi.ulFlags = win::BIF_RETURNONLYFSDIRS | win::BIF_EDITBOX | win::BIF_VALIDATE;
  // One answer for each of the two Enter presses below: stay open, then close.
  run.validateAnswers = {1, 0};
  ui.AnswerModal([&](TCustomForm& form) {
    auto* edit = Cast<TEdit>(Item(win::IDC_BROWSE_EDIT));
    ASSERT_TRUE(edit && edit->Visible());
    // The box starts with the root's name and follows the selection, as the click on alpha shows
    // next.
    EXPECT_EQ(edit->Text(), "root");
    ui.Click(Tree(), At(Row("alpha")));
    EXPECT_EQ(edit->Text(), "alpha");
    edit->SetFocus();
    // The whole text is selected so that typing replaces "alpha" instead of adding to it.
    edit->SelectAll();
    ui.Type("nowhere");
    ui.Key(win::VK_RETURN);
    EXPECT_TRUE(form.Visible());  // the callback answered 1
    ui.Key(win::VK_RETURN);       // and now 0: the dialog closes without a choice
  });
  EXPECT_EQ(Run(), "(cancelled)");
  EXPECT_EQ(run.heard.back(), "invalid nowhere");
  // Once per Enter: the same wrong name is judged anew each time.
  EXPECT_EQ(std::count(run.heard.begin(), run.heard.end(), "invalid nowhere"), 2);
  // A name of a folder under the selected one is that folder.
  run.validateAnswers = {};
  ui.AnswerModal([&](TCustomForm&) {
    // Selecting alpha first is what makes the typed "two" mean root/alpha/two; directly under the
    // root there is no such folder.
    ui.Click(Tree(), At(Row("alpha")));
    auto* edit = Cast<TEdit>(Item(win::IDC_BROWSE_EDIT));
    edit->SetFocus();
    edit->SelectAll();
    ui.Type("two");
    ui.Key(win::VK_RETURN);
  });
  // The first dialog's callback has freed the old root. A new one is needed before Run(), though
  // not before the script is queued, as that runs only once the dialog is open.
  RootAt(root);
  EXPECT_EQ(Run(), (root / "alpha/two").string());
}

// Notes the message before passing it on, so the order stays true when handling one message sends
// another. The dialog's own behaviour depends on the call to the old procedure.
win::LRESULT BrowserSubclass(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  run.subclassed.push_back(msg);
  return win::CallWindowProc(run.old, hwnd, msg, wParam, lParam);
}

// Replaces the window procedure first and then lets Callback do its usual work, so whatever is
// sent to the window from there on passes through BrowserSubclass.
int EmbeddingCallback(win::HWND dialog, win::UINT msg, win::LPARAM lParam, win::LPARAM data) {
  if (msg == win::BFFM_INITIALIZED)
    run.old = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtr(dialog, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&BrowserSubclass)));
  return Callback(dialog, msg, lParam, data);
}

TEST_F(FolderBrowser, AProgramSubclassesTheWindowAndPutsItsFormUnderTheControls) {
  RootAt(root);
  bi.lpfn = &EmbeddingCallback;
  bi.ulFlags = win::BIF_STATUSTEXT;
  Owned<TForm> embedded(New<TForm>(Application));
  // Without a border or caption the form can fill the dialog's client area like a plain panel.
  embedded->SetBorderStyle(bsNone);
  auto* button = New<TButton>(embedded.Get());
  button->SetParent(embedded.Get());
  // At y = 330 the button lies below the dialog's own controls, in the space gained when the
  // dialog is resized.
  button->SetBounds(12, 330, 120, 25);
  button->SetCaption("Program's button");
  ui.AnswerModal([&](TCustomForm&) {
    const win::HWND dialog = run.dialog;
    win::RECT before;
    win::GetWindowRect(win::GetDlgItem(dialog, win::IDC_BROWSE_TREE), &before);
    // The rectangle is in screen coordinates; its two corners are converted to the dialog's, so
    // that the comparison below is about the tree's place within the dialog.
    win::MapWindowPoints(0, dialog, reinterpret_cast<win::POINT*>(&before), 2);
    // Resized and retitled by the program, its form laid in it at the bottom of the Z order.
    win::SetWindowPos(dialog, 0, 0, 0, 420, 420, win::SWP_NOMOVE | win::SWP_NOZORDER);
    win::SendMessage(dialog, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>("Where to back up"));
    EXPECT_EQ(win::GetWindowText(dialog), "Where to back up");
    win::RECT client;
    win::GetClientRect(dialog, &client);
    embedded->SetParentWindow(dialog);
    embedded->SetBounds(0, 0, client.Right, client.Bottom);
    embedded->SetVisible(true);
    // The form covers the whole client area, so above the others it would hide the tree and the
    // buttons and take their clicks.
    win::SetWindowPos(embedded->Handle(), win::HWND_BOTTOM, 0, 0, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
    win::RECT after;
    win::GetWindowRect(win::GetDlgItem(dialog, win::IDC_BROWSE_TREE), &after);
    win::MapWindowPoints(0, dialog, reinterpret_cast<win::POINT*>(&after), 2);
    EXPECT_EQ(after, before);  // the dialog's own controls stay at the top left
    EXPECT_EQ(win::ChildWindowFromPoint(dialog, win::POINT{after.Left + 40, after.Top + 20}),
              win::GetDlgItem(dialog, win::IDC_BROWSE_TREE));
    // Below the dialog's own controls the form is found. The point also lies on the program's
    // button, but ChildWindowFromPoint looks at direct children only.
    EXPECT_EQ(win::ChildWindowFromPoint(dialog, win::POINT{40, 340}), embedded->Handle());
    // The messages reach the dialog through the program's procedure.
    win::SendMessage(dialog, win::BFFM_SETSELECTION, win::TRUE,
                     reinterpret_cast<win::LPARAM>((root / "alpha/one").string().c_str()));
    // Seen once by the subclass and still carried out by the dialog, as the selection heard next
    // proves.
    EXPECT_EQ(std::count(run.subclassed.begin(), run.subclassed.end(), win::BFFM_SETSELECTION), 1);
    EXPECT_EQ(run.heard.back(), "sel " + (root / "alpha/one").string() + " ok");
    ui.Pump();
    Look(ui, "folder_browser_embedded");
    // Taken out before the dialog closes, because destroying a window destroys its children too,
    // and this form belongs to the test.
    embedded->SetParentWindow(0);
    ui.Click(Item(win::IDOK));
  });
  EXPECT_EQ(Run(), (root / "alpha/one").string());
  // The subclass was still in place when the window was destroyed.
  EXPECT_TRUE(std::count(run.subclassed.begin(), run.subclassed.end(), win::WM_DESTROY));
}

}  // namespace
}  // namespace zyk
