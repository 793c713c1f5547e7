// The open and save dialogs that host the application's form: the names a run gives back and the live selection,
// the notices and the veto, the standard controls shown or hidden, the tool bar, and what form files hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/forms/embedding/form_open_dialog.h>
#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Copies the list into a vector, so that one EXPECT_EQ compares the names, their order and their
// number.
std::vector<std::string> Lines(TStrings& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

// Covers the two ways names arrive: the buffer a finished run fills, with the folder first and
// each name ended by a zero, and the text of the name box, with several names in quotes.
TEST(FileNames, ResultBufferSplitsIntoFilesWithTheirFolder) {
  const struct {
    // The lengths are given because the text holds zeros; built from the literal alone, the string
    // would end at the first one. The first case counts 5 + 1 + 5 + 1 + 5 + 1 + 1 = 19.
    std::string buffer;
    std::vector<std::string> files;
  } cases[] = {
      {std::string("/data\0a.txt\0b.txt\0\0", 19), {"/data/a.txt", "/data/b.txt"}},
      {std::string("/data/a.txt\0\0", 13), {"/data/a.txt"}},
      {std::string("/data/\0a\0/x/y.txt\0\0", 19), {"/data/a", "/x/y.txt"}},            // a full path stays as it is
      {std::string("/d\0line\nbreak\0q\"uote", 20), {"/d/line\nbreak", "/d/q\"uote"}},  // no final terminator
      {std::string("\0\0", 2), {}},
  };
  for (const auto& c : cases) {
    Owned<TStringList> files(New<TStringList>());
    // The size bounds the reading, which the case without a final terminator relies on. A folder
    // that already ends in a slash gets no second one: "/data/" and "a" give "/data/a".
    ZYKSplitFileNames(c.buffer.data(), c.buffer.size(), '\0', *files);
    EXPECT_EQ(Lines(*files), c.files);
  }
  // Text without quotes is one name, blanks included. Once there are quotes only closed pairs
  // count, so an unpaired name is dropped, and an empty pair gives nothing.
  const struct {
    const char* text;
    std::vector<std::string> names;
  } boxes[] = {
      {"\"a\" \"bc\"", {"a", "bc"}},  // a one-character name counts like any other
      {"plain name.txt", {"plain name.txt"}}, {"\"a\" \"unpaired", {"a"}}, {"\"\" \"\"", {}}, {"", {}},
  };
  for (const auto& b : boxes) {
    Owned<TStringList> names(New<TStringList>());
    ZYKQuotedNames(b.text, *names);
    EXPECT_EQ(Lines(*names), b.names) << b.text;
  }
}

// Each test works on real files in a temporary folder of its own and on a form wider than the
// dialog, with a button to the right of the file controls. The answers given to AnswerModal drive
// the running dialog through Item and TypeName.
class FormFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time out of each other's folder;
    // what an earlier process of the same number left is removed first.
    folder = fs::temp_directory_path() / ("zyk-form-open-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "sub");
    for (const char* name : {"a", "b.txt", "c.txt"}) std::ofstream(folder / name) << "x";
    form = New<TForm>(Application);
    form->SetBorderStyle(bsSizeable);
    form->SetCaption("Pick a letter");
    form->SetClientWidth(700);
    form->SetClientHeight(320);
    note = New<TButton>(form);
    note->SetParent(form);
    note->SetBounds(560, 20, 120, 24);
    note->SetCaption("Preview");
    dialog = New<TZYKFormOpenDialog>(form);
    dialog->SetParent(form);
    dialog->SetLeft(8);
    dialog->SetTop(8);
    dialog->SetInitialDir(folder.string());
    // Filters count from 1: "Text" is 1 and "All" is 2.
    dialog->SetFilter("Text|*.txt|All|*");
  }
  void TearDown() override {
    form->Free();
    fs::remove_all(folder);
  }
  /// The running dialog's control by its identifier.
  TWinControl* Item(TCustomForm& host, int id) { return TWinControl::FromHandle(win::GetDlgItem(host.Handle(), id)); }
  void TypeName(TCustomForm& host, const std::string& text) {
    // The click puts the focus in the name box, so that the keys typed next arrive there.
    ui.Click(Item(host, win::edt1));
    ui.Type(text);
  }
  std::string In(const char* name) const { return (folder / name).string(); }

  TestUi ui;
  LibraryApplication library;
  fs::path folder;
  TForm* form = nullptr;
  TButton* note = nullptr;
  TZYKFormOpenDialog* dialog = nullptr;
};

TEST_F(FormFileDialogTest, TheFormSurroundsTheFileControlsAndTheChosenFileComesBack) {
  ui.AnswerModal([&](TCustomForm& host) {
    // The file controls are found in ParentWnd, the window on the screen, while the form sits in
    // DialogHandle. Code that looks up a standard control has to ask the first.
    EXPECT_EQ(dialog->ParentWnd(), host.Handle());
    EXPECT_EQ(form->ParentWindow(), dialog->DialogHandle());
    EXPECT_EQ(form->BorderStyle(), bsNone);
    // The file controls lie in the placeholder, where the component stands; the form's button beside them.
    TRect placeholder;
    dialog->GetStaticRect(placeholder);
    EXPECT_EQ(placeholder.Left, 8);
    EXPECT_EQ(placeholder.Top, 8);
    TRect ok;
    win::GetWindowRect(win::GetDlgItem(host.Handle(), win::IDOK), &ok);
    // GetWindowRect answers in screen coordinates; the rectangle is passed as two points, so both
    // corners are turned into the host's client coordinates.
    win::MapWindowPoints(0, host.Handle(), reinterpret_cast<win::POINT*>(&ok), 2);
    EXPECT_GE(ok.Left, 8);
    // 560 is where the form's own button begins.
    EXPECT_LT(ok.Right, 560);
    EXPECT_EQ(Item(host, win::IDOK)->Caption(), "&Open");
    Look(ui, "form-open-dialog");
    TypeName(host, "b.txt");
    EXPECT_EQ(dialog->FileName(), In("b.txt"));  // the live name, while the dialog runs
    EXPECT_EQ(dialog->Directory(), folder.string());
    ui.Click(Item(host, win::IDOK));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), In("b.txt"));
  EXPECT_EQ(Lines(dialog->Files()), std::vector<std::string>{In("b.txt")});
  EXPECT_EQ(dialog->FilterIndex(), 1);
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
  EXPECT_EQ(form->ParentWindow(), win::HWND(0));
  // Directory tells the folder only while a dialog runs; FileName and Files keep their values
  // afterwards.
  EXPECT_EQ(dialog->Directory(), "");
}

TEST_F(FormFileDialogTest, SeveralFilesComeBackOnceAndCancelLeavesNoNames) {
  dialog->SetOptions({TZYKFormOpenOption::ofHideReadOnly, TZYKFormOpenOption::ofAllowMultiSelect});
  std::vector<std::string> live;
  ui.AnswerModal([&](TCustomForm& host) {
    TypeName(host, "\"a\" \"c.txt\"");
    // Taken during the run, because the confirmed result is checked separately: it must hold each
    // name once and not add to the live ones.
    live = Lines(dialog->Files());
    ui.Click(Item(host, win::IDOK));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(live, (std::vector<std::string>{In("a"), In("c.txt")}));
  EXPECT_EQ(Lines(dialog->Files()), (std::vector<std::string>{In("a"), In("c.txt")}));
  EXPECT_EQ(dialog->FileName(), In("a"));

  ui.AnswerModal([&](TCustomForm& host) {
    TypeName(host, "\"b.txt\" \"c.txt\"");
    EXPECT_EQ(dialog->Files().Count(), 2);
    ui.Click(Item(host, win::IDCANCEL));
  });
  EXPECT_FALSE(dialog->Execute());
  // Cancel empties the list though two names were live in it, while FileName still has the file of
  // the last confirmed run.
  EXPECT_EQ(dialog->Files().Count(), 0);
  EXPECT_EQ(dialog->FileName(), In("a"));
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
}

TEST_F(FormFileDialogTest, TheVetoKeepsTheDialogOpenAndTheNoticesArrive) {
  int vetoes = 0, folders = 0, selections = 0;
  // The first request counts 1 and is refused, since 1 > 1 is false; the second counts 2 and may
  // close the dialog.
  dialog->OnFileOK = [&](TObject*, bool& canClose) { canClose = ++vetoes > 1; };
  dialog->OnFolderChange = [&](TObject*) { ++folders; };
  dialog->OnSelectionChange = [&](TObject*) { ++selections; };
  int typeSeen = 0;
  dialog->OnTypeChange = [&](TObject*) { typeSeen = dialog->FilterIndex(); };
  // Set before the run, this decides what the dialog opens with; the change made further down
  // takes effect while it runs.
  dialog->SetVisibleControls({ccOkButton, ccCancelButton});
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_TRUE(win::IsWindowVisible(win::GetDlgItem(host.Handle(), win::IDOK)));
    EXPECT_FALSE(win::IsWindowVisible(win::GetDlgItem(host.Handle(), win::edt1)));
    EXPECT_FALSE(win::IsWindowVisible(win::GetDlgItem(host.Handle(), win::cmb1)));
    dialog->SetVisibleControls(kZYKAllVisibleControls);
    EXPECT_TRUE(win::IsWindowVisible(win::GetDlgItem(host.Handle(), win::edt1)));
    // Folder notices may already have come by now, so only the growth from here on is tested.
    const int before = folders;
    // The tool bar's second button goes up a folder, once the posted click is handled.
    dialog->SetInitialDir("");
    ui.DoubleClick(Item(host, win::lst1), TPoint(20, 8));  // "sub", the first entry
    EXPECT_EQ(dialog->Directory(), In("sub"));
    dialog->ToolBarButtonClick(2);
    ui.Pump();
    EXPECT_EQ(dialog->Directory(), folder.string());
    EXPECT_GT(folders, before);
    auto* types = Cast<TDialogList>(Item(host, win::cmb1));
    ASSERT_NE(types, nullptr);
    // The handler is called by hand after the index is set. The list counts from 0 and FilterIndex
    // from 1, so entry 1 is filter 2.
    types->SetItemIndex(1);
    types->OnSelect(types);
    EXPECT_EQ(typeSeen, 2) << "the filter chosen, as OnTypeChange reads it";
    TypeName(host, "c.txt");
    ui.Click(Item(host, win::IDOK));
    EXPECT_TRUE(host.Visible()) << "the first answer keeps the dialog open";
    ui.Click(Item(host, win::IDOK));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(vetoes, 2);
  EXPECT_EQ(dialog->FileName(), In("c.txt"));
  EXPECT_EQ(dialog->FilterIndex(), 2);
}

TEST_F(FormFileDialogTest, TheSaveDialogKeepsTheOpenCaptionAndFormFilesKeepTheirSpelling) {
  auto* save = New<TZYKFormSaveDialog>(form);
  save->SetName("Saver");
  save->SetParent(form);
  EXPECT_EQ(save->OkButtonCaption(), "&Open");
  EXPECT_EQ(save->Width(), 410);
  EXPECT_EQ(save->Height(), 280);
  EXPECT_EQ(save->DialogWidth(), 410 + 235);
  // A slash at the end is dropped, except for the root, where nothing would be left.
  save->SetInitialDir("/tmp/");
  EXPECT_EQ(save->InitialDir(), "/tmp");
  save->SetInitialDir("/");
  EXPECT_EQ(save->InitialDir(), "/");
  save->SetHelpContext(12);
  const std::string text = ComponentToText(form);
  // The search minds case, so this holds the property to its small first letter in form files.
  EXPECT_NE(text.find("helpContext = 12"), std::string::npos) << text;
  EXPECT_EQ(text.find("FileEditStyle"), std::string::npos);
  // An older file's edit style is read and dropped.
  RegisterClasses<TZYKFormSaveDialog>();
  // The form has no owner, so Owned alone frees it. The reader makes the dialog from its class
  // name, hence the registration before it.
  Owned<TForm> loaded(New<TForm>(nullptr));
  TextToComponent(
      "object F: TForm\n  object Old: TZYKFormSaveDialog\n    FileEditStyle = fsComboBox\n"
      "    helpContext = 3\n  end\nend\n",
      loaded.Get());
  auto* old = Cast<TZYKFormSaveDialog>(loaded->FindComponent("Old"));
  ASSERT_NE(old, nullptr);
  // This value comes after the dropped property, so it also shows that reading goes on past it.
  EXPECT_EQ(old->HelpContext(), 3);
  // The file asked for fsComboBox; the style stays at fsEdit.
  EXPECT_EQ(old->FileEditStyle(), TZYKFileEditStyle::fsEdit);
}

}  // namespace
}  // namespace zyk
