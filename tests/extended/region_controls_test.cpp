// The region panel, button and form: the borders a button shows pressed, flat, focused and released, Space and
// focus, the caption position set in the designer and stored, clicks that follow the region, bitmap regions of
// nothing and of too much, and the form's window taking its shape.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <zyk/extended/regions/region_controls.h>
#include <zyk/extended/regions/region_form.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/shapes/region.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/nonclient.h>

namespace zyk {
namespace {

// The tests drive region-shaped controls through a simulated desktop: mouse, keys, focus and
// dialog answers go in through TestUi, and the border in force, click counts, stored form text or
// the window's region come out. SetUp leaves the form unshown with one button on it, so that a
// test can set the button up before it calls Show. Where an effect arrives through messages or
// painting, Pump has to run before the check. The region form tests build their own top-level
// forms, and these, like the copies read back from text, are freed by the test that made them.
class Regions : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 420, 300);
    form->SetColor(clWhite);
    button = New<TZYKWndButtonShape>(form);
    button->SetParent(form);
    button->SetBounds(20, 20, 120, 50);
    button->SetCaption("Press");
  }
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  // Reads the border in force at the moment, which changes with the mouse and the focus and not
  // just with SetStyle.
  TZYKRegionBorderStyle Border() const { return button->Region().Border().Style(); }
  TestUi ui;
  TForm* form = nullptr;
  TZYKWndButtonShape* button = nullptr;
};

TEST_F(Regions, APressedButtonShowsItsStylesLoweredBorder) {
  ui.Show(form);
  // A button whose style was never set already has the idle border of wbSimple, the first row
  // below.
  EXPECT_EQ(Border(), rbRaised);
  const struct {
    TZYKWndButtonStyle style;
    TZYKRegionBorderStyle idle, pressed;
  } kCases[] = {{wbSimple, rbRaised, rbLowered},
                {wbWin40, rbSingleRaised, rbSingleLowered},
                {wbWin31, rbRaisedpsb, rbLoweredpsb}};
  for (const auto& c : kCases) {
    // The style is changed while the button is up, because the previous turn ended with Release.
    // The idle border is checked last, so it also shows that the pressed one is taken back.
    button->SetStyle(c.style);
    ui.MoveTo(button);
    ui.Press();
    ui.Pump();
    EXPECT_EQ(Border(), c.pressed) << c.style;
    ui.Release();
    ui.Pump();
    EXPECT_EQ(Border(), c.idle) << c.style;
  }
  // At design time never pressed.
  button->SetDesigning(true);
  ui.MoveTo(button);
  ui.Press();
  ui.Pump();
  EXPECT_NE(Border(), rbSingleLowered);
  ui.Release();
}

TEST_F(Regions, AFlatButtonShowsNoBorderUntilTheMouseOrTheFocusComes) {
  auto* other = New<TZYKWndButtonShape>(form);
  other->SetParent(form);
  other->SetBounds(200, 20, 120, 50);
  button->SetFlat(true);
  ui.Show(form);
  // The other button takes both the focus and the mouse, since either of them on the flat button
  // would bring its border back.
  other->SetFocus();
  ui.MoveTo(other);
  ui.Pump();
  EXPECT_EQ(Border(), rbNone);
  ui.MoveTo(button);
  ui.Pump();
  EXPECT_EQ(Border(), rbRaised);
  // The mouse leaves first, so the border seen after SetFocus can come from the focus alone.
  ui.MoveTo(other);
  ui.Pump();
  button->SetFocus();
  ui.Pump();
  EXPECT_EQ(Border(), rbRaised);
}

TEST_F(Regions, SpaceClicksOnceAndLosingTheFocusReleasesWithoutAClick) {
  int clicks = 0;
  button->OnClick = [&clicks](TObject*) { ++clicks; };
  auto* other = New<TZYKWndButtonShape>(form);
  other->SetParent(form);
  other->SetBounds(200, 20, 120, 50);
  ui.Show(form);
  button->SetFocus();
  // Space presses on the way down and clicks on the way up, so the button reads as pressed before
  // the count moves.
  ui.KeyDown(win::VK_SPACE);
  EXPECT_TRUE(button->IsPressed());
  ui.KeyUp(win::VK_SPACE);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(clicks, 1);
  ui.KeyDown(win::VK_SPACE);
  // The focus leaves while Space is still down. The button has to let go at once, and the key up
  // that follows must not add a second click.
  other->SetFocus();
  EXPECT_FALSE(button->IsPressed());
  ui.KeyUp(win::VK_SPACE);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Regions, ClicksFollowTheRegion) {
  button->Region().SetRegionShape(rsElliptic);
  int clicks = 0, formClicks = 0;
  button->OnClick = [&clicks](TObject*) { ++clicks; };
  form->OnClick = [&formClicks](TObject*) { ++formClicks; };
  ui.Show(form);
  Snap("region_button");
  // In the 120 by 50 button the ellipse has half axes 60 and 25. For (2, 2) the sum (58/60)² +
  // (23/25)² is about 1.78, above 1 and so outside, although the point lies within the bounds.
  ui.Click(button, TPoint{2, 2});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(formClicks, 1) << "outside the ellipse the form is hit";
  ui.Click(button);
  EXPECT_EQ(clicks, 1);
  auto* panel = New<TZYKPanelShape>(form);
  panel->SetParent(form);
  panel->SetBounds(200, 100, 100, 100);
  panel->Region().SetRegionShape(rsStar);
  int panelClicks = 0;
  panel->OnClick = [&panelClicks](TObject*) { ++panelClicks; };
  ui.Pump();
  // The first click lands near the panel's lower left corner, outside the star, the second in its
  // middle, so just one of the two may count.
  ui.Click(panel, TPoint{3, 97});
  ui.Click(panel, TPoint{50, 50});
  EXPECT_EQ(panelClicks, 1);
}

TEST_F(Regions, TheDesignerSetsTheCaptionStartWhichTheFormFileKeeps) {
  // Reading the form back creates the button by its class name, which works for registered
  // classes.
  RegisterClasses<TForm, TZYKWndButtonShape>();
  // The name is what FindComponent looks for in the copy.
  button->SetName("Button");
  EXPECT_NE(ComponentToText(form).find("CaptionStart = {FFFFFFFFFFFFFFFF}"), std::string::npos)
      << ComponentToText(form);
  button->SetDesigning(true);
  std::string said;
  // The answer must be in place before Perform, because the dialog opens inside that call and
  // would otherwise wait for a user.
  ui.AnswerModal([&said](TCustomForm& dialog) {
    said = std::string(dialog.Caption());
    dialog.SetModalResult(mrOk);
  });
  // Both mouse buttons held is the designer's gesture for placing the caption. MAKELONG packs x
  // into the low word and y into the high one, here 30 and 40.
  const win::LRESULT answer =
      button->Perform(CM_DESIGNHITTEST, win::MK_LBUTTON | win::MK_RBUTTON, win::MAKELONG(30, 40));
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(button->CaptionStart(), (TPoint{30, 40}));
  // The left button alone is not taken: the answer is 0, and the start stays at 30, 40, as the
  // stored text below shows.
  EXPECT_EQ(button->Perform(CM_DESIGNHITTEST, win::MK_LBUTTON, win::MAKELONG(5, 5)), 0);
  button->SetDesigning(false);
  const std::string text = ComponentToText(form);
  // Each coordinate takes four bytes, lowest first: 30 is hexadecimal 1E and 40 is 28.
  EXPECT_NE(text.find("CaptionStart = {1E00000028000000}"), std::string::npos) << text;
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  EXPECT_EQ(Cast<TZYKWndButtonShape>(copy->FindComponent("Button"))->CaptionStart(), (TPoint{30, 40}));
  copy->Free();
}

TEST_F(Regions, ThePanelsBorderAndBitmapRegions) {
  auto* panel = New<TZYKPanelShape>(form);
  panel->SetParent(form);
  panel->SetBounds(200, 100, 100, 80);
  panel->FillObject().SetFillStyle(sfGradient);
  // Switching off first makes the next call a real change whatever the panel started with.
  // Switching on has to drop the gradient chosen above.
  panel->SetUseBitmap(false);
  panel->SetUseBitmap(true);
  EXPECT_EQ(panel->FillObject().Style(), sfNone);
  ui.Show(form);
  // Pictures of nothing and of far more than the controls: one control at a time, so that the test itself holds
  // no more than two such pictures.
  for (const int size : {0, 10000}) {
    // The picture lives for one turn of the loop and is freed after both masks have been set back
    // to null.
    Owned<TBitmap> picture(New<TBitmap>());
    picture->SetSize(size, size);
    panel->Region().Mask().SetBorderBmp(0, picture.Get());
    // The mask gets its picture before the shape turns to rsBitmap, so the region is built from
    // the picture.
    panel->Region().SetRegionShape(rsBitmap);
    ui.Pump();
    // The back picture may be missing, which counts as width 0. Where there is one, it is bounded
    // by the panel and not by the 10000 pixel picture.
    EXPECT_LE(panel->Back() ? panel->Back()->Width() : 0, panel->ClientWidth());
    panel->Region().SetRegionShape(rsRect);
    panel->Region().Mask().SetBorderBmp(0, nullptr);
    button->Region().Mask().SetBorderBmp(1, picture.Get());
    button->Region().SetRegionShape(rsBitmap);
    ui.Pump();
    button->Region().SetRegionShape(rsRect);
    button->Region().Mask().SetBorderBmp(1, nullptr);
  }
  panel->Region().Border().SetBorderStyle(rbNone);
  ui.Pump();
}

TEST_F(Regions, TheRegionFormsWindowTakesTheShapeOfItsClientArea) {
  auto* shaped = New<TZYKRegionForm>(Application);
  // Without a border the client area equals the bounds, so the region measures exactly 200 by 120.
  shaped->SetBorderStyle(bsNone);
  shaped->SetBounds(100, 100, 200, 120);
  shaped->Region().SetRegionShape(rsElliptic);
  ui.Show(shaped);
  EXPECT_EQ(shaped->RegionSize(), (TPoint{200, 120}));
  // GetWindowRgn copies into a region that already exists, so an empty one is made first; the
  // owner deletes it at the end.
  gdi::OwnedObject region(win::CreateRectRgn(0, 0, 0, 0));
  // ERROR means that the window has no region, and the point checks below would then say nothing.
  ASSERT_NE(win::GetWindowRgn(shaped->Handle(), static_cast<win::HRGN>(region.Get())), win::ERROR);
  EXPECT_TRUE(win::PtInRegion(static_cast<win::HRGN>(region.Get()), 100, 60));
  // With half axes 100 and 60, (98/100)² + (58/60)² is about 1.89, well outside the ellipse.
  EXPECT_FALSE(win::PtInRegion(static_cast<win::HRGN>(region.Get()), 2, 2));
  // Dragged by its face.
  ui.Drag(shaped, TPoint{100, 60}, TPoint{140, 80});
  ui.Pump();
  // The drag runs 40 to the right and 20 down, which takes the form from 100, 100 to 140, 120.
  EXPECT_EQ((TPoint{shaped->Left(), shaped->Top()}), (TPoint{140, 120}));
  // A new width alone must make the region follow.
  shaped->SetBounds(shaped->Left(), shaped->Top(), 260, 120);
  ui.Pump();
  EXPECT_EQ(shaped->RegionSize(), (TPoint{260, 120}));
  shaped->Free();
}

TEST_F(Regions, ARegionFormPaintsAtAnySizeAndItsFileBringsItsRegionBack) {
  RegisterClasses<TZYKRegionForm>();
  auto* shaped = New<TZYKRegionForm>(Application);
  shaped->SetBorderStyle(bsNone);
  shaped->Region().SetRegionShape(rsStar);
  // Integer 0 is read back below as RoundX.
  shaped->Region().SetInteger(0, 7);
  shaped->Region().Border().SetBorderStyle(rbSingleLowered);
  ui.Show(shaped);
  // Nothing is compared in this loop: empty, one pixel and very long, flat forms just have to get
  // through painting a star.
  for (const TPoint size : {TPoint{0, 0}, TPoint{1, 1}, TPoint{3, 2}, TPoint{400, 300}, TPoint{5000, 20}}) {
    shaped->SetBounds(10, 10, size.X, size.Y);
    ui.Pump();
  }
  const std::string text = ComponentToText(shaped);
  // The copy starts with its own defaults, so the three values checked below can come from the
  // text alone.
  auto* copy = New<TZYKRegionForm>(Application);
  TextToComponent(text, copy);
  EXPECT_EQ(copy->Region().Shape(), rsStar);
  EXPECT_EQ(copy->Region().RoundX(), 7);
  EXPECT_EQ(copy->Region().Border().Style(), rbSingleLowered);
  copy->Free();
  shaped->Free();
}

}  // namespace
}  // namespace zyk
