// The form shape on a real (headless) form: the window region by shape, caption band and border style, painting
// through the erase, dragging by the client area, and the back bitmap for transparent controls.
#include <gtest/gtest.h>

#include <zyk/foundation/base/one_instance.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>

namespace zyk {
namespace {

// Gives each test a form and a shape component on it. The ui member is built before SetUp hands
// the form to Application; form and shape are plain pointers because each is created with an
// owner.
class FormShape : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(50, 50, 300, 200);
    shape = New<TZYKFormShape>(form);
  }
  void Show() {
    ui.Show(form);
    // As after loading: the hook goes on when the component is switched on at run time.
    shape->SetEnabled(false);
    shape->SetEnabled(true);
    // Builds the region for the form as it now stands, so tests choose shape and border style
    // before calling Show.
    shape->ReRegion();
  }
  /// The form's window region, or 0 when it has none; the caller deletes it.
  win::HRGN WindowRegion() {
    // GetWindowRgn copies into a region that must already exist, hence the empty one. ERROR means
    // the window has none, and the empty one is then deleted here.
    const win::HRGN r = win::CreateRectRgn(0, 0, 0, 0);
    if (win::GetWindowRgn(form->Handle(), r) == win::ERROR) {
      win::DeleteObject(r);
      return 0;
    }
    return r;
  }
  // Height of the top frame plus the caption, measured from the window's top edge.
  int Band() { return win::GetSystemMetrics(win::SM_CYFRAME) + win::GetSystemMetrics(win::SM_CYCAPTION); }
  win::LRESULT HitTest(TPoint client) {
    win::POINT p = client;
    win::ClientToScreen(form->Handle(), &p);
    // WM_NCHITTEST carries screen coordinates as two 16-bit halves; the casts keep a negative one
    // from spilling into the other.
    return win::SendMessage(form->Handle(), win::WM_NCHITTEST, 0,
                            win::MAKELPARAM(static_cast<win::WORD>(p.X), static_cast<win::WORD>(p.Y)));
  }

  TestUi ui;
  TForm* form = nullptr;
  TZYKFormShape* shape = nullptr;
};

TEST_F(FormShape, ABorderlessFormIsShapedFromItsTopLeftCorner) {
  form->SetBorderStyle(bsNone);
  shape->Region().SetRegionShape(rsElliptic);
  Show();
  const win::HRGN got = WindowRegion();
  ASSERT_NE(got, 0u);
  // Without caption and frame, client and window coordinates agree. The ellipse's rectangle is one
  // pixel larger on each side: a client area of 300 x 200 gives (-1, -1, 301, 201).
  const win::HRGN expected = win::CreateEllipticRgn(-1, -1, form->ClientWidth() + 1, form->ClientHeight() + 1);
  EXPECT_TRUE(win::EqualRgn(got, expected));
  // The window now owns the region it was given. What got holds is a copy, which the test deletes.
  EXPECT_TRUE(shape->Region().WindowOwnsRegion());
  win::DeleteObject(got);
  win::DeleteObject(expected);
}

TEST_F(FormShape, TheCaptionBandStaysOrGoes) {
  shape->Region().SetRegionShape(rsElliptic);
  Show();
  win::HRGN got = WindowRegion();
  ASSERT_NE(got, 0u);
  EXPECT_TRUE(win::PtInRegion(got, 1, Band() - 1));  // a corner of the band, outside the ellipse
  EXPECT_FALSE(win::PtInRegion(got, 1, form->Height() - 2));
  win::DeleteObject(got);
  // Index 0 is the caption band switch. It changes the window's region without a ReRegion call
  // here.
  shape->SetBoolean(0, false);
  got = WindowRegion();
  EXPECT_FALSE(win::PtInRegion(got, form->Width() / 2, 2));
  EXPECT_TRUE(win::PtInRegion(got, form->Width() / 2, form->Height() / 2));
  win::DeleteObject(got);
}

TEST_F(FormShape, AMaximisedFormKeepsOnlyItsCaptionBand) {
  shape->Region().SetRegionShape(rsStar);
  Show();
  win::ShowWindow(form->Handle(), win::SW_MAXIMIZE);
  ui.Pump();
  const win::HRGN got = WindowRegion();
  ASSERT_NE(got, 0u);
  win::RECT box;
  win::GetRgnBox(got, &box);
  // The box bounds the whole region, so a height of Band() shows that nothing of the star is left
  // below the caption.
  EXPECT_EQ(box, (win::RECT{0, 0, form->Width(), Band()}));
  win::DeleteObject(got);
}

TEST_F(FormShape, ABitmapShapeTakesThePicturesSize) {
  Owned<TBitmap> face(New<TBitmap>());
  face->SetSize(200, 150);
  shape->Region().SetRegionShape(rsBitmap);
  Show();
  EXPECT_EQ(form->Width(), 300);  // no picture yet: the form keeps its size
  shape->Region().Mask().SetBorderBmp(0, face.Get());
  shape->ReRegion();
  // The height gains the caption's but not the frame's. Index 0 sets a picture only, which gives a
  // size but no region data.
  EXPECT_EQ(form->Width(), 200);
  EXPECT_EQ(form->Height(), 150 + win::GetSystemMetrics(win::SM_CYCAPTION));
  // Without stored region data there is no shape: the window is rectangular again.
  EXPECT_EQ(WindowRegion(), 0u);
}

TEST_F(FormShape, EmptyClientAreaDragsTheForm) {
  // A paint box has no window of its own, so the form gets the hit test there too and must look
  // for a control under the point.
  auto* box = New<TPaintBox>(form);
  box->SetParent(form);
  box->SetBounds(10, 10, 50, 50);
  Show();
  // Answering HTCAPTION for a client point makes the system move the window as if held by its
  // caption.
  EXPECT_EQ(HitTest({150, 100}), win::HTCAPTION);
  EXPECT_EQ(HitTest({20, 20}), win::HTCLIENT);  // over a control
  // A right button press suspends dragging until the release. Index 1 of SetBoolean, used below,
  // switches it off altogether.
  win::SendMessage(form->Handle(), win::WM_NCRBUTTONDOWN, win::HTCAPTION, 0);
  EXPECT_EQ(HitTest({150, 100}), win::HTCLIENT);
  win::SendMessage(form->Handle(), win::WM_NCRBUTTONUP, win::HTCAPTION, 0);
  EXPECT_EQ(HitTest({150, 100}), win::HTCAPTION);
  shape->SetBoolean(1, false);
  EXPECT_EQ(HitTest({150, 100}), win::HTCLIENT);
  // And by the mouse: a drag on the client area moves the window.
  shape->SetBoolean(1, true);
  const int left = form->Left();
  ui.Drag(form, TPoint{150, 100}, TPoint{190, 120});
  EXPECT_EQ(form->Left(), left + 40);
}

TEST_F(FormShape, TheBorderIsPaintedOnlyWithAFill) {
  shape->Region().SetRegionShape(rsRect);
  Show();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(form, TPoint{40, 0}), MakeColor(ColorToRGB(clBtnFace)));  // erased as usual
  shape->FillObject().SetFillStyle(sfBrush);
  shape->FillObject().Brush().SetColor(clRed);
  // The fill is painted in the erase, so the form must be invalidated and its messages pumped
  // before a pixel can show it.
  form->Invalidate();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(form, TPoint{40, 0}), clBlack);  // the border along the shape
  EXPECT_EQ(ui.Pixel(form, TPoint{60, 60}), clRed);   // the fill
}

TEST_F(FormShape, BackBitmapForTransparentControls) {
  // Without a fill there is no back bitmap, so callers must be ready for a null pointer.
  EXPECT_FALSE(shape->BackBitmapCheck());
  EXPECT_EQ(shape->BackBitmap(), nullptr);
  shape->FillObject().SetFillStyle(sfBrush);
  shape->FillObject().Brush().SetColor(clBlue);
  Show();
  ui.Pump();
  ASSERT_TRUE(shape->BackBitmapCheck());
  TBitmap* back = shape->BackBitmap();
  ASSERT_NE(back, nullptr);
  // This yellow pixel, put straight into the back bitmap, tells a copy of it from a fresh fill,
  // which would be blue here.
  back->Canvas().SetPixels(12, 13, clYellow);
  Owned<TBitmap> target(New<TBitmap>());
  target->SetSize(100, 100);
  ASSERT_TRUE(shape->BackDrawArea(target->Canvas(), Rect(10, 10, 60, 40), TPoint{10, 10}));
  EXPECT_EQ(target->Canvas().Pixels(12, 13), clYellow);  // (10, 10, 60, 40) of the back bitmap onto Dest
  EXPECT_EQ(target->Canvas().Pixels(30, 30), clBlue);
  EXPECT_EQ(target->Canvas().Pixels(5, 5), clWhite);
}

TEST_F(FormShape, IndexesAloneChangeNothingAndAFreedListIsLetGo) {
  int changes = 0;
  shape->OnChange = [&](TObject*) { ++changes; };
  shape->SetInteger(0, 3);
  shape->SetInteger(1, 4);
  EXPECT_EQ(changes, 0);
  auto* list = New<TZYKImageList>(form);
  shape->SetImageList(list);
  EXPECT_EQ(shape->ImageList(), list);
  // The count restarts because setting the list may report a change too. Freeing the list must
  // clear the shape's pointer, which would otherwise dangle, and report once.
  changes = 0;
  list->Free();
  EXPECT_EQ(shape->ImageList(), nullptr);
  EXPECT_EQ(changes, 1);
}

TEST(FormShapeFile, AShapeSwitchedOffInItsFormFileStaysOff) {
  TestUi ui;
  // The text names the classes of its objects, so they are registered before it is read.
  RegisterClasses<TForm, TZYKFormShape>();
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    auto* form = New<TForm>(Application);
    const std::string text = std::string(
                                 "object Shaped: TForm\n  Left = 40\n  Top = 40\n  Width = 300\n"
                                 "  Height = 200\n  BorderStyle = bsNone\n"
                                 "  object Shape: TZYKFormShape\n    About = 'x'\n    Enabled = ") +
                             (enabled ? "True" : "False") + "\n    Region.Shape = rsElliptic\n  end\nend\n";
    TextToComponent(text, form);
    auto* shape = Cast<TZYKFormShape>(form->FindComponent("Shape"));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Enabled(), enabled);
    ui.Show(form);
    const win::HRGN probe = win::CreateRectRgn(0, 0, 0, 0);
    // Nothing is switched by hand here: the value in the text alone decides whether the window
    // gets a region and the hook goes on.
    EXPECT_EQ(win::GetWindowRgn(form->Handle(), probe) != win::ERROR, enabled);
    win::DeleteObject(probe);
    EXPECT_EQ(shape->Hooked(), enabled);
    // Written back only when off, the default being on.
    EXPECT_EQ(ComponentToText(form).find("Enabled = False") != std::string::npos, !enabled);
    form->Free();
  }
}

TEST(FormShapeDesign, OneFormShapeAFormAndNothingAppliedWhileDesigning) {
  TestUi ui;
  auto* form = New<TForm>(Application);
  form->SetDesigning(true);
  form->SetBounds(20, 20, 200, 150);
  auto* shape = New<TZYKFormShape>(form);
  // The second shape raises while it is being created; the first stays usable and serves the rest
  // of the test.
  EXPECT_THROW(New<TZYKFormShape>(form), ZYKEOneInstError);
  shape->Region().SetRegionShape(rsElliptic);
  shape->SetBoolean(0, false);
  ui.Show(form);
  shape->ReRegion();
  const win::HRGN probe = win::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(win::GetWindowRgn(form->Handle(), probe), win::ERROR);
  win::DeleteObject(probe);
  // Built all the same, with the caption band kept.
  ASSERT_NE(shape->Region().RegionHandle(), 0u);
  // The band was switched off above, yet (1, 1), a corner outside the ellipse, lies inside the
  // region.
  EXPECT_TRUE(win::PtInRegion(shape->Region().RegionHandle(), 1, 1));
  shape->FillObject().SetFillStyle(sfBrush);
  EXPECT_FALSE(shape->BackBitmapCheck());
  shape->Region().SetRegionShape(rsBitmap);
  // While designing, a fill isn't enough for a back bitmap, but the bitmap shape is.
  EXPECT_TRUE(shape->BackBitmapCheck());
}

}  // namespace
}  // namespace zyk
