// Dragging one control onto another with the mouse: what the target is asked, the drop, the end, and Esc.
#include <gtest/gtest.h>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/controls/drag.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {
namespace {

const char* StateName(TDragState s) {
  // Indexed by the enumerator's value, so the names must stay in the order of TDragState: enter,
  // leave, move.
  static const char* const kNames[] = {"enter", "leave", "move"};
  return kNames[s];
}

// The handlers write every step into the journal of the TestUi, so a test can compare the whole
// course of a drag, order included, with a list of lines.
class Dragging : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 400, 300);
    source = Add<TPanel>(10, 10, 80, 60);
    target = Add<TPanel>(200, 10, 120, 100);
    shape = Add<TShape>(200, 150, 60, 60);
    target->OnDragOver = [this](TObject* sender, TObject* src, int x, int y, TDragState state, bool& accept) {
      Note(sender, state, src);
      // The answer decides whether a release here becomes a drop. Tests change acceptDrops before
      // dragging to play a refusing target.
      accept = acceptDrops;
    };
    target->OnDragDrop = [this](TObject*, TObject* src, int x, int y) {
      ui.Journal().push_back("drop " + std::to_string(x) + "," + std::to_string(y) +
                             (src == source ? " of source" : ""));
    };
    source->OnEndDrag = [this](TObject*, TObject* to, int x, int y) {
      // A null target means that no control took the drop. Any control but the target panel, such
      // as the shape, reads as "other".
      ui.Journal().push_back(std::string("end on ") +
                             (!to            ? "nothing"
                              : to == target ? "target"
                                             : "other") +
                             " " + std::to_string(x) + "," + std::to_string(y));
    };
    ui.Show(form);
  }
  template <class C>
  C* Add(int left, int top, int width, int height) {
    auto* c = New<C>(form);
    c->SetParent(form);
    c->SetBounds(left, top, width, height);
    return c;
  }
  void Note(TObject* sender, TDragState state, TObject* src) {
    std::string line = std::string(sender == target ? "target " : "shape ") + StateName(state);
    // Only a source that is itself a TDragObject can be asked whether it is cancelling. For a
    // plain control the cast gives null and the line stays without the suffix.
    if (auto* object = Cast<TDragObject>(src); object && object->Cancelling()) line += " cancelling";
    auto& j = ui.Journal();
    // The number of moves depends on how the pointer is stepped, so a run of equal ones becomes
    // one line: enter, move, move, leave gives three lines. A move after some other entry is
    // written again.
    if (state == dsDragMove && !j.empty() && j.back() == line) return;  // moves counted once
    j.push_back(line);
  }
  /// From the middle of the source to a client point of `to`, as a person drags.
  void DragTo(TControl* to, TPoint at) {
    // The drag takes both ends in client coordinates of the source, so the point goes by way of
    // the screen. With the source at (10, 10) and the target at (200, 10), (30, 40) in the target
    // becomes (220, 40) in the source.
    const TPoint screen = to->ClientToScreen(at);
    ui.Drag(source, {40, 30}, source->ScreenToClient(screen));
  }
  TestUi ui;
  TForm* form = nullptr;
  TPanel* source = nullptr;
  TPanel* target = nullptr;
  TShape* shape = nullptr;
  bool acceptDrops = true;
};

TEST_F(Dragging, AnAutomaticDragAsksTheTargetThenDropsAndTellsTheSource) {
  source->SetDragMode(dmAutomatic);
  int presses = 0;
  source->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
  DragTo(target, {30, 40});
  // The target hears that the pointer leaves before it gets the drop, and the source hears of the
  // end last.
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"target enter", "target move", "target leave",
                                                    "drop 30,40 of source", "end on target 30,40"}));
  EXPECT_EQ(presses, 0);  // the press started the drag and went no further
  EXPECT_FALSE(source->Dragging());
  EXPECT_EQ(DragControl(), nullptr);
}

TEST_F(Dragging, ARefusingTargetGetsNoDropAndTheSourceHearsOfNothing) {
  source->SetDragMode(dmAutomatic);
  acceptDrops = false;
  DragTo(target, {30, 40});
  // A refusing target is still asked on entering and moving. The end then carries no target and
  // 0,0, not the point of release.
  EXPECT_EQ(ui.Journal(),
            (std::vector<std::string>{"target enter", "target move", "target leave", "end on nothing 0,0"}));
  // A control without OnDragOver refuses too.
  ui.Journal().clear();
  DragTo(form, {300, 250});
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"end on nothing 0,0"}));
}

TEST_F(Dragging, AManualDragWaitsForTheThreshold) {
  // False with a threshold of 10 makes the drag wait until the pointer has moved that far from the
  // press.
  source->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { source->BeginDrag(false, 10); };
  ui.MoveTo(source, TPoint{40, 30});
  ui.Press();
  // The control counts as dragging from BeginDrag on, even while the threshold has not been
  // reached.
  EXPECT_TRUE(source->Dragging());
  ui.MoveTo(source, TPoint{46, 30});  // not yet 10 pixels
  ui.MoveTo(target, TPoint{5, 5});
  // The first move past the threshold finds the target at once.
  ui.Release();
  // The move from x = 40 to 46 is only 6 pixels and left no entry, so the first line comes from
  // the jump to the target.
  EXPECT_EQ(ui.Journal().front(), "target enter");
  EXPECT_EQ(ui.Journal().back(), "end on target 5,5");
}

TEST_F(Dragging, EscEndsTheDragWithoutADrop) {
  source->SetDragMode(dmAutomatic);
  ui.MoveTo(source, TPoint{40, 30});
  ui.Press();
  ui.MoveTo(target, TPoint{20, 20});
  ASSERT_TRUE(source->Dragging());
  ui.Key(win::VK_ESCAPE);
  EXPECT_FALSE(source->Dragging());
  // The button is still down after Esc. Letting it go must add nothing to the journal, neither a
  // drop nor a second end.
  ui.Release();
  // No "cancelling" here, since the source is a plain control. The single move onto the target
  // counts as the enter, so there is no move line either.
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"target enter", "target leave", "end on nothing 0,0"}));
}

TEST_F(Dragging, AnOwnDragObjectIsTheSourceAndChoosesTheCursor) {
  auto* object = New<TDragObject>();
  // The object is handed over through the reference parameter. The test keeps owning it and frees
  // it at the end, after both drags have used it.
  source->OnStartDrag = [&](TObject*, TDragObject*& given) { given = object; };
  TObject* seen = nullptr;
  bool cancelling = false;
  TCursor overTarget = crDefault, overForm = crDefault;
  // Replaces the fixture's handler, which would write to the journal that is expected to stay
  // empty.
  target->OnDragOver = [&](TObject*, TObject* src, int, int, TDragState state, bool& accept) {
    seen = src;
    accept = true;
    if (state == dsDragLeave) cancelling = object->Cancelling();
  };
  target->OnDragDrop = {};
  // True starts the drag at once, without a button press or a threshold.
  source->BeginDrag(true);
  ui.MoveTo(target, TPoint{10, 10});
  // Read while the pointer is over the target, because the cursor follows whatever lies under the
  // pointer.
  overTarget = object->DragCursor();
  EXPECT_EQ(object->DragTarget(), target);
  EXPECT_EQ(object->DragTargetPos(), (TPoint{10, 10}));
  ui.MoveTo(target, TPoint{20, 20});
  source->EndDrag(false);  // leaves the target, which sees the drag being cancelled
  EXPECT_TRUE(cancelling);
  // The second drag gets the same object from OnStartDrag, so the first must not have freed it.
  source->BeginDrag(true);
  ui.MoveTo(form, TPoint{300, 250});
  overForm = object->DragCursor();
  source->EndDrag(false);
  EXPECT_EQ(seen, object);
  EXPECT_EQ(overTarget, crDrag);
  // The form has no OnDragOver and so refuses, which gives the no-drop cursor.
  EXPECT_EQ(overForm, crNoDrop);
  // The source's own object stays the source's, and its end is its own to hear.
  EXPECT_EQ(ui.Journal().size(), 0u);
  object->Free();
}

TEST_F(Dragging, TheDragCursorIsTheSourcesOverAnAcceptingTargetAndWindowlessTargetsAreFound) {
  source->SetDragCursor(crMultiDrag);
  auto* dragged = New<TDragControlObject>(source);
  // Asked directly, with no drag running: the first argument says whether the target accepts, and
  // only then is the source's own cursor used.
  EXPECT_EQ(dragged->GetDragCursor(true, 0, 0), crMultiDrag);
  EXPECT_EQ(dragged->GetDragCursor(false, 0, 0), crNoDrop);
  dragged->Free();
  shape->OnDragOver = [&](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
  source->BeginDrag(true);
  ui.MoveTo(shape, TPoint{10, 10});  // windowless: found under its parent's window
  EXPECT_EQ(FindDragTarget(shape->ClientToScreen({10, 10}), false), shape);
  EXPECT_EQ(win::GetCursor(), Screen->Cursors(crMultiDrag));
  ui.MoveTo(form, TPoint{350, 230});
  EXPECT_EQ(win::GetCursor(), Screen->Cursors(crNoDrop));
  // Back onto the accepting shape, since ending the drag over the form would be a refusal and give
  // no target.
  ui.MoveTo(shape, TPoint{10, 10});
  source->EndDrag(true);
  EXPECT_EQ(ui.Journal().back(), "end on other 10,10");
}

TEST_F(Dragging, DisabledControlsAreNoTargetUnlessAllowed) {
  target->SetEnabled(false);
  const TPoint at = target->ClientToScreen({10, 10});
  // The search stops at the disabled panel and gives null; it does not fall through to the form
  // behind it.
  EXPECT_EQ(FindDragTarget(at, false), nullptr);
  EXPECT_EQ(FindDragTarget(at, true), target);
  EXPECT_EQ(FindDragTarget(form->ClientToScreen({350, 230}), false), form);
}

TEST_F(Dragging, ATargetThatFreesItselfOnTheDropOrASourceFreedMidwayLeaveTheLoopRunning) {
  source->SetDragMode(dmAutomatic);
  target->OnDragDrop = [this](TObject*, TObject*, int, int) {
    target->Free();
    // OnEndDrag compares its argument with this member, so it must not keep the address of the
    // freed panel.
    target = nullptr;
  };
  DragTo(target, {30, 40});
  EXPECT_EQ(target, nullptr);
  // The point of the drop is still reported, unlike the 0,0 of a refused or cancelled drag.
  EXPECT_EQ(ui.Journal().back(), "end on nothing 30,40");  // dropped there, on a target that is gone

  source->BeginDrag(true);
  ui.MoveTo(form, TPoint{300, 200});
  // Freed between BeginDrag and any EndDrag, so the drag has to let go of its source by itself.
  source->Free();
  source = nullptr;
  EXPECT_EQ(DragControl(), nullptr);  // the drag went with its source
  CancelDrag();                       // harmless without one
  // Works off messages still waiting, which must not reach for the freed source.
  ui.Pump();
}

}  // namespace
}  // namespace zyk
