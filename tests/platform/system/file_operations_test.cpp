// The shell's file operations on folders made for each test: wildcards and files only, collisions renamed or
// refused, a folder into its own subtree, links kept as links, and the trash's notes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/shell/file_operations.h>

#include "child_process.h"

namespace zyk {
namespace {

namespace fs = std::filesystem;
using namespace win;

std::string List(std::initializer_list<std::string> names) {
  std::string list;
  for (const std::string& n : names) list += n + '\0';
  return list + '\0';
}

int Operate(UINT function, const std::string& from, const std::string& to, FILEOP_FLAGS flags) {
  SHFILEOPSTRUCT op;
  op.wFunc = function;
  op.pFrom = from.data();
  op.pTo = to.data();
  op.fFlags = flags | FOF_NOCONFIRMATION;
  return SHFileOperation(&op);
}

TEST(FileOperations, WildcardsCollisionsSubtreesAndLinks) {
  const std::string d = testing::FreshFolder("fileop");
  fs::create_directories(d + "/src/inner");
  testing::WriteText(d + "/src/a.txt", "a");
  testing::WriteText(d + "/src/b.txt", "b");
  testing::WriteText(d + "/src/inner/c.txt", "c");
  ASSERT_EQ(symlink("/etc", (d + "/src/etc-link").c_str()), 0);

  // A wildcard with files only leaves the folder; the target folder is made.
  EXPECT_EQ(Operate(FO_COPY, List({d + "/src/*"}), List({d + "/flat"}), FOF_FILESONLY), 0);
  EXPECT_TRUE(fs::exists(d + "/flat/a.txt"));
  EXPECT_FALSE(fs::exists(d + "/flat/inner"));
  EXPECT_TRUE(fs::is_symlink(d + "/flat/etc-link")) << "a link is copied as a link";

  // Onto an existing name: refused for a rename, a free name with FOF_RENAMEONCOLLISION.
  EXPECT_EQ(Operate(FO_RENAME, List({d + "/src/a.txt"}), List({d + "/src/b.txt"}), 0), int(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(Operate(FO_COPY, List({d + "/src/a.txt"}), List({d + "/src/b.txt"}), FOF_RENAMEONCOLLISION), 0);
  EXPECT_TRUE(fs::exists(d + "/src/b (2).txt"));

  EXPECT_EQ(Operate(FO_COPY, List({d + "/src"}), List({d + "/src/inner"}), 0), DE_DESTSUBTREE);
  EXPECT_EQ(Operate(FO_MOVE, List({d + "/src/inner"}), List({d + "/moved"}), 0), 0);
  EXPECT_TRUE(fs::exists(d + "/moved/c.txt"));
  EXPECT_EQ(Operate(FO_DELETE, List({d + "/missing"}), List({d + "/missing"}), 0), int(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(Operate(9, List({d + "/src"}), "", 0), DE_INVALIDFILES);
  // Deleting a link removes the link, never what it names.
  EXPECT_EQ(Operate(FO_DELETE, List({d + "/flat/etc-link"}), "", 0), 0);
  EXPECT_TRUE(fs::exists("/etc/hostname") || fs::exists("/etc"));
}

TEST(FileOperations, TheTrashKeepsEachEntryWithItsOwnNote) {
  const std::string d = testing::FreshFolder("trash");
  const std::string home = d + "/data";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  fs::create_directories(d + "/x");
  testing::WriteText(d + "/x/same", "1");
  ASSERT_TRUE(MoveToTrash(d + "/x/same"));
  testing::WriteText(d + "/x/same", "2");
  ASSERT_TRUE(MoveToTrash(d + "/x/same"));
  ASSERT_TRUE(MoveToTrash(d + "/x"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(fs::exists(home + "/Trash/files/same"));
  EXPECT_TRUE(fs::exists(home + "/Trash/files/same.2"));
  EXPECT_TRUE(fs::exists(home + "/Trash/info/same.2.trashinfo"));
  EXPECT_TRUE(fs::is_directory(home + "/Trash/files/x"));
  EXPECT_FALSE(fs::exists(d + "/x"));
  EXPECT_FALSE(MoveToTrash(d + "/x")) << "nothing left to move";
  EXPECT_FALSE(MoveToTrash("/"));
}

}  // namespace
}  // namespace zyk
