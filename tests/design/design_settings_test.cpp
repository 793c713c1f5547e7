// The design-time settings below the registry key of the current user, and the editors' texts.
#include <gtest/gtest.h>

#include <string>

#include <zyk/design/registration/register.h>
#include <zyk/design/settings/design_settings.h>
#include <zyk/design/settings/design_strings.h>
#include <zyk/library/init.h>
#include <zyk/platform/system/settings/registry.h>

namespace zyk {
namespace {

// The leading backslash makes the path start at the root key. ZYKTOOLS_REGISTRYPATH gives the same
// path without it.
constexpr const char* kKey = "\\SOFTWARE\\Zykware\\ZYK-Tools\\4.X";

class DesignSettingsTest : public ::testing::Test {
 protected:
  // Clears the key before and after each test, because the registry outlives a test and a value
  // left there would hide the defaults.
  void SetUp() override { Forget(); }
  void TearDown() override { Forget(); }
  static void Forget() {
    Owned<TRegistry> reg(New<TRegistry>());
    reg->DeleteKey(kKey);
  }
  static bool KeyExists() {
    Owned<TRegistry> reg(New<TRegistry>());
    return reg->KeyExists(kKey);
  }
};

TEST_F(DesignSettingsTest, TheKeyAndTheVersionTexts) {
  EXPECT_EQ(ZYKTOOLS_REGISTRYPATH(), "SOFTWARE\\Zykware\\ZYK-Tools\\4.X");
  EXPECT_EQ(ZYKTOOLS_VERSIONNAME(), "4.51 (Delphi 3.0)");
  EXPECT_EQ(REG_PicPaths, "PicPaths");
}

TEST_F(DesignSettingsTest, NothingStoredSwitchesEveryOptionalEditorOnAndMakesTheKey) {
  // Has to be checked before the read, since the read itself creates the key.
  ASSERT_FALSE(KeyExists());
  const int32_t main = ZYKReadGlobalMain();
  // 95 is 64 + 31, and 31 is the sum of the five switch bits 1, 2, 4, 8 and 16, so each test in
  // the loop below finds its bit set.
  EXPECT_EQ(main, 95);
  EXPECT_TRUE(KeyExists());  // made by the read
  for (const OptionalEditorSwitch& editor : kOptionalEditorSwitches) EXPECT_NE(main & editor.bit, 0) << editor.bit;
}

TEST_F(DesignSettingsTest, TheFiveSwitchesInBitOrderWithTheAboutBoxTexts) {
  ASSERT_EQ(std::size(kOptionalEditorSwitches), 5u);
  // The position in the table gives the bit: entry 0 has 1, entry 3 has 8 and entry 4 has 16.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(kOptionalEditorSwitches[i].bit, 1 << i);
  EXPECT_EQ(kOptionalEditorSwitches[0].itemText, "Enable extended T&Brush editor");
  EXPECT_EQ(kOptionalEditorSwitches[3].itemText, "Enable extended TStrin&gs editor");
  // The space at the end is part of the text.
  EXPECT_EQ(kOptionalEditorSwitches[4].itemText, "Enable extended &String editor ");
}

TEST_F(DesignSettingsTest, TheSwitchesComeBackAsWritten) {
  // A stored 0 must come back as 0 and not turn into the default 95. The value 1 << 30 shows that
  // bits beyond the five switches are kept too.
  for (int32_t value : {0, 16, 95, 1 << 30}) {
    ZYKWriteGlobalMain(value);
    EXPECT_EQ(ZYKReadGlobalMain(), value);
  }
  Owned<TRegIniFile> ini(New<TRegIniFile>(ZYKTOOLS_REGISTRYPATH()));
  // The loop's last value is the one left in the registry. The default of -1 was never written, so
  // it would give away a missing entry.
  EXPECT_EQ(ini->ReadInteger("Global", "Main", -1), 1 << 30);  // where a peer looks for it
}

TEST_F(DesignSettingsTest, TheListFolderIsEmptyUntilStoredAndKeepsItsSeparator) {
  EXPECT_EQ(ZYKRestoreListPath(), "");
  ZYKSaveListPath("/home/dev/pictures/");
  EXPECT_EQ(ZYKRestoreListPath(), "/home/dev/pictures/");
  Owned<TRegIniFile> ini(New<TRegIniFile>(ZYKTOOLS_REGISTRYPATH()));
  // The question mark is the default for a missing entry, so a wrong section or name cannot pass
  // for a stored path.
  EXPECT_EQ(ini->ReadString("PicPaths", "ListPath", "?"), "/home/dev/pictures/");
}

TEST(DesignStrings, The29TextsAreStringResourcesOfTheModule) {
  struct Text {
    uint16_t id;
    const char* text;
  };
  // clang-format off
  const Text kTexts[] = {
      {65392, "iml"}, {65393, "bml"}, {65408, "Save Bitmap-File as..."}, {65409, "&Play"},
      {65410, "Current Wave:"}, {65411, "Select Wave"}, {65412, "Wave-Files (*.wav)|*.wav"},
      {65413, "No Wave-File selected"}, {65414, "Load List"}, {65415, "Save List"}, {65416, "Chan&ge"},
      {65417, "&Up"}, {65418, "&Down"}, {65419, "Test dialog..."}, {65420, "Helpfiles (*.hlp)|*.hlp"},
      {65421, "Specify HelpFile"}, {65422, "Imagelist-Files (*.iml)|*.iml"},
      {65423, "BitmapList-Files (*.bml)|*.bml"}, {65429, "(About...)"},
      {65430, "Component-Suite (international version)"}, {65431, "&Load"}, {65432, "&Save"},
      {65433, "Save File as..."}, {65434, "&Clear"}, {65435, "&Add"}, {65436, "&Remove"}, {65437, "Paths:"},
      {65438, "Clear &List"}, {65439, "Really delete List?"},
  };
  // clang-format on
  InitLibrary();  // the run-time texts first: none of them takes one of these ids
  InitializeUnit(DesignModuleUnit);
  // Catches a text that is added or dropped, which the loop over the ids below would not notice if
  // it were missing from this table.
  ASSERT_EQ(zykpecst::DesignStrings().size(), std::size(kTexts));
  for (const Text& t : kTexts) EXPECT_EQ(LoadStr(t.id), t.text) << t.id;
  EXPECT_EQ(std::string(zykpecst::IDS_DELETELIST), "Really delete List?");
  // A translation replaces a text by its id.
  ReplaceResString(65409, "&Abspielen");
  // The constant looks its text up when it is converted, so it follows the replacement without
  // being set up again.
  EXPECT_EQ(std::string(zykpecst::IDS_PLAY), "&Abspielen");
  // The replacement holds for the whole process, so it is taken back before another test reads
  // this id.
  RestoreResString(65409);
}

}  // namespace
}  // namespace zyk
