/*
 * Checks the path helpers: adding or removing one trailing slash, finding the program's folder and
 * name, turning a prefix into a folder, and shortening a file name to a length. The folder checks
 * compare the helpers with one another, so a change to the slash helpers can show up in several
 * tests.
 */
#include <zyk/foundation/files/path_routines.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace zyk {
namespace {

TEST(PathRoutines, TrailingSlash) {
  EXPECT_EQ(ZYKSlashAdd("/tmp"), "/tmp/");
  EXPECT_EQ(ZYKSlashAdd("/tmp/"), "/tmp/");
  EXPECT_EQ(ZYKSlashAdd(""), "/");
  EXPECT_EQ(ZYKSlashAdd("  "), "  /");
  EXPECT_EQ(ZYKSlashRemove("/tmp/"), "/tmp");
  EXPECT_EQ(ZYKSlashRemove("/tmp//"), "/tmp/") << "one slash only";
  EXPECT_EQ(ZYKSlashRemove("/tmp"), "/tmp");
  EXPECT_EQ(ZYKSlashRemove(""), "");
  EXPECT_EQ(ZYKSlashRemove("  "), "  ");
}

TEST(PathRoutines, ProgramFolderAndName) {
  EXPECT_EQ(ZYKAppPath().back(), '/');
  EXPECT_EQ(ZYKAppPath().front(), '/');
  // The last part is the test program's own name, so renaming the binary breaks this line.
  EXPECT_EQ(ZYKAppIniName(), "SOFTWARE\\test_foundation");
  EXPECT_EQ(ZYKExtractFileName("/home/ann/report.final.txt"), "report.final");
  EXPECT_EQ(ZYKExtractFileName("notes"), "notes");
  // The dot belongs to a folder and must not be taken for the start of an extension.
  EXPECT_EQ(ZYKExtractFileName("/a.b/notes"), "notes");
}

TEST(PathRoutines, SystemFoldersAndPrefixes) {
  // XDG_CONFIG_HOME has to be set before the tests start, because a std::string cannot be built
  // from a null pointer.
  const std::string config = std::getenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ZYKSlashRemove(ZYKWindowsDirectory()), ZYKSlashRemove(config));
  EXPECT_FALSE(ZYKSystemDirectory().empty());
  EXPECT_TRUE(std::filesystem::is_directory(ZYKSystemDirectory()));
  EXPECT_EQ(ZYKCreatePathPrefix(ppWindows, true), ZYKSlashRemove(config) + "/");
  EXPECT_EQ(ZYKCreatePathPrefix(ppWindows, false), ZYKSlashRemove(config));
  EXPECT_EQ(ZYKCreatePathPrefix(ppSystem, true), ZYKSlashAdd(ZYKSystemDirectory()));
  EXPECT_EQ(ZYKCreatePathPrefix(ppProgram, true), ZYKAppPath());
  EXPECT_EQ(ZYKCreatePathPrefix(ppProgram, false) + "/", ZYKAppPath());
  // No slash is added even when one is asked for, as it would turn a relative name into an
  // absolute one.
  EXPECT_EQ(ZYKCreatePathPrefix(ppFixed, true), "");
  EXPECT_EQ(ZYKCreatePathPrefix(ppFixed, false), "");
}

TEST(PathRoutines, ShrunkFileNameDropsLeadingFolders) {
  struct Case {
    const char* file;
    int32_t maxLen;
    const char* expected;
  };
  // The root and the dots count towards the length. C:/.../Tools/App/readme.txt has 27 characters
  // and fits in 30; for 20, C:/.../App/readme.txt is one too long at 21, so App goes too. The file
  // name itself is never cut, even when it exceeds the limit.
  const Case cases[] = {
      {"C:/Program Files/Tools/App/readme.txt", 40, "C:/Program Files/Tools/App/readme.txt"},
      {"C:/Program Files/Tools/App/readme.txt", 30, "C:/.../Tools/App/readme.txt"},
      {"C:/Program Files/Tools/App/readme.txt", 20, "C:/.../readme.txt"},
      {"C:/Program Files/Tools/App/readme.txt", 10, "readme.txt"},
      {"/home/ann/.config/app/settings.ini", 30, "/.../.config/app/settings.ini"},
      {"/home/ann/.config/app/settings.ini", 25, "/.../app/settings.ini"},
      {"/home/ann/.config/app/settings.ini", 5, "settings.ini"},
      {"relative/folder/file.txt", 15, ".../file.txt"},
      {"file.txt", 3, "file.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZYKShrunkFileName(c.file, c.maxLen), c.expected) << c.file << " " << c.maxLen;
}

}  // namespace
}  // namespace zyk
