// The form designer by mouse and keys: placing, selecting, moving, sizing, deleting, the icons of non-visual
// components, the hit tests before the mouse reaches a designed control, and the component editor's verbs.
#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/design_window.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/custom_control.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/panel.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

#include "designer_fixture.h"

namespace zyk::designer {
namespace {

/// Writes down the hit tests it is asked and the presses it gets; claims the mouse when told to.
class THitProbe : public TCustomControl {
  ZYK_CLASS(THitProbe, TCustomControl)

 public:
  // Entries stand in the order of arrival, so a test can check which message came first.
  std::vector<std::string> journal;
  // While false, the answer to the design hit test is 0 and the designer keeps the mouse.
  bool claim = false;

 protected:
  void Dispatch(TMessage& message) override {
    switch (message.Msg) {
      case win::WM_NCHITTEST:
        journal.push_back("hit test");
        break;
      case CM_DESIGNHITTEST:
        journal.push_back("design hit test");
        // The result is the whole answer: 1 claims the mouse for the control, 0 leaves it to the
        // designer. Returning here keeps the inherited handler from overwriting it, while the
        // other messages are noted and then handled as usual.
        message.Result = claim ? 1 : 0;
        return;
      case win::WM_LBUTTONDOWN:
        journal.push_back("left press");
        break;
      case win::WM_RBUTTONDOWN:
        journal.push_back("right press");
        break;
      default:
        break;
    }
    Inherited::Dispatch(message);
  }
};
ZYK_CLASS_DEFINITION(THitProbe)
void THitProbe::Describe(ClassBuilder<THitProbe>& c) {}

/// Hears the designer's notifications.
class TListeningWindow : public TDesignWindow {
  ZYK_CLASS(TListeningWindow, TDesignWindow)

 public:
  void Create(TComponent* owner) override { Inherited::Create(owner); }
  std::vector<std::string> heard;
  // Joins the names with commas, so Button1 and Label1 are heard as "selection Button1,Label1".
  // Whatever is not a component is skipped, and an empty selection leaves nothing after the blank.
  void SelectionChanged(const TComponentList& selection) override {
    std::string names;
    for (int i = 0; i < selection.Count(); ++i)
      if (auto* c = Cast<TComponent>(selection.Items(i))) names += (names.empty() ? "" : ",") + c->Name();
    heard.push_back("selection " + names);
  }
  void FormModified() override { heard.push_back("modified"); }
  void ComponentDeleted(TPersistent* component) override {
    // Reads the name from the component itself, so the notification has to arrive while the
    // component is still alive. It must also be a TComponent, as the cast is not checked.
    heard.push_back("deleted " + Cast<TComponent>(component)->Name());
  }
};
ZYK_CLASS_DEFINITION(TListeningWindow)
void TListeningWindow::Describe(ClassBuilder<TListeningWindow>& c) {}

// Gives the names in the order of the selection, which the tests compare as well. Each selected
// object must be a component.
std::vector<std::string> SelectedNames(FormDesigner& d) {
  std::vector<std::string> names;
  for (TPersistent* p : d.Selection()) names.push_back(Cast<TComponent>(p)->Name());
  return names;
}

using Names = std::vector<std::string>;

// A bound label shows its name where its field's text will go, sized to it as soon as it is placed, as a plain
// label of that caption is.
TEST_F(DesignerTest, APlacedBoundLabelShowsItsName) {
  auto* bound = Cast<TControl>(Designer().Place(FindClass("TZYKDBLabel"), nullptr, {10, 80}));
  auto* plain = Cast<TControl>(Designer().Place(FindClass("TZYKLabel"), nullptr, {10, 120}));
  ASSERT_TRUE(bound && plain);
  EXPECT_EQ(bound->Caption(), "ZYKDBLabel1");
  // Gives both labels the same text, so that equal widths show the bound label was measured by its
  // name.
  plain->SetCaption("ZYKDBLabel1");
  EXPECT_EQ(bound->Width(), plain->Width());
}

TEST_F(DesignerTest, PlacedComponentsAreLiveDesignedAndNamedUniquely) {
  auto* b1 = Cast<TButton>(Designer().Place(TButton::StaticClass(), nullptr, {10, 20}));
  auto* panel = Cast<TPanel>(Designer().Place(TPanel::StaticClass(), nullptr, {100, 10}));
  // The point is in the panel's coordinates, not the form's, as the check of Left and Top below
  // shows. The form still owns the button, which is why its name counts on from Button1 although
  // its parent is another.
  auto* b2 = Cast<TButton>(Designer().Place(TButton::StaticClass(), panel, {4, 6}));
  ASSERT_TRUE(b1 && panel && b2);
  EXPECT_EQ(b1->Name(), "Button1");
  EXPECT_EQ(b2->Name(), "Button2");
  EXPECT_EQ(panel->Name(), "Panel1");
  EXPECT_EQ(Designer().UniqueName("TButton"), "Button3");
  // The leading T is dropped from a class name such as TButton, but here it belongs to the word:
  // the result is TabSet1, not abSet1.
  EXPECT_EQ(Designer().UniqueName("TabSet"), "TabSet1");
  EXPECT_EQ(b2->Parent(), panel);
  EXPECT_EQ(b1->Caption(), "Button1");
  EXPECT_EQ(panel->Caption(), "Panel1");
  EXPECT_EQ(b2->Owner(), &Form());
  EXPECT_EQ((TPoint{b2->Left(), b2->Top()}), (TPoint{4, 6}));
  for (TComponent* c : {static_cast<TComponent*>(b1), static_cast<TComponent*>(b2)})
    EXPECT_TRUE(c->ComponentState().Contains(csDesigning));
  // Placing a component selects it alone, so the last one placed is what remains selected.
  EXPECT_EQ(SelectedNames(Designer()), Names{"Button2"});
  EXPECT_TRUE(Designer().IsModified());
  // A button holds no controls: the drop is refused and the form keeps what it had.
  const int before = Form().ComponentCount();
  EXPECT_THROW(Designer().Place(TLabel::StaticClass(), b1, {1, 1}), EComponentError);
  EXPECT_EQ(Form().ComponentCount(), before);
}

TEST_F(DesignerTest, AConstructorThatRaisesIsRefusedWithItsMessageAndTheFormStaysAsItWas) {
  // Puts something on the form first, so that there is a component count and a selection for the
  // failed placement to leave alone.
  Designer().Place(TButton::StaticClass(), nullptr, {0, 0});
  const int before = Form().ComponentCount();
  try {
    Designer().Place(TRefusingComponent::StaticClass(), nullptr, {0, 0});
    FAIL() << "placed";
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "No licence for this component");
  }
  // The refusing constructor raises after its inherited part has run, so an unchanged count shows
  // that nothing half-made stays with the form.
  EXPECT_EQ(Form().ComponentCount(), before);
  EXPECT_EQ(Form().FindComponent("RefusingComponent1"), nullptr);
  EXPECT_EQ(SelectedNames(Designer()), Names{"Button1"});
}

TEST_F(DesignerTest, ClicksSelectControlsGraphicControlsAndTheFormAndShiftAddsOrTakesOut) {
  auto* button = Designer().Place(TButton::StaticClass(), nullptr, {10, 10});
  auto* label = Cast<TLabel>(Designer().Place(TLabel::StaticClass(), nullptr, {10, 60}));
  // Placing left Label1 selected; starting from the form makes sure that the click is what selects
  // the button.
  Designer().SelectComponent(&Form());
  ui.Click(Cast<TControl>(button));
  EXPECT_EQ(SelectedNames(Designer()), Names{"Button1"});
  ui.KeyDown(win::VK_LSHIFT);
  ui.Click(label);
  EXPECT_EQ(SelectedNames(Designer()), (Names{"Button1", "Label1"}));
  // Shift is still down. The button is already selected, so this second click takes it out and
  // leaves the label.
  ui.Click(Cast<TControl>(button));
  ui.KeyUp(win::VK_LSHIFT);
  EXPECT_EQ(SelectedNames(Designer()), Names{"Label1"});
  ui.Click(&Form(), TPoint{200, 150});
  EXPECT_EQ(SelectedNames(Designer()), Names{"Form1"});
  // Several selected show grey corners; one shows all eight black handles.
  Designer().SelectComponent(button);
  EXPECT_EQ(Designer().Handles().Windows().size(), 8u);
}

TEST_F(DesignerTest, AClickOnAPaneSelectsThePaneThatTheFormOwnsAndOnAnInnerPartItsComponent) {
  auto* panel = Cast<TControl>(Designer().Place(FindClass("TZYKSplitterPanel"), nullptr, {10, 10}));
  ASSERT_NE(panel, nullptr);
  panel->SetBounds(10, 10, 300, 200);
  // The test never places this pane: it comes with the splitter panel and is found by the name it
  // was given.
  auto* pane = Cast<TControl>(Designer().GetComponent("ZYKSplitterPane1"));
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->ComponentState().Contains(csDesigning));
  Designer().SelectComponent(&Form());
  ui.Pump();
  ui.Click(pane);
  EXPECT_EQ(SelectedNames(Designer()), Names{"ZYKSplitterPane1"});
  // The panes of a split control are its own parts: a click there selects the control.
  auto* split = Cast<TWinControl>(Designer().Place(FindClass("TZYK2PaneSplitCtrl"), nullptr, {10, 230}));
  ASSERT_NE(split, nullptr);
  // The next click needs a child to land on, and Controls(0) would be out of range without one.
  ASSERT_GT(split->ControlCount(), 0);
  Designer().SelectComponent(&Form());
  ui.Pump();
  ui.Click(split->Controls(0));
  EXPECT_EQ(SelectedNames(Designer()), Names{split->Name()});
}

TEST_F(DesignerTest, EscSelectsTheParentAndTheArrowKeysMoveWithCtrlAndSizeWithShift) {
  auto* panel = Cast<TPanel>(Designer().Place(TPanel::StaticClass(), nullptr, {20, 20}));
  auto* button = Cast<TButton>(Designer().Place(TButton::StaticClass(), panel, {5, 5}));
  const TRect start = button->BoundsRect();
  ui.Click(button);
  ui.KeyDown(win::VK_LCONTROL);
  ui.Key(win::VK_RIGHT);
  ui.Key(win::VK_DOWN);
  ui.KeyUp(win::VK_LCONTROL);
  ui.KeyDown(win::VK_LSHIFT);
  ui.Key(win::VK_RIGHT);
  ui.KeyUp(win::VK_LSHIFT);
  // Ctrl with Right and Down moves the button by one pixel each way, which shifts all four edges
  // by 1. Shift with Right then widens it by one, so the right edge has gained 2 and the others 1.
  EXPECT_EQ(button->BoundsRect(), (TRect{start.Left + 1, start.Top + 1, start.Right + 2, start.Bottom + 1}));
  // Each Esc climbs one level: from the button to the panel that holds it, then to the form.
  ui.Key(win::VK_ESCAPE);
  EXPECT_EQ(SelectedNames(Designer()), Names{"Panel1"});
  ui.Key(win::VK_ESCAPE);
  EXPECT_EQ(SelectedNames(Designer()), Names{"Form1"});
}

TEST_F(DesignerTest, TheMouseMovesTheSelectionAndAGrabHandleSizesIt) {
  auto* button = Cast<TButton>(Designer().Place(TButton::StaticClass(), nullptr, {10, 10}));
  const TRect start = button->BoundsRect();
  // Placing has already marked the form as modified; clearing the mark lets the check below prove
  // that the drag sets it.
  Designer().SetModified(false);
  ui.Drag(button, {5, 5}, {35, 25});
  // The drag from 5, 5 to 35, 25 covers 30 pixels across and 20 down. Both pairs of edges shift by
  // that much, so the size is unchanged.
  EXPECT_EQ(button->BoundsRect(), (TRect{start.Left + 30, start.Top + 20, start.Right + 30, start.Bottom + 20}));
  EXPECT_TRUE(Designer().IsModified());
  // The bottom right handle (the fifth, clockwise from the top left) pulls that corner.
  const win::HWND corner = Designer().Handles().Windows().at(4);
  win::RECT r;
  // Read after the move, since the handles have followed the button. The rectangle is in screen
  // coordinates, which the driver takes, unlike the control-relative points given to ui.Drag.
  win::GetWindowRect(corner, &r);
  // Starts 2 pixels inside the handle and pulls it 10 to the right and 5 down, which is exactly
  // what the width and height gain.
  ui.Driver().Drag({r.Left + 2, r.Top + 2}, {r.Left + 12, r.Top + 7});
  EXPECT_EQ(button->Width(), start.Width() + 10);
  EXPECT_EQ(button->Height(), start.Height() + 5);
}

TEST_F(DesignerTest, DeleteFreesTheSelectionAndClearsTheReferencesOthersHold) {
  auto* edit = Cast<TEdit>(Designer().Place(TEdit::StaticClass(), nullptr, {10, 40}));
  auto* label = Cast<TLabel>(Designer().Place(TLabel::StaticClass(), nullptr, {10, 10}));
  // Makes the label refer to the edit. The reference must be null once the edit is deleted, or the
  // label would point to a freed control.
  label->SetFocusControl(edit);
  auto* listener = New<TListeningWindow>(nullptr);
  listener->SetDesigner(&Designer());
  ui.Click(edit);
  ui.Key(win::VK_DELETE);
  EXPECT_EQ(Form().FindComponent("Edit1"), nullptr);
  EXPECT_EQ(label->FocusControl(), nullptr);
  // Select all, then delete: the form alone stays.
  Designer().Place(TTimer::StaticClass(), nullptr, {60, 60});
  Designer().SelectAll();
  // Select All leaves out the form itself, so the deletion that follows cannot include it.
  EXPECT_EQ(SelectedNames(Designer()), (Names{"Label1", "Timer1"}));
  Designer().DeleteSelection();
  EXPECT_EQ(Form().ComponentCount(), 0);
  // With nothing left to select, the selection falls back to the form instead of being empty.
  EXPECT_EQ(SelectedNames(Designer()), Names{"Form1"});
  // Searches the whole record, because selections and modifications are written to it as well.
  EXPECT_NE(std::find(listener->heard.begin(), listener->heard.end(), "deleted Edit1"), listener->heard.end());
  // Made without an owner, so the test has to free it.
  listener->Free();
}

TEST_F(DesignerTest, DesignWindowsHearOfSelectionsInsertionsAndModifications) {
  auto* listener = New<TListeningWindow>(nullptr);
  Designer().Place(TButton::StaticClass(), nullptr, {0, 0});
  Designer().Modified();
  // Placing reports the modification before the new selection; the last entry comes from the
  // direct call to Modified.
  EXPECT_EQ(listener->heard, (Names{"modified", "selection Button1", "modified"}));
  listener->Free();
}

TEST_F(DesignerTest, NonVisualComponentsAreIconWindowsAtTheirDesignInfoNewestOnTop) {
  auto* timer = Designer().Place(TTimer::StaticClass(), nullptr, {40, 30});
  // Overlaps the first icon on purpose. Icons are 28 pixels square, so the first spans 40 to 68
  // across and 30 to 58 down, the second 50 to 78 and 35 to 63. The point 55, 40 tested below lies
  // in both.
  auto* second = Designer().Place(TTimer::StaticClass(), nullptr, {50, 35});
  const win::HWND icon = Designer().Icons().WindowOf(timer);
  ASSERT_NE(icon, 0u);
  EXPECT_EQ(win::GetClassName(icon), "TContainer");
  EXPECT_EQ(win::GetParent(icon), Form().Handle());
  EXPECT_EQ(win::GetWindowText(icon), "Timer1");
  win::RECT r;
  win::GetWindowRect(icon, &r);
  EXPECT_EQ(r.Right - r.Left, 28);
  EXPECT_EQ(r.Bottom - r.Top, 28);
  // The place is packed into one integer, with the left offset in the low 16 bits and the top
  // offset above them.
  EXPECT_EQ(timer->DesignInfo(), 40 | (30 << 16));
  // The newest icon is above the older one.
  EXPECT_EQ(win::ChildWindowFromPoint(Form().Handle(), {55, 40}), Designer().Icons().WindowOf(second));
  // A press selects it, a drag moves it and stores the place.
  Designer().SelectComponent(&Form());
  ui.Pump();
  // Three pixels in from the corner is 43, 33 on the form, which the second icon, starting at 50,
  // 35, does not cover.
  win::POINT at{r.Left + 3, r.Top + 3};
  ui.Driver().Drag({at.X, at.Y}, {at.X + 20, at.Y + 10});
  EXPECT_EQ(SelectedNames(Designer()), Names{"Timer1"});
  // The drag of 20 across and 10 down takes the stored place from 40, 30 to 60, 40.
  EXPECT_EQ(timer->DesignInfo(), 60 | (40 << 16));
  // A rename shows on the icon.
  timer->SetName("Clock");
  EXPECT_EQ(win::GetWindowText(icon), "Clock");
}

TEST_F(DesignerTest, HitTestsComeBeforeTheMouseAndTheControlMayClaimIt) {
  auto* probe = Cast<THitProbe>(Designer().Place(THitProbe::StaticClass(), nullptr, {10, 10}));
  probe->SetBounds(10, 10, 80, 40);
  Designer().SelectComponent(&Form());
  ui.Pump();
  ui.Click(probe);
  EXPECT_EQ(SelectedNames(Designer()), Names{"HitProbe1"});
  ASSERT_GE(probe->journal.size(), 2u);
  // The ordinary hit test has to come first, as it finds the control that is then asked whether it
  // wants the mouse.
  EXPECT_EQ(probe->journal[0], "hit test");
  EXPECT_EQ(probe->journal[1], "design hit test");
  // Unclaimed, the click was used up by the designer to select the control, so the control never
  // saw a press.
  EXPECT_EQ(std::count(probe->journal.begin(), probe->journal.end(), "left press"), 0);
  // Claimed, the press reaches the control and the designer leaves the selection alone.
  probe->journal.clear();
  // From here the probe answers 1, for the right button as well as the left.
  probe->claim = true;
  Designer().SelectComponent(&Form());
  ui.Click(probe, {}, 2);
  ui.Click(probe);
  // The form was selected before the two clicks and still is, so neither press was taken as a
  // selection.
  EXPECT_EQ(SelectedNames(Designer()), Names{"Form1"});
  EXPECT_NE(std::find(probe->journal.begin(), probe->journal.end(), "right press"), probe->journal.end());
  EXPECT_NE(std::find(probe->journal.begin(), probe->journal.end(), "left press"), probe->journal.end());
}

TEST_F(DesignerTest, ARightClickShowsTheVerbsOfOneEditorAndADoubleClickRunsItsEdit) {
  auto* c = Designer().Place(TVerbComponent::StaticClass(), nullptr, {20, 20});
  ui.Pump();
  const win::HWND icon = Designer().Icons().WindowOf(c);
  win::RECT r;
  win::GetWindowRect(icon, &r);
  // The choice is set up before the click that opens the menu, so that it is there when the menu
  // asks for it.
  ui.AnswerMenu({"Second verb"});
  ui.Driver().Click({r.Left + 5, r.Top + 5}, 2);
  EXPECT_TRUE(ui.MenuProblem().empty()) << ui.MenuProblem();
  // One count, then each caption once and in order, and finally the chosen verb. A second editor
  // made for the same menu could show up here as repeated entries, since all instances share the
  // journal.
  EXPECT_EQ(TVerbEditor::Journal(), (Names{"count", "verb 0", "verb 1", "execute 1 on VerbComponent1"}));
  TVerbEditor::Journal().clear();
  ui.Driver().DoubleClick({r.Left + 5, r.Top + 5});
  // TVerbEditor does not override what a double click runs, so the inherited behaviour applies: it
  // asks for the count and executes verb 0, without fetching a caption.
  EXPECT_EQ(TVerbEditor::Journal(), (Names{"count", "execute 0 on VerbComponent1"}));
}

}  // namespace
}  // namespace zyk::designer
