// The spin button: which button a press takes, the click at once and its repetitions on the test clock, what
// ends them, the faces it draws, and the timer it takes and gives back.
#include <gtest/gtest.h>

#include <zyk/controls/combo/custom_combo_box.h>
#include <zyk/controls/scrollbars/scroll_bar.h>
#include <zyk/controls/spin/spin_button.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/messages/input.h>

#include "support/library_application.h"

namespace zyk {
namespace {

class SpinButton : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 200, 150);
    spin = New<TZYKSpinButton>(form);
    spin->SetParent(form);
    spin->SetBounds(10, 10, 20, 20);
    spin->OnTopClick = ui.Record("top");
    spin->OnBottomClick = ui.Record("bottom");
    spin->OnLeftClick = ui.Record("left");
    spin->OnRightClick = ui.Record("right");
    ui.Show(form);
  }
  void TearDown() override { form->Free(); }
  int Count(const std::string& what) {
    return static_cast<int>(std::count(ui.Journal().begin(), ui.Journal().end(), what));
  }
  TColor At(int x, int y) { return ui.Pixel(spin, TPoint{x, y}); }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKSpinButton* spin = nullptr;
};

TEST_F(SpinButton, HeldItClicksAtOnceThenAfter300msThenEvery100ms) {
  EXPECT_EQ(spin->SpinButtons(), TZYKSpinButtons{sbUp});
  EXPECT_EQ(spin->Layout(), 1);
  ui.MoveTo(spin);
  ui.Press();
  EXPECT_EQ(ui.Journal(), std::vector<std::string>{"top"});
  EXPECT_EQ(spin->Down(), sbUpDown);
  ui.Advance(250);
  EXPECT_EQ(Count("top"), 1);
  ui.Advance(50);
  EXPECT_EQ(Count("top"), 2);
  ui.Advance(300);
  EXPECT_EQ(Count("top"), 5);
  ui.Release();
  EXPECT_EQ(spin->Down(), sbUpper);
  ui.Advance(1000);
  EXPECT_EQ(Count("top"), 5);
  EXPECT_FALSE(ZYKApplication->GetTimer(spin->RepeatTimer())->Enabled());
}

TEST_F(SpinButton, UpAndDownSplitTheFaceAtTheRisingDiagonal) {
  spin->SetSpinButtons(TZYKSpinButtons{sbUp, sbDown});
  EXPECT_EQ(spin->Layout(), 2);
  struct Case {
    TPoint at;
    const char* button;
  };
  for (const Case c : {Case{{1, 1}, "top"}, Case{{15, 3}, "top"}, Case{{3, 15}, "top"}, Case{{9, 9}, "top"},
                       Case{{11, 11}, "bottom"}, Case{{18, 18}, "bottom"}, Case{{19, 2}, "bottom"}}) {
    ui.Journal().clear();
    ui.Click(spin, c.at);
    EXPECT_EQ(ui.Journal(), std::vector<std::string>{c.button}) << c.at.X << "," << c.at.Y;
  }
  // Left alone and one-button layouts have their own button; combinations with sides press nothing.
  struct Layout {
    TZYKSpinButtons buttons;
    const char* button;
  };
  for (const Layout l : {Layout{{sbDown}, "bottom"}, Layout{{sbLeft}, "left"}, Layout{{sbRight}, "right"},
                         Layout{{sbLeft, sbRight}, nullptr}, Layout{{sbUp, sbDown, sbLeft, sbRight}, nullptr}}) {
    spin->SetSpinButtons(l.buttons);
    ui.Journal().clear();
    ui.Click(spin);
    EXPECT_EQ(ui.Journal().size(), l.button ? 1u : 0u);
    if (l.button && !ui.Journal().empty()) {
      EXPECT_EQ(ui.Journal()[0], l.button);
    }
  }
  // An empty set keeps the last combination.
  spin->SetSpinButtons(TZYKSpinButtons{sbRight});
  spin->SetSpinButtons(TZYKSpinButtons{});
  EXPECT_EQ(spin->Layout(), 15);
}

TEST_F(SpinButton, OtherButtonsAndADisabledControlClickNothing) {
  ui.Click(spin, std::nullopt, 2);
  ui.Click(spin, std::nullopt, 3);
  spin->SetEnabled(false);
  EXPECT_EQ(spin->Down(), sbDisabled);
  ui.Click(spin);
  ui.Advance(500);
  EXPECT_TRUE(ui.Journal().empty());
  spin->SetEnabled(true);
  EXPECT_EQ(spin->Down(), sbUpper);
  ui.Click(spin);
  EXPECT_EQ(Count("top"), 1);
}

TEST_F(SpinButton, DraggedOutItStopsAndComingBackDoesNotResume) {
  ui.MoveTo(spin, TPoint{10, 10});
  ui.Press();
  ui.MoveTo(spin, TPoint{40, 10});
  EXPECT_EQ(spin->Down(), sbUpper);
  ui.Advance(500);
  ui.MoveTo(spin, TPoint{10, 10});
  ui.Advance(500);
  EXPECT_EQ(Count("top"), 1);
  ui.Release();
}

TEST_F(SpinButton, EveryReleaseEndsThePressWhereverItHappens) {
  // Released outside after moving there: the timer stops, and a new press works at once.
  ui.MoveTo(spin);
  ui.Press();
  ui.MoveTo(spin, TPoint{60, 60});
  ui.Release();
  ui.Advance(1000);
  EXPECT_EQ(Count("top"), 1);
  EXPECT_FALSE(ZYKApplication->GetTimer(spin->RepeatTimer())->Enabled());
  // Released outside with no move before: the button comes up all the same.
  ui.MoveTo(spin);
  ui.Press();
  EXPECT_EQ(Count("top"), 2);
  spin->Perform(win::WM_LBUTTONUP, 0, win::MAKELPARAM(static_cast<win::WORD>(-5), static_cast<win::WORD>(-5)));
  EXPECT_EQ(spin->Down(), sbUpper);
  ui.Release();
  ui.Advance(1000);
  EXPECT_EQ(Count("top"), 2);
  ui.Click(spin);
  EXPECT_EQ(Count("top"), 3);
}

TEST_F(SpinButton, DisabledOrRobbedOfTheMouseWhileHeldItStops) {
  ui.MoveTo(spin);
  ui.Press();
  ui.Advance(300);
  ASSERT_EQ(Count("top"), 2);
  spin->SetEnabled(false);
  ui.Advance(1000);
  EXPECT_EQ(Count("top"), 2);
  ui.Release();
  spin->SetEnabled(true);

  // The mouse taken away while held: no release will come, so the press ends at the next tick.
  ui.Press();
  ASSERT_EQ(Count("top"), 3);
  win::ReleaseCapture();
  ui.Advance(1000);
  EXPECT_EQ(Count("top"), 3);
  EXPECT_EQ(spin->Down(), sbUpper);
  ui.Release();
  ui.Click(spin);
  EXPECT_EQ(Count("top"), 4);
}

TEST_F(SpinButton, AHandlerMayFreeTheButtonOrFail) {
  const uint16_t ident = spin->RepeatTimer();
  spin->OnTopClick = [&](TObject*) {
    spin->Free();
    spin = nullptr;
  };
  ui.MoveTo(form, TPoint{20, 20});
  ui.Press();
  ui.Advance(1000);
  ui.Release();
  EXPECT_EQ(ZYKApplication->GetTimer(ident), nullptr) << "a freed button keeps its timer";

  spin = New<TZYKSpinButton>(form);
  spin->SetParent(form);
  spin->SetBounds(10, 10, 20, 20);
  int calls = 0;
  spin->OnTopClick = [&](TObject*) {
    if (++calls == 2) throw Exception("no more");
  };
  std::string reported;
  Application->OnException = [&](TObject*, const std::exception& e) { reported = e.what(); };
  ui.Pump();
  ui.Press();
  ui.Advance(1000);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(reported, "no more");
  ui.Release();
}

TEST_F(SpinButton, WithoutAFreeTimerItCannotBeMade) {
  std::vector<uint16_t> taken;
  for (uint16_t t; (t = ZYKApplication->AddTimer(50, nullptr)) != 0;) taken.push_back(t);
  EXPECT_THROW(New<TZYKSpinButton>(form), EOutOfResources);
  for (uint16_t t : taken) ZYKApplication->RemoveTimer(t);
  const int before = ZYKApplication->TimerPool()->GetCount();
  New<TZYKSpinButton>(form)->Free();
  EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), before);
}

TEST_F(SpinButton, FacesPressedAndDisabled) {
  const TColor gray = static_cast<TColor>(ColorToRGB(clGrayText));
  const TColor light = static_cast<TColor>(ColorToRGB(clHighlightText));
  // Inside the one-pixel frame w = h = 18: the up arrow at (1 + r(7), 1 + r(7)), its apex one pixel right.
  EXPECT_EQ(At(9, 8), clBlack);
  EXPECT_EQ(At(7, 10), clBlack);
  EXPECT_EQ(At(11, 10), clBlack);
  EXPECT_NE(At(9, 11), clBlack);
  // Pressed: the whole cell sunken, dark at the top left where it was light.
  ui.MoveTo(spin);
  ui.Press();
  EXPECT_EQ(At(0, 10), static_cast<TColor>(ColorToRGB(cl3DDkShadow)));
  EXPECT_EQ(At(1, 10), static_cast<TColor>(ColorToRGB(clBtnShadow)));
  ui.Release();
  EXPECT_EQ(At(0, 10), static_cast<TColor>(ColorToRGB(clBtnHighlight)));
  // Disabled: grey over a light copy one pixel down and right.
  spin->SetEnabled(false);
  ui.Pump();
  EXPECT_EQ(At(9, 8), gray);
  EXPECT_EQ(At(9, 11), light);
  // A left arrow stays black when disabled: apex (1 + r(7), 1 + r(8)), the base two pixels right.
  spin->SetSpinButtons(TZYKSpinButtons{sbLeft});
  ui.Pump();
  EXPECT_EQ(At(8, 9), clBlack);
  EXPECT_EQ(At(9, 9), clBlack);
  EXPECT_EQ(At(10, 7), clBlack);
  EXPECT_EQ(At(10, 11), clBlack);
  EXPECT_NE(At(11, 9), clBlack);
}

TEST_F(SpinButton, OneTooWideForItsFacesPaintsNothingAndRaisesNothing) {
  const int shown = Application->ShownExceptions();
  for (const int width : {20000, 1 << 28}) {
    spin->SetWidth(width);
    form->Invalidate();
    ui.Pump();
  }
  EXPECT_EQ(Application->ShownExceptions(), shown);
  spin->SetWidth(20);
  ui.Pump();
  EXPECT_EQ(At(9, 8), clBlack);  // and paints again at a size it can hold
}

TEST_F(SpinButton, ArrowPlacesRoundHalvesToEven) {
  // w = 17: the up arrow's X is L + r(8.5 - 2) = L + 6, so its apex is at 1 + 6 + 1.
  spin->SetWidth(19);
  ui.Pump();
  EXPECT_EQ(At(8, 8), clBlack);
  EXPECT_NE(At(9, 8), clBlack);
  EXPECT_NE(At(7, 8), clBlack);
}

TEST_F(SpinButton, EveryCombinationDrawsItsArrowsEnabledAndDisabled) {
  form->SetBounds(30, 30, 15 * 44 + 20, 140);
  spin->SetVisible(false);
  std::vector<TZYKSpinButton*> faces;
  for (uint64_t bits = 1; bits < 16; ++bits)
    for (bool enabled : {true, false}) {
      auto* face = New<TZYKSpinButton>(form);
      face->SetParent(form);
      face->SetBounds(4 + static_cast<int>(bits - 1) * 44, enabled ? 4 : 48, 40, 40);
      face->SetSpinButtons(TZYKSpinButtons::FromBits(bits));
      face->SetEnabled(enabled);
      faces.push_back(face);
    }
  ui.Pump();
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/spin_buttons.png");
  for (TZYKSpinButton* face : faces) {
    int black = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) black += ui.Pixel(face, TPoint{x, y}) == clBlack;
    // Every arrow is drawn; the separators of the combinations add more.
    EXPECT_GE(black, face->Enabled() ? 5 * face->SpinButtons().Count() : 0) << face->Layout();
  }
}

// The controls that hold a pool timer for their whole life take it at birth, and make the application object that
// keeps the pool when there is none yet; freeing one gives its timer back.
TEST(PoolTimerForLife, TakenAtBirthWithTheApplicationObjectMadeFirstAndGivenBack) {
  TestUi ui;
  struct Case {
    const char* name;
    TControl* (*make)(TComponent* owner);
    int timers;
  };
  const Case cases[] = {
      {"spin button", [](TComponent* owner) -> TControl* { return New<TZYKSpinButton>(owner); }, 1},
      // The bar's own repeat, and one for each of its two arrow buttons.
      {"scroll bar", [](TComponent* owner) -> TControl* { return New<TZYKScrollBar>(owner); }, 3},
      {"combo box", [](TComponent* owner) -> TControl* { return New<TZYKCustomComboBox>(owner); }, 1},
  };
  for (const auto& [name, make, timers] : cases) {
    SCOPED_TRACE(name);
    FinalizeUnits();
    ASSERT_EQ(ZYKApplication, nullptr);
    TControl* control = make(nullptr);
    ASSERT_NE(ZYKApplication, nullptr);
    EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), timers);
    control->Free();
    EXPECT_EQ(ZYKApplication->TimerPool()->GetCount(), 0);
  }
  FinalizeUnits();
}

}  // namespace
}  // namespace zyk
