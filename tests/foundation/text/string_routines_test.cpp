/*
 * Checks small string helpers for padding, counting, searching, replacing and trimming. Strings
 * are UTF-8, and padding counts characters, not bytes.
 */
#include <zyk/foundation/text/string_routines.h>

#include <gtest/gtest.h>

namespace zyk {
namespace {

TEST(StringRoutines, PaddingNeverCuts) {
  EXPECT_EQ(ZYKAddZeroL("42", 5), "00042");
  EXPECT_EQ(ZYKAddZeroL("123456", 5), "123456");
  EXPECT_EQ(ZYKAddZeroR("42", 4), "4200");
  EXPECT_EQ(ZYKAddSpaceL("ab", 4), "  ab");
  EXPECT_EQ(ZYKAddSpaceR("ab", 4), "ab  ");
  EXPECT_EQ(ZYKAddCharL("x", -3, U'*'), "x");
  // The letter takes two bytes but counts as one character, so a length of 3 needs two stars.
  EXPECT_EQ(ZYKAddCharL("\xC3\xA9", 3, U'*'), "**\xC3\xA9") << "lengths count characters";
  EXPECT_EQ(ZYKAddCharR("a", 3, U'\u00B7'), "a\xC2\xB7\xC2\xB7");
}

TEST(StringRoutines, CountFindAndReplace) {
  EXPECT_EQ(ZYKCount("a,b,,c", ','), 3);
  EXPECT_EQ(ZYKCount("", ','), 0);
  // Positions start at 1, which leaves 0 free to mean not found: the last slash is the fourth
  // character.
  EXPECT_EQ(ZYKBackPos('/', "a/b/c"), 4);
  EXPECT_EQ(ZYKBackPos('/', "abc"), 0);
  EXPECT_EQ(ZYKBackPos('/', ""), 0);
  EXPECT_EQ(ZYKReplaceChar("a.b.c", '.', '/'), "a/b/c");
}

TEST(StringRoutines, EmptyMeansBlanksOnly) {
  EXPECT_TRUE(ZYKEmpty(""));
  EXPECT_TRUE(ZYKEmpty("   "));
  // A tab counts as content here although ZYKTrim removes it, so this test and a trim to nothing
  // can disagree.
  EXPECT_FALSE(ZYKEmpty(" \t "));
  EXPECT_FALSE(ZYKEmpty(" x "));
}

TEST(StringRoutines, FillAndTrim) {
  EXPECT_EQ(ZYKFillString(3, U'-'), "---");
  EXPECT_EQ(ZYKFillString(0, U'-'), "");
  EXPECT_EQ(ZYKFillString(-2, U'-'), "");
  EXPECT_EQ(ZYKFillString(2, U'\u2500'), "\u2500\u2500");
  EXPECT_EQ(ZYKSpace(2), "  ");
  EXPECT_EQ(ZYKTrimL(" \t\r\nab c \x01"), "ab c \x01");
  EXPECT_EQ(ZYKTrimR(" ab c \t\x1F"), " ab c");
  EXPECT_EQ(ZYKTrim("\x7F ab \x7F"), "\x7F ab \x7F") << "only characters up to the blank are trimmed";
  EXPECT_EQ(ZYKTrim(" \t "), "");
}

}  // namespace
}  // namespace zyk
