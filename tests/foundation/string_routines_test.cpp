/*
 * Checks that the padding helpers fill text on the left or right up to a length counted in
 * characters, and hand back longer text whole.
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
  EXPECT_EQ(ZYKAddCharL("\xC3\xA9", 3, U'*'), "**\xC3\xA9") << "lengths count characters";
  EXPECT_EQ(ZYKAddCharR("a", 3, U'\u00B7'), "a\xC2\xB7\xC2\xB7");
}

}  // namespace
}  // namespace zyk
