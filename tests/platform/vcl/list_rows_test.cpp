// Where a list box's rows stand and where keys, the scroll bar and deletions take it, as plain values.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/stdctrls/detail/scroll_codes.h>
#include <zyk/platform/vcl/stdctrls/lists/detail/list_rows.h>

namespace zyk {
namespace {

using list_rows::Layout;

/// Ten lines of 16 pixels in a client area 100 by 50: three whole rows show.
Layout FixedRows(int top = 0) {
  Layout layout;
  layout.count = 10;
  layout.top = top;
  layout.clientWidth = 100;
  layout.clientHeight = 50;
  layout.fixedHeight = 16;
  return layout;
}

TEST(ListRows, FixedRowsShowWholeRowsAndTheLastPageEndsOnTheLastLine) {
  EXPECT_EQ(list_rows::PageRows(FixedRows(), 0), 3);
  EXPECT_EQ(list_rows::LastTop(FixedRows()), 7);
  EXPECT_EQ(list_rows::ItemRect(FixedRows(2), 5), Rect(0, 48, 100, 64));
  EXPECT_EQ(list_rows::ItemRect(FixedRows(2), 1), Rect(0, -16, 100, 0));
  EXPECT_EQ(list_rows::ItemAtPos(FixedRows(2), {5, 20}, true), 3);
  EXPECT_EQ(list_rows::ItemAtPos(FixedRows(2), {100, 20}, true), -1);
  // A line below the view comes up to the bottom row, one above it to the top.
  EXPECT_EQ(list_rows::TopToShow(FixedRows(2), 8), 6);
  EXPECT_EQ(list_rows::TopToShow(FixedRows(2), 0), 0);
  EXPECT_EQ(list_rows::TopToShow(FixedRows(2), 4), std::nullopt);
}

TEST(ListRows, BelowTheLastLineIsNoLineOrTheCountAsAsked) {
  Layout layout = FixedRows();
  layout.count = 2;
  EXPECT_EQ(list_rows::ItemAtPos(layout, {5, 40}, true), -1);
  EXPECT_EQ(list_rows::ItemAtPos(layout, {5, 40}, false), 2);
  // A press below the lines, or outside the box, takes the nearest line.
  EXPECT_EQ(list_rows::RowAtPoint(layout, {5, 40}), 1);
  EXPECT_EQ(list_rows::RowAtPoint(layout, {-30, -30}), 0);
  layout.count = 0;
  EXPECT_EQ(list_rows::RowAtPoint(layout, {5, 5}), -1);
}

TEST(ListRows, VariableRowsCountOnlyTheRowsThatFitWhole) {
  const std::vector<int> heights = {10, 30, 20, 40, 10};
  Layout layout;
  layout.count = 5;
  layout.clientWidth = 80;
  layout.clientHeight = 50;
  layout.heightOf = [&](int index) { return heights[static_cast<size_t>(index)]; };
  EXPECT_EQ(list_rows::PageRows(layout, 0), 2);  // 10 + 30; the 20 would reach 60
  EXPECT_EQ(list_rows::PageRows(layout, 3), 2);  // 40 + 10 fill it exactly
  EXPECT_EQ(list_rows::LastTop(layout), 3);
  EXPECT_EQ(list_rows::ItemRect(layout, 2), Rect(0, 40, 80, 60));
  EXPECT_EQ(list_rows::ItemAtPos(layout, {0, 39}, true), 1);
  EXPECT_EQ(list_rows::ItemAtPos(layout, {0, 40}, true), 2);
  EXPECT_EQ(list_rows::TopToShow(layout, 1), std::nullopt);
  EXPECT_EQ(list_rows::TopToShow(layout, 3), 3);  // 20 + 40 would not fit above it
  EXPECT_EQ(list_rows::TopToShow(layout, 2), 1);  // 30 + 20 just fit
}

TEST(ListRows, ColumnsFlowDownAndScrollAWholeColumnAtATime) {
  // 25 lines, three to a column of 100 pixels, two columns in view.
  Layout layout;
  layout.count = 25;
  layout.top = 3;
  layout.clientWidth = 200;
  layout.clientHeight = 50;
  layout.fixedHeight = 16;
  layout.columns = 2;
  layout.columnWidth = 100;
  EXPECT_EQ(list_rows::RowsPerColumn(layout), 3);
  EXPECT_EQ(list_rows::PageRows(layout, 3), 6);
  EXPECT_EQ(list_rows::LastTop(layout), 21);  // nine columns, the last two in view
  EXPECT_EQ(list_rows::ItemRect(layout, 7), Rect(100, 16, 200, 32));
  EXPECT_EQ(list_rows::ItemRect(layout, 1), Rect(-100, 16, 0, 32));
  EXPECT_EQ(list_rows::ItemAtPos(layout, {150, 40}, true), 8);
  EXPECT_EQ(list_rows::ItemAtPos(layout, {150, 49}, true), -1);  // the part row under the columns
  EXPECT_EQ(list_rows::TopToShow(layout, 10), 6);                // its column becomes the right one
}

TEST(ListRows, KeysMoveTheFocusByLinePageColumnAndToTheEnds) {
  struct Case {
    uint16_t key;
    int across;
    std::optional<int> to;
  };
  const Case cases[] = {
      {win::VK_UP, 0, 4},    {win::VK_DOWN, 0, 6},   {win::VK_PRIOR, 0, 2},           {win::VK_NEXT, 0, 8},
      {win::VK_HOME, 0, 0},  {win::VK_END, 0, 19},   {win::VK_LEFT, 0, std::nullopt}, {win::VK_LEFT, 4, 1},
      {win::VK_RIGHT, 4, 9}, {'A', 0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(list_rows::KeyTarget(c.key, 5, 20, 3, c.across), c.to) << c.key;
}

TEST(ListRows, TheScrollBarAsksForATopByLinePageThumbAndEnds) {
  EXPECT_EQ(scrolling::ScrolledPosition(6, win::SB_LINEUP, 1, 4, 0, 30), 5);
  EXPECT_EQ(scrolling::ScrolledPosition(6, win::SB_PAGEDOWN, 1, 4, 0, 30), 10);
  EXPECT_EQ(scrolling::ScrolledPosition(6, win::SB_TOP, 1, 4, 0, 30), 0);
  EXPECT_EQ(scrolling::ScrolledPosition(6, win::SB_BOTTOM, 1, 4, 0, 30), 30);
  EXPECT_EQ(scrolling::ScrolledPosition(6, win::SB_THUMBPOSITION, 1, 4, 12, 30), 12);
  EXPECT_EQ(scrolling::ScrolledPosition(6, win::SB_ENDSCROLL, 1, 4, 0, 30), std::nullopt);
}

TEST(ListRows, SearchesGoRoundFromTheStartAndIndicesFollowTheirLines) {
  const auto isOne = [](int i) { return i == 1; };
  EXPECT_EQ(list_rows::FindFrom(5, 3, isOne), 1);
  EXPECT_EQ(list_rows::FindFrom(5, 3, [](int) { return false; }), -1);
  EXPECT_EQ(list_rows::FindFrom(0, 0, isOne), -1);
  EXPECT_EQ(list_rows::AfterInsert(4, 2), 5);
  EXPECT_EQ(list_rows::AfterInsert(4, 4), 5);
  EXPECT_EQ(list_rows::AfterInsert(4, 5), 4);
  EXPECT_EQ(list_rows::AfterDelete(4, 2, 9), 3);
  EXPECT_EQ(list_rows::AfterDelete(4, 4, 9), 4);  // the next line takes the deleted one's place
  EXPECT_EQ(list_rows::AfterDelete(4, 4, 4), 3);  // the last line deleted: the new last one
  EXPECT_EQ(list_rows::AfterDelete(0, 0, 0), 0);
  EXPECT_EQ(list_rows::IntegralHeight(70, 4, 16), 68);
  EXPECT_EQ(list_rows::IntegralHeight(10, 4, 16), 10);  // one row at least, never taller than asked
}

}  // namespace
}  // namespace zyk
