// The bevelled hint: enabled at run time it gives the application's hints its window class, sized to the text it
// measures with its fonts inside its bevel; the widest text comes from MaxWidth; the one enabled last is current.
#include <gtest/gtest.h>

#include <zyk/forms/hints/bevel_hint.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

// Checks the hint in three layers: the width arithmetic, the switching of the global
// HintWindowClass, and a window created from the bevelled class. The hints hang on forms, so
// freeing a form frees them, but the installed class is global and outlives them.
class HintTest : public ::testing::Test {
 protected:
  void SetUp() override { form = New<TForm>(Application); }
  void TearDown() override {
    form->Free();
    // Freeing the hints does not bring the plain class back, so it is restored by hand; otherwise
    // the next test would start with the bevelled one.
    HintWindowClass = THintWindow::StaticClass();
  }
  TestUi ui;
  TForm* form = nullptr;
};

TEST_F(HintTest, MaxWidthStandsForPixelsOrAShareOfTheScreen) {
  const int screen = Screen->Width();
  // On a screen 1920 wide, -4 gives 480. INT32_MIN asks for a share far below one pixel, which is
  // raised to 1; its negation does not even fit in an int32_t.
  const std::pair<int, int> cases[] = {{0, 1}, {-1, screen}, {-4, screen / 4}, {300, 300}, {INT32_MIN, 1}};
  for (const auto& [value, width] : cases) EXPECT_EQ(ZYKHintMaxWidth(value), width) << value;
}

TEST_F(HintTest, EnablingAtRunTimeSwitchesTheWindowClassAndTheLastEnabledIsCurrent) {
  auto* first = New<TZYKHint>(form);
  EXPECT_EQ(ZYKCurrentHint(), nullptr) << "not installed before it is loaded or switched on";
  // Called by hand because the component is made in code and not read from a form file.
  first->Loaded();
  EXPECT_EQ(HintWindowClass, TZYKHintWindow::StaticClass());
  EXPECT_EQ(ZYKCurrentHint(), first);
  auto* other = New<TForm>(Application);
  auto* second = New<TZYKHint>(other);
  second->SetEnabled(true);
  EXPECT_EQ(ZYKCurrentHint(), second);
  first->SetEnabled(false);
  EXPECT_EQ(HintWindowClass, THintWindow::StaticClass()) << "any one switched off puts the plain class back";
  EXPECT_EQ(ZYKCurrentHint(), second);
  // Already enabled, yet setting it again must reinstall the class that switching off the first
  // one replaced; the last check relies on this.
  second->SetEnabled(true);
  other->Free();
  EXPECT_EQ(ZYKCurrentHint(), nullptr);
  EXPECT_EQ(HintWindowClass, TZYKHintWindow::StaticClass()) << "the class stays when the current one goes";
}

TEST_F(HintTest, TheWindowFitsTheTextInTheBevelAndShowsAmpersands) {
  auto* hint = New<TZYKHint>(form);
  hint->SetMaxWidth(300);
  hint->SetColor(clYellow);
  hint->SetEnabled(true);
  Owned<THintWindow> window(static_cast<THintWindow*>(CreateComponent(TZYKHintWindow::StaticClass(), nullptr)));
  const std::string text = "Save && close";
  window->ActivateHint(Bounds(40, 50, 10, 10), text);
  ui.Pump();
  TRect measured(0, 0, 300, 0);
  ZYKDrawTextCalc(text, hint->Font3D(), measured, *hint->Font(), true, false, hint->Bevel()->BevelExtent(), 0);
  // Only the position of the rectangle passed in survives: the 10 by 10 size gives way to the
  // measured one.
  EXPECT_EQ(window->BoundsRect(), Bounds(40, 50, measured.Width() + 6, measured.Height() + 2));
  EXPECT_EQ(win::GetWindowLong(window->Handle(), win::GWL_STYLE) & (win::WS_BORDER | win::WS_CAPTION), 0);
  EXPECT_EQ(ui.Pixel(window.Get(), {window->Width() - 4, window->Height() / 2}), clYellow);
  TRect plain(0, 0, 300, 0);
  ZYKDrawTextCalc("Save & close", hint->Font3D(), plain, *hint->Font(), true, false, hint->Bevel()->BevelExtent(), 0);
  EXPECT_GT(measured.Width(), plain.Width()) << "both ampersands are measured, none is taken for an accelerator";
}

}  // namespace
}  // namespace zyk
