// The icons that files hold: the pictures of ICO files in every depth, the one nearest in size scaled, the icon
// groups of PE files, the shell's icon of such a file, and damaged or foreign files that hold none.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/system/shell/file_icons.h>
#include <zyk/platform/system/shell/shell_icons.h>

#include "support/icon_fixture.h"
#include "support/pe_fixture.h"

namespace zyk {
namespace {

using testing::icons::Directory;
using testing::icons::Of;
using testing::icons::Picture;
using testing::pe::Bytes;

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

/// What the icon shows: its size, the colour of its middle, and whether its top left corner is see-through.
struct Seen {
  int width = 0, height = 0;
  uint32_t middle = 0;
  bool cornerClear = false;
  bool operator==(const Seen&) const = default;
};

// Uses the icon up: once read it is destroyed, so a handle can be looked at one time. No icon, or
// one that cannot be read, gives an empty Seen of size 0 x 0, which equals none of the expected
// pictures.
Seen Look(win::HICON icon) {
  win::IconImage image;
  if (!icon || !win::GetIconImage(icon, &image)) return {};
  // The middle of 32 x 32 is pixel 16 * 32 + 16 = 528; the mask drops its alpha so that it
  // compares with plain colours.
  Seen seen{image.width, image.height, image.argb[(image.height / 2) * image.width + image.width / 2] & 0xFFFFFF,
            image.argb[0] == 0};
  win::DestroyIcon(icon);
  return seen;
}

class FileIconsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it made over the X's, so the string must be writable, and root is
    // taken from it afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "icons-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    root = pattern + "/";
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::string Write(const std::string& name, const Bytes& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is used.
    std::ofstream(root + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return root + name;
  }
  /// The file's icon `index`, large and small.
  std::pair<Seen, Seen> Extract(const std::string& path, int index = 0) {
    win::HICON large = 0, small = 0;
    EXPECT_EQ(win::ExtractIconEx(path.c_str(), index, &large, &small, 1), 1u);
    return {Look(large), Look(small)};
  }
  std::string root;
};

TEST_F(FileIconsTest, EveryDepthOfAnIcoFileIsRead) {
  for (int bits : {1, 4, 8, 24, 32}) {
    const std::string path = Write("depth.ico", Directory({Of(32, bits, kRed)}, false));
    // Index -1 without arrays asks how many icons the file holds.
    EXPECT_EQ(win::ExtractIconEx(path.c_str(), -1, nullptr, nullptr, 0), 1u) << bits;
    EXPECT_EQ(Extract(path).first, (Seen{32, 32, kRed, true})) << bits << " bits";
  }
}

TEST_F(FileIconsTest, EachSizeComesFromItsOwnPictureTheDeepestFirstOrElseTheNearestScaled) {
  const std::string both =
      Write("both.ico", Directory({Of(16, 4, kBlue), Of(32, 8, kGreen), Of(32, 32, kRed), Of(48, 32, kGreen)}, false));
  const auto [large, small] = Extract(both);
  EXPECT_EQ(large, (Seen{32, 32, kRed, true})) << "32 x 32 in 32 bits rather than in 8";
  EXPECT_EQ(small, (Seen{16, 16, kBlue, true}));
  Bytes unreadable = Picture(32, 32, kBlue);
  // Byte 16 begins the compression field of the bitmap header.
  unreadable[16] = 3;  // colours by bit fields: not read, so the next best serves
  const std::string skip = Write("skip.ico", Directory({{32, 32, unreadable}, Of(16, 8, kRed)}, false));
  // Red at 32 x 32 proves that the 16 x 16 picture was scaled up, as the blue one had the exact
  // size.
  EXPECT_EQ(Extract(skip).first, (Seen{32, 32, kRed, true}));
  const std::string big = Write("big.ico", Directory({Of(48, 24, kGreen)}, false));
  const auto [scaledLarge, scaledSmall] = Extract(big);
  EXPECT_EQ(scaledLarge, (Seen{32, 32, kGreen, true}));
  EXPECT_EQ(scaledSmall, (Seen{16, 16, kGreen, true}));
}

TEST_F(FileIconsTest, APeFileHoldsOneIconForEachGroupWithItsPictures) {
  // Resource type 3 holds single pictures and type 14 the groups that refer to them by number:
  // group 100 covers pictures 1 and 2, group 101 picture 3. So three pictures make two icons.
  const Bytes pe = testing::pe::PeFileOf({
      {3, 1, Picture(16, 8, kBlue)},
      {3, 2, Picture(32, 32, kRed)},
      {3, 3, Picture(32, 24, kGreen)},
      {14, 100, Directory({Of(16, 8, kBlue), Of(32, 32, kRed)}, true, 1)},
      {14, 101, Directory({Of(32, 24, kGreen)}, true, 3)},
  });
  const std::string path = Write("tool.exe", pe);
  EXPECT_EQ(win::ExtractIconEx(path.c_str(), -1, nullptr, nullptr, 0), 2u);
  EXPECT_EQ(Extract(path, 0), (std::pair<Seen, Seen>{{32, 32, kRed, true}, {16, 16, kBlue, true}}));
  EXPECT_EQ(Extract(path, 1).first, (Seen{32, 32, kGreen, true}));
  win::HICON icons[3] = {};
  // Index 1 is the last of two groups, so one icon comes back though the array has room for three.
  EXPECT_EQ(win::ExtractIconEx(path.c_str(), 1, icons, nullptr, 3), 1u) << "as many as there are from the index on";
  win::DestroyIcon(icons[0]);
  EXPECT_EQ(win::ExtractIconEx(path.c_str(), 2, icons, nullptr, 1), 0u);

  win::SHFILEINFO info;
  ASSERT_NE(win::SHGetFileInfo(path.c_str(), 0, &info, sizeof info, win::SHGFI_ICON | win::SHGFI_ICONLOCATION), 0u);
  EXPECT_EQ(Look(info.hIcon), (Seen{32, 32, kRed, true})) << "the shell shows the program's own icon";
  // The location flag makes szDisplayName name the file that holds the icon and iIcon its place in
  // it.
  EXPECT_EQ(std::string(info.szDisplayName), path);
  EXPECT_EQ(info.iIcon, 0);
}

TEST_F(FileIconsTest, FilesWithoutReadableIconsHoldNoneAndTheShellGivesTheGenericOne) {
  const Bytes good = Directory({Of(32, 8, kRed)}, false);
  Bytes png = Directory({{32, 32, Bytes{0x89, 'P', 'N', 'G', 13, 10, 26, 10}}}, false);
  png.resize(png.size() + 64, 0);
  Bytes lying = good;
  // After the 6-byte header, bytes 8 to 11 of the first entry are the picture's length, low byte
  // first; 0xFF in the lowest and 0x7F in the highest claim about 2 GB.
  lying[6 + 8] = 0xFF;  // the picture's length past the end of the file
  lying[6 + 11] = 0x7F;
  // The 40 bytes kept of short.ico are 6 of header, 16 of entry and 18 of picture, too few for the
  // picture's own header.
  const std::vector<std::pair<std::string, Bytes>> files = {
      {"empty.ico", {}},
      {"short.ico", Bytes(good.begin(), good.begin() + 40)},
      {"lying.ico", lying},
      {"png.ico", png},
      {"plain.exe", Bytes{'M', 'Z', 0, 0}},
      {"noicons.dll", testing::pe::PeFileOf({{16, 1, Bytes(8, 0)}})},
  };
  for (const auto& [name, bytes] : files) {
    const std::string path = Write(name, bytes);
    win::HICON icon = 0;
    const win::UINT count = win::ExtractIconEx(path.c_str(), -1, nullptr, nullptr, 0);
    // A file may be counted by its directory entry alone, without its picture being decoded;
    // extraction then still answers 1 but leaves the handle 0.
    if (count) {
      EXPECT_EQ(win::ExtractIconEx(path.c_str(), 0, &icon, nullptr, 1), 1u) << name;
      EXPECT_EQ(icon, win::HICON{0}) << name << ": nothing that can be read";
    }
    win::SHFILEINFO info;
    ASSERT_NE(win::SHGetFileInfo(path.c_str(), 0, &info, sizeof info, win::SHGFI_ICON | win::SHGFI_ICONLOCATION), 0u);
    EXPECT_NE(info.hIcon, win::HICON{0}) << name;
    win::DestroyIcon(info.hIcon);
    EXPECT_EQ(std::string(info.szDisplayName), "") << name << ": the generic icon, held by no file";
  }
  EXPECT_EQ(win::ExtractIconEx((root + "missing.ico").c_str(), -1, nullptr, nullptr, 0), 0u);
  EXPECT_EQ(win::ExtractIconEx(root.c_str(), -1, nullptr, nullptr, 0), 0u) << "a folder";
  EXPECT_EQ(win::ExtractIconEx("/dev/zero", -1, nullptr, nullptr, 0), 0u) << "a device is never read";
}

}  // namespace
}  // namespace zyk
