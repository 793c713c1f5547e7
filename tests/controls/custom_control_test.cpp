// The windowed control base: transparency without a source, the image-list link and its form-file block, wheel
// notches, the flat border's two looks, focus notices after the fact, and the design-time outline.
#include <gtest/gtest.h>

#include <zyk/controls/base/custom_control.h>
#include <zyk/foundation/containers/global_container.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/regions/form_shape.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {

/// A descendant that publishes what the base declares, as the library's controls do, and counts list changes.
class TProbeControl : public TZYKCustomControl {
  ZYK_LOCAL_CLASS(TProbeControl, TZYKCustomControl)
 public:
  int imlChanges = 0;
  // A non-null marker that is never dereferenced, so that a null sender can be told from no call
  // at all.
  TObject* lastSender = reinterpret_cast<TObject*>(1);
  // What GetEmpty answers. It is a plain field, so a test that changes it must invalidate the
  // control itself.
  bool empty = true;
  using TZYKCustomControl::CheckOptimized;

 protected:
  // Records the call, then hands it on, so the base still reacts to the change as it does in other
  // descendants.
  void GetIMLChange(TObject* sender) override {
    ++imlChanges;
    lastSender = sender;
    TZYKCustomControl::GetIMLChange(sender);
  }
  bool GetEmpty() override { return empty; }
};

void TProbeControl::Describe(ClassBuilder<TProbeControl>& c) {
  // The form-file tests rely on these names: a link that is not published would not appear in the
  // text.
  c.Publish({"Flat", "Transparent", "ImageList", "ImageIndex", "ListIndex", "OnMouseWheel", "OnAfterEnter"});
}

namespace {

class CustomControl : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TProbeControl, TZYKImageList, TPanel>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 320, 220);
    control = New<TProbeControl>(form);
    control->SetParent(form);
    // Only the position is set, so the control keeps its default size, which the first test checks
    // and later ones count on for their pixel positions.
    control->SetLeft(20);
    control->SetTop(20);
  }
  TColor At(TPoint p) { return ui.Pixel(control, p); }
  TColor Sys(int index) { return MakeColor(win::GetSysColor(index)); }

  TestUi ui;
  TForm* form = nullptr;
  TProbeControl* control = nullptr;
};

TEST_F(CustomControl, DefaultsAndTransparencyWithoutASource) {
  EXPECT_EQ(control->Width(), 100);
  EXPECT_EQ(control->Height(), 40);
  EXPECT_FALSE(control->TabStop());
  control->SetColor(clRed);
  control->SetTransparent(true);
  EXPECT_FALSE(control->ControlStyle().Contains(csOpaque));
  EXPECT_FALSE(control->CheckOptimized());  // no back bitmap anywhere: painted as an opaque one
  ui.Show(form);
  // The middle of the default 100 by 40 area, well away from any border.
  EXPECT_EQ(At({50, 20}), clRed);
  control->SetTransparent(false);
  EXPECT_TRUE(control->ControlStyle().Contains(csOpaque));
}

TEST_F(CustomControl, TheImageListLink) {
  auto* list = New<TZYKImageList>(form);
  list->SetName("Images");
  control->SetName("Probe");
  control->SetImageList(list);
  EXPECT_EQ(control->imlChanges, 1);
  EXPECT_EQ(control->lastSender, nullptr);
  // Linked, but the new list holds no images, so it still counts as empty.
  EXPECT_TRUE(control->IMLEmpty());
  control->imlChanges = 0;
  // Negative indexes are ignored without a notice, and so is a value equal to the present one.
  control->SetIndex(0, -1);
  control->SetIndex(1, -1);
  control->SetIndex(0, 0);  // the value it has
  EXPECT_EQ(control->imlChanges, 0);
  // Accepted although the list is empty: the index is not checked against the number of images.
  control->SetIndex(0, 3);
  EXPECT_EQ(control->ImageIndex(), 3);
  EXPECT_EQ(control->imlChanges, 1);
  // A form file refers to the list by name.
  EXPECT_NE(ComponentToText(form).find("ImageList = "), std::string::npos);
  control->imlChanges = 0;
  // The control outlives the list here, so the link must be cleared and the change reported with a
  // null sender.
  list->Free();
  EXPECT_EQ(control->ImageList(), nullptr);
  EXPECT_EQ(control->imlChanges, 1);
  EXPECT_EQ(control->lastSender, nullptr);
}

TEST_F(CustomControl, GlobalListsAreStoredUnderInternal) {
  // Must come before ZYKContainer is used, since the global lists belong to that unit.
  InitializeUnit(ZYKContainerUnit);
  control->SetName("Probe");
  control->SetImageList(ZYKContainer->ImageList());
  const std::string text = ComponentToText(form);
  // A global list is not a component of this form, so it is written by a fixed identifier in place
  // of a name, and no ImageList entry may appear beside it.
  EXPECT_NE(text.find("Internal = 'ZYKIML30'"), std::string::npos) << text;
  EXPECT_EQ(text.find("ImageList = "), std::string::npos) << text;
  // Swaps the identifier in the saved text, reads the result into a fresh form and returns the
  // list its probe is linked to. The text must contain the identifier, or replace throws.
  auto load = [&](const std::string& ident) {
    std::string t = text;
    t.replace(t.find("ZYKIML30"), 8, ident);
    auto* copy = New<TForm>(Application);
    TextToComponent(t, copy);
    auto* probe = Cast<TProbeControl>(copy->FindComponent("Probe"));
    // If the probe was not read at all, the marker 1 is returned, so this cannot pass for the
    // nullptr expected from an unknown identifier.
    return probe ? probe->ImageList() : reinterpret_cast<TZYKCustomImageList*>(1);
  };
  EXPECT_EQ(load("ZYKBML30"), ZYKContainer->BitmapList());
  EXPECT_EQ(load("ZYKIML30"), ZYKContainer->ImageList());
  EXPECT_EQ(load("SOMEELSE"), nullptr);
}

TEST_F(CustomControl, WheelNotchesInClientCoordinates) {
  // Start values that no expected event produces, so a wheel message that never arrives fails the
  // test.
  int x = -1, y = -1, delta = 0;
  control->OnMouseWheel = [&](TObject*, int mx, int my, int d) { x = mx, y = my, delta = d; };
  ui.Show(form);
  ui.MoveTo(control, TPoint{30, 12});
  // Windows sends wheel messages to the focused window, so the pointer's position alone is not
  // enough.
  control->SetFocus();
  ui.Driver().Wheel(1);  // where the pointer rests
  EXPECT_EQ(delta, 1);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 12);
  // The handler overwrites delta, so -2 means both notches came in a single call; two calls of -1
  // would leave -1.
  ui.Driver().Wheel(-2);
  EXPECT_EQ(delta, -2);
}

TEST_F(CustomControl, FocusNoticesComeAfterTheChange) {
  std::vector<std::string> order;
  control->SetTabStop(true);
  control->OnEnter = [&](TObject*) { order.push_back("enter"); };
  // Appends the focus state at the time of the call: the 1 in the expected entry shows that the
  // control already had the focus.
  control->OnAfterEnter = [&](TObject*) { order.push_back("after enter " + std::to_string(control->Focused())); };
  control->OnAfterExit = [&](TObject*) { order.push_back("after exit"); };
  auto* other = New<TPanel>(form);
  other->SetParent(form);
  other->SetBounds(150, 100, 50, 50);
  other->SetTabStop(true);
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  // Showing the form may itself have moved the focus, so those entries are dropped.
  order.clear();
  control->SetFocus();
  // Handles what is still queued before the focus moves on, so that the entry and exit notices
  // cannot mix.
  ui.Pump();
  other->SetFocus();
  ui.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"enter", "after enter 1", "after exit"}));
}

TEST_F(CustomControl, TheFlatBorderIsHotOnlyWhileFocusedOrUnderThePointer) {
  control->SetColor(clWhite);
  control->SetTabStop(true);
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  control->SetFlat(true);
  const TColor face = Sys(win::COLOR_BTNFACE), shadow = Sys(win::COLOR_BTNSHADOW);
  EXPECT_EQ(At({0, 0}), face);  // idle
  ui.MoveTo(control, TPoint{10, 10});
  EXPECT_TRUE(control->MouseAbove());
  control->SetFocus();
  ui.Pump();
  EXPECT_EQ(At({0, 0}), shadow);  // hot: the sunken outer line
  // Hot needs just one of the two conditions, focus or pointer. The steps from here take away the
  // pointer, then the focus with the pointer back, and finally both.
  ui.MoveTo(form, TPoint{250, 150});
  EXPECT_EQ(At({0, 0}), shadow);  // leaving while focused keeps the hot look
  ui.MoveTo(control, TPoint{10, 10});
  form->SetFocus();
  ui.Pump();
  EXPECT_EQ(At({0, 0}), shadow);  // unfocused but under the pointer: still hot
  ui.MoveTo(form, TPoint{250, 150});
  EXPECT_EQ(At({0, 0}), face);  // neither: idle again
}

TEST_F(CustomControl, AnEmptyControlShowsADashedOutlineWhileDesigning) {
  control->SetColor(clWhite);
  ui.Show(form);
  // The control is empty here too, but outside design mode no outline is drawn.
  EXPECT_EQ(At({10, 0}), clWhite);
  form->SetDesigning(true);
  control->Invalidate();
  ui.Pump();
  int black = 0;
  // Each comparison adds 0 or 1 along the top row of 100 pixels. More than 40 black ones rules out
  // a missing line, and fewer than 100 a solid one.
  for (int x = 0; x < 100; ++x) black += At({x, 0}) == clBlack;
  EXPECT_GT(black, 40);  // dashes
  EXPECT_LT(black, 100);
  // Still designing, but no longer empty, so the outline must go after the repaint.
  control->empty = false;
  control->Invalidate();
  ui.Pump();
  EXPECT_EQ(At({10, 0}), clWhite);
}

TEST_F(CustomControl, TheFormShapeOfTheParentForm) {
  EXPECT_EQ(ZYKCheckForFormShape(control), -1);
  auto* shape = New<TZYKFormShape>(form);
  // The result is an index into the form's components. The form owns the control at 0 and the new
  // shape at 1, so the count of 2 gives 1.
  EXPECT_EQ(ZYKCheckForFormShape(control), form->ComponentCount() - 1);
  EXPECT_EQ(form->Components(ZYKCheckForFormShape(control)), shape);
  auto* panel = New<TPanel>(form);
  panel->SetParent(form);
  // The form still owns both the control and the shape, so the answer depends on the parent, not
  // on the owner.
  control->SetParent(panel);
  EXPECT_EQ(ZYKCheckForFormShape(control), -1);  // the parent is no form
}

}  // namespace
}  // namespace zyk
