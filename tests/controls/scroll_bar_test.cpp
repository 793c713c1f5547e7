// The scroll bar: the range and its limits (also as loaded), the layout of buttons and thumb, what each arrow,
// key, track press and thumb drag reports, paging that repeats on the test clock until the thumb reaches the
// pointer, and the timers it gives back; then the settings object that configures bars.
#include <gtest/gtest.h>

#include <zyk/controls/scrollbars/scroll_bar_object.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>

#include "support/library_application.h"

namespace zyk {
namespace {

struct Report {
  TScrollCode code;
  int position;
  bool operator==(const Report&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Report& r) { return out << int{r.code} << "@" << r.position; }

class ScrollBar : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKScrollBar>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    bar = New<TZYKScrollBar>(form);
    bar->SetName("Bar");
    bar->SetParent(form);
    // A one-pixel bevel and two 16-pixel buttons leave a track of 166 pixels.
    bar->SetBounds(10, 10, 200, 16);
    bar->OnScroll = [this](TObject*, TScrollCode code, int& pos) { reports.push_back({code, pos}); };
    ui.Show(form);
  }
  void TearDown() override { form->Free(); }
  std::vector<Report> Take() { return std::exchange(reports, {}); }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKScrollBar* bar = nullptr;
  std::vector<Report> reports;
};

TEST_F(ScrollBar, ButtonsAndThumbFollowTheRangeAndPosition) {
  EXPECT_EQ(bar->InnerRect(), Rect(1, 1, 199, 15));
  EXPECT_EQ(bar->DecButton().BoundsRect(), Rect(1, 1, 17, 15));
  EXPECT_EQ(bar->IncButton().BoundsRect(), Rect(183, 1, 199, 15));
  EXPECT_EQ(bar->DecButton().SpinButtons(), TZYKSpinButtons{sbLeft});
  EXPECT_EQ(bar->TrackLength(), 166);
  EXPECT_EQ(bar->Thumb().BoundsRect(), Rect(17, 1, 33, 15));
  // 150 pixels of travel for 100 units: 1.5 pixels each, rounded half to even.
  struct Case {
    int position, offset;
  };
  for (const Case c : {Case{50, 75}, Case{1, 2}, Case{3, 4}, Case{100, 150}}) {
    bar->SetPosition(c.position);
    EXPECT_EQ(bar->Thumb().Left(), 17 + c.offset) << c.position;
  }
  EXPECT_TRUE(reports.empty()) << "setting Position reports nothing";

  bar->SetKind(skVertical);  // at run time the size stays
  EXPECT_EQ(bar->Width(), 200);
  bar->SetBounds(10, 10, 16, 200);
  ui.Pump();
  EXPECT_EQ(bar->IncButton().BoundsRect(), Rect(1, 183, 15, 199));
  EXPECT_EQ(bar->IncButton().SpinButtons(), TZYKSpinButtons{sbDown});
  EXPECT_EQ(bar->Thumb().Top(), 17 + 150);
  bar->SetDesigning(true);
  bar->SetKind(skHorizontal);  // while designed it turns
  EXPECT_EQ(bar->Width(), 200);
  EXPECT_EQ(bar->Height(), 16);
  bar->SetDesigning(false);
}

TEST_F(ScrollBar, TheRangeStaysOrderedAndThePositionInside) {
  bar->SetMax(20);
  bar->SetMin(50);
  EXPECT_EQ(bar->Min(), 20);
  bar->SetMin(0);
  bar->SetPosition(15);
  bar->SetMax(10);
  EXPECT_EQ(bar->Max(), 10);
  EXPECT_EQ(bar->Position(), 10);
  bar->SetMin(12);
  EXPECT_EQ(bar->Min(), 10);
  bar->SetMin(5);
  bar->SetMax(2);
  EXPECT_EQ(bar->Max(), 5);
  bar->SetPosition(-1000);
  EXPECT_EQ(bar->Position(), 5);
}

TEST_F(ScrollBar, AutomaticThumbTravelsOnePixelPerUnitDownToEightPixels) {
  bar->SetWidth(234);  // a track of 200
  bar->ThumbMode = TZYKThumbMode::tmAuto;
  ui.Pump();
  EXPECT_EQ(bar->TrackLength(), 200);
  EXPECT_EQ(bar->ThumbLength(), 100);
  bar->SetInteger(TZYKScrollBar::kThumbLength, 30);  // ignored in tmAuto
  EXPECT_EQ(bar->ThumbLength(), 100);
  bar->SetMax(1000);
  EXPECT_EQ(bar->ThumbLength(), 8);
  // A thumb as long as the track: the offset divides by 1, not by nothing.
  bar->SetMax(0);
  EXPECT_EQ(bar->ThumbLength(), 200);
  EXPECT_EQ(bar->Thumb().Left(), 17);
  // The length is stored as any other value off its default, and a file that holds it reads back whole.
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("ThumbLength = 200"), std::string::npos) << text;
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* loaded = Cast<TZYKScrollBar>(copy->FindComponent("Bar"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->ThumbMode, TZYKThumbMode::tmAuto);
  copy->Show();
  ui.Pump();
  EXPECT_EQ(loaded->ThumbLength(), 200);
  copy->Free();
}

TEST_F(ScrollBar, ArrowsAndKeysReportAsHandlersExpect) {
  bar->SetFocus();
  ui.Pump();
  // The start arrow at Min does nothing; the left key there only reports the end.
  ui.Click(&bar->DecButton());
  EXPECT_TRUE(Take().empty());
  ui.Key(win::VK_LEFT);
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 0}, {scTop, 0}}));
  // A rising Position reports the codes with "Up", each after scEndScroll.
  ui.Click(&bar->IncButton());
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 1}, {scLineUp, 1}}));
  ui.Key(win::VK_DOWN);
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 2}, {scLineUp, 2}}));
  ui.Key(win::VK_NEXT);
  EXPECT_EQ(Take(), (std::vector<Report>{{scPageUp, 12}}));
  ui.Key(win::VK_UP);
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 11}, {scLineDown, 11}}));
  // Page-up at Min still reports its code, then the end.
  bar->SetPosition(0);
  ui.Key(win::VK_PRIOR);
  EXPECT_EQ(Take(), (std::vector<Report>{{scPageDown, 0}, {scEndScroll, 0}, {scTop, 0}}));
  bar->SetPosition(100);
  ui.Key(win::VK_RIGHT);
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 100}, {scBottom, 100}}));
  ui.Key(win::VK_HOME);
  EXPECT_TRUE(Take().empty());
  // ScrollPos is Position itself.
  bar->OnScroll = [](TObject*, TScrollCode code, int& pos) {
    if (code == scLineDown) pos = 42;
  };
  ui.Key(win::VK_LEFT);
  EXPECT_EQ(bar->Position(), 42);
}

TEST_F(ScrollBar, HeldOnTheTrackItPagesUntilTheThumbReachesThePointer) {
  // Pages of 20 move the thumb (16 wide, at 17 + 1.5 * Position) by 30 pixels: past the pointer at 70 in one step.
  bar->LargeChange = 20;
  ui.MoveTo(bar, TPoint{70, 8});
  ui.Press();
  EXPECT_EQ(bar->Position(), 20);  // the thumb at 47..63, still short of the pointer
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 20}, {scPageUp, 20}}));
  for (int i = 0; i < 4; ++i) ui.Advance(50);
  EXPECT_EQ(bar->Position(), 40);  // at 77..93: past it, so the paging ends
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 40}, {scPageUp, 40}}));
  ui.Advance(1000);
  EXPECT_EQ(bar->Position(), 40) << "the thumb went back and forth over the pointer";
  EXPECT_TRUE(Take().empty());
  ui.Release();

  // Far from the thumb it pages on every 100 ms until the thumb is under the pointer; a release ends it at once.
  bar->LargeChange = 10;
  bar->SetPosition(0);
  ui.MoveTo(bar, TPoint{150, 8});
  ui.Press();
  ui.Advance(200);
  EXPECT_EQ(bar->Position(), 30);
  ui.Release();
  ui.Advance(1000);
  EXPECT_EQ(bar->Position(), 30);
  Take();
  ui.Press();
  ui.Advance(2000);
  EXPECT_EQ(bar->Position(), 80);  // the thumb at 137..153 is under the pointer
  ui.Release();
  EXPECT_EQ(Take().back(), (Report{scPageUp, 80}));
}

TEST_F(ScrollBar, AThumbDragFollowsThePointerFromThePress) {
  // 10 units over 150 pixels: a slow drag of single pixels still moves, and the position is that of the distance.
  bar->SetMax(10);
  ui.MoveTo(bar, TPoint{20, 8});
  ui.Press();
  for (int x = 21; x <= 80; ++x) ui.MoveTo(bar, TPoint{x, 8});
  EXPECT_EQ(bar->Position(), 4);  // 60 pixels of 15 each
  std::vector<Report> track = Take();
  ASSERT_FALSE(track.empty());
  EXPECT_EQ(track.back(), (Report{scTrack, 4}));
  EXPECT_EQ(std::count_if(track.begin(), track.end(), [](const Report& r) { return r.code == scTrack; }), 60);
  ui.MoveTo(bar, TPoint{20, 8});
  EXPECT_EQ(bar->Position(), 0) << "back at the press, back at the start";
  ui.MoveTo(bar, TPoint{500, 8});  // outside the bar: no change
  EXPECT_EQ(bar->Position(), 0);
  ui.MoveTo(bar, TPoint{198, 8});
  EXPECT_EQ(bar->Position(), 10);
  Take();
  ui.Release();
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 10}, {scPosition, 10}}));
  ui.MoveTo(bar, TPoint{40, 8});
  EXPECT_EQ(bar->Position(), 10) << "the drag ended with the release";

  // Without AllowMousePos the thumb stays, but the release on it still reports.
  bar->AllowMousePos = false;
  Take();
  const TPoint onThumb{bar->Thumb().Left() + 4, 8};
  ui.MoveTo(bar, onThumb);
  ui.Press();
  ui.MoveTo(bar, TPoint{20, 8});
  EXPECT_EQ(bar->Position(), 10);
  Take();
  ui.Release();
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 10}, {scPosition, 10}}));
}

TEST_F(ScrollBar, EmptyAndCrossedRangesNeverFail) {
  bar->SetMin(5);
  bar->SetMax(5);
  ui.Pump();
  EXPECT_EQ(bar->Thumb().Left(), 17);
  ui.Click(bar, TPoint{150, 8});
  ui.Drag(bar, TPoint{20, 8}, TPoint{150, 8});
  EXPECT_EQ(bar->Position(), 5);
  // At once Min and Max: both ends are reported.
  Take();
  ui.Click(bar, TPoint{150, 8}, 2);
  EXPECT_EQ(Take(), (std::vector<Report>{{scEndScroll, 5}, {scTop, 5}, {scEndScroll, 5}, {scBottom, 5}}));
  // A file with the ends crossed loads ordered.
  auto* copy = New<TForm>(Application);
  TextToComponent(
      "object Copy: TForm\n  object B: TZYKScrollBar\n    Max = -100\n    Min = 20\n    Position = 500\n"
      "    Width = 200\n    Height = 16\n  end\nend\n",
      copy);
  auto* loaded = Cast<TZYKScrollBar>(copy->FindComponent("B"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Min(), 20);
  EXPECT_EQ(loaded->Max(), 20);
  EXPECT_EQ(loaded->Position(), 20);
  copy->Show();
  ui.Pump();
  copy->Free();
}

TEST_F(ScrollBar, SavedRangesLoadAsTheyWereSaved) {
  struct Case {
    int min, max, position;
  };
  for (const Case c : {Case{-100, -10, -50}, Case{-100, -10, -10}, Case{200, 300, 250}, Case{-5, -5, -5}}) {
    bar->SetMin(-1000000);
    bar->SetMax(1000000);
    bar->SetMin(c.min);
    bar->SetMax(c.max);
    bar->SetPosition(c.position);
    const std::string text = ComponentToText(form);
    auto* copy = New<TForm>(Application);
    TextToComponent(text, copy);
    auto* loaded = Cast<TZYKScrollBar>(copy->FindComponent("Bar"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Min(), c.min) << text;
    EXPECT_EQ(loaded->Max(), c.max) << text;
    EXPECT_EQ(loaded->Position(), c.position) << text;
    copy->Free();
  }
}

TEST_F(ScrollBar, WithoutFocusPermissionNothingTakesTheFocus) {
  auto* other = New<TZYKScrollBar>(form);
  other->SetParent(form);
  other->SetBounds(10, 50, 200, 16);
  other->SetFocus();
  bar->SetCanBeFocused(false);
  EXPECT_FALSE(bar->TabStop());
  EXPECT_FALSE(bar->Thumb().TabStop());
  ui.Pump();
  ui.Click(&bar->IncButton());
  ui.Click(bar, TPoint{150, 8});
  ui.Click(&bar->Thumb());
  EXPECT_FALSE(bar->Focused());
  EXPECT_TRUE(other->Focused());
  bar->SetCanBeFocused(true);
  ui.Click(bar, TPoint{150, 8});
  EXPECT_TRUE(bar->Focused());
  ui.Click(&other->Thumb());
  EXPECT_TRUE(other->Focused()) << "a click on the thumb focuses its bar";
}

TEST_F(ScrollBar, TheDefaultTrackIsTheCheckerAndBackKeepsNoBitmap) {
  Owned<TBitmap> picture = MakeOwned<TBitmap>();
  picture->SetSize(4, 4);
  bar->Back().SetBitmap(picture.Get());
  bar->SetColor(clRed);  // the checker keeps the colour it was made with
  ui.Pump();
  EXPECT_TRUE(bar->Back().Bitmap().Empty());
  const TColor face = static_cast<TColor>(ColorToRGB(clBtnFace));
  const TColor a = ui.Pixel(bar, TPoint{100, 4}), b = ui.Pixel(bar, TPoint{101, 4});
  EXPECT_TRUE((a == clWhite && b == face) || (a == face && b == clWhite)) << a << " " << b;
  bar->BackStyle = bsUser;
  bar->Back().SetFillStyle(sfBrush);
  bar->Back().Brush().SetColor(clLime);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(bar, TPoint{100, 4}), clLime);
  if (const char* dir = std::getenv("ZYK_PICTURES")) {
    // The looks side by side: the default track, vertical, focused, flat, disabled.
    auto* vertical = New<TZYKScrollBar>(form);
    vertical->SetParent(form);
    vertical->SetKind(skVertical);
    vertical->SetBounds(250, 10, 16, 200);
    vertical->SetPosition(60);
    for (int i = 0; i < 3; ++i) {
      auto* more = New<TZYKScrollBar>(form);
      more->SetParent(form);
      more->SetBounds(10, 40 + 30 * i, 200, 18);
      more->SetPosition(30 * i);
      if (i == 0) more->SetFocus();
      if (i == 1) more->SetFlat(true);
      if (i == 2) more->SetEnabled(false);
    }
    ui.Pump();
    ui.SavePicture(std::string(dir) + "/scroll_bar.png");
  }
}

TEST_F(ScrollBar, ItGivesBackEveryTimerAndAHandlerMayFreeIt) {
  const int before = ZYKApplication->TimerPool()->GetCount();
  auto* other = New<TZYKScrollBar>(form);
  EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), before + 3);  // the repeat and one per arrow button
  other->Free();
  EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), before);

  bar->OnScroll = [this](TObject*, TScrollCode, int&) {
    bar->Free();
    bar = nullptr;
  };
  ui.MoveTo(form, TPoint{150, 18});
  ui.Press();
  ui.Advance(500);
  ui.Release();
  EXPECT_EQ(bar, nullptr);
  EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), before - 3);

  std::vector<uint16_t> taken;
  for (uint16_t t; (t = ZYKApplication->AddTimer(50, nullptr)) != 0;) taken.push_back(t);
  EXPECT_THROW(New<TZYKScrollBar>(form), EOutOfResources);
  for (uint16_t t : taken) ZYKApplication->RemoveTimer(t);
  EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), before - 3);
}

TEST_F(ScrollBar, DisabledItHidesTheThumbAndItsArrowsRest) {
  bar->SetEnabled(false);
  EXPECT_FALSE(bar->Thumb().Visible());
  EXPECT_FALSE(bar->IncButton().Enabled());
  ui.Click(&bar->IncButton());
  EXPECT_EQ(bar->Position(), 0);
  bar->SetEnabled(true);
  EXPECT_TRUE(bar->Thumb().Visible());
  ui.Click(&bar->IncButton());
  EXPECT_EQ(bar->Position(), 1);
}

// The settings object.

TEST_F(ScrollBar, SettingsGoIntoABarAndBetweenSettingsObjects) {
  Owned<TZYKScrollBarObject> settings = MakeOwned<TZYKScrollBarObject>();
  EXPECT_EQ(settings->Back().Style(), sfBrush);
  EXPECT_EQ(settings->Back().Brush().Color(), clBlue);
  EXPECT_EQ(settings->Bevel().StandardStyle(), lsSingleLowered);
  int changes = 0;
  settings->OnChange = [&](TObject*) { ++changes; };
  settings->SetInteger(TZYKScrollBarObject::kButtonWidth, 16);
  EXPECT_EQ(changes, 0);
  settings->SetInteger(TZYKScrollBarObject::kButtonWidth, 30);
  settings->SetInteger(TZYKScrollBarObject::kLargeChange, 25);
  settings->SetInteger(TZYKScrollBarObject::kSmallChange, 5);
  settings->SetBoolean(TZYKScrollBarObject::kCtl3D, false);
  settings->SetBoolean(TZYKScrollBarObject::kParentCtl3D, false);
  EXPECT_EQ(changes, 5);
  settings->AllowMousePos = false;
  settings->BackStyle = bsUser;
  settings->Cursor = crHandPoint;
  EXPECT_EQ(changes, 5);

  // Into a bar with an automatic thumb: the new buttons shorten the track, and the thumb with it, at once.
  bar->ThumbMode = TZYKThumbMode::tmAuto;
  bar->SetButtons();
  EXPECT_EQ(bar->ThumbLength(), 66);
  settings->AssignToScrollBar(bar);
  EXPECT_EQ(bar->TrackLength(), 138);
  EXPECT_EQ(bar->ThumbLength(), 38);
  EXPECT_EQ(bar->DecButton().Width(), 30);
  EXPECT_FALSE(bar->Ctl3D());
  EXPECT_EQ(bar->BackStyle, bsUser);
  EXPECT_FALSE(bar->AllowMousePos);
  EXPECT_EQ(bar->Cursor(), crDefault);
  EXPECT_EQ(bar->Back().Style(), sfBrush);
  ui.Click(&bar->IncButton());
  ui.Click(bar, TPoint{190 - 30, 8});
  EXPECT_EQ(bar->Position(), 30);

  Owned<TZYKScrollBarObject> copy = MakeOwned<TZYKScrollBarObject>();
  int copyChanges = 0;
  copy->OnChange = [&](TObject*) { ++copyChanges; };
  copy->Assign(settings.Get());
  EXPECT_EQ(copyChanges, 1);
  EXPECT_EQ(copy->GetInteger(TZYKScrollBarObject::kButtonWidth), 30);
  EXPECT_EQ(copy->GetInteger(TZYKScrollBarObject::kLargeChange), 25);
  EXPECT_FALSE(copy->GetBoolean(TZYKScrollBarObject::kCtl3D));
  EXPECT_FALSE(copy->AllowMousePos);
  EXPECT_EQ(copy->BackStyle, bsUser);
  EXPECT_EQ(copy->Cursor, crDefault);
  EXPECT_THROW(copy->Assign(&bar->Back()), EConvertError);
}

}  // namespace
}  // namespace zyk
