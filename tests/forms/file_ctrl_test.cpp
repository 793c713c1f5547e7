// The file control on files made for each test: the name it takes, attributes written to one file after another,
// sizes past 2 GB, times, type names, and the shell's operations: declined ones report failure, name lists are
// always ended, and deleting goes to the trash or not at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <zyk/forms/files/file_ctrl.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/system/shell/file_operations.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/graphics/img_list.h>

#include "support/icon_fixture.h"
#include "support/library_application.h"

namespace zyk {
namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own, with one form and one control made with that form as
// owner; TearDown frees just the form and then deletes the folder. The two helpers put a file in
// the folder and read back its write bit, so a test can compare what the control reports with what
// is on disk.
class FileCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen letters over the X's in place, hence the writable buffer from
    // data().
    std::string pattern = (fs::temp_directory_path() / "ctrl-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    // The closing slash lets tests append a name directly, and makes root itself the path of a
    // folder.
    root = pattern + "/";
    form = New<TForm>(Application);
    ctrl = New<TZYKFileCtrl>(form);
  }
  void TearDown() override {
    // The confirmer is set by a free function, not on the control, so it would outlive the test.
    // One test installs a lambda that refers to a local counter, which is gone by now.
    SetFileOperationConfirmer(nullptr);
    form->Free();
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  std::string Write(const std::string& name, const std::string& text = "text") {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // path is handed to the control.
    std::ofstream(root + name, std::ios::binary) << text;
    return root + name;
  }
  static bool Writable(const std::string& path) {
    // Reads the mode bit instead of trying to open the file, since root could open it for writing
    // either way.
    return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
  }

  TestUi ui;
  LibraryApplication library;
  std::string root;
  TForm* form = nullptr;
  TZYKFileCtrl* ctrl = nullptr;
};

TEST_F(FileCtrlTest, TheNameIsTakenOnlyForAnExistingFileAsAFullPath) {
  Write("archive.tar.gz");
  const std::string before = GetCurrentDir();
  // A bare name is resolved against the current folder, so the test steps into root and goes back
  // before the folder is removed.
  ASSERT_TRUE(SetCurrentDir(root));
  ctrl->SetFileName("archive.tar.gz");
  SetCurrentDir(before);
  EXPECT_EQ(ctrl->FileName(), root + "archive.tar.gz");
  // The name alone stops at the first dot, while the extension starts at the last: archive.tar.gz
  // gives "archive" and ".gz", and ".tar" is in neither.
  EXPECT_EQ(ctrl->GetFileNameOnly(), "archive");
  EXPECT_EQ(ctrl->GetFileExtension(), ".gz");
  EXPECT_EQ(ctrl->GetFilePath(), root);
  // A folder and a missing file are both refused without an exception, and the earlier name stays.
  ctrl->SetFileName(root);
  ctrl->SetFileName(root + "missing");
  EXPECT_EQ(ctrl->FileName(), root + "archive.tar.gz");
}

TEST_F(FileCtrlTest, AttributesAreComparedWithEachFileSoTheSameSetReachesTheNext) {
  const std::string a = Write("a"), b = Write("b"), hidden = Write(".hidden");
  ctrl->SetFileName(a);
  EXPECT_EQ(ctrl->GetShortAttrib(), "a---");
  ctrl->SetAttributes({fcaReadonly, fcaArchive});
  EXPECT_FALSE(Writable(a));
  EXPECT_EQ(ctrl->GetShortAttrib(), "a-r-");
  ctrl->SetFileName(b);
  // The set equals the one given for a. Compared with the last set instead of with b's own
  // attributes, it would look unchanged and b would stay writable.
  ctrl->SetAttributes({fcaReadonly, fcaArchive});
  EXPECT_FALSE(Writable(b));
  // A first empty set clears read-only.
  auto* other = New<TZYKFileCtrl>(form);
  other->SetFileName(a);
  // This control has not been given a set before, so empty could pass for no change; file a,
  // read-only since the first part, is what makes it a change.
  other->SetAttributes({});
  EXPECT_TRUE(Writable(a));
  other->SetFileName(hidden);
  EXPECT_EQ(other->GetShortAttrib(), "ah--");
  other->SetFileName(root + "none");
  EXPECT_TRUE(other->Attributes().Contains(fcaHidden)) << "the name stayed";
}

TEST_F(FileCtrlTest, SizesPastTwoGigabytesReadAsTheLargestInteger) {
  ctrl->SetFileName(Write("ten", std::string(10, 'x')));
  EXPECT_EQ(ctrl->FileSize(), 10);
  const std::string big = Write("big", "");
  // Truncating upwards makes a sparse file of 5368709120 bytes without writing them. The result is
  // capped at 2147483647, the largest 32-bit integer.
  ASSERT_EQ(truncate(big.c_str(), int64_t{5} << 30), 0);
  ctrl->SetFileName(big);
  EXPECT_EQ(ctrl->FileSize(), 2147483647);
  // 4294967296 + 7 bytes would come out as 7 if only the low 32 bits were kept. The name is not
  // set again, so the size has to be read anew on each call.
  ASSERT_EQ(truncate(big.c_str(), (int64_t{1} << 32) + 7), 0);
  EXPECT_EQ(ctrl->FileSize(), 2147483647) << "not the low 32 bits";
}

TEST_F(FileCtrlTest, TheWriteStampIsSetAndReadInLocalTimeAndABadTextRaises) {
  ctrl->SetFileName(Write("f"));
  // The milliseconds are zero because the text form has to survive the round trip through the
  // file's time unchanged.
  const std::string stamp = DateTimeToStr(EncodeDate(2003, 2, 1) + EncodeTime(4, 5, 6, 0));
  ctrl->SetFileWriteStamp(stamp);
  EXPECT_EQ(ctrl->FileWriteStamp(), stamp);
  EXPECT_FALSE(ctrl->FileCreateStamp().empty());
  EXPECT_THROW(ctrl->SetFileAccessStamp("no date"), EConvertError);
}

TEST_F(FileCtrlTest, AFileWithoutATypeNameIsNamedByItsExtension) {
  // The length is passed because the bytes are not meant as a C string. The fallback name is the
  // extension in capitals with "-Files" after it.
  ctrl->SetFileName(Write("data.zq9", std::string("\x01\x02\x03\xff\xfe", 5)));
  EXPECT_EQ(ctrl->FileType(), ".ZQ9-Files");
  // A control that was given no name answers with empty text and zero instead of raising.
  TZYKFileCtrl* none = New<TZYKFileCtrl>(form);
  EXPECT_EQ(none->FileType(), "");
  EXPECT_EQ(none->FileSize(), 0);
  EXPECT_EQ(none->FileWriteStamp(), "");
}

TEST_F(FileCtrlTest, DocumentsAndProgramsGetTheirGenericIconsInBothSizes) {
  ctrl->SetFileName(Write("letter.txt"));
  Owned<TIcon> icon(New<TIcon>());
  ctrl->GetLargeFileIcon(icon.Get());
  EXPECT_EQ(icon->Width(), 32);
  ctrl->GetSmallFileIcon(icon.Get());
  // The same icon object is filled twice; the 16 pixel picture replaces the 32 pixel one.
  EXPECT_EQ(icon->Width(), 16);
  const int document = ctrl->GetFileIconIndex();
  const std::string program = Write("run.sh", "#!/bin/sh\n");
  // The execute bits are set before the control takes the name, so they are there when the icon
  // index is asked for.
  chmod(program.c_str(), 0755);
  ctrl->SetFileName(program);
  EXPECT_NE(ctrl->GetFileIconIndex(), document);
  EXPECT_NE(ctrl->GetSmallIconListHandle(), 0u);
  // The script holds no icons of its own, so there is neither an icon path nor a count, though it
  // still has a generic icon index.
  EXPECT_EQ(ctrl->GetFileIconPath(), "");
  EXPECT_EQ(ctrl->GetIconNum(), 0);
}

TEST_F(FileCtrlTest, AProgramsOwnIconsAreCountedExtractedInEitherSizeAndListed) {
  using testing::icons::Directory;
  using testing::icons::Of;
  using testing::icons::Picture;
  // The first directory lists a 16 and a 32 pixel picture, the second only a 32 pixel one. That
  // makes icon 0 available in both sizes and icon 1 in the large size.
  const testing::pe::Bytes pe = testing::pe::PeFileOf({
      {3, 1, Picture(16, 8, 0x0000FF)},
      {3, 2, Picture(32, 32, 0xFF0000)},
      {14, 1, Directory({Of(16, 8, 0x0000FF), Of(32, 32, 0xFF0000)}, true, 1)},
      {14, 2, Directory({Of(32, 32, 0xFF0000)}, true, 2)},
  });
  ctrl->SetFileName(Write("tool.exe", std::string(pe.begin(), pe.end())));
  EXPECT_EQ(ctrl->GetIconNum(), 2);
  EXPECT_EQ(ctrl->GetFileIconPath(), root + "tool.exe");
  Owned<TIcon> icon(New<TIcon>());
  ctrl->GetSmallIconFromFile(0, icon.Get());
  EXPECT_EQ(icon->Width(), 16);
  ctrl->GetLargeIconFromFile(1, icon.Get());
  EXPECT_EQ(icon->Width(), 32);
  Owned<TIcon> untouched(New<TIcon>());
  // Valid indexes are 0 and 1, so 2 is just past the end and -1 just before the start; both leave
  // the icon as it was.
  ctrl->GetLargeIconFromFile(2, untouched.Get());
  ctrl->GetLargeIconFromFile(-1, untouched.Get());
  EXPECT_TRUE(untouched->Empty()) << "no icon of that index";
  Owned<TImageList> list(New<TImageList>(form));
  // The list gets its picture size before extraction, 32 by 32, which both icons contain; each
  // icon adds one entry.
  list->SetWidth(32);
  list->SetHeight(32);
  ctrl->ExtractIconsFromFile(list.Get(), true);
  EXPECT_EQ(list->Count(), 2);
}

TEST_F(FileCtrlTest, CopyMoveAndRenameReportSuccessAndADeclinedOperationFailure) {
  const std::string a = Write("a.txt", "A");
  fs::create_directories(root + "to");
  // With this option the first half runs without questions; no confirmer is installed yet.
  ctrl->SetOptions({ffNoActionConfirm});
  EXPECT_TRUE(ctrl->CopyFiles(a, root + "to"));
  EXPECT_TRUE(fs::exists(root + "to/a.txt"));
  EXPECT_TRUE(ctrl->RenameFiles(root + "to/a.txt", root + "to/b.txt"));
  // The target was made by the rename just above. The refusal also keeps a.txt in place for the
  // second half.
  EXPECT_FALSE(ctrl->RenameFiles(a, root + "to/b.txt")) << "onto an existing name";
  // c.txt made here is the existing target that the declined copy below would have to replace.
  EXPECT_TRUE(ctrl->MoveFiles(root + "to/b.txt", root + "c.txt"));
  EXPECT_TRUE(fs::exists(root + "c.txt"));
  EXPECT_FALSE(ctrl->CopyFiles("", root + "to"));
  EXPECT_FALSE(ctrl->CopyFiles(root + "missing", root + "to"));

  int asked = 0;
  SetFileOperationConfirmer([&](FileQuestion, const std::string&) {
    ++asked;
    return false;
  });
  // Clearing the options brings the questions back. The confirmer refuses each, and the count of 2
  // shows one question for the replacement and one for the deletion.
  ctrl->SetOptions({});
  EXPECT_FALSE(ctrl->CopyFiles(a, root + "c.txt")) << "replacing declined";
  EXPECT_FALSE(ctrl->DeleteFiles(a)) << "deleting declined";
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(fs::exists(a));
  std::ifstream kept(root + "c.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "A");
}

TEST_F(FileCtrlTest, AListWithoutItsFinalZeroActsOnlyOnTheNamesInIt) {
  // The line break and quotes in b's name check that only the zero separates names.
  const std::string a = Write("a"), b = Write("b\n\"quoted'"), c = Write("c");
  ctrl->SetOptions({ffNoActionConfirm});
  // The zero is added as a one-character string, since a "\0" literal would append nothing. No
  // second zero ends the list, yet both names are deleted and c is not touched.
  EXPECT_TRUE(ctrl->DeleteFiles(a + std::string(1, '\0') + b));
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
  EXPECT_TRUE(fs::exists(c));
}

TEST_F(FileCtrlTest, DeletingGoesToTheTrashWithItsOriginOrFailsWhenThereIsNone) {
  const std::string a = Write("gone.txt");
  const std::string before = GetCurrentDir();
  ASSERT_TRUE(SetCurrentDir(root));
  EXPECT_TRUE(ctrl->DeleteFiles("gone.txt")) << "a relative name, under the default options";
  SetCurrentDir(before);
  EXPECT_FALSE(fs::exists(a));
  const std::string trash = std::string(std::getenv("HOME")) + "/.local/share/Trash";
  // The note carries the deleted file's name plus ".trashinfo", and its Path is the full one
  // although a relative name was given.
  std::ifstream info(trash + "/info/gone.txt.trashinfo");
  std::stringstream note;
  note << info.rdbuf();
  EXPECT_NE(note.str().find("Path=" + a + "\n"), std::string::npos) << note.str();
  EXPECT_TRUE(fs::exists(trash + "/files/gone.txt"));
  // The same name again is kept apart.
  Write("gone.txt");
  EXPECT_TRUE(ctrl->DeleteFiles(a));
  // The first file keeps its name in the trash and the second gets ".2", so neither overwrites the
  // other.
  EXPECT_TRUE(fs::exists(trash + "/files/gone.txt.2"));

  // A trash that cannot be made leaves the file where it is.
  const std::string b = Write("kept.txt");
  const std::string blocker = Write("not-a-folder");
  // The data folder now points at a plain file, under which no trash folder can be created.
  // Deletion must then fail rather than remove the file for good.
  setenv("XDG_DATA_HOME", blocker.c_str(), 1);
  EXPECT_FALSE(ctrl->DeleteFiles(b));
  // Unset before the last check, because the environment is shared by the whole process and would
  // affect later tests.
  unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(fs::exists(b));
}

}  // namespace
}  // namespace zyk
