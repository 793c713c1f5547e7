// Designed forms: the designer sees input first, hidden controls still show, the grid is painted and the designer
// hears of components and names.
#include <gtest/gtest.h>

#include <stdexcept>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/scroll_box.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
namespace {

/// A designer that writes down what it is told and keeps the button presses for itself.
class RecordingDesigner : public IDesignerHook {
 public:
  // True keeps the message from the control, so presses and keys stop here. Mouse moves are
  // recorded too but passed on, which is what lets a test see both sides.
  bool IsDesignMsg(TControl* sender, TMessage& message) override {
    seen.push_back({sender, message.Msg});
    return message.Msg != win::WM_MOUSEMOVE;
  }
  void Modified() override { ++modified; }
  // The pointer is stored for comparison only. After an opRemove the component may already be
  // gone, so nothing may reach through it.
  void Notification(TComponent* component, TOperation operation) override {
    notified.push_back({component, operation});
  }
  void PaintGrid() override { ++grids; }
  // The exception has to leave before the new name is taken, because the caller is expected to
  // keep its old name.
  void ValidateRename(TComponent*, const std::string&, const std::string& next) override {
    if (next == "Refused") throw std::invalid_argument("the designer refuses " + next);
  }
  std::string UniqueName(const std::string& base) override { return base + "1"; }
  TComponent* GetRoot() override { return nullptr; }

  // Both the control and the message must match one entry, anywhere in the record. It says that
  // something was heard, not when or how often.
  bool Saw(TControl* sender, win::UINT msg) const {
    for (const auto& [s, m] : seen)
      if (s == sender && m == msg) return true;
    return false;
  }
  std::vector<std::pair<TControl*, win::UINT>> seen;
  std::vector<std::pair<TComponent*, TOperation>> notified;
  int modified = 0;
  int grids = 0;
};

// A form in design mode with a recording designer, plus one windowed child and one windowless
// child, since the two get their input and painting by different ways.
class Designing : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 360, 260);
    // Design mode is on before the children are made, so they pick it up from their owner as they
    // are created.
    form->SetDesigning(true);
    form->SetDesigner(&designer);
    panel = Add<TPanel>(10, 10, 100, 60);
    panel->SetColor(clLime);
    shape = Add<TShape>(150, 10, 40, 40);
    shape->Brush().SetColor(clRed);
  }
  // The form holds the address of the designer, a member of this fixture, and still notifies it
  // while being freed. Freeing the form here, before the members go, keeps that address valid. A
  // test that frees the form itself must set the pointer to null, or it would be freed twice.
  void TearDown() override {
    if (form) form->Free();
  }
  template <class C>
  C* Add(int left, int top, int width, int height) {
    auto* c = New<C>(form);
    c->SetParent(form);
    c->SetBounds(left, top, width, height);
    return c;
  }
  TestUi ui;
  RecordingDesigner designer;
  TForm* form = nullptr;
  TPanel* panel = nullptr;
  TShape* shape = nullptr;
};

TEST_F(Designing, ComponentsOfADesignedFormAreDesignedAndStopBeingSoWithIt) {
  // This panel has an owner but no parent, so the state can only have come from the owner.
  EXPECT_TRUE(New<TPanel>(form)->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(panel->ComponentState().Contains(csDesigning));
  // Switching the form back must also reach components that already exist.
  form->SetDesigning(false);
  EXPECT_FALSE(shape->ComponentState().Contains(csDesigning));
}

TEST_F(Designing, TheDesignerTakesTheMouseAndTheKeysBeforeTheControl) {
  int clicks = 0, keys = 0;
  panel->OnClick = [&](TObject*) { ++clicks; };
  shape->OnClick = [&](TObject*) { ++clicks; };
  panel->OnKeyPress = [&](TObject*, char32_t&) { ++keys; };
  ui.Show(form);
  ui.Click(panel);
  ui.Click(shape);  // windowless: it is the shape the designer is told of, not its parent
  EXPECT_TRUE(designer.Saw(panel, win::WM_LBUTTONDOWN));
  EXPECT_TRUE(designer.Saw(panel, win::WM_LBUTTONUP));
  EXPECT_TRUE(designer.Saw(shape, win::WM_LBUTTONDOWN));
  EXPECT_FALSE(designer.Saw(form, win::WM_LBUTTONDOWN));
  EXPECT_EQ(clicks, 0);
  // The designer kept the clicks above, so the test does not count on them to move the focus and
  // gives it to the panel directly.
  win::SetFocus(panel->Handle());
  ui.Type("a");
  EXPECT_TRUE(designer.Saw(panel, win::WM_KEYDOWN));
  EXPECT_TRUE(designer.Saw(panel, win::WM_CHAR));
  EXPECT_EQ(keys, 0);
  // What the designer lets pass reaches the control as ever.
  int moves = 0;
  // IsDesignMsg answers false for WM_MOUSEMOVE, so this handler runs although the form is still
  // designed.
  panel->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++moves; };
  ui.MoveTo(panel, TPoint{5, 5});
  EXPECT_GT(moves, 0);
  // At run time the designer hears nothing.
  form->SetDesigning(false);
  // The record still holds the earlier clicks and keys. Without clearing it, the check for silence
  // would fail on old entries.
  designer.seen.clear();
  ui.Click(panel);
  EXPECT_TRUE(designer.seen.empty());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Designing, AControlCanClaimAMouseMessageThroughTheDesignHitTest) {
  int presses = 0;
  std::vector<TPoint> asked;
  panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
  // The capture copies the present procedure before the assignment replaces it, so old(m) goes on
  // to the former one and does not call this lambda again.
  panel->WindowProc = [&, old = panel->WindowProc](TMessage& m) {
    if (m.Msg == CM_DESIGNHITTEST) {
      const TPoint at{win::GET_X_LPARAM(m.LParam), win::GET_Y_LPARAM(m.LParam)};
      asked.push_back(at);
      // A result other than zero gives the mouse message to the control. A click at x = 10 yields
      // 1 and reaches OnMouseDown; one at x = 50 yields 0 and goes to the designer.
      m.Result = at.X < 20 ? 1 : 0;  // a "button" at the left edge works in the designer
      return;
    }
    old(m);
  };
  ui.Show(form);
  ui.Click(panel, TPoint{10, 10});
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(designer.Saw(panel, win::WM_LBUTTONDOWN));
  ui.Click(panel, TPoint{50, 10});
  // Still 1: the second press was not claimed, so the count stays where the first press left it.
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(designer.Saw(panel, win::WM_LBUTTONDOWN));
  ASSERT_FALSE(asked.empty());
  // The question carries client coordinates of the panel, the same point that was clicked. Only
  // the first entry is compared, as the later click asks again with another point.
  EXPECT_EQ(asked.front(), (TPoint{10, 10}));
}

TEST_F(Designing, AControlsOwnWindowProcSeesItsMessagesBeforeTheDesigner) {
  std::vector<std::string> order;
  panel->WindowProc = [&, old = panel->WindowProc](TMessage& m) {
    if (m.Msg == win::WM_LBUTTONDOWN) order.push_back("control");
    old(m);
    // Noted after the old procedure returns, and only if the designer has heard of the press by
    // then. Had the designer kept the press before this procedure ran, the list would have stayed
    // empty.
    if (m.Msg == win::WM_LBUTTONDOWN && designer.Saw(panel, m.Msg)) order.push_back("designer");
  };
  ui.Show(form);
  ui.Click(panel);
  EXPECT_EQ(order, (std::vector<std::string>{"control", "designer"}));
}

TEST_F(Designing, HiddenControlsShowAndTakeTheirPlaceWhileDesigned) {
  auto* top = Add<TPanel>(0, 0, 50, 30);
  top->SetAlign(alTop);
  top->SetColor(clBlue);
  top->SetVisible(false);
  shape->SetVisible(false);
  ui.Show(form);
  // Made 50 wide and hidden, the panel is still stretched to the client width, so alignment counts
  // it as if it were visible.
  EXPECT_EQ(top->Width(), form->ClientWidth());
  EXPECT_EQ(ui.Pixel(top, {5, 5}), clBlue);
  EXPECT_EQ(ui.Pixel(shape, {20, 20}), clRed);
  EXPECT_TRUE(win::IsWindowVisible(top->Handle()));
  // A style can keep a control out of sight in the designer too.
  shape->SetControlStyle(shape->ControlStyle() + TControlStyle{csNoDesignVisible});
  // The shape has no window, so its red pixels lie on the form. The form has to paint that area
  // again before the pixel can change.
  shape->Invalidate();
  form->Invalidate();
  ui.Pump();
  EXPECT_NE(ui.Pixel(shape, {20, 20}), clRed);
  // At run time hidden is hidden.
  form->SetDesigning(false);
  // Visible was false all along, so no change of it would make the control look at its window
  // again. The message is sent by hand to bring the window in line with the new state.
  top->Perform(CM_VISIBLECHANGED);
  ui.Pump();
  EXPECT_FALSE(win::IsWindowVisible(top->Handle()));
}

TEST_F(Designing, ADesignedChildAnswersTheHitTestAsClientAreaUnlessItAnswersItself) {
  panel->SetBorderWidth(4);
  auto* box = New<TScrollBox>(form);
  box->SetParent(form);
  box->SetBounds(10, 100, 120, 60);
  // A range of 500 in a box 60 high leaves content out of view, so there is a bar to hit.
  box->VertScrollBar().SetRange(500);
  ui.Show(form);
  const TPoint corner = panel->ClientToScreen({0, 0});
  // WM_NCHITTEST takes screen coordinates packed into LParam, hence the conversion from the client
  // point.
  EXPECT_EQ(panel->Perform(win::WM_NCHITTEST, 0, win::MAKELPARAM(corner.X, corner.Y)), win::HTCLIENT);
  // The box's bar answers for itself, so that the content can be scrolled in the designer.
  const TPoint bar = box->ClientToScreen({box->ClientWidth() + 8, 20});
  // The point lies 8 pixels past the right edge of the client area, over the bar.
  EXPECT_EQ(box->Perform(win::WM_NCHITTEST, 0, win::MAKELPARAM(bar.X, bar.Y)), win::HTVSCROLL);
}

TEST_F(Designing, TheFormPaintsTheDesignersGridInPlaceOfItsOwnPainting) {
  int painted = 0;
  form->OnPaint = [&](TObject*) { ++painted; };
  ui.Show(form);
  // How many paints showing the form causes is not fixed, so only the presence of one is checked.
  EXPECT_GT(designer.grids, 0);
  EXPECT_EQ(painted, 0);
}

TEST_F(Designing, TheDesignerHearsOfComponentsAndNamesAndOfTheFormGoing) {
  auto* added = New<TShape>(form);
  // back() on an empty vector is undefined, so the test must stop here if nothing was recorded.
  ASSERT_FALSE(designer.notified.empty());
  EXPECT_EQ(designer.notified.back(), (std::pair<TComponent*, TOperation>{added, opInsert}));
  added->Free();
  EXPECT_EQ(designer.notified.back(), (std::pair<TComponent*, TOperation>{added, opRemove}));
  panel->SetName("Kept");
  EXPECT_THROW(panel->SetName("Refused"), std::invalid_argument);
  EXPECT_EQ(panel->Name(), "Kept");
  // The address is kept for the comparison below, because form is set to null to stop TearDown
  // from freeing it again.
  TForm* gone = form;
  form->Free();
  form = nullptr;
  // Being the last entry, the form's own removal is reported after any notices about its children.
  EXPECT_EQ(designer.notified.back(), (std::pair<TComponent*, TOperation>{gone, opRemove}));
}

}  // namespace
}  // namespace zyk
