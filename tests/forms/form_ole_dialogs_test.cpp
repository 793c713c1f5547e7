// The object dialogs with the application's form inside: the change-icon dialog's choices, the icon going in as
// a copy and coming back as the chosen one, long file names cut with the length that was copied; the insert-object
// dialog's file, exclusions and flags; the result codes' texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "dialog_probe.h"
#include "support/library_application.h"

#include <zyk/forms/embedding/form_ole_dialogs.h>
#include <zyk/platform/dialogs/dialog_radio.h>
#include <zyk/platform/dialogs/dialog_static.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Turns a dialog item's id into the control behind its window, so that tests can click it or cast
// it to the class they expect.
TControl* Item(win::HWND dialog, int id) { return TWinControl::FromHandle(win::GetDlgItem(dialog, id)); }

// The dialogs with a result code set as a run would leave it.
class IconProbe : public TZYKFormChangeIconDialog {
  ZYK_LOCAL_CLASS(IconProbe, TZYKFormChangeIconDialog)

 public:
  // Writes the code directly, so the text of any code can be checked without bringing a dialog to
  // that failure.
  void Set(int code) { errorCode_ = code; }
};
void IconProbe::Describe(ClassBuilder<IconProbe>&) {}
class InsertProbe : public TZYKFormInsertObjectDialog {
  ZYK_LOCAL_CLASS(InsertProbe, TZYKFormInsertObjectDialog)

 public:
  void Set(int code) { errorCode_ = code; }
};
void InsertProbe::Describe(ClassBuilder<InsertProbe>&) {}

TEST(OleDialogTexts, EachCodeHasItsTextAndTheTwoDialogsTheirOwn) {
  // Without an owner component, so the Owned handle alone destroys each dialog.
  Owned<IconProbe> icon(New<IconProbe>(nullptr));
  Owned<InsertProbe> insert(New<InsertProbe>(nullptr));
  // Before any run the code is already 1, the value that a run ended with OK leaves.
  EXPECT_EQ(icon->ErrorCode(), 1);
  EXPECT_EQ(icon->ErrorCodeAsStr(), "The user pressed the OK button.");
  // Codes up to 116 read the same in both dialogs. From 117 on a number belongs to each dialog
  // separately: 117 has two meanings, 118 has a text for the icon dialog only, 121, 124 and 126
  // for the insert dialog only, and 127 for neither. The texts are compared exactly, with their
  // no-break spaces and spelling, so retyping one with plain spaces breaks the match.
  const struct {
    int code;
    const char* iconText;
    const char* insertText;
  } cases[] = {
      {0, "Unknown failure.", "Unknown failure."},
      {2, "The user pressed the Cancel button.", "The user pressed the Cancel button."},
      {100, "", ""},
      {103, "The cbstruct value is incorrect.", "The cbstruct value is incorrect."},
      {116, "A call to the standard IMalloc allocator failed.", "A call to the standard IMalloc allocator failed."},
      {117, "The clsid member was not the current CLSID.",
       "The lpszFile\u00A0value is invalid or user has insufficient write access permissions."},
      {118, "The hMetaPict member was not the current metafile.", ""},
      {121, "", "The ppvOjb\u00A0value is invalid."},
      {124, "", "The sc\u00A0member of lpIO\u00A0has additional error information."},
      {126, "", "The cchFile\u00A0or lpszFile value is invalid."},
      {127, "", ""},
  };
  for (const auto& c : cases) {
    icon->Set(c.code);
    insert->Set(c.code);
    EXPECT_EQ(icon->ErrorCodeAsStr(), c.iconText) << c.code;
    EXPECT_EQ(insert->ErrorCodeAsStr(), c.insertText) << c.code;
  }
}

// The records are refused before a window opens, so no answer is prepared. Each step repairs the
// previous mistake before making the next, because the first check that fails decides the code.
TEST(OleDialogRecords, RecordsTheDialogsCannotTakeAreRefusedWithTheirCodes) {
  EXPECT_EQ(win::OleUIChangeIcon(nullptr), win::OLEUI_ERR_STRUCTURENULL);
  win::OLEUICHANGEICON icon;
  icon.cbStruct = 12;
  EXPECT_EQ(win::OleUIChangeIcon(&icon), win::OLEUI_ERR_CBSTRUCTINCORRECT);
  // Put right again, or the size would still be refused before the file name length is looked at.
  icon.cbStruct = sizeof icon;
  icon.dwFlags = win::CIF_USEICONEXE;
  icon.cchIconExe = 5000;  // past the member's end
  EXPECT_EQ(win::OleUIChangeIcon(&icon), win::OLEUI_CIERR_SZICONEXEINVALID);
  win::OLEUIINSERTOBJECT insert;
  // A fresh record already carries a valid size but no file buffer, which is the first thing
  // missing.
  EXPECT_EQ(win::OleUIInsertObject(&insert), win::OLEUI_IOERR_CCHFILEINVALID);
  char file[16] = {};
  insert.lpszFile = file;
  insert.cchFile = sizeof file;
  // Two classes are announced, with no array to read them from.
  insert.cClsidExclude = 2;
  EXPECT_EQ(win::OleUIInsertObject(&insert), win::OLEUI_IOERR_LPCLSIDEXCLUDEINVALID);
  insert.cClsidExclude = 0;
  // Asking for the object to be created calls for a format as well, and the record gives none.
  insert.dwFlags = win::IOF_CREATEFILEOBJECT;
  EXPECT_EQ(win::OleUIInsertObject(&insert), win::OLEUI_IOERR_LPFORMATETCINVALID);
  // A handle of no window. The flags are cleared next, so that the missing format cannot be
  // reported instead.
  insert.hWndOwner = 0x7FFF0001;
  insert.dwFlags = 0;
  EXPECT_EQ(win::OleUIInsertObject(&insert), win::OLEUI_ERR_HWNDOWNERINVALID);
}

TEST(OleDialogFlags, OptionsGiveTheirFlags) {
  // Compared as whole values, so a missing bit fails as well as an extra one; the six options are
  // spread over two calls.
  EXPECT_EQ(ZYKInsertObjectFlags({iofShowHelp, iofVerifyServerExists, iofShowInsertControl}),
            win::IOF_SHOWHELP | win::IOF_VERIFYSERVERSEXIST | win::IOF_SHOWINSERTCONTROL);
  EXPECT_EQ(ZYKInsertObjectFlags({iofCheckDisplayAsIcon, iofDisableLink, iofHideChangeIcon}),
            win::IOF_CHECKDISPLAYASICON | win::IOF_DISABLELINK | win::IOF_HIDECHANGEICON);
}

// Gives each test a real file to choose and a form to embed; the dialogs are created by the tests,
// mostly with the form as owner.
class FormOleDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zyk-form-ole-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // dialog opens the file.
    std::ofstream(dir / "report.txt") << "The quarter's figures.";
    form = New<TForm>(Application);
    form->SetCaption("Embed an object");
    form->SetClientWidth(460);
    form->SetClientHeight(300);
  }
  void TearDown() override {
    // Takes the dialogs it owns along, before the folder with their file is removed.
    form->Free();
    fs::remove_all(dir);
  }
  // Enters text the way a user does: focus, select what is there so that it gets replaced, then
  // keys. The dialog thus reacts to the edit as in real use, which a direct assignment of the text
  // might not bring about.
  void Type(win::HWND dialog, int id, const std::string& text) {
    auto* edit = Cast<TCustomEdit>(Item(dialog, id));
    edit->SetFocus();
    edit->SelectAll();
    ui.Type(text);
  }
  TestUi ui;
  LibraryApplication library;
  fs::path dir;
  TForm* form = nullptr;
};

TEST_F(FormOleDialogs, ChangeIconTakesTheIconFromAFileAndKeepsItsOwnPictureThroughACancel) {
  auto* dialog = New<TZYKFormChangeIconDialog>(form);
  dialog->SetParent(form);
  EXPECT_EQ(dialog->Width(), 386);
  EXPECT_EQ(dialog->Selection(), cisCurrent);
  // A cancelled run with an icon: the component's picture stays its own, whole.
  Owned<TMetafile> start = MakeOwned<TMetafile>();
  // Makes a labelled icon picture, so the component has something to lose if the cancelled run
  // touched it.
  ZYKTakePictureBlock(IconPictureBlock("", "Start"), *start);
  dialog->SetMetafile(start.Get());
  ASSERT_FALSE(dialog->Metafile().Empty());
  // The handle is compared after both runs: the same after a cancel, another one once an icon was
  // chosen.
  const win::HENHMETAFILE before = dialog->Metafile().Handle();
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(form->ParentWindow(), host.Handle());
    // The dialog opens on the choice held in Selection, here still the default.
    EXPECT_TRUE(Cast<TDialogRadio>(Item(host.Handle(), win::IDC_CI_CURRENT))->Checked());
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->ErrorCode(), 2);
  EXPECT_EQ(dialog->Metafile().Handle(), before);
  EXPECT_EQ(dialog->Metafile().Width(), 72);
  // Picking the icon from a file.
  const std::string file = (dir / "report.txt").string();
  ui.AnswerModal([&](TCustomForm& host) {
    const win::HWND d = host.Handle();
    Type(d, win::IDC_CI_FROMFILEEDIT, file);
    // Nobody clicked the radio button: typing a file name has to switch the choice to "from file"
    // by itself.
    EXPECT_TRUE(Cast<TDialogRadio>(Item(d, win::IDC_CI_FROMFILE))->Checked());
    Type(d, win::IDC_CI_LABELEDIT, "Figures");
    Look(ui, "form_change_icon");
    ui.Click(TWinControl::FromHandle(win::GetDlgItem(d, win::IDOK)));
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->ErrorCode(), 1);
  // The choice made in the dialog is read back into the component, which started on cisCurrent.
  EXPECT_EQ(dialog->Selection(), cisFromFile);
  EXPECT_FALSE(dialog->Metafile().Empty());
  EXPECT_NE(dialog->Metafile().Handle(), before);
  EXPECT_EQ(dialog->Metafile().Width(), 72);
  EXPECT_EQ(dialog->Metafile().Height(), 56);
}

TEST_F(FormOleDialogs, AnIconFileNameLongerThanTheRecordHoldsReachesTheDialogCut) {
  auto* dialog = New<TZYKFormChangeIconDialog>(form);
  dialog->SetParent(form);
  dialog->SetUseIconEXE(true);
  dialog->SetSelection(cisFromFile);
  // 401 characters with the slash, more than the 259 the record part below works with.
  dialog->SetEXEName("/" + std::string(400, 'x'));
  ui.AnswerModal([&](TCustomForm& host) {
    // The edit shows the whole name, so the component hands it over by another way than the
    // record's fixed array.
    EXPECT_EQ(std::string(Cast<TCustomEdit>(Item(host.Handle(), win::IDC_CI_FROMFILEEDIT))->Text()).size(), 401u);
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->ErrorCode(), 2);
  // Without the box's own text the record alone says what reached the dialog: 259 characters.
  win::OLEUICHANGEICON record;
  record.dwFlags = win::CIF_USEICONEXE;
  // Fills 259 characters and writes no terminator here; cchIconExe tells how many of them count.
  // The size member is left as the record's own default sets it.
  std::memset(record.szIconExe, 'y', 259);
  record.cchIconExe = 259;
  ui.AnswerModal([&](TCustomForm& host) {
    EXPECT_EQ(std::string(Cast<TCustomEdit>(Item(host.Handle(), win::IDC_CI_FROMFILEEDIT))->Text()).size(), 259u);
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_EQ(win::OleUIChangeIcon(&record), win::OLEUI_CANCEL);
}

TEST_F(FormOleDialogs, InsertObjectTakesAFileExcludesTheGivenClassesAndTitlesWithASpace) {
  auto* dialog = New<TZYKFormInsertObjectDialog>(form);
  dialog->SetParent(form);
  // Told apart by their first member alone. The exclusion list is given their addresses, so both
  // must outlive the run.
  win::CLSID one{1, 0, 0, {}}, two{2, 0, 0, {}};
  dialog->ExcludeClasses().Add(&one);
  // An empty entry between two real ones: it has to be skipped without ending the list or leaving
  // a gap.
  dialog->ExcludeClasses().Add(nullptr);
  dialog->ExcludeClasses().Add(&two);
  dialog->SetOptions({iofShowHelp, iofCheckDisplayAsIcon});
  const std::string file = (dir / "report.txt").string();
  ui.AnswerModal([&](TCustomForm& host) {
    const win::HWND d = host.Handle();
    EXPECT_EQ(form->ParentWindow(), d);
    ui.Click(Item(d, win::IDC_IO_CREATEFROMFILE));
    Type(d, win::IDC_IO_FILE, file);
    Look(ui, "form_insert_object");
    ui.Key(win::VK_RETURN);
  });
  EXPECT_TRUE(dialog->Execute());
  // Three entries went in and two were passed on; the null one is also gone from the list itself
  // afterwards.
  EXPECT_EQ(dialog->ExcludedCount(), 2);
  EXPECT_EQ(dialog->ExcludeClasses().Count(), 2);
  EXPECT_EQ(dialog->FileName(), file);
  EXPECT_FALSE(dialog->Metafile().Empty());  // shown as an icon
  // Asked to make the object, which no server here can: the dialog says so through its code.
  dialog->SetOptions({iofCreateFileObject});
  // Starts out non-null, so finding nullptr after the run proves that the failed creation cleared
  // it and did not simply leave it alone.
  void* object = &one;
  dialog->ObjectPointer = &object;
  ui.AnswerModal([&](TCustomForm& host) {
    ui.Click(Item(host.Handle(), win::IDC_IO_CREATEFROMFILE));
    Type(host.Handle(), win::IDC_IO_FILE, "a");
    ui.Key(win::VK_RETURN);
  });
  EXPECT_FALSE(dialog->Execute());
  // The code whose text points to the additional error information, so the failure is told apart
  // from a cancel, which gives 2.
  EXPECT_EQ(dialog->ErrorCode(), 124);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(dialog->FileName(), "a");  // exactly its characters, however short
  // On no form the dialog is titled with a single space.
  Owned<TZYKFormInsertObjectDialog> loose(New<TZYKFormInsertObjectDialog>(nullptr));
  ui.AnswerModal([&](TCustomForm& host) {
    // Zeroed beforehand, so a title that could not be read would compare as empty and not as the
    // expected space.
    char title[16] = {};
    win::GetWindowText(host.Handle(), title, sizeof title);
    EXPECT_STREQ(title, " ");
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(loose->Execute());
  EXPECT_EQ(loose->ErrorCode(), 2);
}

}  // namespace
}  // namespace zyk
