// Memory and file streams, and saving through a temporary file.
#include <gtest/gtest.h>

#include <sys/stat.h>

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

}  // namespace
}  // namespace zyk
