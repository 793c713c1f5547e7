// Memory and file streams, and saving through a temporary file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <zyk/platform/rtl/streams/stream.h>

namespace zyk {
namespace {

std::string TempPath(const char* name) { return std::string(std::getenv("HOME")) + "/" + name; }

TEST(MemoryStream, SeekPastTheEndThenWriteAndBackPatch) {
  Owned<TMemoryStream> s(New<TMemoryStream>());
  s->WriteValue<uint32_t>(0);  // a length to patch
  s->Seek(4, soFromCurrent);   // past the end
  s->WriteValue<uint8_t>(0xAB);
  EXPECT_EQ(s->Size(), 9);
  EXPECT_EQ(s->Bytes()[4], 0);  // the gap is zeros
  s->SetPosition(0);
  s->WriteValue<uint32_t>(0x01020304);
  s->SetPosition(0);
  EXPECT_EQ(s->ReadValue<uint32_t>(), 0x01020304u);
  uint8_t tail[16];
  s->SetPosition(8);
  EXPECT_EQ(s->Read(tail, sizeof tail), 1);  // Read is silent when short
  s->SetPosition(8);
  EXPECT_THROW(s->ReadBuffer(tail, 2), EReadError);  // ReadBuffer is not
}

TEST(FileStream, CreateTruncatesAndOpenErrorsRaise) {
  const std::string path = TempPath("stream.bin");
  {
    Owned<TFileStream> f(New<TFileStream>(path, fmCreate));
    f->WriteBuffer("hello", 5);
  }
  {
    Owned<TFileStream> f(New<TFileStream>(path, fmOpenRead));
    EXPECT_EQ(f->Size(), 5);
    EXPECT_EQ(f->Write("x", 1), 0);  // opened for reading only
  }
  {
    Owned<TFileStream> f(New<TFileStream>(path, fmCreate));
    EXPECT_EQ(f->Size(), 0);
  }
  EXPECT_THROW(New<TFileStream>(TempPath("missing/file"), fmOpenRead), EFOpenError);
  EXPECT_THROW(New<TFileStream>(TempPath("missing/file"), fmCreate), EFCreateError);
  // A folder is no file, though the system lets it open for reading (its size would read as the largest offset).
  EXPECT_THROW(New<TFileStream>(std::filesystem::path(path).parent_path().string(), fmOpenRead), EFOpenError);
}

TEST(FileStream, DenyReadLocksOutASecondOpener) {
  const std::string path = TempPath("locked.bin");
  Owned<TFileStream>(New<TFileStream>(path, fmCreate));
  Owned<TFileStream> first(New<TFileStream>(path, fmOpenRead | fmShareDenyRead));
  EXPECT_THROW(New<TFileStream>(path, fmOpenRead | fmShareDenyRead), EFOpenError);
}

TEST(SafeFileStream, AFailedWriteLeavesTheOldFile) {
  const std::string path = TempPath("safe.txt");
  WriteFileAtomically(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("old"), 3));
  {
    Owned<TSafeFileStream> f(New<TSafeFileStream>(path));
    f->WriteBuffer("new contents", 12);
    // Freed without Commit, as when an exception interrupts the save.
  }
  auto bytes = ReadFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
  for (const auto& entry : std::filesystem::directory_iterator(std::getenv("HOME")))
    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();

  WriteFileAtomically(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("new"), 3));
  bytes = ReadFileBytes(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
}

TEST(SafeFileStream, AFolderThatCannotTakeTheFileRaises) {
  EXPECT_THROW(WriteFileAtomically(TempPath("no/such/folder.txt"), {}), EFCreateError);
}

/// A folder of its own for each test of saving, empty at the start.
std::filesystem::path SaveFolder(const char* name) {
  const std::filesystem::path folder = TempPath(name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void Save(const std::filesystem::path& path, std::string_view text) {
  WriteFileAtomically(path.string(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Contents(const std::filesystem::path& path) {
  const auto bytes = ReadFileBytes(path.string());
  return std::string(bytes.begin(), bytes.end());
}

TEST(SafeFileStream, ASaveThroughSymbolicLinksWritesTheFileTheyNameAndKeepsThem) {
  const std::filesystem::path folder = SaveFolder("save-links");
  std::filesystem::create_directories(folder / "real");
  Save(folder / "real/settings.ini", "old");
  std::filesystem::create_symlink("real/settings.ini", folder / "link.ini");  // relative to the link's folder
  std::filesystem::create_symlink(folder / "link.ini", folder / "chain.ini");
  Save(folder / "chain.ini", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "chain.ini"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ini"));
  EXPECT_EQ(Contents(folder / "real/settings.ini"), "new");
  // A link to a file not there yet makes that file.
  std::filesystem::create_symlink("real/later.ini", folder / "later.ini");
  Save(folder / "later.ini", "made");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "later.ini"));
  EXPECT_EQ(Contents(folder / "real/later.ini"), "made");
  // No temporary file is left in either folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
  // Links in a circle raise instead of going round.
  std::filesystem::create_symlink("round2", folder / "round1");
  std::filesystem::create_symlink("round1", folder / "round2");
  EXPECT_THROW(Save(folder / "round1", "x"), EFCreateError);
}

TEST(SafeFileStream, AReplacedFileKeepsItsModeAndOwnerAndAReadOnlyOneIsRefused) {
  const std::filesystem::path folder = SaveFolder("save-modes");
  const std::filesystem::path path = folder / "kept.txt";
  Save(path, "old");
  for (const mode_t mode : {0600, 0640, 0755}) {
    ::chmod(path.c_str(), mode);
    Save(path, "new");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, mode);
  }
  ::chmod(path.c_str(), 0444);
  try {
    Save(path, "changed");
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const EFCreateError& e) {
    EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Contents(path), "new");
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
  // Another user's file, where this user may hand files over: it stays theirs.
  ::chmod(path.c_str(), 0644);
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a file of another user";
  ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
  Save(path, "theirs");
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, 4321u);
  EXPECT_EQ(after.st_gid, 4322u);
  EXPECT_EQ(Contents(path), "theirs");
}

}  // namespace
}  // namespace zyk
