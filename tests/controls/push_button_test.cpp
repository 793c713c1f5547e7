// The push button driven by real mouse and key messages: its drawn states, the default and cancel buttons,
// repeated clicks on the test clock, the drop-down menu (also when its handler raises), bounds reports, font
// effects on fonts that cannot turn; and the docking push button, which docks again when the control's window
// is re-created.
#include <gtest/gtest.h>

#include <zyk/controls/buttons/docking/dock_button.h>
#include <zyk/controls/buttons/push_button.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

/// A push button that keeps its bounds reports.
class TProbePushButton : public TZYKButton {
  ZYK_LOCAL_CLASS(TProbePushButton, TZYKButton)
 public:
  std::vector<TZYKBoundsChangeStates> reports;

 protected:
  void BoundsChange(TZYKBoundsChangeStates state) override { reports.push_back(state); }
};

void TProbePushButton::Describe(ClassBuilder<TProbePushButton>&) {}

namespace {

class PushButton : public ::testing::Test {
 public:
  void SetUp() override {
    InitializeUnit(ZYKClassUnit);
    RegisterClasses<TForm, TZYKButton, TZYKDockButton, TEdit>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 300);
    button = Add(20, 20);
    button->SetCaption("&Run");
    ui.Show(form);
  }
  void TearDown() override {
    if (form) form->Free();
    FinalizeUnits();
  }
  TProbePushButton* Add(int left, int top) {
    auto* b = New<TProbePushButton>(form);
    b->SetParent(form);
    b->SetBounds(left, top, 75, 25);
    return b;
  }
  int Timers() const { return ZYKApplication->TimerPool()->GetCount(); }
  /// The button's pixels as the screen shows them.
  std::vector<TColor> Picture(TControl* c) {
    ui.Pump();
    std::vector<TColor> pixels;
    for (int y = 0; y < c->Height(); ++y)
      for (int x = 0; x < c->Width(); ++x) pixels.push_back(ui.Pixel(c, {x, y}));
    return pixels;
  }
  int clicks = 0;
  TNotifyEvent CountClicks() {
    return [this](TObject*) { ++clicks; };
  }

  TestUi ui;
  TForm* form = nullptr;
  TProbePushButton* button = nullptr;
};

TEST_F(PushButton, DrawsItsStateAndTheDefaultAndFocusLooks) {
  EXPECT_TRUE(button->OwnerDrawn());
  EXPECT_EQ(button->State(), bsUp);
  ui.MoveTo(button);
  ui.Press();
  ui.Pump();
  EXPECT_EQ(button->State(), bsDown);
  ui.Release();
  ui.Pump();
  EXPECT_EQ(button->State(), bsUp);
  button->SetEnabled(false);
  ui.Pump();
  EXPECT_EQ(button->State(), bsDisabledUp);
  button->SetEnabled(true);
  // The default button looks the same focused or not; a focused plain button differs from an unfocused one.
  auto* edit = New<TEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(20, 100, 80, 21);
  auto* other = Add(120, 20);
  edit->SetFocus();
  const std::vector<TColor> plain = Picture(other);
  other->SetFocus();
  const std::vector<TColor> focused = Picture(other);
  EXPECT_NE(plain, focused);
  button->SetDefault(true);
  edit->SetFocus();
  const std::vector<TColor> defaultLook = Picture(button);
  EXPECT_TRUE(button->IsDefaultLook());
  button->SetFocus();
  EXPECT_EQ(Picture(button), defaultLook);
  EXPECT_NE(defaultLook, Picture(other));
  // The three face styles, with a standard glyph, enabled and disabled.
  for (int style = nbsAutoDetect; style <= nbsWin40; ++style) {
    for (bool enabled : {true, false}) {
      auto* b = Add(20 + 90 * style, 140 + (enabled ? 0 : 40));
      b->SetStyle(static_cast<TZYKNormalButtonStyle>(style));
      b->SetGlyphKind(gkFolder);
      b->SetCaption("Open");
      b->SetEnabled(enabled);
    }
  }
  ui.Pump();
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/push_buttons.png");
}

TEST_F(PushButton, EnterPressesTheDefaultAndEscTheCancelButton) {
  auto* edit = New<TEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(20, 100, 80, 21);
  auto* cancel = Add(120, 20);
  button->SetDefault(true);
  cancel->SetCancel(true);
  button->OnClick = ui.Record("default");
  cancel->OnClick = ui.Record("cancel");
  edit->SetFocus();
  ui.Key(win::VK_RETURN);
  ui.Key(win::VK_ESCAPE);
  ui.KeyDown(win::VK_LMENU);
  ui.Type("r");
  ui.KeyUp(win::VK_LMENU);
  ui.Pump();
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"default", "cancel", "default"}));
}

TEST_F(PushButton, RepeatsOnTheClockWhileHeldAndClicksAtTheRelease) {
  button->SetRepeatedClick(true);
  button->OnClick = CountClicks();
  ui.MoveTo(button, TPoint{10, 10});
  ui.Press();
  EXPECT_EQ(clicks, 0);  // the press itself does not click
  EXPECT_EQ(Timers(), 1);
  ui.Advance(300);
  EXPECT_EQ(clicks, 3);
  ui.MoveTo(form, TPoint{300, 200});
  ui.Advance(300);
  EXPECT_EQ(clicks, 3);
  ui.MoveTo(button, TPoint{10, 10});
  ui.Advance(100);
  EXPECT_EQ(clicks, 4);
  ui.Release();
  EXPECT_EQ(clicks, 5);  // the ordinary click
  EXPECT_EQ(Timers(), 0);
}

TEST_F(PushButton, RepeatsEndWhenDisabledWhenTheCaptureGoesOrWhenRepeatingIsSwitchedOff) {
  button->SetRepeatedClick(true);
  button->OnClick = CountClicks();
  ui.MoveTo(button, TPoint{10, 10});
  ui.Press();
  button->SetEnabled(false);
  ui.Advance(300);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Timers(), 0);
  ui.Release();
  button->SetEnabled(true);
  ui.Press();
  win::ReleaseCapture();
  ui.Advance(300);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Timers(), 0);
  ui.Release();
  ui.Press();
  button->SetRepeatedClick(false);
  ui.Release();
  EXPECT_EQ(Timers(), 0);
}

TEST_F(PushButton, AUsedUpTimerPoolRaisesAtThePress) {
  button->SetRepeatedClick(true);
  std::vector<uint16_t> taken;
  while (uint16_t id = ZYKApplication->AddTimer(50, nullptr)) taken.push_back(id);
  const int shown = Application->ShownExceptions();
  ::testing::internal::CaptureStderr();
  ui.Click(button);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Not enough timers available\n");
  EXPECT_EQ(Application->ShownExceptions(), shown + 1);
  for (uint16_t id : taken) ZYKApplication->RemoveTimer(id);
  EXPECT_EQ(Timers(), 0);
  EXPECT_EQ(win::GetCapture(), win::HWND(0));
}

TEST_F(PushButton, ADropDownClickFiresOnClickThenOpensTheMenuPressedAndSetsNoModalResult) {
  auto* menu = New<TPopupMenu>(form);
  auto* item = New<TMenuItem>(menu);
  item->SetCaption("Open");
  menu->Items()->Add(item);
  button->SetDropDownMenu(menu);
  button->SetModalResult(mrOk);
  button->OnClick = ui.Record("click");
  bool pressedWhileOpen = false;
  button->OnDropDown = [&](TObject*) { ui.Journal().push_back("drop down"); };
  menu->OnPopup = [&](TObject*) { pressedWhileOpen = button->Pressed() && button->DroppingDown(); };
  item->OnClick = ui.Record("open");
  ui.AnswerMenu({"Open"});
  ui.Click(button);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"click", "drop down", "open"}));
  EXPECT_TRUE(pressedWhileOpen);
  EXPECT_FALSE(button->Pressed());
  EXPECT_FALSE(button->DroppingDown());
  EXPECT_EQ(form->ModalResult(), mrNone);
  EXPECT_TRUE(ui.MenuProblem().empty()) << ui.MenuProblem();
}

TEST_F(PushButton, AnErrorFromTheDropDownHandlerLeavesTheButtonReleasedAndItsMenuAlive) {
  auto* menu = New<TPopupMenu>(form);
  auto* item = New<TMenuItem>(menu);
  item->SetCaption("Open");
  menu->Items()->Add(item);
  button->SetDropDownMenu(menu);
  bool fail = true;
  button->OnDropDown = [&](TObject*) {
    if (fail) throw Exception("no");
  };
  EXPECT_THROW(button->DropDown(), Exception);
  EXPECT_FALSE(button->DroppingDown());
  EXPECT_FALSE(button->Pressed());
  fail = false;
  item->OnClick = ui.Record("open");
  ui.AnswerMenu({"Open"});
  button->DropDown();
  ui.Pump();
  EXPECT_EQ(ui.Journal(), std::vector<std::string>{"open"});
}

TEST_F(PushButton, HandlersThatFreeTheButtonOrOpenAModalFormLeaveNoCaptureOrTimer) {
  button->SetRepeatedClick(true);
  button->OnClick = [&](TObject*) { button->Free(); };
  ui.Click(button);
  ui.Advance(300);
  EXPECT_EQ(win::GetCapture(), win::HWND(0));
  EXPECT_EQ(Timers(), 0);
  button = Add(20, 20);
  button->OnClick = [&](TObject*) {
    auto* dialog = New<TForm>(form);
    dialog->SetBounds(60, 60, 100, 80);
    ui.AnswerModal([](TCustomForm& f) { f.SetModalResult(mrOk); });
    dialog->ShowModal();
  };
  ui.Click(button);
  EXPECT_EQ(win::GetCapture(), win::HWND(0));
}

TEST_F(PushButton, ADoubleClickPressesTwice) {
  button->OnClick = CountClicks();
  ui.DoubleClick(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PushButton, BoundsChangesAreReportedByKind) {
  button->reports.clear();
  button->SetBounds(25, 20, 75, 25);
  button->SetBounds(25, 20, 80, 25);
  button->SetBounds(25, 20, 80, 25);
  EXPECT_EQ(button->reports, (std::vector<TZYKBoundsChangeStates>{{bcPos}, {bcSize}}));
}

TEST_F(PushButton, AnAngleOnAFontThatCannotTurn) {
  button->Font().SetName("MS Sans Serif");
  button->FontFx().SetAngle(90);  // the font cannot turn: it becomes Arial
  EXPECT_EQ(button->Font().Name(), "Arial");
  EXPECT_EQ(button->FontFx().Angle(), 90);
  button->Font().SetName("System");  // another that cannot turn: the angle goes
  EXPECT_EQ(button->FontFx().Angle(), 0);
  EXPECT_FALSE(button->ParentFont());
}

TEST_F(PushButton, GlyphsFromKindsAndImageLists) {
  button->SetGlyphKind(gkSearch);
  EXPECT_EQ(button->Glyph()->Width(), 13);
  button->SetGlyphKind(gkCustom);
  EXPECT_TRUE(button->Glyph()->Empty());
  Owned<TBitmap> odd(New<TBitmap>());
  odd->SetSize(5, 3);
  button->SetGlyph(odd.Get());
  button->SetNumGlyphs(4);
  ui.MoveTo(button);
  ui.Press();
  button->Repaint();
  ui.Release();
  button->SetEnabled(false);
  button->Repaint();
}

// The docking push button.

TEST_F(PushButton, TheDockButtonDocksAgainWhenTheControlsWindowIsRecreated) {
  auto* edit = New<TEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(100, 50, 80, 21);
  auto* dock = New<TZYKDockButton>(form);
  dock->SetParent(form);
  ui.Pump();
  EXPECT_EQ(dock->GlyphKind(), gkEllipsis);
  dock->SetControl(dock);  // itself: refused
  EXPECT_EQ(dock->Control(), nullptr);
  dock->SetControl(edit);
  EXPECT_EQ(dock->BoundsRect(), (TRect{181, 50, 203, 71}));
  dock->SetBounds(250, 30, 22, 21);
  EXPECT_EQ(edit->BoundsRect(), (TRect{169, 30, 249, 51}));
  edit->RecreateWnd();
  edit->HandleNeeded();
  ui.Pump();  // the posted re-docking
  EXPECT_EQ(dock->Control(), edit);
  EXPECT_TRUE(dock->Hooked());
  edit->SetLeft(10);
  EXPECT_EQ(dock->Left(), 91);
  // A press does not focus the control.
  form->SetFocus();
  ui.Click(dock);
  EXPECT_FALSE(edit->Focused());
  edit->Free();
  EXPECT_EQ(dock->Control(), nullptr);
  EXPECT_FALSE(dock->Hooked());
}

}  // namespace
}  // namespace zyk
