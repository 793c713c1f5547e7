// The split controls: the places of bars and panes in each pattern, fitting a splitter to a control that shrinks,
// dragging a splitter or the crossing with an inverted tracker, swapping and rotating panes, the form designer's
// mouse, and the panes in the form file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/extended/splitters/split_controls.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/controls/designer_hook.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// Checks how split controls lay out their panes and react to dragging, by comparing exact
// rectangles, positions and pixels. Make builds a control of 200 by 100 under one fixed name, and
// PaneRects reads the layout that follows from its splitter positions. Layout results are read
// straight after a setter, without pumping. Dragging goes through simulated mouse input on a shown
// form, while the designer test sends window messages itself. The form file test replaces the
// fixture's form, and TearDown frees whichever form is current.
class SplitControls : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text reader creates objects from the class names in the file, so the panes and the
    // button need registering as well as the split controls.
    RegisterClasses<TForm, TZYK2PaneSplitCtrl, TZYK3PaneSplitCtrl, TZYK4PaneSplitCtrl, TZYK4Pane3SplitCtrl,
                    TZYKSplitPane, TButton>();
    form = New<TForm>(Application);
    form->SetName("SplitForm");
    form->SetBounds(30, 30, 420, 300);
  }
  void TearDown() override {
    if (form) form->Free();
  }
  template <class C>
  C* Make() {
    auto* control = New<C>(form);
    control->SetName("Split");
    control->SetParent(form);
    // The expected numbers build on this size: bars start at position 50 and are 3 thick, so what
    // lies beyond a bar begins at 53 and ends at 200 or 100.
    control->SetBounds(10, 10, 200, 100);
    return control;
  }
  std::vector<TRect> PaneRects(const TZYKCustomSplitControl& c) {
    std::vector<TRect> out;
    // PaneRect is the whole area between the bars, frame included; the pane control itself is
    // smaller.
    for (int i = 0; i < c.PaneCount(); ++i) out.push_back(c.GetPaneInfo(i)->PaneRect);
    return out;
  }

  // Members go in reverse order, after TearDown has freed the form, so the form never outlives ui
  // or library.
  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
};

TEST_F(SplitControls, TwoPanesLieEitherSideOfTheMainBarInsideTheirFrames) {
  auto* split = Make<TZYK2PaneSplitCtrl>();
  ui.Show(form);
  EXPECT_EQ(PaneRects(*split), (std::vector<TRect>{Rect(0, 0, 50, 100), Rect(53, 0, 200, 100)}));
  // The frame takes 2 pixels at the left and top and 1 at the right and bottom: (0, 0, 50, 100)
  // becomes (2, 2, 49, 99).
  EXPECT_EQ(split->GetPane(0)->BoundsRect(), Rect(2, 2, 49, 99));
  EXPECT_EQ(split->GetPane(1)->BoundsRect(), Rect(55, 2, 199, 99));
  split->SplitterMain().SetDirection(sdHorizontal);
  EXPECT_EQ(PaneRects(*split), (std::vector<TRect>{Rect(0, 0, 200, 50), Rect(0, 53, 200, 100)}));
}

TEST_F(SplitControls, ShrinkingLowersTheLimitsAndThePositionForGood) {
  auto* split = Make<TZYK2PaneSplitCtrl>();
  TZYKMainSplitter& bar = split->SplitterMain();
  // Max is the room kept on the far side of the bar, not the highest position.
  bar.SetIntegers(TZYKCustomSplitter::kMax, 60);
  bar.SetPosition(150);
  EXPECT_EQ(bar.Position(), 137);  // 200 - 60 - 3
  bar.SetPosition(120);
  // 100 - 60 - 3 = 37, so the bar is pushed back from 120. Widening again below must not bring 120
  // back.
  split->SetWidth(100);
  EXPECT_EQ(bar.Position(), 37);
  split->SetWidth(200);
  EXPECT_EQ(bar.Position(), 37);
  // Now even position 0 leaves only 37 pixels beyond the bar, so Max itself drops from 60, and the
  // form file stores the lowered value.
  split->SetWidth(40);
  EXPECT_EQ(bar.Max(), 37);  // 40 - 3
  EXPECT_NE(ComponentToText(form).find("SplitterMain.Max = 37"), std::string::npos);
}

TEST_F(SplitControls, EachPatternPlacesItsBarsAndPanesClockwise) {
  auto* three = Make<TZYK3PaneSplitCtrl>();
  EXPECT_EQ(three->Splitter2()->BarRect, Rect(53, 50, 200, 53));
  EXPECT_EQ(PaneRects(*three), (std::vector<TRect>{Rect(0, 0, 50, 100), Rect(53, 0, 200, 50), Rect(53, 53, 200, 100)}));
  // The second bar moves to the other side of the main bar. Numbering still runs clockwise from
  // the top left, so pane 1 is the whole right side and pane 2 the bottom left.
  three->SetSplitterPlace(ossOdd);
  EXPECT_EQ(three->Splitter2()->BarRect, Rect(0, 50, 50, 53));
  EXPECT_EQ(PaneRects(*three), (std::vector<TRect>{Rect(0, 0, 50, 50), Rect(53, 0, 200, 100), Rect(0, 53, 50, 100)}));
  three->SetSplitterPlace(ossEven);
  // Turning the main bar turns the second one too, which keeps them at right angles; no separate
  // call is made for it.
  three->SplitterMain().SetDirection(sdHorizontal);
  EXPECT_EQ(three->Splitter2()->Direction(), sdVertical);
  EXPECT_EQ(three->SplitterMain().BarRect, Rect(0, 50, 200, 53));
  EXPECT_EQ(three->Splitter2()->BarRect, Rect(50, 53, 53, 100));
  EXPECT_EQ(PaneRects(*three), (std::vector<TRect>{Rect(0, 0, 200, 50), Rect(53, 53, 200, 100), Rect(0, 53, 50, 100)}));
  // The next Make gives the name "Split" to another control of the same form, so this one has to
  // go first.
  three->Free();

  auto* cross = Make<TZYK4PaneSplitCtrl>();
  EXPECT_EQ(cross->SplitterMain().BarRect, Rect(50, 0, 53, 100));
  EXPECT_EQ(cross->Splitter2()->BarRect, Rect(0, 50, 200, 53));
  EXPECT_EQ(PaneRects(*cross), (std::vector<TRect>{Rect(0, 0, 50, 50), Rect(53, 0, 200, 50), Rect(53, 53, 200, 100),
                                                   Rect(0, 53, 50, 100)}));
  // The point lies in both bars, which each cover 50 to 52; in a cross that is a target of its
  // own.
  EXPECT_EQ(cross->MouseOverSlider(51, 51), TZYKCustomSplitControl::kCrossing);
  cross->Free();

  auto* four = Make<TZYK4Pane3SplitCtrl>();
  EXPECT_EQ(four->Splitter2()->BarRect, Rect(0, 50, 50, 53));
  EXPECT_EQ(four->Splitter3()->BarRect, Rect(53, 50, 200, 53));
  four->Splitter3()->SetPosition(70);
  EXPECT_EQ(four->Splitter2()->BarRect, Rect(0, 50, 50, 53));  // the two move independently
  EXPECT_EQ(PaneRects(*four), (std::vector<TRect>{Rect(0, 0, 50, 50), Rect(53, 0, 200, 70), Rect(53, 73, 200, 100),
                                                  Rect(0, 53, 50, 100)}));
  EXPECT_EQ(four->MouseOverSlider(51, 51), 0);  // where bars meet outside a cross, the main bar
}

TEST_F(SplitControls, ADragMovesATrackerAndTheBarOnReleaseWithinItsRange) {
  auto* split = Make<TZYK2PaneSplitCtrl>();
  split->SplitterMain().SetIntegers(TZYKCustomSplitter::kMin, 20);
  ui.Show(form);
  std::vector<TZYKCustomSplitter*> ends;
  int changing = 0;
  split->OnSplitChange = [&](TObject*, TZYKCustomSplitter* s) { ends.push_back(s); };
  split->OnSplitChanging = [&](TObject*) { ++changing; };
  // Read before the drag, so that the tracker can be recognised as the exact inverse of this
  // colour.
  const TColor beneath = ui.Pixel(split, {101, 50});
  // The bar begins at 50, so grabbing it at 52 gives an offset of 2. Moving to 102 then puts the
  // tracker at 100 to 102, over the probed pixel at 101.
  ui.MoveTo(split, TPoint{52, 50});  // one pixel right of the bar's near side
  ui.Press();
  ui.MoveTo(split, TPoint{102, 50});
  EXPECT_EQ(split->SplitterMain().Position(), 50);
  EXPECT_EQ(ui.Pixel(split, {101, 50}), static_cast<TColor>(0xFFFFFF ^ ColorToRGB(beneath)));
  // 2 less the offset of 2 would be position 0, which Min raises to 20.
  ui.MoveTo(split, TPoint{2, 50});
  ui.Release();
  EXPECT_EQ(split->SplitterMain().Position(), 20);  // stopped at Min, keeping the grab offset
  EXPECT_EQ(ends, (std::vector<TZYKCustomSplitter*>{&split->SplitterMain()}));
  // One call for each move with the button down; the move before the press does not count.
  EXPECT_EQ(changing, 2);
  // The tracker must have been taken off again, leaving the pixel as it was.
  EXPECT_EQ(ui.Pixel(split, {101, 50}), beneath);
  // Grabbed with an offset of 1, the bar would go to 399 but is held at 200 - 3 = 197.
  ui.Drag(split, {21, 50}, {400, 50});
  EXPECT_EQ(split->SplitterMain().Position(), 197);  // its far side at the control's edge
  // A drag that ends where it began tells of its end all the same.
  ui.Drag(split, {198, 50}, {198, 50}, 1);
  EXPECT_EQ(ends.size(), 3u);
}

TEST_F(SplitControls, TheCrossingDragsBothBars) {
  auto* cross = Make<TZYK4PaneSplitCtrl>();
  ui.Show(form);
  // Both bars are grabbed with an offset of 1, so (81, 31) gives positions 80 and 30.
  ui.Drag(cross, {51, 51}, {81, 31});
  EXPECT_EQ(cross->SplitterMain().Position(), 80);
  EXPECT_EQ(cross->Splitter2()->Position(), 30);
  EXPECT_EQ(cross->GetPaneInfo(0)->PaneRect, Rect(0, 0, 80, 30));
}

TEST_F(SplitControls, SwappingAndRotatingMovePanesWithTheirSettings) {
  auto* split = Make<TZYK4Pane3SplitCtrl>();
  const TColor colors[] = {clRed, clLime, clBlue, clYellow};
  for (int i = 0; i < 4; ++i) split->GetPaneInfo(i)->SetColor(colors[i]);
  EXPECT_EQ(split->GetPane(0)->Color(), clRed);
  TZYKSplitPane* bottomLeft = split->GetPane(3);
  // Each pane moves on by one place and the last comes first: red, lime, blue, yellow becomes
  // yellow, red, lime, blue.
  split->RotatePanes();
  EXPECT_EQ(split->GetPane(0), bottomLeft);
  EXPECT_EQ(split->GetPane(0)->BoundsRect().Left, 2);
  EXPECT_EQ(split->GetPaneInfo(0)->Color(), clYellow);
  EXPECT_EQ(split->GetPane(1)->Color(), clRed);
  split->SwapPanes(0, 1);
  EXPECT_EQ(split->GetPaneInfo(0)->Color(), clRed);
  // The tab order follows the new places, not the order in which the panes were made.
  EXPECT_EQ(split->GetPane(1)->TabOrder(), 1);
  split->SwapPanes(0, 4);  // no such pane: nothing
  EXPECT_EQ(split->GetPaneInfo(0)->Color(), clRed);
}

/// A designer that keeps every mouse message it is offered.
class KeepingDesigner : public IDesignerHook {
 public:
  // Returning true claims the message for the designer. The counter thus tells who got a message:
  // it stays at 0 while the splitter handles its own drag.
  bool IsDesignMsg(TControl*, TMessage& message) override {
    ++kept;
    return true;
  }
  void Modified() override {}
  void Notification(TComponent*, TOperation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
  std::string UniqueName(const std::string& base) override { return base + "1"; }
  TComponent* GetRoot() override { return nullptr; }
  int kept = 0;
};

TEST_F(SplitControls, InTheDesignerASplitterIsDraggedAndAPressedPaneMarked) {
  KeepingDesigner designer;
  form->SetDesigning(true);
  form->SetDesigner(&designer);
  auto* split = Make<TZYK3PaneSplitCtrl>();
  ui.Show(form);
  // The messages as the window gets them: on a splitter the control takes them, elsewhere the designer does.
  auto send = [&](win::UINT msg, int x, int y) {
    // The first parameter tells which buttons are down after the event, so a release carries no
    // left button flag.
    split->Perform(msg, msg == win::WM_LBUTTONUP ? 0 : win::MK_LBUTTON, win::MAKELPARAM(x, y));
  };
  send(win::WM_LBUTTONDOWN, 51, 20);
  send(win::WM_MOUSEMOVE, 71, 20);
  send(win::WM_MOUSEMOVE, 91, 20);
  // Pressed at 51 on a bar that starts at 50, the offset is 1, so releasing at 91 leaves the bar
  // at 90.
  send(win::WM_LBUTTONUP, 91, 20);
  EXPECT_EQ(designer.kept, 0);
  send(win::WM_LBUTTONDOWN, 20, 20);
  EXPECT_EQ(designer.kept, 1);
  EXPECT_EQ(split->SplitterMain().Position(), 90);
  // A press in a pane makes it the first child: the marked one.
  TZYKSplitPane* third = split->GetPane(2);
  // Windows sends this to a parent when a child window is pressed, with the mouse message in the
  // low word and the point in the parent's coordinates. The 5 pixels lead past the pane's frame.
  split->Perform(win::WM_PARENTNOTIFY, win::WM_LBUTTONDOWN, win::MAKELPARAM(third->Left() + 5, third->Top() + 5));
  EXPECT_EQ(split->Controls(0), third);
  // The designer is a local object and the form lives on until TearDown, so it must be detached
  // before it goes out of scope.
  form->SetDesigner(nullptr);
}

TEST_F(SplitControls, AFormFileKeepsThePaneOrderAndEachPanesChildren) {
  auto* split = Make<TZYK3PaneSplitCtrl>();
  split->Splitter2()->SetPosition(30);
  auto* button = New<TButton>(form);
  button->SetName("InPane");
  // The form owns the button, so FindComponent on the form finds it, while the pane is its parent
  // and decides where it is nested in the file.
  button->SetParent(split->GetPane(2));
  split->GetPaneInfo(1)->SetColor(clNavy);
  // With three panes, the navy one goes from place 1 to 2 and the one holding the button from 2 to
  // 0; the loaded copy must show these places.
  split->RotatePanes();
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("SplitterPlace = ossEven"), std::string::npos);  // stored although it is the first value
  form->Free();
  form = New<TForm>(Application);
  TextToComponent(text, form);
  auto* copy = Cast<TZYK3PaneSplitCtrl>(form->FindComponent("Split"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Splitter2()->Position(), 30);
  EXPECT_EQ(copy->GetPane(2)->Color(), clNavy);
  EXPECT_EQ(copy->GetPaneInfo(2)->Color(), clNavy);
  auto* inPane = Cast<TButton>(form->FindComponent("InPane"));
  ASSERT_NE(inPane, nullptr);
  EXPECT_EQ(inPane->Parent(), copy->GetPane(0));
}

}  // namespace
}  // namespace zyk
