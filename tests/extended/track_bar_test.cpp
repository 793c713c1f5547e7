// The track bar: its limits at run time and from a form file, where ticks fall (every value, a gap, one a pixel
// column over a long range, vertical ones from the bottom), keys, wheel, paging held on the track, dragging, the
// thumb's pictures and cells, repainting only the thumb's places, focus styles, and the timer it needs.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <zyk/extended/bars/track_bar.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/image_list_item.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// Drives one track bar with keys, mouse, wheel and a clock moved by hand, then checks its
// properties, its pixels and the ticks it reports. Expected places mostly come from the bar's own
// Layout(), not from fixed numbers, so a test has to fetch the layout again after it changes the
// range, size or orientation. Input and pixel tests show the form first, and pump where a change
// has to reach the screen. The face colour is resolved to a plain RGB value because pixels are
// compared with it.
const TColor kFace = static_cast<TColor>(ColorToRGB(clBtnFace));

// The form is freed in TearDown, before the fixture's members are destroyed, so the bar goes while
// the library application object still exists.
class TrackBar : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKTrackBar, TZYKImageList, TButton>();
    form = New<TForm>(Application);
    form->SetName("BarForm");
    form->SetBounds(30, 30, 320, 240);
    bar = New<TZYKTrackBar>(form);
    bar->SetName("Bar");
    bar->SetParent(form);
    bar->SetBounds(10, 10, 220, 35);
  }
  void TearDown() override {
    // TearDown also runs when SetUp failed, and then there may be no form yet.
    if (form) form->Free();
  }
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  /// The ticks' values and coordinates as the bar lays them out now.
  std::vector<std::pair<int, int>> Ticks(bool everyValue = false) {
    std::vector<std::pair<int, int>> out;
    // Asks for the layout and the gap afresh on each call, so the result follows the last property
    // change. Pairs keep the order in which the bar reports them, and several tests compare that
    // order.
    bar->Layout().ForEachTick(bar->TickGap(), everyValue, [&](int v, int c) { out.emplace_back(v, c); });
    return out;
  }
  TPoint Centre(const TRect& r) const { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKTrackBar* bar = nullptr;
};

TEST_F(TrackBar, LimitsKeepMinBelowMaxAndPullThePositionIn) {
  EXPECT_EQ(bar->Width(), 220);
  EXPECT_EQ(bar->Height(), 35);
  EXPECT_EQ(bar->MaxValue(), 10);
  EXPECT_TRUE(bar->TabStop());
  bar->SetMinValue(5);
  // The limits must differ: 5 is not above the minimum of 5, so the call is ignored and the
  // maximum stays 10.
  bar->SetMaxValue(5);  // not above MinValue
  EXPECT_EQ(bar->MaxValue(), 10);
  bar->SetMinValue(10);  // not below MaxValue
  EXPECT_EQ(bar->MinValue(), 5);
  bar->SetPosition(-9);
  EXPECT_EQ(bar->Position(), 5);
  bar->SetPosition(80);
  EXPECT_EQ(bar->Position(), 10);
  // Set before the handler is attached, so that the count below holds only the change caused by
  // the new maximum.
  bar->SetPosition(8);
  int changes = 0;
  bar->OnChange = [&](TObject*) { ++changes; };
  // Position 8 no longer fits, so it is pulled to 6, and OnChange reports that once just like a
  // direct change.
  bar->SetMaxValue(6);
  EXPECT_EQ(bar->Position(), 6);
  EXPECT_EQ(changes, 1);
  // While designed a change repaints but tells nothing.
  bar->SetDesigning(true);
  bar->SetPosition(5);
  EXPECT_EQ(bar->Position(), 5);
  EXPECT_EQ(changes, 1);
}

TEST_F(TrackBar, AFormFileBringsBackARangeBelowZeroAndRefusesACrossedOne) {
  bar->SetMinValue(-50);
  bar->SetMaxValue(-10);
  bar->SetPosition(-20);
  bar->SetPageSize(4);
  const std::string text = ComponentToText(form);
  // The order in the text matters to the reader: both limits come before the position that has to
  // fit between them.
  EXPECT_LT(text.find("MaxValue"), text.find("MinValue"));
  EXPECT_LT(text.find("MinValue"), text.find("Position"));
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* again = Cast<TZYKTrackBar>(copy->FindComponent("Bar"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->MinValue(), -50);
  // A new bar has the range 0 to 10, where a maximum of -10 would be refused at run time. Loading
  // therefore cannot judge each limit alone, but has to look at the pair.
  EXPECT_EQ(again->MaxValue(), -10);
  EXPECT_EQ(again->Position(), -20);
  copy->Free();

  copy = New<TForm>(Application);
  TextToComponent(
      "object BarForm: TForm\n  object Bar: TZYKTrackBar\n    MaxValue = -50\n    MinValue = -10\n"
      "    PageSize = 7\n    Position = -30\n  end\nend\n",
      copy);
  auto* crossed = Cast<TZYKTrackBar>(copy->FindComponent("Bar"));
  ASSERT_NE(crossed, nullptr);
  // -10 as minimum and -50 as maximum cross, so both are dropped and 0 to 10 stays. Position -30
  // is then pulled up to 0, while the page size of 7, which has nothing to do with the limits, is
  // kept.
  EXPECT_EQ(crossed->MinValue(), 0);
  EXPECT_EQ(crossed->MaxValue(), 10);
  EXPECT_EQ(crossed->Position(), 0);
  EXPECT_EQ(crossed->PageSize(), 7);
  copy->Free();
}

TEST_F(TrackBar, TicksFallOnEveryValueOrEveryGap) {
  struct Case {
    int gap, max;
    std::vector<int> values;
  };
  const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Gaps of -1, 0 and 1 all mean a tick on each value. With a gap of 5 and a maximum of 12 the
  // ticks are 0, 5 and 10; the maximum gets none of its own.
  for (const Case& c : {Case{-1, 10, all}, Case{0, 10, all}, Case{1, 10, all}, Case{5, 12, {0, 5, 10}}}) {
    bar->SetTickGap(c.gap);
    bar->SetMaxValue(c.max);
    std::vector<int> values;
    for (auto [v, x] : Ticks()) values.push_back(v);
    EXPECT_EQ(values, c.values) << c.gap;
  }
  // A gap below -1 is ignored, so the 5 from the last case remains.
  bar->SetTickGap(-2);
  EXPECT_EQ(bar->TickGap(), 5);
  // Each tick at the centre of the thumb for its value.
  const TZYKTrackLayout layout = bar->Layout();
  for (auto [v, x] : Ticks()) EXPECT_EQ(x, layout.ThumbRect(v).Left + layout.halfLength) << v;
}

TEST_F(TrackBar, TicksAreTickLengthLongAtTheEdgesOfTheInnerArea) {
  bar->SetTickMarks(tmBoth);
  bar->SetTickColor(clRed);
  bar->SetTickLength(4);
  struct Case {
    TZYKOrientation orientation;
    int max;
  };
  // The long range is here because its ticks are thinned to pixel columns, and they must still
  // have the full length.
  for (const Case c : {Case{toHorizontal, 10}, Case{toVertical, 10}, Case{toHorizontal, 1000000}}) {
    bar->SetOrientation(c.orientation);
    bar->SetMaxValue(c.max);
    // The 45 pixels across leave room for ticks on both sides of the thumb; the long side turns
    // with the orientation.
    bar->SetBounds(10, 10, c.orientation == toHorizontal ? 220 : 45, c.orientation == toHorizontal ? 45 : 200);
    ui.Show(form);
    ui.Pump();
    const TZYKTrackLayout layout = bar->Layout();
    const TRect& in = layout.inner;
    const bool horizontal = c.orientation == toHorizontal;
    // Takes a place along the bar and one across it, so the same checks serve both orientations.
    const auto at = [&](int along, int across) {
      return ui.Pixel(bar, horizontal ? TPoint{along, across} : TPoint{across, along});
    };
    const int nearEdge = horizontal ? in.Top : in.Left, farEdge = horizontal ? in.Bottom : in.Right;
    for (auto [v, t] : Ticks()) {
      SCOPED_TRACE(std::to_string(v));
      EXPECT_EQ(at(t, nearEdge), clRed);
      EXPECT_EQ(at(t, nearEdge + 3), clRed);
      // A length of 4 covers offsets 0 to 3 from the near edge, so offset 4 is the first one free.
      // The far edge is exclusive: its tick covers farEdge - 4 to farEdge - 1.
      EXPECT_NE(at(t, nearEdge + 4), clRed);
      EXPECT_EQ(at(t, farEdge - 4), clRed);
      EXPECT_EQ(at(t, farEdge - 1), clRed);
      EXPECT_NE(at(t, farEdge - 5), clRed);
    }
    // Between two ticks of a short range nothing is drawn.
    if (c.max == 10) {
      const auto ticks = Ticks();
      EXPECT_NE(at((ticks[0].second + ticks[1].second) / 2, nearEdge), clRed);
    }
  }
}

TEST_F(TrackBar, ALongRangeGetsOneTickAPixelColumnWhereEachValueWouldPutOne) {
  bar->SetMaxValue(1000000);
  const TZYKTrackLayout layout = bar->Layout();
  std::set<int> expected;  // every value's column, as a tick each would draw it
  // Works out the column of each of the million and one values the slow way, so the bar's shortcut
  // is held against the full result.
  for (int v = 0; v <= 1000000; ++v)
    expected.insert(layout.halfLength + layout.inner.Left + static_cast<int>(int64_t{v} * layout.Travel() / 1000000));
  const auto ticks = Ticks();
  std::set<int> columns;
  for (auto [v, x] : ticks) columns.insert(x);
  // As many columns as ticks means that no two ticks share a column.
  EXPECT_EQ(columns.size(), ticks.size()) << "a column drawn twice";
  EXPECT_EQ(columns, expected);
  // Columns run from 0 to Travel() inclusive, hence the one extra.
  EXPECT_LE(ticks.size(), static_cast<size_t>(layout.Travel() + 1));
  // A gap keeps its multiples only.
  bar->SetTickGap(250000);
  std::vector<int> values;
  for (auto [v, x] : Ticks()) values.push_back(v);
  EXPECT_EQ(values, (std::vector<int>{0, 250000, 500000, 750000, 1000000}));
}

TEST_F(TrackBar, ARangeAtTheLargestIntegerEndsItsTicks) {
  bar->SetMaxValue(INT_MAX);
  // The maximum has to be raised first, since a minimum that is not below the maximum is ignored.
  bar->SetMinValue(INT_MAX - 5);
  bar->SetTickGap(4);
  std::vector<int> values;
  for (auto [v, x] : Ticks(true)) values.push_back(v);
  // Ticks count from the minimum: INT_MAX - 5, then INT_MAX - 1. The next step would be INT_MAX +
  // 3, which no int can hold, so the walk has to end before it adds the gap.
  EXPECT_EQ(values, (std::vector<int>{INT_MAX - 5, INT_MAX - 1}));
  // The range now spans 4294967295, more than an int can hold, so placing the thumb and the ticks
  // needs wider arithmetic.
  bar->SetMinValue(INT_MIN);
  bar->SetTickGap(-1);
  bar->SetTickStyle(tsOwnerDraw);
  int drawn = 0;
  bar->OnDrawTick = [&](TObject*, TCanvas*, int, TPoint) { ++drawn; };
  // The style is back at tsAuto before the form first paints, so the handler has to stay silent
  // and the count at 0.
  bar->SetTickStyle(tsAuto);
  ui.Show(form);  // painting ends
  bar->SetPosition(INT_MAX);
  bar->SetPosition(INT_MIN);
  ui.Pump();
  EXPECT_EQ(bar->Position(), INT_MIN);
  EXPECT_EQ(drawn, 0);
}

TEST_F(TrackBar, VerticalTicksCountFromTheBottomLikeTheThumb) {
  bar->SetOrientation(toVertical);
  bar->SetBounds(10, 10, 40, 200);
  bar->SetTickStyle(tsOwnerDraw);
  bar->SetTickMarks(tmBoth);
  std::vector<std::pair<int, TPoint>> drawn;
  bar->OnDrawTick = [&](TObject*, TCanvas*, int value, TPoint pos) { drawn.emplace_back(value, pos); };
  ui.Show(form);
  // Eleven values with a tick on each side make 22. The exact count also relies on the form
  // painting the bar once when it is shown.
  ASSERT_EQ(drawn.size(), 22u);  // both sides of 0..10
  const TZYKTrackLayout layout = bar->Layout();
  int bottom = INT_MIN;
  int bottomValue = -1;
  for (auto [value, pos] : drawn) {
    EXPECT_EQ(pos.Y, layout.ThumbRect(value).Top + layout.halfLength) << value;
    // Y grows downward, so the largest Y is the lowest tick, and that has to belong to value 0.
    if (pos.Y > bottom) bottom = pos.Y, bottomValue = value;
  }
  EXPECT_EQ(bottomValue, 0);
  // For each value the near side is drawn first and the far side second. The position given is the
  // tick's left end, so the far one starts a tick length before the inner edge.
  EXPECT_TRUE(drawn[0].second.X == layout.inner.Left);
  EXPECT_TRUE(drawn[1].second.X == layout.inner.Right - bar->TickLength());
}

TEST_F(TrackBar, KeysStepByLineAndPageAndTheWheelByOne) {
  bar->SetMaxValue(100);
  bar->SetLineSize(5);
  bar->SetPageSize(20);
  bar->SetPosition(50);
  ui.Show(form);
  bar->SetFocus();
  struct Case {
    int key, position;
  };
  // The steps build on each other: 50, 55, 60, 55, 50 by lines of 5, then 70 and 50 by pages of
  // 20. Home and End leave the position alone.
  for (const Case c :
       {Case{win::VK_UP, 55}, Case{win::VK_RIGHT, 60}, Case{win::VK_LEFT, 55}, Case{win::VK_DOWN, 50},
        Case{win::VK_PRIOR, 70}, Case{win::VK_NEXT, 50}, Case{win::VK_HOME, 50}, Case{win::VK_END, 50}}) {
    ui.Key(c.key);
    EXPECT_EQ(bar->Position(), c.position) << c.key;
  }
  int delta = 0;
  bar->OnMouseWheel = [&](TObject*, int, int, int d) { delta = d; };
  // The wheel moves by 1 although the line size is 5, and the handler gets the turn with its sign
  // unchanged.
  ui.Wheel(bar, -1);  // toward the user: up by one
  EXPECT_EQ(bar->Position(), 51);
  EXPECT_EQ(delta, -1);
  ui.Wheel(bar, 1);
  EXPECT_EQ(bar->Position(), 50);
  // The arrows stay with the bar instead of moving the focus.
  EXPECT_TRUE(bar->Focused());
}

TEST_F(TrackBar, AHeldPressOnTheTrackPagesUntilTheThumbPassesThePointer) {
  bar->SetMaxValue(100);
  bar->SetPageSize(10);
  int changes = 0;
  bar->OnChange = [&](TObject*) { ++changes; };
  ui.Show(form);
  const TRect track = bar->Layout().track;
  const TZYKTrackLayout layout = bar->Layout();
  // The pointer at the place of value 45: pages to 10, 20, 30, 40, 50, then the thumb's edge has passed it.
  const int x = layout.LeadingEdge(45);
  ui.MoveTo(bar, TPoint{x, Centre(track).Y});
  ui.Press();
  // The press itself pages once, before any time has passed; the remaining steps come from the
  // clock.
  EXPECT_EQ(bar->Position(), 10);
  ui.Advance(2000);
  EXPECT_EQ(bar->Position(), 50);
  // Off the track the paging pauses.
  ui.MoveTo(bar, TPoint{track.Left + 2, Centre(track).Y});  // now before the thumb: direction is still "after"
  ui.Advance(1000);
  EXPECT_EQ(bar->Position(), 50);
  ui.Release();
  // One change for each page from 10 to 50. The pause off the thumb's path added none.
  EXPECT_EQ(changes, 5);
  // A press before the thumb pages down.
  ui.Click(bar, TPoint{track.Left + 2, Centre(track).Y});
  // A new press chooses its direction afresh: the pointer is now before the thumb, so 50 goes down
  // to 40.
  EXPECT_EQ(bar->Position(), 40);
  // A click in the control away from the track and the thumb only focuses it.
  bar->SetPosition(0);
  // Takes the focus away first, since the presses above had already given it to the bar.
  form->SetFocus();
  // The bottom row of the control lies below the track, and the thumb is at the far left, so the
  // click hits neither.
  ui.Click(bar, TPoint{track.Right - 3, bar->Height() - 1});
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_TRUE(bar->Focused());
}

TEST_F(TrackBar, DraggingTheThumbFollowsThePointerAndShowsTheSecondCell) {
  bar->SetMaxValue(100);
  ui.Show(form);
  const TZYKTrackLayout layout = bar->Layout();
  const TRect thumb = layout.ThumbRect(0);
  const TColor idle = ui.Pixel(bar, Centre(thumb));
  ui.MoveTo(bar, Centre(thumb));
  ui.Press();
  // Two neighbouring pixels are compared because a checker alternates from pixel to pixel, while a
  // plain face would give the same colour twice.
  const TColor dragged = ui.Pixel(bar, TPoint{thumb.Left + 3, thumb.Top + 4});
  const TColor beside = ui.Pixel(bar, TPoint{thumb.Left + 4, thumb.Top + 4});
  EXPECT_NE(dragged, beside) << "the pressed cell is a checker";
  // (X - hl) / (HLen - hl) of the range.
  const int hLen = layout.inner.Width(), hl = layout.halfLength;
  // A quarter of the way from hl to hLen, which gives 25 on a range of 0 to 100.
  const int x = hl + (hLen - hl) / 4;
  ui.MoveTo(bar, TPoint{x, Centre(thumb).Y});
  EXPECT_EQ(bar->Position(), 25);
  // The pointer is 50 pixels outside the bar, yet the drag goes on and the position is held at the
  // maximum.
  ui.MoveTo(bar, TPoint{bar->Width() + 50, Centre(thumb).Y});
  EXPECT_EQ(bar->Position(), 100);
  ui.Release();
  // Letting go brings back the first cell, now at the thumb's new place.
  EXPECT_EQ(ui.Pixel(bar, Centre(layout.ThumbRect(100))), idle);
}

TEST_F(TrackBar, AStepRepaintsOnlyWhereTheThumbWasAndIs) {
  bar->SetMaxValue(100);
  bar->SetPosition(50);
  ui.Show(form);
  bar->SetFocus();
  ui.Pump();
  // Marks on the track and on a tick that a repaint of the whole bar would wipe out.
  const TZYKTrackLayout layout = bar->Layout();
  const TRect before = layout.ThumbRect(50), after = layout.ThumbRect(51);
  const TPoint onTrack{layout.track.Left + 4, Centre(layout.track).Y};
  const TPoint onTick{layout.inner.Left + layout.halfLength, layout.inner.Bottom - 2};
  // The dots exist only on the screen and not in the bar's state, so any repaint that reaches them
  // erases them. Both lie well to the left of the thumb at 50.
  bar->Canvas().SetPixels(onTrack.X, onTrack.Y, clRed);
  bar->Canvas().SetPixels(onTick.X, onTick.Y, clRed);
  ui.Pump();
  // Makes sure the dot was drawn and outlived the pending messages; otherwise the checks after the
  // key would prove nothing.
  ASSERT_EQ(ui.Pixel(bar, onTrack), clRed);
  // Read three pixels left of the old thumb, where the track is bare, as the colour to expect once
  // the thumb has moved on.
  const TColor trackColour = ui.Pixel(bar, TPoint{before.Left - 3, Centre(layout.track).Y});
  ui.Key(win::VK_RIGHT);
  EXPECT_EQ(bar->Position(), 51);
  EXPECT_EQ(ui.Pixel(bar, onTrack), clRed);
  EXPECT_EQ(ui.Pixel(bar, onTick), clRed);
  EXPECT_EQ(bar->ThumbArea(), after);
  // Where the thumb was and no longer is, the track shows again.
  ASSERT_LT(before.Left, after.Left);
  EXPECT_EQ(ui.Pixel(bar, TPoint{before.Left, Centre(layout.track).Y}), trackColour);
}

TEST_F(TrackBar, TheDrawnThumbPointsToTheTicksAndItsKeyColourIsTransparent) {
  ui.Show(form);
  struct Case {
    TZYKOrientation orientation;
    TZYKTickMarks marks;
  };
  for (const Case c : {Case{toHorizontal, tmBottomRight}, Case{toHorizontal, tmTopLeft}, Case{toHorizontal, tmBoth},
                       Case{toVertical, tmBottomRight}, Case{toVertical, tmTopLeft}, Case{toVertical, tmBoth}}) {
    bar->SetOrientation(c.orientation);
    bar->SetTickMarks(c.marks);
    bar->SetBounds(10, 10, c.orientation == toHorizontal ? 220 : 45, c.orientation == toHorizontal ? 45 : 200);
    ui.Pump();
    const TRect thumb = bar->ThumbArea();
    const bool pointed = c.marks != tmBoth;
    // A pointed thumb's cell is odd-sided, its corner away from the point transparent over the bar's face.
    EXPECT_EQ(thumb.Width() % 2 == 1 || thumb.Height() % 2 == 1, pointed);
    // Picks a corner on the side the thumb points to, where the slanted shape leaves the cell
    // empty. With tmBoth the last two choices apply, and the rectangle fills that corner.
    const TPoint corner = c.marks == tmTopLeft            ? TPoint{thumb.Left, thumb.Top}
                          : c.orientation == toHorizontal ? TPoint{thumb.Left, thumb.Bottom - 1}
                                                          : TPoint{thumb.Right - 1, thumb.Top};
    EXPECT_EQ(ui.Pixel(bar, corner) == kFace, pointed) << c.orientation << " " << c.marks;
    EXPECT_EQ(ui.Pixel(bar, Centre(thumb)), kFace);
  }
  Snap("track_bar_vertical_both");
  // Olive as the thumb's colour makes the pointed body transparent too; the rectangle keeps it.
  bar->SetThumbColor(clOlive);
  ui.Pump();
  // The loop ended with a vertical bar and tmBoth, so the thumb here is still the rectangle.
  EXPECT_EQ(ui.Pixel(bar, Centre(bar->ThumbArea())), static_cast<TColor>(ColorToRGB(clOlive)));
  bar->SetTickMarks(tmTopLeft);
  ui.Pump();
  EXPECT_NE(ui.Pixel(bar, Centre(bar->ThumbArea())), static_cast<TColor>(ColorToRGB(clOlive)));
}

TEST_F(TrackBar, ADisabledBarShowsTheSecondCell) {
  bar->SetTickMarks(tmBoth);
  ui.Show(form);
  const TRect thumb = bar->ThumbArea();
  const TPoint a{thumb.Left + 4, thumb.Top + 6}, b{thumb.Left + 5, thumb.Top + 6};
  // While enabled, the two neighbours have one plain colour; disabled, they differ because the
  // second cell's checker shows.
  EXPECT_EQ(ui.Pixel(bar, a), ui.Pixel(bar, b));
  bar->SetEnabled(false);
  ui.Pump();
  EXPECT_NE(ui.Pixel(bar, a), ui.Pixel(bar, b));
}

TEST_F(TrackBar, APictureOrAnImageListItemMakesTheThumb) {
  Owned<TBitmap> picture = MakeOwned<TBitmap>();
  picture->SetSize(24, 16);  // two cells of 12 x 16
  picture->Canvas().Brush().SetColor(clNavy);
  picture->Canvas().FillRect(Rect(0, 0, 24, 16));
  picture->Canvas().SetPixels(0, 15, clFuchsia);  // the picture's transparent colour
  bar->SetThumbStyle(tsCustom);
  bar->SetThumb(picture.Get());
  EXPECT_EQ(bar->ThumbStyle(), tsCustom);
  ui.Show(form);
  // The thumb is as wide as one cell, 24 / 2 = 12, and as high as the whole picture.
  EXPECT_EQ(bar->ThumbArea().Width(), 12);
  EXPECT_EQ(bar->ThumbArea().Height(), 16);
  EXPECT_EQ(ui.Pixel(bar, Centre(bar->ThumbArea())), static_cast<TColor>(ColorToRGB(clNavy)));
  EXPECT_NE(ComponentToText(form).find("Thumb.Data"), std::string::npos);
  // An empty picture brings back the drawn thumb.
  Owned<TBitmap> empty = MakeOwned<TBitmap>();
  // Passing an empty bitmap clears the picture and the style together, so tsCustom does not stay
  // behind without a picture.
  bar->SetThumb(empty.Get());
  EXPECT_EQ(bar->ThumbStyle(), tsStandard);
  EXPECT_EQ(bar->Thumb(), nullptr);
  // An image list's item wins over a picture, and no form file keeps it.
  auto* list = New<TZYKImageList>(form);
  list->SetName("Pictures");
  Owned<TBitmap> cells = MakeOwned<TBitmap>();
  cells->SetSize(20, 10);
  cells->Canvas().Brush().SetColor(clMaroon);
  cells->Canvas().FillRect(Rect(0, 0, 20, 10));
  cells->Canvas().SetPixels(0, 9, clFuchsia);
  // The item is filled from a 20 by 10 bitmap, again two cells side by side, so its thumb will be
  // 10 wide and differ from the picture's 12.
  Cast<TZYKImageListItem>(list->Items(list->Add(nullptr)))->ConvertBmpToIML(cells.Get(), 1, false);
  bar->SetImageList(list);
  // Giving the list is enough to switch the style; no call to SetThumbStyle is needed.
  EXPECT_EQ(bar->ThumbStyle(), tsCustom);
  // Set after the list on purpose: the list's item still wins, so the thumb stays 10 wide and
  // maroon, not 12 and navy.
  bar->SetThumb(picture.Get());
  ui.Pump();
  EXPECT_EQ(bar->ThumbArea().Width(), 10);
  EXPECT_EQ(ui.Pixel(bar, Centre(bar->ThumbArea())), static_cast<TColor>(ColorToRGB(clMaroon)));
  EXPECT_EQ(ComponentToText(form).find("Thumb.Data"), std::string::npos);
  // The list goes while the bar still refers to it, so the bar has to let go of it. The style
  // falls back to tsStandard even though a picture was set in the meantime.
  list->Free();
  EXPECT_EQ(bar->ThumbStyle(), tsStandard);
}

TEST_F(TrackBar, WithoutFocusStyleAClickTakesNoFocusAndALoadedBarNoTabStop) {
  // A second control is needed to hold the focus, so that the click on the bar could be seen to
  // take it.
  auto* other = New<TButton>(form);
  other->SetParent(form);
  other->SetBounds(10, 100, 80, 25);
  bar->SetFocusStyle(tbNoFocus);
  EXPECT_FALSE(bar->TabStop());
  ui.Show(form);
  other->SetFocus();
  ui.Click(bar, TPoint{5, 5});
  EXPECT_TRUE(other->Focused());
  // A file that says otherwise still loads a bar that is no tab stop.
  auto* copy = New<TForm>(Application);
  TextToComponent(
      "object BarForm: TForm\n  object Bar: TZYKTrackBar\n    TabStop = True\n    FocusStyle = tbNoFocus\n"
      "  end\nend\n",
      copy);
  EXPECT_FALSE(Cast<TZYKTrackBar>(copy->FindComponent("Bar"))->TabStop());
  copy->Free();
}

TEST_F(TrackBar, WithoutAFreeTimerNoTrackBarIsMade) {
  std::vector<uint16_t> taken;
  // Takes timers until AddTimer returns 0, which means none is left. The 0 ends the loop and is
  // not stored, so the list holds only real timers.
  for (uint16_t t; (t = ZYKApplication->AddTimer(50, nullptr)) != 0;) taken.push_back(t);
  EXPECT_THROW(New<TZYKTrackBar>(form), EOutOfResources);
  // Only the fixture's own bar is left on the form: the one that failed to be made has not stayed
  // behind as a component.
  EXPECT_EQ(form->ComponentCount(), 1);
  // Gives the timers back, so that later tests in the same process can make track bars again.
  for (uint16_t t : taken) ZYKApplication->RemoveTimer(t);
}

}  // namespace
}  // namespace zyk
