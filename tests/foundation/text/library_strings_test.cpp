// The library's texts come from the string table by id, and a translation replaces them.
#include <zyk/foundation/resources/library_strings.h>

#include <gtest/gtest.h>

#include <set>

namespace zyk {
namespace {

TEST(LibraryStrings, HundredAndOneTextsWithDistinctIdsInTheLibrarysRanges) {
  RegisterZykConstStrings();
  std::set<uint16_t> ids;
  for (const ResString& s : ZykConstStrings()) {
    // `insert` answers false in `second` when the id is already in the set, which exposes two
    // texts sharing one id.
    EXPECT_TRUE(ids.insert(s.id).second) << s.id;
    // The ids are 16 bits wide, so the upper range ends at 65535. It holds 96 ids and the lower
    // one 5; together that is 101, so with no duplicates every id in both ranges is used.
    EXPECT_TRUE((s.id >= 65424 && s.id <= 65428) || s.id >= 65440) << s.id;
    EXPECT_EQ(LoadStr(s.id), s.text) << s.id;
  }
  EXPECT_EQ(ids.size(), 101u);
}

TEST(LibraryStrings, TextsAsStored) {
  RegisterZykConstStrings();
  const std::pair<uint16_t, const char*> cases[] = {
      {65491, "Info "},  // the trailing blank belongs to the text
      {65513, "< &Back"},
      {65512, "Ne&xt >"},
      {65510, "Invalid owner (<>TForm) or second instance on a form"},
      {65511, "Interval not compatible with MinInterval property!"},
      {65535, "Select all"},
      {65424, "ProductVersion"},
      {65440, "Free memory pages"},
      {65521, "ON"},
      {65482, "CD-ROM"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(LoadStr(id), text) << id;
  EXPECT_EQ(std::string(IDS_AboutInfo), "Info ");
}

TEST(LibraryStrings, ATranslationReplacesTextsAtTheirNextUse) {
  RegisterZykConstStrings();
  ReplaceResString(IDS_CANCEL.id, "Abbrechen");
  ReplaceResString(IDS_INTERVALNOTFIT.id, "Intervall passt nicht");
  EXPECT_EQ(std::string(IDS_CANCEL), "Abbrechen");
  EXPECT_EQ(LoadResString(IDS_INTERVALNOTFIT), "Intervall passt nicht");
  // Replacements outlast the call that made them, so they are undone here; otherwise tests running
  // later in the same process would meet the translated texts.
  RestoreAllResStrings();
  EXPECT_EQ(std::string(IDS_CANCEL), "Cancel");
}

}  // namespace
}  // namespace zyk
