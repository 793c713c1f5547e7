/*
 * Checks texts that hold several fields in one string, parted by a delimiter: joining, counting,
 * reading by index as text or integer, and replacing one field. Indexes start at 0. Nothing is
 * quoted or escaped, so a field cannot contain the delimiter.
 */
#include <zyk/foundation/text/coded_strings.h>

#include <gtest/gtest.h>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk {
namespace {

TEST(CodedStrings, CodeJoinsWithTheDelimiter) {
  EXPECT_EQ(ZYKCodeString({"one"}, ','), "one");
  EXPECT_EQ(ZYKCodeString({"a", "", "c"}, '|'), "a||c");
  EXPECT_EQ(ZYKCodeInt({0, -5, 640}, ','), "0,-5,640");
  const std::vector<std::string> texts{"x", "y"};
  EXPECT_EQ(ZYKCodeString(texts, ';'), "x;y");
}

TEST(CodedStrings, CountFields) {
  EXPECT_EQ(ZYKGetCodedCount("", ','), 0);
  EXPECT_EQ(ZYKGetCodedCount("abc", ','), 1);
  // The count is the number of delimiters plus one, with the empty text as the exception at 0.
  EXPECT_EQ(ZYKGetCodedCount(",", ','), 2);
  EXPECT_EQ(ZYKGetCodedCount("a,", ','), 2);
  EXPECT_EQ(ZYKGetCodedCount("a;b;c", ';'), 3);
}

TEST(CodedStrings, GetFields) {
  EXPECT_EQ(ZYKGetCodedString("a,b,c", ',', 0), "a");
  EXPECT_EQ(ZYKGetCodedString("a,b,c", ',', 1), "b");
  EXPECT_EQ(ZYKGetCodedString("a,b,c", ',', 2), "c");
  // An index out of range reads like an empty field, so a caller who must tell them apart needs
  // the count.
  EXPECT_EQ(ZYKGetCodedString("a,b,c", ',', 3), "");
  EXPECT_EQ(ZYKGetCodedString("a,b,c", ',', -1), "");
  EXPECT_EQ(ZYKGetCodedString("abc", ',', 0), "abc");
  EXPECT_EQ(ZYKGetCodedString("abc", ',', 1), "");
  EXPECT_EQ(ZYKGetCodedString("a,", ',', 1), "");
}

TEST(CodedStrings, GetIntegers) {
  EXPECT_EQ(ZYKGetCodedInt("5,,7", ',', 0), 5);
  // An empty or absent field gives -1, which a stored -1 gives too.
  EXPECT_EQ(ZYKGetCodedInt("5,,7", ',', 1), -1);
  EXPECT_EQ(ZYKGetCodedInt("5,,7", ',', 2), 7);
  EXPECT_EQ(ZYKGetCodedInt("5,,7", ',', 3), -1);
  EXPECT_EQ(ZYKGetCodedInt(" 12,-3,$10", ',', 0), 12);
  EXPECT_EQ(ZYKGetCodedInt(" 12,-3,$10", ',', 1), -3);
  // "$" marks a hexadecimal number, as in Pascal.
  EXPECT_EQ(ZYKGetCodedInt(" 12,-3,$10", ',', 2), 16);
  EXPECT_THROW(ZYKGetCodedInt("5,x", ',', 1), EConvertError);
  EXPECT_THROW(ZYKGetCodedInt("5 ,1", ',', 0), EConvertError) << "trailing blanks are no number";
  EXPECT_THROW(ZYKGetCodedInt("2147483648", ',', 0), EConvertError);
  // Written as a difference because 2147483648 does not fit an int before the minus is applied.
  EXPECT_EQ(ZYKGetCodedInt("-2147483648", ',', 0), -2147483647 - 1);
}

TEST(CodedStrings, SetField) {
  struct Case {
    std::string s;
    int32_t index;
    std::string expected;
  };
  // An index past the end adds empty fields first: "a,b" has fields 0 and 1, so setting 3 creates
  // an empty 2 and gives "a,b,,V". A negative index changes nothing.
  const Case cases[] = {
      {"a,bc,d", 1, "a,V,d"}, {"200,300", 1, "200,V"}, {"x", 0, "V"},     {"a,b", 3, "a,b,,V"}, {"", 0, "V"},
      {"", 2, ",,V"},         {"a,", 1, "a,V"},        {"a,b", 0, "V,b"}, {"a,b", -1, "a,b"},
  };
  for (const auto& c : cases) {
    std::string s = c.s;
    ZYKSetCodedString(s, "V", ',', c.index);
    EXPECT_EQ(s, c.expected) << "field " << c.index << " of '" << c.s << "'";
  }
}

}  // namespace
}  // namespace zyk
