/*
 * Checks the version calls against PE files built in memory and against a record registered by the
 * program itself. VersionResource builds the resource tree, PeFile wraps it and the result is
 * written to a fresh folder. BlockOf then fetches the block with the size call followed by the
 * data call, and Query looks up one string in it. An empty block stands for a file without version
 * information.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/shell/version_info.h>

#include "child_process.h"
#include "support/pe_fixture.h"

namespace zyk {
namespace {

using namespace win;

using namespace testing::pe;

// Builds a tree with one string table. With a translation the table is 040704B0 and a Translation
// entry names it; without one it is 040904E4 and VarFileInfo is left out.
Bytes VersionResource(bool withTranslation) {
  Bytes fixed;
  // Thirteen values, 52 bytes, in the order of VS_FIXEDFILEINFO. The third and fourth hold the
  // file version: 0x00020003 and 0x00040005 are 2.3.4.5.
  for (uint32_t v : {0xFEEF04BDu, 0x00010000u, 0x00020003u, 0x00040005u, 0x00020003u, 0x00040005u, 0x3Fu, 0u, 0x40004u,
                     1u, 0u, 0u, 0u})
    Put32(fixed, v);
  Bytes translation;
  // Stored low word first: language 0x0407, then code page 0x04B0. The table name joins them in
  // that order, as 040704B0.
  Put32(translation, 0x04B00407);  // German, Unicode
  const std::string table = withTranslation ? "040704B0" : "040904E4";
  std::vector<Bytes> info = {
      Node("StringFileInfo", {}, true,
           {Node(table, {}, true,
                 {Node("CompanyName", Utf16("Zyk Ltd"), true, {}), Node("ProductVersion", Utf16("2.3"), true, {})})})};
  if (withTranslation) info.push_back(Node("VarFileInfo", {}, true, {Node("Translation", translation, false, {})}));
  return Node("VS_VERSION_INFO", fixed, false, info);
}

std::string Query(const Bytes& block, const char* path) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValue(block.data(), path, &value, &length)) return "<none>";
  // The length counts the closing zero, so an empty string has length 1 and gives "".
  return std::string(static_cast<const char*>(value), length - 1);
}

Bytes BlockOf(const std::string& file) {
  // Starts at 1 so that the check below proves the call sets it to 0.
  DWORD handle = 1;
  const DWORD size = GetFileVersionInfoSize(file.c_str(), &handle);
  EXPECT_EQ(handle, 0u);
  if (size == 0) return {};
  Bytes block(size);
  EXPECT_TRUE(GetFileVersionInfo(file.c_str(), 0, size, block.data()));
  return block;
}

TEST(VersionInfo, ReadsThePeVersionResource) {
  const std::string file = testing::FreshFolder("version") + "/tool.exe";
  const Bytes pe = PeFile(VersionResource(true));
  testing::WriteText(file, std::string(pe.begin(), pe.end()));
  const Bytes block = BlockOf(file);
  ASSERT_FALSE(block.empty());

  void* value = nullptr;
  UINT length = 0;
  // A lone backslash asks for the fixed part at the root.
  ASSERT_TRUE(VerQueryValue(block.data(), "\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00020003u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00040005u);
  ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(*static_cast<const uint32_t*>(value), 0x04B00407u);
  EXPECT_EQ(Query(block, "\\\\StringFileInfo\\\\040704B0\\\\CompanyName"), "Zyk Ltd");  // doubled separators
  // Keys match without regard to case.
  EXPECT_EQ(Query(block, "\\StringFileInfo\\040704b0\\productversion"), "2.3");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\040704B0\\Comments"), "<none>");
  // A table that is absent is not replaced by the one that is there.
  EXPECT_EQ(Query(block, "\\StringFileInfo\\040904E4\\CompanyName"), "<none>");
}

TEST(VersionInfo, WithoutATranslationTheDefaultTableIsThere) {
  const std::string file = testing::FreshFolder("version2") + "/old.dll";
  const Bytes pe = PeFile(VersionResource(false));
  testing::WriteText(file, std::string(pe.begin(), pe.end()));
  const Bytes block = BlockOf(file);
  EXPECT_EQ(Query(block, "\\VarFileInfo\\Translation"), "<none>");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\040904E4\\CompanyName"), "Zyk Ltd");
}

TEST(VersionInfo, DamagedOrForeignFilesHaveNone) {
  const std::string folder = testing::FreshFolder("version3");
  const Bytes pe = PeFile(VersionResource(true));
  // The cuts run from inside the first header to 30 bytes before the end.
  for (size_t cut : {size_t{10}, size_t{0x100}, size_t{0x210}, pe.size() - 30}) {
    testing::WriteText(folder + "/cut.exe", std::string(pe.begin(), pe.begin() + static_cast<ptrdiff_t>(cut)));
    const Bytes block = BlockOf(folder + "/cut.exe");
    // Either outcome is accepted: no block at all, or a block in which the string cannot be found.
    // What must not happen is a read past the cut.
    if (!block.empty()) {
      EXPECT_EQ(Query(block, "\\StringFileInfo\\040704B0\\ProductVersion"), "<none>") << cut;
    }
  }
  Bytes looping = pe;
  // The resource directory starts at 0x200 with a 16-byte header; its first entry holds a 4-byte
  // id, then the offset. Clearing the low two offset bytes leads back to the start, and the reader
  // must give up instead of circling.
  looping[0x200 + 16 + 4] = 0;  // the type entry points back at the root
  looping[0x200 + 16 + 5] = 0;
  testing::WriteText(folder + "/loop.exe", std::string(looping.begin(), looping.end()));
  EXPECT_TRUE(BlockOf(folder + "/loop.exe").empty());
  EXPECT_TRUE(BlockOf(folder + "/missing.exe").empty());
}

TEST(VersionInfo, TheProgramAnswersWithItsRegisteredRecord) {
  char self[4096];
  ASSERT_GT(GetModuleFileName(0, self, sizeof self), 0u);
  EXPECT_TRUE(BlockOf(self).empty());  // an ELF program has no resource
  VersionRecord record;
  // The fixed part must be set before its fields can be reached through the arrow.
  record.fixed = VS_FIXEDFILEINFO{};
  record.fixed->dwProductVersionMS = 0x00010002;
  record.tables.push_back({"040904E4", {{"ProductName", "ZYK-Tools Gallery"}, {"Comments", ""}}});
  RegisterProgramVersion(record);
  const Bytes block = BlockOf(self);
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(Query(block, "\\\\StringFileInfo\\\\040904E4\\\\ProductName"), "ZYK-Tools Gallery");
  // The registered empty comment is found and is empty, unlike the unregistered company name
  // below.
  EXPECT_EQ(Query(block, "\\StringFileInfo\\040904E4\\Comments"), "");
  EXPECT_EQ(Query(block, "\\StringFileInfo\\040904E4\\CompanyName"), "<none>");
  // The record belongs to the process, so it is cleared for the tests that follow.
  RegisterProgramVersion({});
}

}  // namespace
}  // namespace zyk
