// The balloon hints: sized for the shape and the shadow, placed on the first side of the anchor that fits, painted
// once over a copy of exactly the screen behind them; the shape hint shows balloons for a time on the test clock,
// the message hint until it is hidden or the next click.
#include <gtest/gtest.h>

#include <zyk/forms/hints/shape_hint.h>
#include <zyk/forms/hints/shape_hint_window.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {
namespace {

// The geometry tests give the sizing and placing functions fixed numbers; the others show real
// windows over a lime form on the test display and read pixels back. A balloon window is never
// handed its hint: it takes its settings from the hint enabled last, so a hint is enabled before
// its window is activated. Colours tell the parts apart: yellow for the body, lime for the form
// showing through, navy for a solid shadow. Enabling a shape hint also replaces the global
// HintWindowClass, which the fixture sets back after each test.
TEST(ShapeHintGeometry, EachShapeGrowsTheTextForItsCornersNoseAndShadow) {
  const TRect text(0, 0, 60, 30);
  const int d = 6;
  // Each size is the text, the room the shape needs and d for the shadow. The rectangle gives 60 +
  // 6 by 30 + 6, the ellipse 60 + 20 + 6 by 30 + 10 + 6, and the nosed rectangle 60 + 23 + 6 by 30
  // + 18 + 6.
  const std::pair<TZYKHintStyle, TRect> cases[] = {
      {hsRect, {0, 0, 66, 36}},     {hsRoundRect, {0, 0, 74, 40}},     {hsEllipse, {0, 0, 86, 46}},
      {hsNoseRect, {0, 0, 89, 54}}, {hsNoseRoundRect, {0, 0, 89, 54}}, {hsNoseEllipse, {0, 0, 111, 66}},
  };
  for (const auto& [style, bounds] : cases) EXPECT_EQ(ZYKShapeHintBounds(text, style, d), bounds) << style;
  // A one-word text still leaves the nose room: at least 46 + d + 23 wide.
  EXPECT_EQ(ZYKShapeHintBounds(TRect(0, 0, 20, 15), hsNoseRect, d).Width(), 46 + d + 23);
}

TEST(ShapeHintGeometry, PlacementTriesTheSidesInTurnFromThePreferredOne) {
  const TRect screen(0, 0, 800, 600);
  const TSize size{100, 50};
  struct Case {
    TPoint anchor;
    TZYKHintPosition preferred, used;
    TPoint topLeft;
  };
  // The gap to the anchor depends on the side. For x = 400 and a width of 100 the left edge is 400
  // + 1 above right, 400 - 1 - 100 above left, 400 - 3 - 100 below left and 400 + 6 below right.
  // Vertically the gap is 1: the top is 300 - 1 - 50 above and 300 + 1 below.
  const Case cases[] = {
      {{400, 300}, hpAboveRight, hpAboveRight, {401, 249}},
      {{400, 300}, hpAboveLeft, hpAboveLeft, {299, 249}},
      {{400, 300}, hpBelowLeft, hpBelowLeft, {297, 301}},
      {{400, 300}, hpBelowRight, hpBelowRight, {406, 301}},
      // Near the right edge, far from the bottom: above-right does not fit, the next side, below-left, does.
      {{750, 20}, hpAboveRight, hpBelowLeft, {647, 21}},
      // Near the top left: from below-left the turn wraps round to below-right.
      {{20, 20}, hpBelowLeft, hpBelowRight, {26, 21}},
  };
  for (const Case& c : cases) {
    // The position goes in as the preferred side and comes back as the side used, which the caller
    // needs to draw the nose at the right corner.
    TZYKHintPosition position = c.preferred;
    const TRect placed = ZYKPlaceShapeHint(c.anchor, position, size, screen);
    EXPECT_EQ(position, c.used) << c.anchor.X << "," << c.anchor.Y;
    EXPECT_EQ(placed, Bounds(c.topLeft.X, c.topLeft.Y, 100, 50)) << c.anchor.X << "," << c.anchor.Y;
  }
  TZYKHintPosition position = hpAboveRight;
  // At 900 by 700 the balloon is larger than the screen, so no side can fit. The turn from above
  // right runs through below left and below right to above left, and that last result stands.
  const TRect nowhere = ZYKPlaceShapeHint({10, 10}, position, {900, 700}, screen);
  EXPECT_EQ(position, hpAboveLeft) << "fits nowhere: the fourth try is used, with its own nose";
  EXPECT_EQ(nowhere, Bounds(10 - 1 - 900, 10 - 1 - 700, 900, 700));
  position = hpAboveRight;
  // Again the last try, above left, is used. Its left edge would be INT32_MIN - 101, which does
  // not fit in 32 bits, so it is held at INT32_MIN; the bottom is the anchor less 1 and needs no
  // limit.
  const TRect far = ZYKPlaceShapeHint({INT32_MIN, INT32_MAX}, position, {100, 50}, screen);
  EXPECT_EQ(far.Left, INT32_MIN) << "an anchor far off the screen does not wrap round onto it";
  EXPECT_EQ(far.Bottom, INT32_MAX - 1);
}

// The form covers the screen from (100, 100) to (500, 400), and the balloons are anchored well
// inside it, so what lies behind them is known to be lime.
class ShapeHintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(100, 100, 400, 300);
    form->SetColor(clLime);
    ui.Show(form);
  }
  void TearDown() override {
    form->Free();
    // The class is global to the process; left as it is, later tests would start with balloon
    // windows for their ordinary hints.
    HintWindowClass = THintWindow::StaticClass();
  }
  /// The text's rectangle as the balloon measures it.
  static TRect Measured(TZYKCustomShapeHint* hint, const std::string& text) {
    // The rectangle goes in with the greatest width allowed and comes back with the size the text
    // takes. Just that size is returned, moved to the origin.
    TRect r(0, 0, hint->EffectiveMaxWidth(), 0);
    ZYKDrawTextCalc(text, hint->Font3D(), r, *hint->Font(), true, false, 2, 0);
    return TRect(0, 0, r.Width(), r.Height());
  }
  /// The screen's pixel (0x00RRGGBB) as a colour.
  TColor ScreenPixel(TPoint p) { return RgbColor(ui.Driver().Pixel(p)); }
  // Red and blue change places, since a TColor holds red in its lowest byte: 0xFFFF00, yellow on
  // the screen, becomes 0x00FFFF.
  static TColor RgbColor(uint32_t rgb) {
    return static_cast<TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
  }
  TestUi ui;
  TForm* form = nullptr;
};

TEST_F(ShapeHintTest, TheBalloonLiesOverACopyOfExactlyTheScreenBehindIt) {
  auto* hint = New<TZYKShapeHint>(form);
  hint->SetStyle(hsRect);
  hint->SetColor(clYellow);
  hint->Shadow()->SetStyle(hssNone);
  hint->SetEnabled(true);
  // The window has no owner, so Owned has to free it.
  Owned<TZYKShapeHintWindow> window(New<TZYKShapeHintWindow>(nullptr));
  // The counter is a running total for the process, hence the difference taken around the call.
  const uint64_t copiedBefore = user::ScreenPixelsCopied();
  // The anchor is the top left corner of the rectangle, here (200, 250); the -1 values give it no
  // extent.
  window->ActivateHint(TRect(200, 250, -1, -1), "Balloon");
  const uint64_t copied = user::ScreenPixelsCopied() - copiedBefore;
  ui.Pump();
  const TRect text = Measured(hint, "Balloon");
  // Above right of the anchor: the left edge is 200 + 1 and the bottom edge 250 - 1. The 6 is the
  // shadow's depth, which is part of the size even with no shadow drawn.
  const TRect expected = Bounds(201, 250 - 1 - (text.Height() + 6), text.Width() + 6, text.Height() + 6);
  EXPECT_EQ(window->BoundsRect(), expected);
  EXPECT_EQ(window->ScreenRead(), expected);
  EXPECT_EQ(copied, static_cast<uint64_t>(expected.Width() * expected.Height()))
      << "the screen behind is read, all of it over the form, and no more than the window covers";
  EXPECT_TRUE(win::IsWindowVisible(window->Handle()));
  // hssNone keeps the shadow's margin, where the form behind shows through.
  EXPECT_EQ(ScreenPixel({expected.Right - 2, expected.Bottom - 2}), clLime);
  EXPECT_EQ(ScreenPixel({expected.Left + 2, expected.Top + 2}), clYellow);
  EXPECT_EQ(ScreenPixel({expected.Left, expected.Top}), clBlack) << "the border";
}

TEST_F(ShapeHintTest, TheNoseAndTheSolidShadowSitWhereTheSideSays) {
  auto* hint = New<TZYKShapeHint>(form);
  hint->SetStyle(hsNoseRect);
  hint->SetColor(clYellow);
  hint->Shadow()->SetColor(clNavy);
  hint->SetEnabled(true);
  Owned<TZYKShapeHintWindow> window(New<TZYKShapeHintWindow>(nullptr));
  window->ActivateHint(TRect(200, 250, -1, -1), "Nose");
  ui.Pump();
  const TRect b = window->BoundsRect();
  // The test sets no depth, so d is the default. It must agree with the hint's default, or the
  // probes below miss the body and the shadow.
  const int W = b.Width(), H = b.Height(), d = 6;
  // Above right of the anchor, the nose's tip at the bottom left points at it.
  EXPECT_EQ(b.Left, 201);
  EXPECT_EQ(b.Bottom, 249);
  EXPECT_EQ(ScreenPixel({b.Left + W - d - 3, b.Top + (H - d - 15) / 2}), clYellow) << "the body, right of the text";
  // Two pixels from the right edge lies within the last d columns, which belong to the shadow and
  // not to the body.
  EXPECT_EQ(ScreenPixel({b.Left + W - 2, b.Top + (H - 15) / 2}), clNavy) << "the shadow right of the body";
  EXPECT_EQ(ScreenPixel({b.Left + W - 2, b.Top + 2}), clLime) << "the corner above the shadow shows the form";
  EXPECT_EQ(ScreenPixel({b.Left + 26, b.Top + H - d - 16}), clYellow) << "no outline between body and nose";
}

TEST_F(ShapeHintTest, EveryStyleAndSidePaintsItsBodyInTheFillColour) {
  auto* hint = New<TZYKShapeHint>(form);
  hint->SetColor(clYellow);
  hint->SetEnabled(true);
  // The loops count through the enumerations and so rely on consecutive values, with the first and
  // last names as bounds.
  for (int style = hsRect; style <= hsNoseEllipse; ++style) {
    for (int side = hpAboveLeft; side <= hpBelowRight; ++side) {
      hint->SetStyle(static_cast<TZYKHintStyle>(style));
      hint->SetPosition(static_cast<TZYKHintPosition>(side));
      // A new window for each pair, so nothing painted for the previous style can be mistaken for
      // this one.
      Owned<TZYKShapeHintWindow> window(New<TZYKShapeHintWindow>(nullptr));
      window->ActivateHint(TRect(300, 250, -1, -1), "Every shape");
      ui.Pump();
      const TRect b = window->BoundsRect();
      // The text lies inside the body, whose fill shows just left of the text's first line.
      int yellow = 0;
      // Counts fill pixels along the middle row. A quarter of the width is a loose bound on
      // purpose: text, outline, nose and shadow take different shares in each shape.
      for (int x = b.Left; x < b.Right; ++x) yellow += ScreenPixel({x, (b.Top + b.Bottom) / 2}) == clYellow;
      EXPECT_GT(yellow, b.Width() / 4) << style << "/" << side;
    }
  }
}

/// What the screen showed at the probe point when the probe's timer fell due during a wait.
const display::TestDriver* probeDriver = nullptr;
// These are globals because the timer calls a plain function, which cannot capture the test's
// locals.
TPoint probePoint;
TColor probeSeen = clNone;
void Probe(win::HWND, win::UINT, win::UINT_PTR id, win::DWORD) {
  const uint32_t rgb = probeDriver->Pixel(probePoint);
  probeSeen = static_cast<TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
  // Ends the timer on its first call, so the colour seen during the wait is not overwritten later.
  // The timer belongs to no window, so the id passed in is what identifies it.
  win::KillTimer(0, id);
}

TEST_F(ShapeHintTest, ShowHintShowsTheBalloonForItsTimeOnTheClockAndTakesItAway) {
  auto* hint = New<TZYKShapeHint>(form);
  hint->SetColor(clYellow);
  hint->SetStyle(hsRect);
  // Without a shadow the body reaches the window's bottom edge, so the probe point lies in the
  // fill.
  hint->Shadow()->SetDepth(0);
  probeDriver = &ui.Driver();
  probePoint = {203, 246};  // just inside the balloon's bottom left corner, above right of (200, 250)
  for (const bool enabled : {false, true}) {
    hint->SetEnabled(enabled);
    probeSeen = clNone;
    // ShowHint returns after the balloon has gone, so the look at it must be arranged beforehand.
    // At 100 the timer falls due well inside the 400 of the wait.
    win::SetTimer(0, 0, 100, &Probe);
    const uint64_t start = user::CurrentDisplay()->Now();
    hint->ShowHint("Balloon", 200, 250, 400);
    EXPECT_GE(user::CurrentDisplay()->Now() - start, 400u) << "waited also when " << (enabled ? "enabled" : "not");
    EXPECT_EQ(probeSeen, enabled ? clYellow : clLime) << "during the wait, enabled: " << enabled;
    ui.Pump();
    EXPECT_EQ(ScreenPixel(probePoint), clLime) << "the balloon's window goes with the call";
  }
}

TEST_F(ShapeHintTest, AMessageStaysUntilAClickOrUntilHiddenWhenItTakesNoClicks) {
  auto* message = New<TZYKMessageHint>(form);
  message->SetColor(clYellow);
  message->SetStyle(hsRect);
  message->Shadow()->SetDepth(0);
  auto* button = New<TButton>(form);
  button->SetParent(form);
  button->SetBounds(50, 50, 80, 25);
  message->ShowControlMessage(button, "Over the button");
  ui.Pump();
  ASSERT_TRUE(message->State());
  // The middle of the 80 by 25 button, in screen coordinates. The pixel checked is 3 to the right
  // and 4 above it, where the balloon lies.
  const TPoint centre = button->ClientToScreen({40, 12});
  EXPECT_EQ(ScreenPixel({centre.X + 3, centre.Y - 4}), clYellow);
  // This point is on the form, clear of both the button and the balloon.
  ui.MoveTo(form, TPoint{300, 200});
  EXPECT_EQ(ScreenPixel({centre.X + 3, centre.Y - 4}), clYellow) << "moving the mouse keeps it";
  ui.Click(form, TPoint{300, 200});
  EXPECT_NE(ScreenPixel({centre.X + 3, centre.Y - 4}), clYellow) << "a click takes it from the screen";
  EXPECT_TRUE(message->State()) << "the message is out until it is hidden";
  message->HideMessage();
  EXPECT_FALSE(message->State());

  message->SetCapture = false;
  message->ShowMessage("Stays", centre.X, centre.Y);
  ui.Pump();
  ui.Click(form, TPoint{300, 200});
  EXPECT_EQ(ScreenPixel({centre.X + 3, centre.Y - 4}), clYellow) << "without capture a click keeps it";
  // The message "Stays" is still out at this point, so the call has something to hide.
  button->SetVisible(false);
  message->ShowControlMessage(button, "");
  ui.Pump();
  EXPECT_FALSE(message->State()) << "an invisible control hides the message before and shows none";
}

TEST_F(ShapeHintTest, EnabledAtRunTimeTheApplicationsHintsAreBalloonsOfTheLastEnabled) {
  auto* first = New<TZYKShapeHint>(form);
  // The hint was not enabled by hand: it starts enabled, and Loaded puts it in force as reading a
  // form file would.
  first->Loaded();
  EXPECT_EQ(HintWindowClass, TZYKShapeHintWindow::StaticClass());
  EXPECT_EQ(ZYKCurrentShapeHint(), first);
  auto* other = New<TForm>(Application);
  auto* second = New<TZYKShapeHint>(other);
  second->SetEnabled(true);
  EXPECT_EQ(ZYKCurrentShapeHint(), second);
  other->Free();
  // Freeing the hint in force leaves none; the earlier one, though still alive, does not step in
  // again.
  EXPECT_EQ(ZYKCurrentShapeHint(), nullptr);
  auto* message = New<TZYKMessageHint>(form);
  message->SetEnabled(true);
  EXPECT_EQ(HintWindowClass, TZYKShapeHintWindow::StaticClass()) << "a message hint never takes the hints over";
}

}  // namespace
}  // namespace zyk
