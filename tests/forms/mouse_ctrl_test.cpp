// The mouse fencer and positioner on a shown form: the three targets, the positions, offsets that fall outside,
// the confinement and its end, and the single automatic run at the first activation.
#include <gtest/gtest.h>

#include <zyk/forms/mouse/mouse_ctrl.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// Places the cursor through the positioner and the fencer and reads it back in screen coordinates,
// the system in which the expected points are worked out too. The fixture shows a form with one
// button whose rectangle on the screen serves as the usual target. The positioner moves the cursor
// once and leaves it free, while the fencer goes on confining it until something ends that.
TPoint Cursor() {
  TPoint p;
  win::GetCursorPos(&p);
  return p;
}

class MouseCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(100, 100, 400, 300);
    button = New<TButton>(form);
    button->SetParent(form);
    button->SetBounds(10, 20, 100, 50);
    form->Show();
    ui.Pump();
  }
  void TearDown() override {
    // The confinement belongs to the desktop and not to the form. A test that stops early at a
    // failed ASSERT may leave it on, so it is lifted here.
    win::ClipCursor(nullptr);
    form->Free();
  }
  // The size repeats the one given to the button in SetUp; change both together.
  TRect ButtonOnScreen() const {
    const TPoint o = button->ClientOrigin();
    return TRect(o.X, o.Y, o.X + 100, o.Y + 50);
  }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TButton* button = nullptr;
};

TEST_F(MouseCtrlTest, ThePositionerPutsTheCursorOnThePointsOfItsTarget) {
  auto* positioner = New<TZYKMousePositioner>(form);
  EXPECT_FALSE(positioner->Execute()) << "no default button";
  EXPECT_FALSE(positioner->ExecuteEnh(1, 1));
  // The style has not been set, so the target is the form's default button, and there is none
  // until now.
  button->SetDefault(true);
  const TRect r = ButtonOnScreen();
  const struct {
    TZYKAlignment position;
    TPoint at;
  } cases[] = {{agTopLeft, {r.Left, r.Top}},           {agTopCenter, {r.Left + 50, r.Top}},
               {agCenterRight, {r.Right, r.Top + 25}}, {agCenter, {r.Left + 50, r.Top + 25}},
               {agBottomLeft, {r.Left, r.Bottom}},     {agBottomRight, {r.Right, r.Bottom}}};
  for (const auto& c : cases) {
    positioner->SetPosition(c.position);
    EXPECT_TRUE(positioner->Execute());
    EXPECT_EQ(Cursor(), c.at) << static_cast<int>(c.position);
  }
  // An offset from the top-left corner; one outside the target gives the centre.
  EXPECT_TRUE(positioner->ExecuteEnh(10, 10));
  EXPECT_EQ(Cursor(), (TPoint{r.Left + 10, r.Top + 10}));
  EXPECT_TRUE(positioner->ExecuteEnh(500, 10));
  EXPECT_EQ(Cursor(), (TPoint{r.Left + 50, r.Top + 25}));
  // Added to the target's left edge, this offset would not fit in an int; it must count as outside
  // and give the centre.
  EXPECT_TRUE(positioner->ExecuteEnh(2147483647, 2147483647));
  EXPECT_EQ(Cursor(), (TPoint{r.Left + 50, r.Top + 25}));
}

TEST_F(MouseCtrlTest, TheClientAreaAndAControlAreTargetsAndAFreedControlIsLetGo) {
  auto* positioner = New<TZYKMousePositioner>(form);
  positioner->SetStyle(mpClientArea);
  ASSERT_TRUE(positioner->Execute());
  const TRect client = form->ClientRect();
  const TPoint origin = form->ClientToScreen(TPoint{0, 0});
  // Position has not been set, so this also checks that the centre is the default.
  EXPECT_EQ(Cursor(), (TPoint{origin.X + client.Right / 2, origin.Y + client.Bottom / 2}));
  positioner->SetStyle(mpControl);
  EXPECT_FALSE(positioner->Execute());
  positioner->SetControl(button);
  positioner->SetPosition(agTopLeft);
  ASSERT_TRUE(positioner->Execute());
  EXPECT_EQ(Cursor(), button->ClientOrigin());
  // The positioner must drop its reference here, or the next Execute would use a freed button.
  button->Free();
  EXPECT_EQ(positioner->Control(), nullptr);
  EXPECT_FALSE(positioner->Execute());
}

TEST_F(MouseCtrlTest, TheFencerKeepsTheCursorInsideUntilStoppedCancelledOrFreed) {
  auto* fencer = New<TZYKMouseFencer>(form);
  fencer->Loaded();  // hooks the form, as after reading it
  fencer->SetStyle(mpControl);
  EXPECT_FALSE(fencer->Execute());
  fencer->SetControl(button);
  const TRect r = ButtonOnScreen();
  win::SetCursorPos(0, 0);
  ASSERT_TRUE(fencer->Execute());
  EXPECT_EQ(Cursor(), (TPoint{r.Left, r.Top})) << "moved to the top-left corner";
  win::SetCursorPos(r.Right + 40, r.Bottom + 40);
  // Right and Bottom lie just outside the rectangle, so the last point the cursor can reach is one
  // less in each direction.
  EXPECT_EQ(Cursor(), (TPoint{r.Right - 1, r.Bottom - 1})) << "cannot leave";
  fencer->Stop();
  win::SetCursorPos(5, 5);
  EXPECT_EQ(Cursor(), (TPoint{5, 5}));
  // A rectangle of its own; an empty one stands for the target.
  ASSERT_TRUE(fencer->ExecuteEnh(TRect(300, 300, 310, 310)));
  EXPECT_EQ(Cursor(), (TPoint{300, 300}));
  // The cursor starts at 300, 300, below and to the right of the button. Clamping alone would
  // leave it at the opposite corner, so reaching the top-left one takes a move of its own.
  ASSERT_TRUE(fencer->ExecuteEnh(TRect(0, 0, 0, 0)));
  EXPECT_EQ(Cursor(), (TPoint{r.Left, r.Top}));
  // The message goes to the form, and the fencer sees it only through the hook that Loaded set up.
  win::SendMessage(form->Handle(), win::WM_CANCELMODE, 0, 0);
  win::SetCursorPos(1, 1);
  EXPECT_EQ(Cursor(), (TPoint{1, 1})) << "let go on cancel mode";
  ASSERT_TRUE(fencer->Execute());
  fencer->Free();
  win::SetCursorPos(2, 2);
  EXPECT_EQ(Cursor(), (TPoint{2, 2})) << "let go when freed";
}

TEST_F(MouseCtrlTest, AutoActiveActsAtTheFirstActivationOnly) {
  // SetUp has already shown this form, which uses up its first activation, so the test needs a new
  // one.
  form->Free();
  form = New<TForm>(Application);
  form->SetBounds(100, 100, 400, 300);
  auto* positioner = New<TZYKMousePositioner>(form);
  positioner->SetStyle(mpClientArea);
  positioner->SetAutoActive(true);
  // Has to come before Show, so that the positioner is ready when the first activation arrives.
  positioner->Loaded();
  win::SetCursorPos(3, 3);
  form->Show();
  ui.Pump();
  const TPoint centre = Cursor();
  EXPECT_NE(centre, (TPoint{3, 3}));
  win::SetCursorPos(3, 3);
  // Stands for a later activation; the cursor must stay where it was just put.
  win::SendMessage(form->Handle(), win::WM_ACTIVATE, win::WA_ACTIVE, 0);
  EXPECT_EQ(Cursor(), (TPoint{3, 3}));
  // The button was freed along with the first form, so the pointer must not be kept.
  button = nullptr;
}

}  // namespace
}  // namespace zyk
