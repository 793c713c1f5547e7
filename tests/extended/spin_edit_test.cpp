// The spin edit: how its text reads as a number (with and without a unit text), its limits at run time and from
// a form file, typing, keys, the wheel, the button's repetitions on the test clock, leaving the field, Enter and
// Esc for the form, its layout, and the timer it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <zyk/extended/edits/spin_edit.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include "support/library_application.h"

namespace zyk {
namespace {

/// A form whose published method counts the changes of a spin edit that its file binds to it.
class TCountingForm : public TForm {
  ZYK_LOCAL_CLASS(TCountingForm, TForm)

 public:
  int changes = 0;
  void SpinChanged(TObject*) { ++changes; }
};

inline void TCountingForm::Describe(ClassBuilder<TCountingForm>& c) {
  c.Method("SpinChanged", &TCountingForm::SpinChanged);
}

class SpinEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKSpinEdit>();
    form = New<TForm>(Application);
    form->SetName("SpinForm");
    form->SetBounds(30, 30, 300, 200);
    spin = New<TZYKSpinEdit>(form);
    spin->SetName("Spin");
    spin->SetParent(form);
    spin->SetBounds(10, 10, 120, 25);
  }
  void TearDown() override {
    if (form) form->Free();
  }
  std::string Text() const { return std::string(spin->Text()); }
  void SetText(const std::string& text) { spin->SetText(TCaption(text)); }
  /// The up/down button inside the edit's right edge.
  TControl* Button() const { return Cast<TWinControl>(spin->Controls(0))->Controls(0); }
  int Count(const std::string& what) {
    return static_cast<int>(std::count(ui.Journal().begin(), ui.Journal().end(), what));
  }
  void Focus() {
    ui.Show(form);
    spin->SetFocus();
    ui.Pump();
  }

  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TZYKSpinEdit* spin = nullptr;
};

TEST_F(SpinEdit, ValuesAreClampedWhenSetAndReadAsTypedOtherwise) {
  EXPECT_EQ(Text(), "0");
  EXPECT_EQ(spin->Value(), 0);
  EXPECT_EQ(spin->MinValue(), 0);
  EXPECT_EQ(spin->MaxValue(), 100);
  struct Set {
    int value;
    const char* text;
  };
  for (const Set c : {Set{250, "100"}, Set{-5, "0"}, Set{42, "42"}}) {
    spin->SetValue(c.value);
    EXPECT_EQ(Text(), c.text);
  }
  spin->SetMinValue(7);
  struct Read {
    const char* typed;
    int value;
    const char* after;
  };
  for (const Read c : {Read{"500", 500, "500"}, Read{"", 7, "7"}, Read{"abc", 7, "7"}, Read{"-3", -3, "-3"},
                       Read{"99999999999", 7, "7"}}) {
    SetText(c.typed);
    EXPECT_EQ(spin->Value(), c.value) << c.typed;
    EXPECT_EQ(Text(), c.after) << c.typed;
  }
}

TEST_F(SpinEdit, ASuffixIsTakenOffBeforeTheDigitsAreRead) {
  struct Case {
    const char* suffix;
    const char* typed;
    int value;
    const char* after;
  };
  const Case cases[] = {
      {" %", "12 %", 12, "12 %"}, {" %", "1a2", 12, "12 %"}, {" %", "-", 0, "0 %"},   {" %", "", 0, "0 %"},
      {"m2", "5m2", 5, "5m2"},    {"m2", "5", 5, "5m2"},     {"-1", "8-1", 8, "8-1"},
  };
  for (const Case& c : cases) {
    spin->SetSuffix(c.suffix);
    SetText(c.typed);
    EXPECT_EQ(spin->Value(), c.value) << c.suffix << " / " << c.typed;
    EXPECT_EQ(Text(), c.after) << c.suffix << " / " << c.typed;
    // Reading again changes nothing: the suffix's own digits never join the number.
    EXPECT_EQ(spin->Value(), c.value);
    EXPECT_EQ(Text(), c.after);
  }
  // A new suffix rewrites the value read under the old one.
  spin->SetSuffix(" %");
  spin->SetValue(12);
  spin->SetSuffix("");
  EXPECT_EQ(Text(), "12");
  spin->SetSuffix(" kg");
  EXPECT_EQ(Text(), "12 kg");
}

TEST_F(SpinEdit, LimitsKeepMinBelowMaxAndPullTheValueIn) {
  spin->SetValue(50);
  spin->SetMaxValue(0);  // not above MinValue
  spin->SetMaxValue(-10);
  spin->SetMinValue(100);  // not below MaxValue
  EXPECT_EQ(spin->MinValue(), 0);
  EXPECT_EQ(spin->MaxValue(), 100);
  spin->SetMinValue(-50);
  spin->SetMaxValue(-10);
  EXPECT_EQ(spin->MaxValue(), -10);
  EXPECT_EQ(Text(), "-10");  // the value came down with the limit
  spin->SetMinValue(-20);
  spin->SetValue(-100);
  EXPECT_EQ(Text(), "-20");
}

TEST_F(SpinEdit, AFormFileBringsBackItsLimitsAsAPairAndStaysSilentWhileRead) {
  struct Case {
    int min, max, value;
  };
  for (const Case c : {Case{-50, -10, -20}, Case{-50, 0, -7}, Case{200, 300, 250}, Case{INT_MIN, INT_MAX, INT_MAX}}) {
    spin->SetMinValue(INT_MIN);
    spin->SetMaxValue(c.max);
    spin->SetMinValue(c.min);
    spin->SetValue(c.value);
    spin->SetSuffix(" m");
    const std::string text = ComponentToText(form);
    auto* copy = New<TForm>(Application);
    int changes = 0;
    TextToComponent(text, copy);
    auto* again = Cast<TZYKSpinEdit>(copy->FindComponent("Spin"));
    ASSERT_NE(again, nullptr);
    again->OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(again->MinValue(), c.min) << text;
    EXPECT_EQ(again->MaxValue(), c.max) << text;
    EXPECT_EQ(again->Value(), c.value) << text;
    EXPECT_EQ(std::string(again->Text()), std::to_string(c.value) + " m");
    EXPECT_EQ(changes, 0);
    copy->Free();
    spin->SetSuffix("");
  }
  // A crossed pair, as only an edited file holds it, is refused as a whole; the rest of the file still counts.
  auto* copy = New<TForm>(Application);
  TextToComponent(
      "object SpinForm: TForm\n  object Spin: TZYKSpinEdit\n    LineSize = 3\n    MaxValue = -50\n"
      "    MinValue = -10\n    Value = -30\n  end\nend\n",
      copy);
  auto* crossed = Cast<TZYKSpinEdit>(copy->FindComponent("Spin"));
  ASSERT_NE(crossed, nullptr);
  EXPECT_EQ(crossed->MinValue(), 0);
  EXPECT_EQ(crossed->MaxValue(), 100);
  EXPECT_EQ(crossed->LineSize(), 3);
  EXPECT_EQ(crossed->Value(), 0);
  copy->Free();

  // While loading nothing reports a change, though the text is set more than once; afterwards a change does.
  RegisterClass(TCountingForm::StaticClass());
  auto* loaded = New<TCountingForm>(Application);
  TextToComponent(
      "object SpinForm: TCountingForm\n  object Spin: TZYKSpinEdit\n    Suffix = ' s'\n    Value = 30\n"
      "    OnChange = SpinChanged\n  end\nend\n",
      loaded);
  auto* read = Cast<TZYKSpinEdit>(loaded->FindComponent("Spin"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(std::string(read->Text()), "30 s");
  EXPECT_EQ(loaded->changes, 0);
  read->SetValue(31);
  EXPECT_EQ(loaded->changes, 1);
  loaded->Free();
}

TEST_F(SpinEdit, TypingTakesSignsAndDigitsAndLeavingBringsTheValueIn) {
  Focus();
  const int beeps = ui.Beeps();
  ui.Type("5x0");
  EXPECT_EQ(Text(), "50");
  EXPECT_EQ(ui.Beeps(), beeps + 1);
  ui.Type("0");
  std::string seenOnExit;
  spin->OnExit = [&](TObject*) { seenOnExit = Text(); };
  auto* other = New<TButton>(form);
  other->SetParent(form);
  other->SetBounds(10, 60, 80, 25);
  other->SetFocus();
  ui.Pump();
  EXPECT_EQ(seenOnExit, "500");
  EXPECT_EQ(Text(), "100");
  // In range it stays as typed.
  spin->SetFocus();
  SetText("+7");
  other->SetFocus();
  EXPECT_EQ(Text(), "+7");
}

TEST_F(SpinEdit, KeysAndTheWheelStepThroughTheVirtualSteps) {
  spin->SetLineSize(3);
  spin->SetPageSize(20);
  spin->SetValue(50);
  Focus();
  int wheelDelta = 0;
  TPoint wheelAt{};
  spin->OnMouseWheel = [&](TObject*, int x, int y, int delta) {
    wheelDelta = delta;
    wheelAt = {x, y};
  };
  struct Case {
    int key;
    int value;
  };
  for (const Case c : {Case{win::VK_UP, 53}, Case{win::VK_DOWN, 50}, Case{win::VK_PRIOR, 70}, Case{win::VK_NEXT, 50},
                       Case{win::VK_HOME, 50}}) {
    ui.Key(c.key);
    EXPECT_EQ(spin->Value(), c.value) << c.key;
  }
  ui.Wheel(spin, 1);
  EXPECT_EQ(spin->Value(), 53);
  EXPECT_EQ(wheelDelta, 1);
  EXPECT_EQ(wheelAt, (TPoint{spin->Width() / 2, spin->Height() / 2}));
  ui.Wheel(spin, -1);
  EXPECT_EQ(spin->Value(), 50);
  EXPECT_EQ(wheelDelta, -1);

  // Read-only: the line steps beep, the page steps are silent, the value stays.
  spin->SetReadOnly(true);
  const int beeps = ui.Beeps();
  ui.Key(win::VK_UP);
  ui.Key(win::VK_PRIOR);
  ui.Wheel(spin, -1);
  EXPECT_EQ(ui.Beeps(), beeps + 2);
  EXPECT_EQ(spin->Value(), 50);
}

TEST_F(SpinEdit, StepsAreHeldAtTheEndsOfTheIntegerRange) {
  spin->SetMaxValue(INT_MAX);
  spin->SetMinValue(INT_MIN);
  spin->SetLineSize(INT_MAX);
  spin->SetValue(INT_MAX - 1);
  Focus();
  ui.Key(win::VK_UP);
  EXPECT_EQ(spin->Value(), INT_MAX);
  spin->SetLineSize(INT_MIN);  // a negative step the other way round
  spin->SetValue(INT_MIN + 5);
  ui.Key(win::VK_UP);
  EXPECT_EQ(spin->Value(), INT_MIN);
  ui.Key(win::VK_DOWN);  // INT_MIN - INT_MIN
  EXPECT_EQ(spin->Value(), 0);
}

TEST_F(SpinEdit, WithoutTheEditorOnlyTheButtonKeysAndWheelChangeTheValue) {
  spin->SetEditorEnabled(false);
  spin->SetValue(20);
  Focus();
  spin->SelectAll();
  const int beeps = ui.Beeps();
  ui.Type("7");
  ui.Key(win::VK_BACK);
  EXPECT_EQ(ui.Beeps(), beeps + 2);
  user::SetClipboardText("99");
  spin->PasteFromClipboard();
  spin->CutToClipboard();
  EXPECT_EQ(Text(), "20");
  ui.Key(win::VK_UP);
  ui.Wheel(spin, 1);
  EXPECT_EQ(Text(), "22");
  spin->SetEditorEnabled(true);
  spin->SelectAll();
  spin->PasteFromClipboard();
  EXPECT_EQ(Text(), "99");
}

TEST_F(SpinEdit, EnterAndEscGoToTheFormsButtons) {
  auto* ok = New<TButton>(form);
  ok->SetParent(form);
  ok->SetBounds(10, 60, 80, 25);
  ok->SetDefault(true);
  ok->OnClick = ui.Record("ok");
  auto* cancel = New<TButton>(form);
  cancel->SetParent(form);
  cancel->SetBounds(100, 60, 80, 25);
  cancel->SetCancel(true);
  cancel->OnClick = ui.Record("cancel");
  spin->SetValue(12);
  Focus();
  ui.Key(win::VK_RETURN);
  ui.Key(win::VK_ESCAPE);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"ok", "cancel"}));
  EXPECT_EQ(Text(), "12");  // no line break went in
  EXPECT_EQ(spin->Value(), 12);
}

TEST_F(SpinEdit, HoldingTheButtonStepsAtOnceThenAfterIntervalPlus200ThenEveryInterval) {
  spin->OnChange = ui.Record("change");
  ui.Show(form);
  TControl* button = Button();
  const int side = button->Width();
  ui.MoveTo(button, TPoint{2, 2});
  ui.Press();
  EXPECT_EQ(spin->Value(), 1);
  ui.Advance(299);
  EXPECT_EQ(spin->Value(), 1);
  ui.Advance(1);
  EXPECT_EQ(spin->Value(), 2);
  ui.Advance(100);
  EXPECT_EQ(spin->Value(), 3);
  // On the other part both parts look raised and nothing repeats; back on the pressed part it goes on.
  ui.MoveTo(button, TPoint{side - 2, side - 2});
  ui.Advance(300);
  EXPECT_EQ(spin->Value(), 3);
  ui.MoveTo(button, TPoint{2, 2});
  ui.Advance(100);
  EXPECT_EQ(spin->Value(), 4);
  ui.Release();
  ui.Advance(1000);
  EXPECT_EQ(spin->Value(), 4);
  EXPECT_EQ(Count("change"), 4);
  // The lower part steps down.
  ui.Click(button, TPoint{side - 3, side - 3});
  EXPECT_EQ(spin->Value(), 3);
  // A disabled edit's button takes no press.
  spin->SetEnabled(false);
  ui.Click(button, TPoint{2, 2});
  EXPECT_EQ(spin->Value(), 3);
}

TEST_F(SpinEdit, TheButtonIsASquareAtTheRightEdgeAndTheTextStopsShortOfIt) {
  spin->SetBounds(10, 10, 120, 5);
  ui.Show(form);
  EXPECT_EQ(spin->Height(), spin->GetMinHeight());
  EXPECT_GT(spin->Height(), 5);
  auto* window = Cast<TWinControl>(spin->Controls(0));
  TControl* button = Button();
  EXPECT_EQ(window->Left(), spin->Width() - spin->Height());
  EXPECT_EQ(window->Left() + window->Width(), spin->ClientWidth());
  EXPECT_EQ(button->Width(), button->Height());
  EXPECT_EQ(button->Height(), window->Height());
  win::RECT format{};
  spin->Perform(win::EM_GETRECT, 0, reinterpret_cast<win::LPARAM>(&format));
  EXPECT_EQ(format.Right, spin->ClientWidth() - button->Width() - 2);
  // Up face: the frame and the diagonal in the window frame colour, the arrows black.
  const TColor frame = static_cast<TColor>(ColorToRGB(clWindowFrame));
  EXPECT_EQ(ui.Pixel(button, TPoint{0, 0}), frame);
  const int side = button->Width();
  EXPECT_EQ(ui.Pixel(button, TPoint{side / 2, side - 1 - side / 2}), frame);
  // A taller setting stays, and the button grows with it.
  spin->SetHeight(40);
  ui.Pump();
  EXPECT_EQ(spin->Height(), 40);
  EXPECT_EQ(button->Height(), window->Height());
  EXPECT_EQ(window->Left(), spin->Width() - 40);
}

TEST_F(SpinEdit, WithoutAFreeTimerNoSpinEditIsMade) {
  std::vector<uint16_t> taken;
  for (uint16_t t; (t = ZYKApplication->AddTimer(50, nullptr)) != 0;) taken.push_back(t);
  EXPECT_THROW(New<TZYKSpinEdit>(form), EOutOfResources);
  EXPECT_EQ(form->ComponentCount(), 1);  // nothing half-made stays with the form
  for (uint16_t t : taken) ZYKApplication->RemoveTimer(t);
  auto* another = New<TZYKSpinEdit>(form);
  another->Free();
}

}  // namespace
}  // namespace zyk
