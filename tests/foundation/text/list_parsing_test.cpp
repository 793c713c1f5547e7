/*
 * Checks two routines that fill a string list: one splits a text at a delimiter, the other lists
 * the dividers of a number. The lists hold an old line beforehand, which shows whether the routine
 * cleared them. Both routines must also accept a null list, where returning without a crash is the
 * whole check.
 */
#include <zyk/foundation/text/list_parsing.h>

#include <gtest/gtest.h>

namespace zyk {
namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const TStrings& list) {
  Lines lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

Lines Parse(std::string_view text, char delimiter = ',') {
  Owned<TStringList> list(New<TStringList>());
  list->Add("old");
  ZYKParseToStrList(text, delimiter, list.Get());
  return LinesOf(*list);
}

TEST(ListParsing, SplitsAtEveryDelimiterButATrailingOne) {
  EXPECT_EQ(Parse("a,,b"), (Lines{"a", "", "b"}));
  EXPECT_EQ(Parse(",a"), (Lines{"", "a"}));
  EXPECT_EQ(Parse("a,b,"), (Lines{"a", "b"}));
  // A delimiter closes the entry before it and a trailing one opens no further entry, so "," gives
  // one empty line and not two.
  EXPECT_EQ(Parse(","), (Lines{""}));
  EXPECT_EQ(Parse("abc"), (Lines{"abc"}));
  EXPECT_EQ(Parse("a|b", '|'), (Lines{"a", "b"}));
}

TEST(ListParsing, EmptyTextLeavesTheListAsItWas) {
  // Empty text does not even clear the list, so a caller who wants it empty must do that first.
  EXPECT_EQ(Parse(""), (Lines{"old"}));
  ZYKParseToStrList("a,b", ',', nullptr);
}

TEST(ListParsing, LongTexts) {
  const std::string plain(300, 'x');
  EXPECT_EQ(Parse(plain), (Lines{plain}));
  std::string split = plain;
  split[279] = ',';
  // 279 characters, the comma and 20 more make up the 300, so nothing is cut from a long entry.
  EXPECT_EQ(Parse(split), (Lines{std::string(279, 'x'), std::string(20, 'x')}));
}

TEST(ListParsing, DividersInAscendingOrder) {
  struct Case {
    int32_t number;
    Lines expected;
  };
  const Case cases[] = {
      {12, {"1", "2", "3", "4", "6", "12"}},
      {16, {"1", "2", "4", "8", "16"}},
      {7, {"1", "7"}},
      {2, {"1", "2"}},
      {1, {}},
      {0, {}},
      {-12, {}},
      // Seven digits and more stay in numeric order.
      {2000000, {"1",      "2",      "4",      "5",      "8",       "10",     "16",    "20",    "25",     "32",
                 "40",     "50",     "64",     "80",     "100",     "125",    "128",   "160",   "200",    "250",
                 "320",    "400",    "500",    "625",    "640",     "800",    "1000",  "1250",  "1600",   "2000",
                 "2500",   "3125",   "3200",   "4000",   "5000",    "6250",   "8000",  "10000", "12500",  "15625",
                 "16000",  "20000",  "25000",  "31250",  "40000",   "50000",  "62500", "80000", "100000", "125000",
                 "200000", "250000", "400000", "500000", "1000000", "2000000"}},
      {2147483647, {"1", "2147483647"}},
  };
  Owned<TStringList> list(New<TStringList>());
  // A sorted list would compare as text and put "12" before "2", so the routine has to switch
  // sorting off to keep numeric order.
  list->SetSorted(true);
  for (const auto& c : cases) {
    // For 1, 0 and negative numbers the result is empty, and this line shows that the list is
    // still cleared.
    list->Add("old");
    ZYKGetDivider(list.Get(), c.number);
    EXPECT_EQ(LinesOf(*list), c.expected) << c.number;
    EXPECT_FALSE(list->Sorted());
  }
  ZYKGetDivider(nullptr, 12);
}

}  // namespace
}  // namespace zyk
