// The scroll bar: arrows, track and thumb under the mouse, the keys, the page size and its settings.
#include <climits>

#include "stdctrls_fixture.h"

namespace zyk {
namespace {

/// A horizontal bar 200 wide: arrows of 16 at both ends, a track from 16 to 184 with a square thumb.
class ScrollBars : public StdCtrls {
 protected:
  void SetUp() override {
    StdCtrls::SetUp();
    bar = Add<TScrollBar>(20, 20, 200, 16);
    bar->OnScroll = [this](TObject*, TScrollCode code, int& pos) {
      codes.push_back(code);
      positions.push_back(pos);
    };
    bar->OnChange = [this](TObject*) { ++changes; };
    ui.Show(form);
  }
  int ThumbCentre() const {
    return static_cast<int>(16 + (int64_t{bar->Position()} - bar->Min()) * 152 / (int64_t{bar->Max()} - bar->Min()) +
                            8);
  }
  TScrollBar* bar = nullptr;
  std::vector<TScrollCode> codes;
  std::vector<int> positions;
  int changes = 0;
};

TEST_F(ScrollBars, AnArrowStepsOnceAndRepeatsWhileHeld) {
  ui.Click(bar, TPoint{192, 8});
  EXPECT_EQ(bar->Position(), 1);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scEndScroll}));
  EXPECT_EQ(changes, 1);
  ui.MoveTo(bar, TPoint{192, 8});
  ui.Press();
  EXPECT_EQ(bar->Position(), 2);
  Look("scrollbar_arrow");
  ui.Advance(399);
  EXPECT_EQ(bar->Position(), 2);
  ui.Advance(1);
  EXPECT_EQ(bar->Position(), 3);
  ui.Advance(100);
  EXPECT_EQ(bar->Position(), 5);
  // Off the arrow it waits; back on it, it goes on.
  ui.MoveTo(bar, TPoint{100, 40});
  ui.Advance(200);
  EXPECT_EQ(bar->Position(), 5);
  ui.MoveTo(bar, TPoint{192, 8});
  ui.Advance(50);
  EXPECT_EQ(bar->Position(), 6);
  ui.Release();
  ui.Advance(500);
  EXPECT_EQ(bar->Position(), 6);
  EXPECT_EQ(codes.back(), scEndScroll);
  // The left arrow goes back, never below Min.
  bar->SetPosition(1);
  ui.Click(bar, TPoint{8, 8});
  ui.Click(bar, TPoint{8, 8});
  EXPECT_EQ(bar->Position(), 0);
}

TEST_F(ScrollBars, TheTrackPagesUntilTheThumbReachesThePointer) {
  bar->SetLargeChange(10);
  ui.Click(bar, TPoint{150, 8});
  EXPECT_EQ(bar->Position(), 10);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scPageDown, scEndScroll}));
  // Held at 100 (position about 50 there): pages of 10 until the thumb covers the pointer.
  ui.MoveTo(bar, TPoint{100, 8});
  ui.Press();
  EXPECT_EQ(ui.Pixel(bar, {120, 8}), Rgb(cl3DDkShadow));  // the paged part shows dark
  EXPECT_NE(ui.Pixel(bar, {30, 8}), Rgb(cl3DDkShadow));
  ui.Advance(2000);
  ui.Release();
  EXPECT_EQ(bar->Position(), 50);
  EXPECT_GE(ThumbCentre() + 8, 100);
  ui.Click(bar, TPoint{20, 8});
  EXPECT_EQ(bar->Position(), 40);
}

TEST_F(ScrollBars, DraggingTheThumbTracksAndEndsWithItsPosition) {
  ui.Drag(bar, {ThumbCentre(), 8}, {ThumbCentre() + 76, 8}, 4);
  EXPECT_EQ(bar->Position(), 50);
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(codes.front(), scTrack);
  EXPECT_EQ(codes[codes.size() - 2], scPosition);
  EXPECT_EQ(positions[positions.size() - 2], 50);
  EXPECT_EQ(codes.back(), scEndScroll);
  // Past the end the thumb stops at Max; the handler may hold it back.
  bar->OnScroll = [](TObject*, TScrollCode, int& pos) { pos = std::min(pos, 80); };
  ui.Drag(bar, {ThumbCentre(), 8}, {199 + 50, 8}, 4);
  EXPECT_EQ(bar->Position(), 80);
}

TEST_F(ScrollBars, KeysScrollByLinePageAndToTheEnds) {
  bar->SetLargeChange(25);
  bar->SetFocus();
  ui.Key(win::VK_RIGHT);
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(bar->Position(), 2);
  ui.Key(win::VK_NEXT);
  EXPECT_EQ(bar->Position(), 27);
  ui.Key(win::VK_LEFT);
  ui.Key(win::VK_PRIOR);
  EXPECT_EQ(bar->Position(), 1);
  ui.Key(win::VK_END);
  EXPECT_EQ(bar->Position(), 100);
  ui.Key(win::VK_HOME);
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scEndScroll, scLineDown, scEndScroll, scPageDown, scEndScroll,
                                             scLineUp, scEndScroll, scPageUp, scEndScroll, scBottom, scEndScroll, scTop,
                                             scEndScroll}));
}

TEST_F(ScrollBars, APageSizeSizesTheThumbAndLimitsThePosition) {
  bar->SetPageSize(50);
  bar->SetPosition(100);
  EXPECT_EQ(bar->Position(), 51);  // the last page still fits
  ui.Pump();
  // The thumb is about half the track, at its end.
  EXPECT_EQ(ui.Pixel(bar, {110, 1}), Rgb(clBtnHighlight));
  EXPECT_EQ(ui.Pixel(bar, {170, 1}), Rgb(clBtnHighlight));
  EXPECT_NE(ui.Pixel(bar, {97, 1}), ui.Pixel(bar, {98, 1}));  // the track's dither before it
  EXPECT_THROW(bar->SetParams(0, 10, 5), EInvalidOperation);
  bar->SetParams(5, 10, 20);
  EXPECT_EQ(bar->Position(), 10);
  // A change of kind turns the bar.
  bar->SetKind(sbVertical);
  EXPECT_EQ(bar->Width(), 16);
  EXPECT_EQ(bar->Height(), 200);
  ui.Pump();
  Look("scrollbar");
  bar->SetEnabled(false);
  ui.Click(bar, TPoint{8, 192});
  EXPECT_EQ(bar->Position(), 10);
}

TEST_F(ScrollBars, AScrollBarKeepsItsSettingsThroughAFormFile) {
  bar->SetName("ScrollBar1");
  bar->SetKind(sbVertical);
  bar->SetParams(30, 10, 200);
  bar->SetPageSize(20);
  bar->SetSmallChange(2);
  bar->SetLargeChange(15);
  auto* copy = RoundTrip();
  auto* b = Cast<TScrollBar>(copy->FindComponent("ScrollBar1"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Kind(), sbVertical);
  EXPECT_EQ(b->BoundsRect(), bar->BoundsRect());
  EXPECT_EQ(b->Min(), 10);
  EXPECT_EQ(b->Max(), 200);
  EXPECT_EQ(b->Position(), 30);
  EXPECT_EQ(b->PageSize(), 20);
  EXPECT_EQ(b->SmallChange(), 2);
  EXPECT_EQ(b->LargeChange(), 15);
}

TEST_F(ScrollBars, RangesAsWideAsIntPlaceTheThumbAndReachBothEnds) {
  constexpr int kMin = INT_MIN, kMax = INT_MAX;
  struct Case {
    int min, max;
  };
  for (const Case c : {Case{0, kMax}, Case{kMin, kMax}}) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max);
    bar->SetParams(c.min, c.min, c.max);
    const int middle = static_cast<int>(c.min + (int64_t{c.max} - c.min) / 2);
    for (const int position : {c.min, middle, c.max}) {
      bar->SetPosition(position);
      ui.Pump();
      EXPECT_EQ(bar->Position(), position);
      // The thumb's raised edge where the position puts it, the track's dither at the far end.
      const int centre = ThumbCentre();
      EXPECT_EQ(ui.Pixel(bar, {centre, 1}), Rgb(clBtnHighlight)) << position;
      const int away = centre < 100 ? 170 : 30;
      EXPECT_NE(ui.Pixel(bar, {away, 1}), ui.Pixel(bar, {away + 1, 1})) << position;
    }
    // Steps stop at the ends instead of wrapping round.
    bar->SetFocus();
    bar->SetLargeChange(kMax);
    ui.Key(win::VK_NEXT);
    ui.Key(win::VK_RIGHT);
    EXPECT_EQ(bar->Position(), c.max);
    bar->SetPosition(c.min);
    ui.Key(win::VK_PRIOR);
    ui.Key(win::VK_LEFT);
    EXPECT_EQ(bar->Position(), c.min);
    // Dragging the thumb from one end to the other reaches both.
    ui.Drag(bar, {24, 8}, {199, 8}, 4);
    EXPECT_EQ(bar->Position(), c.max);
    ui.Drag(bar, {176, 8}, {0, 8}, 4);
    EXPECT_EQ(bar->Position(), c.min);
    // A page as large as int fits in either range.
    bar->SetPageSize(kMax);
    EXPECT_EQ(bar->PageSize(), kMax);
    bar->SetPosition(c.max);
    EXPECT_EQ(bar->Position(), 1);  // the last page starts at Max - PageSize + 1
    bar->SetPageSize(0);
  }
}

}  // namespace
}  // namespace zyk
