// The open and save dialogs over a real folder: typed and picked names, filters, checks and the hook.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/dialogs/file_toolbar.h>
#include <zyk/platform/dialogs/input_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Bars split the text into parts taken in pairs, description then masks, so the five parts here
// give three filters. Semicolons split the masks, and the space in "*.txt; *.log" is dropped from
// the second one.
TEST(FileFilters, PairsAndMasksComeApartAndMasksIgnoreCase) {
  const auto filters = ParseFilter("Text files (*.txt)|*.txt; *.log|All files|*.*|Odd");
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[0].description, "Text files (*.txt)");
  EXPECT_EQ(filters[0].masks, (std::vector<std::string>{"*.txt", "*.log"}));
  EXPECT_EQ(filters[1].masks, (std::vector<std::string>{"*.*"}));
  EXPECT_EQ(filters[2].masks, (std::vector<std::string>{"*"}));  // a description without masks lists all
  EXPECT_TRUE(ParseFilter("").empty());
  // A mask has to cover the whole name: "notes.txt.bak" fails "*.txt". A star may run over dots,
  // so "a.b.c" fits "*.c". A question mark takes exactly one character, which lets "data1.csv" in
  // and keeps "data12.csv" out. "*.*" also takes names without a dot, such as Makefile.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"Notes.TXT", "*.txt", true}, {"notes.txt.bak", "*.txt", false}, {"Makefile", "*.*", true},
      {"a.b.c", "*.c", true},       {"data1.csv", "data?.csv", true},  {"data12.csv", "data?.csv", false},
      {"report", "r*t", true},      {"report", "r*x", false},          {"", "*", true}};
  for (const auto& [name, mask, matches] : cases) EXPECT_EQ(MatchesMask(name, mask), matches) << name << " " << mask;
}

// FileHook is a free function and can't capture a test's locals, so what it sees and what it
// should answer pass through this one global.
struct HookLog {
  std::vector<win::UINT> notices;
  // Non-zero refuses the chosen files and keeps the dialog open; zero lets them through.
  win::UINT_PTR answerFileOk = 0;
};
HookLog hookLog;

// Notices arrive as WM_NOTIFY with lParam pointing at a header, whose code is logged in order of
// arrival. Other messages are neither logged nor answered.
win::UINT_PTR FileHook(win::HWND, win::UINT msg, win::WPARAM, win::LPARAM lParam) {
  if (msg != win::WM_NOTIFY) return 0;
  const auto* header = reinterpret_cast<const win::NMHDR*>(lParam);
  hookLog.notices.push_back(header->code);
  return header->code == win::CDN_FILEOK ? hookLog.answerFileOk : 0;
}

// Each test gets a fresh folder and an open dialog pointed at it. Execute blocks until the dialog
// closes, so a test first registers its steps with AnswerModal and then calls Execute. The helpers
// that reach for controls belong inside those steps, while the dialog is up.
class FileDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is global, so notices and a refusal left by an earlier test would otherwise carry
    // over.
    hookLog = {};
    // Process id and test name together keep tests running side by side out of each other's
    // folders.
    root = fs::temp_directory_path() / ("zyk-files-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "Letters");
    fs::create_directories(root / "archive");
    // Budget.TXT checks that masks ignore case, and .hidden.txt fits "*.txt" yet must stay out of
    // the list.
    for (const char* name : {"notes.txt", "Budget.TXT", "build.log", "photo.png", ".hidden.txt"})
      std::ofstream(root / name) << "x";
    std::ofstream(root / "Letters" / "mum.txt") << "x";
    dialog = New<TOpenDialog>(Application);
    dialog->SetInitialDir(root.string() + "/");
    // FilterIndex counts these from 1 while rows in the type box count from 0, so clicking row 1
    // (Logs) gives FilterIndex 2.
    dialog->SetFilter("Text files|*.txt|Logs|*.log|All files|*.*");
  }
  void TearDown() override { fs::remove_all(root); }
  // Does nothing unless ZYK_PICTURES names a folder for the pictures.
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TDialogList* List() { return Cast<TDialogList>(dialog->DlgItem(win::lst1)); }
  TDialogList* Types() { return Cast<TDialogList>(dialog->DlgItem(win::cmb1)); }
  TEdit* Name() { return Cast<TEdit>(dialog->DlgItem(win::edt1)); }
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const auto& item : List()->Items()) names.push_back(item.text);
    return names;
  }
  // Aims at the middle of a row, 2 pixels below the control's top edge. With rows 16 high, row 3
  // is clicked at 2 + 48 + 8 = 58. Scrolling isn't taken into account, so the row must be in view
  // of an unscrolled list.
  void ClickRow(TDialogList* list, int row, bool twice = false) {
    const TPoint at{20, 2 + row * list->ItemHeight() + list->ItemHeight() / 2};
    if (twice)
      ui.DoubleClick(list, at);
    else
      ui.Click(list, at);
  }
  // Selecting the old text first makes the typing replace it instead of adding to it.
  void TypeName(const std::string& text) {
    Name()->SetFocus();
    Name()->SelectAll();
    ui.Type(text);
  }
  TestUi ui;
  fs::path root;
  TOpenDialog* dialog = nullptr;
};

TEST_F(FileDialogs, TheFolderIsListedFoldersFirstUnderTheChosenFilter) {
  EXPECT_EQ(dialog->InitialDir(), root.string());  // the trailing delimiter goes
  dialog->SetHook(&FileHook);
  int typeChanges = 0;
  dialog->OnTypeChange = [&](TObject*) {
    ++typeChanges;
    EXPECT_EQ(dialog->FilterIndex(), 2);  // already the new one
  };
  ui.AnswerModal([&](TCustomForm& form) {
    EXPECT_EQ(form.Caption(), "Open");
    EXPECT_EQ(dialog->Directory(), root.string());
    // Folders and files are each sorted without regard to case: by plain character codes "Letters"
    // would come before "archive".
    EXPECT_EQ(Listed(), (std::vector<std::string>{"archive", "Letters", "Budget.TXT", "notes.txt"}));
    Look("open_dialog");
    ClickRow(Types(), 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"archive", "Letters", "build.log"}));
    // A mask typed as the name lists by it instead.
    TypeName("*.png");
    ui.Key(win::VK_RETURN);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"archive", "Letters", "photo.png"}));
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(dialog->Execute());
  // Only the click in the type box counts; the typed mask changes the list without a type change.
  EXPECT_EQ(typeChanges, 1);
  EXPECT_EQ(dialog->FilterIndex(), 1);  // a cancelled run keeps it
  // The first folder is announced after the dialog is ready, and the cancelled run sends no
  // CDN_FILEOK.
  EXPECT_EQ(hookLog.notices, (std::vector<win::UINT>{win::CDN_INITDONE, win::CDN_FOLDERCHANGE, win::CDN_TYPECHANGE}));
}

TEST_F(FileDialogs, ATypedNameGetsItsFolderAndTheDefaultExtension) {
  dialog->SetDefaultExt("txt");
  ui.AnswerModal([&](TCustomForm&) {
    TypeName("report");
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), (root / "report.txt").string());
  EXPECT_EQ(dialog->Files().Count(), 1);
  EXPECT_FALSE(dialog->Options().Contains(ofExtensionDifferent));
  // Picked from the list, with another extension.
  ui.AnswerModal([&](TCustomForm&) {
    ClickRow(Types(), 2);
    ClickRow(List(), 3);  // build.log, after two folders and Budget.TXT
    EXPECT_EQ(Name()->Text(), "build.log");
    ui.Click(Cast<TButton>(dialog->DlgItem(win::IDOK)));
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), (root / "build.log").string());
  EXPECT_TRUE(dialog->Options().Contains(ofExtensionDifferent));
  // A confirmed run keeps the new filter, row 2 plus one, unlike a cancelled one.
  EXPECT_EQ(dialog->FilterIndex(), 3);
}

TEST_F(FileDialogs, FoldersOpenByDoubleClickByTypingAndGoUpAgain) {
  std::vector<std::string> folders;
  dialog->OnFolderChange = [&](TObject*) { folders.push_back(dialog->Directory()); };
  ui.AnswerModal([&](TCustomForm& form) {
    ClickRow(List(), 1, true);  // Letters
    EXPECT_EQ(Listed(), (std::vector<std::string>{"mum.txt"}));
    ui.Click(Cast<TControl>(form.FindComponent("ToolBar")), TPoint{36, 11});  // the second of four: up
    TypeName("archive");
    ui.Key(win::VK_RETURN);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(form.Visible());
    // The path is taken from the folder on show, archive, and comes back without the "..".
    TypeName("../Letters/mum.txt");
    ui.Key(win::VK_RETURN);
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), (root / "Letters" / "mum.txt").string());
  // The starting folder is reported too, but the file picked through "../Letters" adds no fifth
  // entry.
  EXPECT_EQ(folders, (std::vector<std::string>{root.string(), (root / "Letters").string(), root.string(),
                                               (root / "archive").string()}));
}

TEST_F(FileDialogs, ChecksAskOrWarnAndKeepTheDialogOpen) {
  dialog->SetOptions({ofFileMustExist, ofHideReadOnly});
  int warnings = 0;
  ui.AnswerModal([&](TCustomForm& form) {
    TypeName("missing.txt");
    // The warning is a message dialog of its own, answered with Enter.
    ui.AnswerModal([&](TCustomForm&) {
      ++warnings;
      ui.Key(win::VK_RETURN);
    });
    // This Enter brings up the warning, so the answer to it has to be registered beforehand.
    ui.Key(win::VK_RETURN);
    EXPECT_TRUE(form.Visible());
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(dialog->Files().Count(), 0);
  // Saving over a file asks first; cancelling the question keeps the dialog open, Yes closes it.
  auto* save = New<TSaveDialog>(Application);
  save->SetInitialDir(root.string());
  save->SetOptions({ofOverwritePrompt});
  // Cancel has to come first, because Yes closes the dialog and ends the run.
  std::vector<TModalResult> answers = {mrCancel, mrYes};
  ui.AnswerModal([&](TCustomForm& form) {
    EXPECT_EQ(form.Caption(), "Save As");
    EXPECT_EQ(Cast<TButton>(save->DlgItem(win::IDOK))->Caption(), "&Save");
    for (TModalResult answer : answers) {
      // Keys go to the question, which has the focus: Enter for its default Yes, Esc to cancel.
      ui.AnswerModal([&, answer](TCustomForm&) { ui.Key(answer == mrYes ? win::VK_RETURN : win::VK_ESCAPE); });
      Cast<TEdit>(save->DlgItem(win::edt1))->SetText("notes.txt");
      ui.Click(Cast<TButton>(save->DlgItem(win::IDOK)));
      if (answer == mrCancel) {
        EXPECT_TRUE(form.Visible());
      }
    }
  });
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName(), (root / "notes.txt").string());
}

TEST_F(FileDialogs, SeveralFilesAreChosenWithCtrlAndTheHookAndProgramMayRefuse) {
  dialog->SetOptions({ofAllowMultiSelect, ofHideReadOnly});
  dialog->SetHook(&FileHook);
  hookLog.answerFileOk = 1;
  int asked = 0;
  dialog->OnCanClose = [&](TObject*, bool& canClose) { ++asked; };
  ui.AnswerModal([&](TCustomForm& form) {
    ClickRow(List(), 2);
    // Ctrl held down adds the second row to the choice; it is released again before the button is
    // clicked.
    ui.KeyDown(win::VK_LCONTROL);
    ClickRow(List(), 3);
    ui.KeyUp(win::VK_LCONTROL);
    EXPECT_EQ(Name()->Text(), "\"Budget.TXT\" \"notes.txt\"");
    char folder[512] = {};
    const auto needed = win::SendMessage(dialog->Handle(), win::CDM_GETFOLDERPATH, sizeof folder,
                                         reinterpret_cast<win::LPARAM>(folder));
    EXPECT_EQ(std::string(folder), root.string());
    // The returned length counts the closing null.
    EXPECT_EQ(needed, static_cast<win::LRESULT>(root.string().size() + 1));
    ui.Click(Cast<TButton>(dialog->DlgItem(win::IDOK)));
    EXPECT_TRUE(form.Visible());  // the hook said no
    hookLog.answerFileOk = 0;
    ui.Click(Cast<TButton>(dialog->DlgItem(win::IDOK)));
  });
  ASSERT_TRUE(dialog->Execute());
  // OnCanClose ran for both clicks on the button, including the one the hook refused.
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(dialog->Files().Count(), 2);
  EXPECT_EQ(dialog->Files()[0], (root / "Budget.TXT").string());
  EXPECT_EQ(dialog->Files()[1], (root / "notes.txt").string());
  EXPECT_EQ(dialog->FileName(), dialog->Files()[0]);
}

TEST_F(FileDialogs, AnInputQueryGivesTheTypedTextOnlyWhenConfirmed) {
  std::string value = "old";
  ui.AnswerModal([&](TCustomForm& form) {
    EXPECT_EQ(form.Caption(), "Rename");
    ui.Type("new name");  // the text starts selected, so typing replaces it
    ui.Key(win::VK_RETURN);
  });
  EXPECT_TRUE(InputQuery("Rename", "New &name:", value));
  EXPECT_EQ(value, "new name");
  ui.AnswerModal([&](TCustomForm&) {
    ui.Type("lost");
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(InputQuery("Rename", "New name:", value));
  EXPECT_EQ(value, "new name");
  // Closing the window without a button counts as cancelling, so InputBox hands back its default.
  ui.AnswerModal([&](TCustomForm& form) { form.Close(); });
  EXPECT_EQ(InputBox("Rename", "New name:", "fallback"), "fallback");
}

}  // namespace
}  // namespace zyk
