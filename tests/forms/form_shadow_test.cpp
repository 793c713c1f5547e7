// The form shadow: two strips at the form's right and bottom edges that follow it, hide while it is dragged,
// maximised or inactive as asked, take the shadow's colour at once, and go with the form.
#include <gtest/gtest.h>

#include <zyk/forms/form/zyk_form.h>
#include <zyk/forms/shadow/form_shadow.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"

namespace zyk {
namespace {

class FormShadowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(100, 100, 300, 200);
    shadow = New<TZYKFormShadow>(form);
    shadow->SetEnabled(false);
    shadow->SetEnabled(true);  // switched on at run time: hooked, strips made
    ui.Show(form);
  }
  static TRect Rect(win::HWND h) {
    win::RECT r{};
    win::GetWindowRect(h, &r);
    return r;
  }
  bool Showing() const {
    return win::IsWindowVisible(shadow->RightStrip()) && win::IsWindowVisible(shadow->BottomStrip());
  }
  TestUi ui;
  LibraryApplication library;  // the checker bitmaps of the tracing style
  TForm* form = nullptr;
  TZYKFormShadow* shadow = nullptr;
};

TEST_F(FormShadowTest, TheStripsLieAlongTheRightAndBottomEdgesAndFollowTheForm) {
  ASSERT_TRUE(Showing());
  EXPECT_EQ(Rect(shadow->RightStrip()), Bounds(400, 106, 6, 194));
  EXPECT_EQ(Rect(shadow->BottomStrip()), Bounds(106, 300, 300, 6));
  const TPoint inRight = form->ScreenToClient({403, 200});  // three pixels right of the form
  EXPECT_EQ(ColorToRGB(ui.Pixel(form, inRight)), ColorToRGB(clBtnShadow));
  form->SetBounds(200, 150, 300, 200);
  ui.Pump();
  EXPECT_EQ(Rect(shadow->RightStrip()), Bounds(500, 156, 6, 194));
  EXPECT_TRUE(Showing());

  shadow->Shadow()->SetColor(clRed);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(form, form->ScreenToClient({503, 250})), clRed) << "recoloured at once";

  shadow->Shadow()->SetDepth(0);
  ui.Pump();
  EXPECT_EQ(Rect(shadow->RightStrip()).Width(), 0);
}

TEST_F(FormShadowTest, TheStripsFollowAMoveTheWindowManagerMade) {
  auto& screen = ui.Driver().Display();
  user::DisplayEvent e;
  e.kind = user::DisplayEvent::Configured;
  e.window = 0;
  for (user::DisplayWindow id : screen.Stacking())
    if (screen.Info(id)->bounds.Height() == 200) e.window = id;  // the form's window
  ASSERT_NE(e.window, 0u);
  e.bounds = Bounds(300, 250, 300, 200);
  screen.Inject(e);
  ui.Pump();
  EXPECT_EQ(Rect(shadow->RightStrip()), Bounds(600, 256, 6, 194));
  int strips = 0;
  for (user::DisplayWindow id : screen.Stacking()) strips += screen.Info(id)->bounds == Bounds(600, 256, 6, 194);
  EXPECT_EQ(strips, 1) << "the display shows the right strip there";
}

TEST_F(FormShadowTest, AMoveOrSizeTheWindowManagerRunsHidesTheShadowUntilItEnds) {
  auto& driver = ui.Driver();
  const user::DisplayWindow shown =
      driver.WindowManagerMove({250, 200}, {Bounds(150, 120, 300, 200), Bounds(200, 150, 300, 200)});
  ASSERT_NE(shown, 0u);
  EXPECT_FALSE(Showing()) << "hidden while the window manager moves the form";
  driver.WindowManagerMove({350, 250}, {Bounds(200, 150, 350, 220)});  // and sizes it
  EXPECT_FALSE(Showing());
  driver.EndWindowManagerMove(shown);
  ASSERT_TRUE(Showing()) << "shown once the gesture ends, before any mouse move";
  EXPECT_EQ(Rect(shadow->RightStrip()), Bounds(550, 156, 6, 214));
  EXPECT_EQ(Rect(shadow->BottomStrip()), Bounds(206, 370, 350, 6));
}

TEST_F(FormShadowTest, TheShadowShowsAgainAsSoonAsTheWindowMenuCloses) {
  // A press on the caption's icon opens the window menu, and Esc closes it: no more mouse input comes after.
  ui.CancelMenu();
  ui.Driver().Display().SetCursorPos({form->Left() + 10, form->Top() + 10});
  ui.Press();
  EXPECT_TRUE(ui.MenuProblem().empty()) << ui.MenuProblem();
  EXPECT_TRUE(Showing());
  EXPECT_EQ(shadow->Shadow()->Style(), hssSolid);
  ui.Release();
}

TEST_F(FormShadowTest, ATracingShadowIsACheckerOfItsColour) {
  shadow->Shadow()->SetColor(clBlack);
  shadow->Shadow()->SetStyle(hssTracing);
  ui.Pump();
  // Black squares where the colour is, and what lay beneath where white is and-ed with it.
  int black = 0, other = 0;
  for (int x = 400; x < 406; ++x)
    for (int y = 200; y < 208; ++y) (ui.Driver().Pixel({x, y}) == 0 ? black : other)++;
  EXPECT_GT(black, 0);
  EXPECT_GT(other, 0);
}

TEST_F(FormShadowTest, MaximisedInactiveOrDraggedTheShadowHides) {
  win::ShowWindow(form->Handle(), win::SW_MAXIMIZE);
  ui.Pump();
  EXPECT_FALSE(Showing());
  win::ShowWindow(form->Handle(), win::SW_RESTORE);
  ui.Pump();
  EXPECT_TRUE(Showing());
  EXPECT_EQ(Rect(shadow->RightStrip()), Bounds(400, 106, 6, 194));

  auto* other = New<TForm>(Application);
  other->SetBounds(600, 600, 100, 100);
  ui.Show(other);  // the form goes inactive
  EXPECT_TRUE(Showing()) << "kept while inactive";
  shadow->SetShowInActive(false);
  form->SetFocus();
  ui.Pump();
  other->SetFocus();
  ui.Pump();
  EXPECT_FALSE(Showing());
  other->Free();
  form->SetFocus();
  ui.Pump();
  EXPECT_TRUE(Showing());

  // A drag by the caption: hidden meanwhile, back at the new place afterwards, its style as it was.
  shadow->Shadow()->SetStyle(hssTracing);
  ui.Drag(form, {40, -10}, {90, 20});
  ui.MoveTo(form);
  EXPECT_EQ(shadow->Shadow()->Style(), hssTracing);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(Rect(shadow->RightStrip()).Left, form->Left() + form->Width());
}

TEST_F(FormShadowTest, OneShadowAFormAndItsStripsGoWithTheForm) {
  EXPECT_THROW(New<TZYKFormShadow>(form), ZYKEOneInstError);
  const win::HWND right = shadow->RightStrip();
  auto* addOn = New<TZYKForm>(form);  // a second add-on of another kind shares the window procedure
  addOn->SetEnabled(false);
  addOn->SetEnabled(true);
  form->Free();
  form = nullptr;
  ui.Pump();
  EXPECT_FALSE(win::IsWindow(right));
}

TEST_F(FormShadowTest, OnAnMDIFrameTheFrameWindowIsHookedAndTheShadowStaysWhileAChildIsActive) {
  auto* frame = Application->CreateForm<TForm>();
  frame->SetBounds(20, 20, 640, 480);
  frame->SetFormStyle(fsMDIForm);
  auto* frameShadow = New<TZYKFormShadow>(frame);
  frameShadow->SetEnabled(false);
  frameShadow->SetEnabled(true);
  ui.Show(frame);
  EXPECT_EQ(frameShadow->HookedWindow(), frame->Handle()) << "the frame, not its client window";
  auto* child = New<TForm>(Application);
  child->SetBounds(10, 10, 200, 150);
  child->SetFormStyle(fsMDIChild);
  ui.Pump();
  EXPECT_THROW(New<TZYKFormShadow>(child), ZYKEOneInstError);
  frame->SetBounds(40, 30, 640, 480);
  ui.Pump();
  EXPECT_TRUE(win::IsWindowVisible(frameShadow->RightStrip()));
  EXPECT_EQ(Rect(frameShadow->RightStrip()), Bounds(680, 36, 6, 474));
  child->Free();
  frame->Free();
}

TEST_F(FormShadowTest, AddOnsOnOneFormLeaveTheChainInAnyOrder) {
  for (bool shadowFirst : {true, false}) {
    auto* addOn = New<TZYKForm>(form);
    addOn->SetEnabled(false);
    addOn->SetEnabled(true);
    int moves = 0;
    addOn->OnMove = [&](TObject*) { ++moves; };
    if (shadowFirst) {
      shadow->Free();
      form->SetBounds(120, 120, 300, 200);
      EXPECT_EQ(moves, 1);
      addOn->Free();
    } else {
      addOn->Free();
      form->SetBounds(130, 130, 300, 200);
      EXPECT_EQ(Rect(shadow->RightStrip()).Left, 430) << "the shadow still follows";
      shadow->Free();
    }
    form->SetBounds(140, 140, 300, 200);
    EXPECT_EQ(form->Left(), 140) << "the form works without add-ons";
    if (shadowFirst) {
      shadow = New<TZYKFormShadow>(form);
      shadow->SetEnabled(false);
      shadow->SetEnabled(true);
    }
  }
}

}  // namespace
}  // namespace zyk
