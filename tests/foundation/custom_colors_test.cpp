/*
 * Checks that custom colour lines of the form Name=Value survive the way into an ini file section
 * and back. Most checks reopen the file with a separate ini object, so they see what was really
 * written. They also fix the rules for duplicate names, for keys already present and for ini
 * objects of an unsupported kind.
 */
#include <zyk/foundation/settings/custom_colors.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <zyk/platform/system/ini_file.h>

namespace zyk {
namespace {

using Lines = std::vector<std::string>;

// XDG_CONFIG_HOME must be set before the tests run, because a std::string cannot be built from a
// null pointer.
std::string ConfigFile(const std::string& name) { return std::string(std::getenv("XDG_CONFIG_HOME")) + "/" + name; }

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CustomColors, SaveWritesNamedLinesAndLoadReadsTheSection) {
  const std::string file = ConfigFile("colors.ini");
  {
    // The inner block destroys this ini object before the save opens the same file.
    Owned<TIniFile> ini(New<TIniFile>(file));
    ini->WriteString("Colors", "ColorZ", "123456");
    ini->WriteString("Other", "ColorA", "keep");
  }
  const Lines colors{"ColorA=FFFFFF", "no equals sign here", "ColorB=00FF00", "colora=0000FF", "ColorC="};
  ZYKSaveCustomColorToIniFile(file, "Colors", colors);

  Owned<TIniFile> ini(New<TIniFile>(file));
  EXPECT_EQ(ini->ReadString("Colors", "ColorA", "?"), "FFFFFF") << "the first line of a name gives the value";
  EXPECT_EQ(ini->ReadString("Colors", "ColorB", "?"), "00FF00");
  EXPECT_EQ(ini->ReadString("Colors", "ColorC", "?"), "");
  EXPECT_EQ(ini->ReadString("Colors", "ColorZ", "?"), "123456") << "keys the list does not name stay";
  EXPECT_EQ(ini->ReadString("Other", "ColorA", "?"), "keep");
  EXPECT_EQ(ini->ValueExists("Colors", "no equals sign here"), false);

  Lines loaded{"stale"};
  ZYKLoadCustomColorFromIniFile(file, "Colors", loaded);
  // Loading replaces the stale line. ColorZ comes first because it was in the section before the
  // save, and names compare without regard to case, so colora adds no key.
  EXPECT_EQ(loaded, (Lines{"ColorZ=123456", "ColorA=FFFFFF", "ColorB=00FF00", "ColorC="}));
}

TEST(CustomColors, UnsuitableIniObjectsAreIgnored) {
  Lines lines{"ColorA=1"};
  ZYKLoadCustomColorList(nullptr, "Colors", lines);
  Owned<TMemIniFile> memory(New<TMemIniFile>(ConfigFile("memory.ini")));
  memory->WriteString("Colors", "ColorQ", "2");
  ZYKLoadCustomColorList(memory.Get(), "Colors", lines);
  // Neither null nor a TMemIniFile is accepted: the list is neither cleared nor extended.
  EXPECT_EQ(lines, (Lines{"ColorA=1"}));
  ZYKSaveCustomColorList(memory.Get(), "Colors", lines);
  EXPECT_EQ(memory->ReadString("Colors", "ColorA", "absent"), "absent");
}

TEST(CustomColors, TheIdesColoursLiveInItsConfigurationFile) {
  ZYKSaveDelphiCustomColor({"ColorA=FFFFFFFF", "ColorB=00C0C0C0"});
  const std::string text = FileText(ConfigFile("DELPHI32.INI"));
  EXPECT_NE(text.find("[Custom Colors]"), std::string::npos) << text;
  EXPECT_NE(text.find("ColorB=00C0C0C0"), std::string::npos) << text;
  Lines loaded;
  ZYKLoadDelphiCustomColor(loaded);
  EXPECT_EQ(loaded, (Lines{"ColorA=FFFFFFFF", "ColorB=00C0C0C0"}));
}

}  // namespace
}  // namespace zyk
