// How an edit breaks, hits and scrolls its rows, as plain values: characters ten pixels wide unless said.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include <zyk/platform/vcl/stdctrls/edits/detail/edit_layout.h>

namespace zyk {
namespace {

/// The advances of a line of characters ten pixels wide.
std::vector<int> TenEach(std::string_view text) {
  std::vector<int> advances;
  for (size_t i = 1; i <= text.size(); ++i) advances.push_back(static_cast<int>(i) * 10);
  return advances;
}

std::vector<size_t> Wrap(std::string_view text, int width) {
  return edit_layout::WrapPoints(TenEach(text), width, [text](size_t i) { return text[i] == ' ' || text[i] == '\t'; });
}

TEST(EditLayout, ALongLineBreaksAfterTheLastBlankThatFits) {
  struct Case {
    std::string_view text;
    int width;
    std::vector<size_t> points;
  };
  const Case cases[] = {
      {"ab cd ef", 80, {}},            // it fits
      {"ab cd ef", 35, {3, 6}},        // "ab ", "cd ", "ef"
      {"ab   cd", 20, {5}},            // the blanks hang past the edge
      {"abcdef", 25, {2, 4}},          // a long word breaks where it must
      {"abcdef", 5, {1, 2, 3, 4, 5}},  // one character a row at least
      {"ab cdefgh", 45, {3, 7}},       // a word too long for a row of its own
  };
  for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.points) << c.text << " in " << c.width;
}

TEST(EditLayout, APointFallsBeforeTheNearerEdgeOfItsCharacter) {
  const std::vector<int> advances = {10, 20, 30};
  EXPECT_EQ(edit_layout::CharAt(advances, 0, true), 0u);
  EXPECT_EQ(edit_layout::CharAt(advances, 4, true), 0u);
  EXPECT_EQ(edit_layout::CharAt(advances, 5, true), 1u);
  EXPECT_EQ(edit_layout::CharAt(advances, 26, true), 3u);
  // A wrapped row ends before the blank that carries on.
  EXPECT_EQ(edit_layout::CharAt(advances, 26, false), 2u);
  EXPECT_EQ(edit_layout::CharAt({}, 26, true), 0u);
}

TEST(EditLayout, TabsAlignmentAndScrollingKeepTheCaretInSight) {
  EXPECT_EQ(edit_layout::NextTabStop(0, 32), 32);
  EXPECT_EQ(edit_layout::NextTabStop(31, 32), 32);
  EXPECT_EQ(edit_layout::NextTabStop(32, 32), 64);

  EXPECT_EQ(edit_layout::AlignedOffset(100, 40, 1, false, false), 0);
  EXPECT_EQ(edit_layout::AlignedOffset(100, 40, 1, true, false), 29);
  EXPECT_EQ(edit_layout::AlignedOffset(100, 40, 1, false, true), 59);
  EXPECT_EQ(edit_layout::AlignedOffset(100, 140, 1, false, true), 0);  // too wide: from the left edge

  EXPECT_EQ(edit_layout::TopRowShowing(5, 3, 4), 3);
  EXPECT_EQ(edit_layout::TopRowShowing(5, 7, 4), 5);
  EXPECT_EQ(edit_layout::TopRowShowing(5, 9, 4), 6);

  // A caret past the right edge brings a quarter of the view more into sight; one left of it as much again.
  EXPECT_EQ(edit_layout::ScrollXShowing(0, 50, 100, 1), 0);
  EXPECT_EQ(edit_layout::ScrollXShowing(0, 120, 100, 1), 46);
  EXPECT_EQ(edit_layout::ScrollXShowing(46, 30, 100, 1), 5);
  EXPECT_EQ(edit_layout::ScrollXShowing(46, 10, 100, 1), 0);
}

}  // namespace
}  // namespace zyk
