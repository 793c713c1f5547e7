// File names, files and folders, searching, arguments, text files and memory blocks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/memory.h>
#include <zyk/platform/rtl/streams/textfile.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/rtl/sysutils/params.h>

namespace zyk {
namespace {

// Tests path handling as plain text first, then file calls, searches, text files and raw memory
// blocks. The files go below the folder named by HOME, which has to be set because Home turns it
// straight into a string. WriteFile and ReadFile go through the standard streams rather than the
// library, so they give an independent view of the exact bytes. The Search fixture sets up a small
// folder of its own.
std::string Home() { return std::getenv("HOME"); }

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the next call looks at it.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileNames, Parts) {
  struct Case {
    const char *name, *fileName, *path, *dir, *ext;
  };
  // The extension starts at the last dot after the last slash: "b.tar.gz" gives ".gz", and the dot
  // in "/a.b/c" belongs to the folder. The folder name drops its final slash except for the root
  // itself.
  const Case cases[] = {
      {"/a/b/c.txt", "c.txt", "/a/b/", "/a/b", ".txt"},
      {"c.txt", "c.txt", "", "", ".txt"},
      {"/c", "c", "/", "/", ""},
      {"/a.b/c", "c", "/a.b/", "/a.b", ""},
      {"a/b.tar.gz", "b.tar.gz", "a/", "a", ".gz"},
      {"/a/b/", "", "/a/b/", "/a/b", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExtractFileName(c.name), c.fileName);
    EXPECT_EQ(ExtractFilePath(c.name), c.path);
    EXPECT_EQ(ExtractFileDir(c.name), c.dir);
    EXPECT_EQ(ExtractFileExt(c.name), c.ext);
  }
  EXPECT_EQ(ChangeFileExt("/a.b/c.txt", ".ini"), "/a.b/c.ini");
  // There is no extension to replace, so the new one is added at the end.
  EXPECT_EQ(ChangeFileExt("/a.b/c", ".ini"), "/a.b/c.ini");
  EXPECT_EQ(ChangeFileExt("c.txt", ""), "c");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
  // Repeated slashes at the end go together, but a lone "/" stays, as removing it would leave no
  // path.
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/a//"), "/a");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
  // Positions count from 1, so 3 is the last character of "/a/" and 4 lies past the end, which
  // gives false.
  EXPECT_TRUE(IsPathDelimiter("/a/", 3));
  EXPECT_FALSE(IsPathDelimiter("/a/", 4));
  EXPECT_EQ(ExtractFileDrive("//server/share/dir/f"), "//server/share");
  EXPECT_EQ(ExtractFileDrive("/home/f"), "");
}

TEST(FileNames, ExpandFileNameResolvesRelativeNamesAndDots) {
  // Relative names are expanded against the current folder, so it is set to a known one first.
  ASSERT_TRUE(SetCurrentDir(Home()));
  EXPECT_EQ(GetCurrentDir(), Home());
  EXPECT_EQ(ExpandFileName("x/../y/./z"), Home() + "/y/z");
  EXPECT_EQ(ExpandFileName("/a/b/../c"), "/a/c");
  EXPECT_EQ(ExpandFileName("/a//b/"), "/a/b/");
  // Going up from the root stays at the root. An empty name stays empty and does not become the
  // current folder.
  EXPECT_EQ(ExpandFileName("/../.."), "/");
  EXPECT_EQ(ExpandFileName(""), "");
}

TEST(FileNames, MasksIgnoreCase) {
  struct Case {
    const char *name, *mask;
    bool fits;
  };
  // A final ".*" also fits a name without a dot, so "readme.*" accepts "readme". A question mark
  // takes exactly one character, and the star must be able to retry: "*a*a*a*" fits "aaa" but
  // finds too few letters in "aa".
  const Case cases[] = {
      {"a.txt", "*.*", true},   {"noext", "*.*", true},        {"noext", "*", true},
      {"A.TXT", "*.txt", true}, {"a.txt.bak", "*.txt", false}, {"readme", "readme.*", true},
      {"ab.c", "a?.c", true},   {"abc.c", "a?.c", false},      {"Ünï.md", "ü*.MD", true},
      {"x", "", false},         {"photo 1.jpg", "*1*", true},  {"aaa", "*a*a*a*", true},
      {"aa", "*a*a*a*", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.fits) << c.name << " " << c.mask;
}

TEST(Files, TestsChangesAndTimes) {
  const std::string dir = Home() + "/files";
  EXPECT_TRUE(ForceDirectories(dir + "/deep/er/"));
  EXPECT_TRUE(DirectoryExists(dir + "/deep/er"));
  EXPECT_FALSE(FileExists(dir));  // a folder is no file
  EXPECT_FALSE(ForceDirectories(""));
  const std::string a = dir + "/a.txt", b = dir + "/b.txt";
  WriteFile(a, "12345");
  WriteFile(b, "x");
  EXPECT_TRUE(FileExists(a));
  EXPECT_EQ(FileSize(a), 5);
  EXPECT_EQ(FileSize(dir + "/none"), -1);
  // The plain system rename would replace an existing file, so the target has to be checked for.
  // The next line proves that b kept its content.
  EXPECT_FALSE(RenameFile(a, b));  // the new name is taken
  EXPECT_EQ(ReadFile(b), "x");
  EXPECT_TRUE(DeleteFile(b));
  EXPECT_FALSE(DeleteFile(b));
  EXPECT_FALSE(DeleteFile(dir + "/deep"));  // never a folder
  EXPECT_TRUE(RenameFile(a, b));
  EXPECT_FALSE(FileExists(a));
  EXPECT_EQ(ReadFile(b), "12345");
  EXPECT_EQ(FileGetAttr(b) & (faArchive | faDirectory), faArchive);
  EXPECT_EQ(FileGetAttr(dir + "/deep/") & faDirectory, faDirectory);
  EXPECT_EQ(FileGetAttr(dir + "/none"), -1);
  TDateTime modified;
  ASSERT_TRUE(FileAge(b, modified));
  // The difference is in days, so multiplying by SecsPerDay makes the limit one minute.
  EXPECT_LT(std::fabs(modified - Now()) * SecsPerDay, 60);
  // A packed file date counts in steps of two seconds, hence the tolerance. The exact comparison
  // at the end uses an even second, 16, for that reason.
  EXPECT_LT(std::fabs(FileDateToDateTime(FileAge(b)) - modified) * SecsPerDay, 2.01);
  EXPECT_EQ(FileAge(dir + "/none"), -1);
  EXPECT_TRUE(CreateDir(dir + "/new"));
  EXPECT_FALSE(CreateDir(dir + "/new"));
  EXPECT_TRUE(RemoveDir(dir + "/new"));
  // The result here is an error code with 0 for success, the reverse of the true that CreateDir
  // returns.
  EXPECT_EQ(MkDir(dir + "/new"), 0);
  EXPECT_NE(MkDir(dir + "/new"), 0);
  EXPECT_NE(MkDir(dir + "/none/new"), 0);
  const TDateTime when = EncodeDate(2026, 3, 5) + EncodeTime(13, 14, 16, 0);
  EXPECT_EQ(FileDateToDateTime(DateTimeToFileDate(when)), when);
}

class Search : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ForceDirectories(dir_ + "/sub"));
    WriteFile(dir_ + "/a.txt", "abc");
    WriteFile(dir_ + "/B.TXT", "");
    WriteFile(dir_ + "/noext", "");
    WriteFile(dir_ + "/.hidden", "");
    // The system call fails if the link already exists, so the setup needs a home folder without
    // one.
    ASSERT_EQ(symlink((dir_ + "/sub").c_str(), (dir_ + "/link").c_str()), 0);
  }
  std::vector<std::string> Find(const std::string& mask, int attr) {
    std::vector<std::string> names;
    TSearchRec rec;
    // A result of 0 means rec holds an entry, and any other code ends the loop. The record is
    // closed even when the first call found nothing.
    for (int r = FindFirst(dir_ + "/" + mask, attr, rec); r == 0; r = FindNext(rec)) names.push_back(rec.Name);
    FindClose(rec);
    return names;
  }
  std::string dir_ = Home() + "/search";
};

using Names = std::vector<std::string>;

TEST_F(Search, MasksAndAttributesChooseTheEntries) {
  // Results come in byte order, which puts "B" before "a".
  EXPECT_EQ(Find("*.txt", 0), (Names{"B.TXT", "a.txt"}));
  EXPECT_EQ(Find("*.*", 0), (Names{"B.TXT", "a.txt", "noext"}));
  // The attributes add to the ordinary files and do not filter them: with faDirectory the files
  // are still listed, joined by folders, the dot entries and the link to a folder. The hidden file
  // appears only with faAnyFile in these calls.
  EXPECT_EQ(Find("*.*", faDirectory), (Names{".", "..", "B.TXT", "a.txt", "link", "noext", "sub"}));
  EXPECT_EQ(Find("*", faAnyFile), (Names{".", "..", ".hidden", "B.TXT", "a.txt", "link", "noext", "sub"}));
  EXPECT_EQ(Find("*.doc", faAnyFile), Names{});
  TSearchRec rec;
  EXPECT_EQ(FindFirst(dir_ + "/", faAnyFile, rec), ERROR_FILE_NOT_FOUND);  // an empty mask
  EXPECT_EQ(FindFirst(dir_ + "/missing/*.*", faAnyFile, rec), ERROR_PATH_NOT_FOUND);
  ASSERT_EQ(FindFirst(dir_ + "/a.TXT", 0, rec), 0);
  // The mask was "a.TXT", but the record gives the name as it is on disk.
  EXPECT_EQ(rec.Name, "a.txt");
  EXPECT_EQ(rec.Size, 3);
  EXPECT_EQ(rec.Attr, faArchive);
  EXPECT_LT(std::fabs(rec.LastWriteTime - Now()) * SecsPerDay, 60);
  // The slack of 1e-6 day is a little under a tenth of a second.
  EXPECT_LE(rec.CreationTime, rec.LastWriteTime + 1e-6);
  EXPECT_EQ(FindNext(rec), ERROR_NO_MORE_FILES);
  FindClose(rec);
  // A link to a folder is told apart from the folder.
  ASSERT_EQ(FindFirst(dir_ + "/link", faDirectory, rec), 0);
  EXPECT_EQ(rec.Attr & (faDirectory | faSymLink), faDirectory | faSymLink);
  ASSERT_EQ(FindFirst(dir_ + "/sub", faDirectory, rec), 0);
  EXPECT_EQ(rec.Attr & (faDirectory | faSymLink), faDirectory);
  ASSERT_EQ(FindFirst(dir_ + "/.hidden", faHidden, rec), 0);
  EXPECT_EQ(rec.Attr & faHidden, faHidden);
}

TEST(Params, TheProgramsOwnPath) {
  // The test program has to be built under this name. An index outside the arguments gives an
  // empty string instead of an error.
  EXPECT_EQ(ExtractFileName(ParamStr(0)), "test_rtl");
  EXPECT_EQ(ParamStr(0).front(), '/');
  EXPECT_GE(ParamCount(), 0);
  EXPECT_EQ(ParamStr(ParamCount() + 1), "");
  EXPECT_EQ(ParamStr(-1), "");
}

TEST(TextFiles, LinesEndInCrLfAndTheFileGoesToAnEvent) {
  const std::string path = Home() + "/log.txt";
  TextFile log;
  AssignFile(log, path);
  Rewrite(log);
  // The handler takes the file by reference, so its line goes into the same open file, between
  // those written directly.
  Event<void(TObject*, TextFile&)> onWrite = [](TObject*, TextFile& file) { Writeln(file, "from the handler"); };
  Writeln(log, "first");
  onWrite(nullptr, log);
  Write(log, "no break");
  CloseFile(log);
  EXPECT_EQ(ReadFile(path), "first\r\nfrom the handler\r\nno break");
  Append(log);
  // The text before ended without a line break, so this empty Writeln finishes that line and adds
  // none. With the long one that makes four lines.
  Writeln(log);
  Writeln(log, std::string(100000, 'x'));
  CloseFile(log);
  Reset(log);
  std::vector<std::string> lines;
  std::string line;
  while (!Eof(log) && Readln(log, line)) lines.push_back(line);
  CloseFile(log);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "no break");
  EXPECT_EQ(lines[3].size(), 100000u);  // any length
  EXPECT_THROW(Writeln(log, "closed"), EInOutError);
  TextFile missing;
  // Assigning only ties the name to the variable, so the missing folder shows up first when the
  // file is opened.
  AssignFile(missing, Home() + "/none/log.txt");
  EXPECT_THROW(Append(missing), EInOutError);
  EXPECT_THROW(Rewrite(missing), EInOutError);
  // A lone CR and a lone LF each end a line, and the last line counts without any break.
  WriteFile(path, "a\rb\nc");
  Reset(log);
  lines.clear();
  while (Readln(log, line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_THROW(Writeln(log, "x"), EInOutError);  // open for reading
}

TEST(Memory, BlocksOfSizeZeroAreNull) {
  EXPECT_EQ(GetMem(0), nullptr);
  FreeMem(nullptr);
  auto* block = static_cast<unsigned char*>(AllocMem(64));
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 64; ++i) ASSERT_EQ(block[i], 0);
  block = static_cast<unsigned char*>(ReallocMem(block, 128));
  // The first 64 bytes must survive the growth, so the last of them is still zero.
  EXPECT_EQ(block[63], 0);
  // Shrinking to zero frees the block, so it must not be freed again afterwards.
  EXPECT_EQ(ReallocMem(block, 0), nullptr);
  FreeMem(GetMem(10));
}

}  // namespace
}  // namespace zyk
