/*
 * Sends lists of Name=Value lines through an ini section, the IDE's configuration file and a
 * registry key, and compares what comes back. Saving merges the lines into the section, while
 * loading replaces what the target list held. Results are read through the load functions, by
 * single key or as the raw text of the file. The ini files lie in the directory named by
 * XDG_CONFIG_HOME, which must be set before the tests run.
 */
#include <zyk/foundation/settings/custom_colors.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/registry.h>

namespace zyk {
namespace {

using Lines = std::vector<std::string>;

Owned<TStringList> ListOf(const Lines& lines) {
  Owned<TStringList> list(New<TStringList>());
  for (const std::string& line : lines) list->Add(line);
  return list;
}

Lines LinesOf(const TStrings& list) {
  Lines lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

std::string ConfigFile(const std::string& name) { return std::string(std::getenv("XDG_CONFIG_HOME")) + "/" + name; }

// A file that cannot be opened gives an empty text, so the searches in it fail with a plain
// message.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CustomColors, SaveWritesNamedLinesAndLoadReadsTheSection) {
  const std::string file = ConfigFile("colors.ini");
  {
    // This object is gone before the save opens the same file by name, so the two never hold it at
    // once.
    Owned<TIniFile> ini(New<TIniFile>(file));
    ini->WriteString("Colors", "ColorZ", "123456");
    ini->WriteString("Other", "ColorA", "keep");
  }
  // Names match without regard to case, which makes colora a second ColorA whose value is ignored.
  // The line without an equals sign is passed over.
  auto colors = ListOf({"ColorA=FFFFFF", "no equals sign here", "ColorB=00FF00", "colora=0000FF", "ColorC="});
  ZYKSaveCustomColorToIniFile(file, "Colors", colors.Get());

  Owned<TIniFile> ini(New<TIniFile>(file));
  EXPECT_EQ(ini->ReadString("Colors", "ColorA", "?"), "FFFFFF") << "the first line of a name gives the value";
  EXPECT_EQ(ini->ReadString("Colors", "ColorB", "?"), "00FF00");
  EXPECT_EQ(ini->ReadString("Colors", "ColorC", "?"), "");
  EXPECT_EQ(ini->ReadString("Colors", "ColorZ", "?"), "123456") << "keys the list does not name stay";
  EXPECT_EQ(ini->ReadString("Other", "ColorA", "?"), "keep");
  EXPECT_EQ(ini->ValueExists("Colors", "no equals sign here"), false);

  auto loaded = ListOf({"stale"});
  ZYKLoadCustomColorFromIniFile(file, "Colors", loaded.Get());
  // The order is that of the section: ColorZ was there first, and the saved names follow in list
  // order.
  EXPECT_EQ(LinesOf(*loaded), (Lines{"ColorZ=123456", "ColorA=FFFFFF", "ColorB=00FF00", "ColorC="}));
}

TEST(CustomColors, UnsuitableIniObjectsAreIgnored) {
  auto lines = ListOf({"ColorA=1"});
  ZYKLoadCustomColorList(nullptr, "Colors", lines.Get());
  // A TMemIniFile is neither of the two kinds the functions serve, so loading leaves the list
  // alone and saving writes nothing.
  Owned<TMemIniFile> memory(New<TMemIniFile>(ConfigFile("memory.ini")));
  memory->WriteString("Colors", "ColorQ", "2");
  ZYKLoadCustomColorList(memory.Get(), "Colors", lines.Get());
  EXPECT_EQ(LinesOf(*lines), (Lines{"ColorA=1"}));
  ZYKSaveCustomColorList(memory.Get(), "Colors", lines.Get());
  EXPECT_EQ(memory->ReadString("Colors", "ColorA", "absent"), "absent");
}

TEST(CustomColors, TheIdesColoursLiveInItsConfigurationFile) {
  // The temporary list lives until the end of the statement, long enough for the call that borrows
  // it.
  ZYKSaveDelphiCustomColor(ListOf({"ColorA=FFFFFFFF", "ColorB=00C0C0C0"}).Get());
  const std::string text = FileText(ConfigFile("DELPHI32.INI"));
  EXPECT_NE(text.find("[Custom Colors]"), std::string::npos) << text;
  EXPECT_NE(text.find("ColorB=00C0C0C0"), std::string::npos) << text;
  auto loaded = ListOf({});
  ZYKLoadDelphiCustomColor(loaded.Get());
  EXPECT_EQ(LinesOf(*loaded), (Lines{"ColorA=FFFFFFFF", "ColorB=00C0C0C0"}));
}

TEST(CustomColors, ARegistryKeyServesAsWell) {
  {
    Owned<TRegIniFile> reg(New<TRegIniFile>("Software\\ZYK Test"));
    reg->WriteString("Colors", "Other", "kept");
    ZYKSaveCustomColorList(reg.Get(), "Colors", ListOf({"ColorA=FF00FF", "skipped", "ColorB=00FFFF"}).Get());
  }
  Owned<TRegIniFile> reg(New<TRegIniFile>("Software\\ZYK Test"));
  EXPECT_EQ(reg->ReadString("Colors", "ColorA", "?"), "FF00FF");
  auto loaded = ListOf({"stale"});
  ZYKLoadCustomColorList(reg.Get(), "Colors", loaded.Get());
  Lines got = LinesOf(*loaded);
  // Sorted first, so that the test does not depend on the order in which the registry lists its
  // values.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (Lines{"ColorA=FF00FF", "ColorB=00FFFF", "Other=kept"}));
}

}  // namespace
}  // namespace zyk
