// The atom table: one number for one name in any letter case, counted, freed at the last delete; names it cannot
// hold are refused.
#include <gtest/gtest.h>

#include <string>

#include <zyk/platform/system/process/global_atoms.h>

namespace zyk::win {
namespace {

TEST(GlobalAtoms, ANameKeepsItsNumberUntilItsLastDelete) {
  const ATOM atom = GlobalAddAtom("zyk atom test");
  ASSERT_GE(atom, 0xC000);
  EXPECT_EQ(GlobalAddAtom("ZYK Atom Test"), atom) << "the letter case does not matter";
  EXPECT_NE(GlobalAddAtom("zyk other atom"), atom);
  char name[8];
  EXPECT_EQ(GlobalGetAtomName(atom, name, sizeof name), 7u);
  EXPECT_STREQ(name, "zyk ato") << "cut to the buffer, ended by a zero";
  EXPECT_EQ(GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(GlobalFindAtom("zyk atom test"), atom) << "counted twice, deleted once";
  EXPECT_EQ(GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(GlobalFindAtom("zyk atom test"), 0);
  EXPECT_EQ(GlobalDeleteAtom(atom), atom) << "an atom that is gone";
  GlobalDeleteAtom(GlobalFindAtom("zyk other atom"));
}

TEST(GlobalAtoms, EmptyAndOverlongNamesAreRefused) {
  EXPECT_EQ(GlobalAddAtom(""), 0);
  EXPECT_EQ(GlobalAddAtom(nullptr), 0);
  EXPECT_EQ(GlobalAddAtom(std::string(256, 'a').c_str()), 0);
  const ATOM longest = GlobalAddAtom(std::string(255, 'a').c_str());
  EXPECT_NE(longest, 0);
  GlobalDeleteAtom(longest);
}

}  // namespace
}  // namespace zyk::win
