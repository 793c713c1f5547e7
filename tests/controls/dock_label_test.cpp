// The dock label beside an edit: placement, following, moving along, state, the end of docking, and the edit's
// window procedure put back.
#include <gtest/gtest.h>

#include <zyk/controls/labels/dock_label.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

// Checks, with exact pixel rectangles, a label that docks to an edit by replacing the edit's
// window procedure. SetUp puts both on a shown form and stores the edit's untouched procedure in
// `original` before a test docks anything. The tests dock through SetFocusControl, then move,
// hide, recreate or free one side and read the outcome through Bounds and Proc. The form owns the
// edit and the label, so TearDown frees the form alone.
class DockLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKDockLabel, TEdit>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    edit = New<TEdit>(form);
    edit->SetParent(form);
    edit->SetBounds(100, 50, 80, 21);
    label = New<TZYKDockLabel>(form);
    label->SetParent(form);
    label->SetCaption("Name");
    label->SetBounds(0, 0, 40, 15);
    ui.Show(form);
    original = Proc();
  }
  void TearDown() override { form->Free(); }
  win::LONG_PTR Proc() { return win::GetWindowLongPtr(edit->Handle(), win::GWLP_WNDPROC); }
  TRect Bounds(TControl* c) { return c->BoundsRect(); }

  TestUi ui;
  TForm* form = nullptr;
  TEdit* edit = nullptr;
  TZYKDockLabel* label = nullptr;
  win::LONG_PTR original = 0;
};

TEST_F(DockLabel, StandsBesideTheControlAtTheMargin) {
  EXPECT_FALSE(label->AutoSize());
  label->SetFocusControl(edit);
  // The default place is left of the edit with a margin of 1: 100 - 1 - 40 = 59, with the tops
  // level at 50.
  EXPECT_EQ(Bounds(label), (TRect{59, 50, 99, 65}));
  label->SetDockBool(0, true);  // takes the edit's height
  EXPECT_EQ(Bounds(label), (TRect{59, 50, 99, 71}));
  label->SetDockBool(0, false);
  // The height taken from the edit, 21, is set back to 15, which the rectangles of the cases below
  // count on.
  label->SetBounds(label->Left(), label->Top(), 40, 15);
  struct Case {
    TZYKDockPosition position;
    int margin;
    TRect bounds;
  };
  for (const Case& c : {Case{dpRight, 1, {181, 50, 221, 65}}, Case{dpTop, 3, {100, 32, 140, 47}},
                        Case{dpBottom, 0, {100, 71, 140, 86}}, Case{dpLeft, 5, {55, 50, 95, 65}}}) {
    label->SetPosition(c.position);
    // Position and margin change one after the other, so the place is read after both: for dpTop
    // with 3 the top is 50 - 3 - 15 = 32.
    label->SetMargin(c.margin);
    EXPECT_EQ(Bounds(label), c.bounds) << int(c.position);
  }
  // Above, with AdjustDockedSize it takes the edit's width.
  label->SetPosition(dpTop);
  label->SetDockBool(0, true);
  EXPECT_EQ(label->Width(), 80);
}

TEST_F(DockLabel, FollowsTheControlAndMovesItOnlyWhenAsked) {
  label->SetFocusControl(edit);
  edit->SetBounds(150, 80, 80, 21);
  EXPECT_EQ(Bounds(label), (TRect{109, 80, 149, 95}));
  label->SetBounds(20, 20, 40, 15);
  EXPECT_EQ(Bounds(edit), (TRect{150, 80, 230, 101}));
  label->SetDockBool(2, true);  // moves the edit to the label at once
  // The first placement mirrored: the edit's left becomes 20 + 40 + 1 = 61 and it takes the
  // label's top, keeping its own size.
  EXPECT_EQ(Bounds(edit), (TRect{61, 20, 141, 41}));
  label->SetBounds(30, 60, 40, 15);
  EXPECT_EQ(Bounds(edit), (TRect{71, 60, 151, 81}));
  EXPECT_EQ(Bounds(label), (TRect{30, 60, 70, 75}));
  // An aligned control is neither followed nor moved.
  edit->SetAlign(alBottom);
  // Taken after SetAlign, so the comparison covers just the form's growth, which shifts the
  // bottom-aligned edit.
  const TRect before = Bounds(label);
  form->SetHeight(form->Height() + 20);
  EXPECT_EQ(Bounds(label), before);
}

TEST_F(DockLabel, FollowsTheControlsStateAndFocusesItWhenPressed) {
  label->SetFocusControl(edit);
  edit->SetVisible(false);
  EXPECT_FALSE(label->Visible());
  // Moved while hidden: once shown again, the label must already stand at the new place, 159.
  edit->SetLeft(200);
  edit->SetVisible(true);
  EXPECT_TRUE(label->Visible());
  EXPECT_EQ(label->Left(), 200 - 40 - 1);
  edit->SetEnabled(false);
  EXPECT_FALSE(label->Enabled());
  edit->SetEnabled(true);
  EXPECT_TRUE(label->Enabled());
  // Focus goes to the form first, so that Focused() below shows the effect of the click.
  form->SetFocus();
  ui.Click(label, TPoint{3, 3});
  EXPECT_TRUE(edit->Focused());
}

TEST_F(DockLabel, UndockingPutsTheWindowProcedureBack) {
  label->SetFocusControl(edit);
  const win::LONG_PTR hooked = Proc();
  EXPECT_NE(hooked, original);
  label->SetDockBool(1, false);
  EXPECT_EQ(Proc(), original);
  edit->SetLeft(10);
  EXPECT_EQ(label->Left(), 59);  // no longer follows
  label->SetDockBool(1, true);
  EXPECT_EQ(Proc(), hooked);
  // A second hook would save the label's own procedure as the one to restore, and the undocking
  // below would then not bring back `original`.
  label->DockControl();  // not twice
  label->SetDockBool(1, false);
  EXPECT_EQ(Proc(), original);
  label->SetDockBool(1, true);
  // Another control: the first is let go.
  auto* other = New<TEdit>(form);
  other->SetParent(form);
  other->SetBounds(100, 150, 80, 21);
  // Has to be read before the docking, which replaces it.
  const win::LONG_PTR otherOriginal = win::GetWindowLongPtr(other->Handle(), win::GWLP_WNDPROC);
  label->SetFocusControl(other);
  EXPECT_EQ(Proc(), original);
  EXPECT_EQ(label->Top(), 150);
  // The label freed: the other's procedure is its own again.
  EXPECT_NE(win::GetWindowLongPtr(other->Handle(), win::GWLP_WNDPROC), otherOriginal);
  label->Free();
  EXPECT_EQ(win::GetWindowLongPtr(other->Handle(), win::GWLP_WNDPROC), otherOriginal);
}

TEST_F(DockLabel, TwoLabelsOnOneControl) {
  auto* second = New<TZYKDockLabel>(form);
  second->SetParent(form);
  second->SetBounds(0, 0, 30, 10);
  second->SetPosition(dpBottom);
  label->SetFocusControl(edit);
  second->SetFocusControl(edit);
  edit->SetBounds(120, 60, 80, 21);
  EXPECT_EQ(Bounds(label), (TRect{79, 60, 119, 75}));
  EXPECT_EQ(Bounds(second), (TRect{120, 82, 150, 92}));
  // The label that docked first goes first. Simply writing back the procedure it had found would
  // cut off the second label, which must still follow the edit and later restore `original`.
  label->Free();
  edit->SetLeft(130);
  EXPECT_EQ(second->Left(), 130);
  second->SetDockBool(1, false);
  EXPECT_EQ(Proc(), original);
}

TEST_F(DockLabel, RecreatingTheControlsWindowEndsTheDocking) {
  label->SetFocusControl(edit);
  edit->RecreateWnd();
  edit->HandleNeeded();
  EXPECT_EQ(label->FocusControl(), nullptr);
  edit->SetLeft(10);
  EXPECT_EQ(label->Left(), 59);
  label->SetFocusControl(edit);
  // Docking again works on the new window; the left edge is -31, so a place outside the form is
  // not clamped.
  EXPECT_EQ(label->Left(), 10 - 40 - 1);
}

TEST_F(DockLabel, AWindowlessControlOfAnotherOwnerIsLetGoWhenFreed) {
  // Having no owner, the holder is freed by hand and takes the edit with it, while the label lives
  // on with the form.
  auto* holder = New<TComponent>(nullptr);
  auto* loose = New<TEdit>(holder);  // no parent, no window
  label->SetFocusControl(loose);
  EXPECT_EQ(label->FocusControl(), loose);
  holder->Free();
  EXPECT_EQ(label->FocusControl(), nullptr);
  ui.Click(label, TPoint{3, 3});  // would focus a freed control
}

}  // namespace
}  // namespace zyk
