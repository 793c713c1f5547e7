// The graphic button base driven by real mouse and key messages: hot tracking, presses dragged out and back,
// option groups, repeated clicks on the test clock, drop-down menus with a combo part, accelerators, hit tests,
// and handlers that free the button or open a modal form; and the standard glyphs.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/buttons/faces/glyph_kind.h>
#include <zyk/controls/buttons/graphic_button.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/timing/timer_pool.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

/// A button whose face is one colour per state, and that counts its paints. With `holes` its left quarter is no
/// part of it.
class TProbeButton : public TZYKBaseGraphicButton {
  ZYK_LOCAL_CLASS(TProbeButton, TZYKBaseGraphicButton)
 public:
  int paints = 0;
  bool holes = false;
  using TZYKBaseGraphicButton::Click;
  using TZYKBaseGraphicButton::MouseDown;
  using TZYKBaseGraphicButton::MouseUp;

  static TColor Face(TZYKButtonState s) {
    static const TColor faces[] = {clSilver, clGray, clYellow, clLime, clRed, clBlue, clAqua, clMaroon};
    return faces[static_cast<int>(s)];
  }

 protected:
  void Paint() override {
    ++paints;
    Canvas().Brush().SetColor(Face(State()));
    Canvas().FillRect(ClientRect());
  }
  bool VerifyTransparency(int x, int y) override {
    if (holes && x < Width() / 4) return false;
    return TZYKBaseGraphicButton::VerifyTransparency(x, y);
  }
};

void TProbeButton::Describe(ClassBuilder<TProbeButton>& c) {
  c.Publish({"AllowAllUp", "GroupIndex", "Pressed", "DropDownCombo", "DropdownComboWidth", "DropDownMenu"});
}

namespace {

class GraphicButton : public ::testing::Test {
 public:
  void SetUp() override {
    InitializeUnit(ZYKClassUnit);
    RegisterClasses<TForm, TProbeButton>();
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 300, 200);
    button = Make(form, 20, 20);
    ui.Show(form);
  }
  void TearDown() override {
    if (form) form->Free();
    FinalizeUnits();
  }
  TProbeButton* Make(TWinControl* parent, int left, int top) {
    auto* b = New<TProbeButton>(form);
    b->SetParent(parent);
    b->SetBounds(left, top, 40, 30);
    b->SetAllowTransparency(false);
    return b;
  }
  int Timers() const { return ZYKApplication->TimerPool()->GetCount(); }
  int clicks = 0;
  TNotifyEvent CountClicks() {
    return [this](TObject*) { ++clicks; };
  }

  TestUi ui;
  TForm* form = nullptr;
  TProbeButton* button = nullptr;
};

TEST_F(GraphicButton, PressDraggedOutAndBackClicksOnlyOnTheButton) {
  button->OnClick = CountClicks();
  EXPECT_EQ(button->Width(), 40);
  ui.MoveTo(button, TPoint{5, 5});
  ui.Press();
  EXPECT_EQ(button->State(), bsDown);
  EXPECT_EQ(ui.Pixel(button, {3, 3}), clRed);
  ui.MoveTo(form, TPoint{200, 150});
  EXPECT_EQ(button->State(), bsUp);
  ui.MoveTo(button, TPoint{6, 6});
  EXPECT_EQ(button->State(), bsDown);
  ui.Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->State(), bsUp);
  // Released off the button: no click.
  ui.MoveTo(button, TPoint{5, 5});
  ui.Press();
  ui.MoveTo(form, TPoint{200, 150});
  ui.Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->State(), bsUp);
  EXPECT_EQ(win::GetCapture(), win::HWND(0));
}

TEST_F(GraphicButton, HotTrackingFollowsTheMouseAndGivesBackItsPoll) {
  button->SetAllowMouseOver(true);
  std::vector<std::string>& journal = ui.Journal();
  button->OnMouseEnter = ui.Record("enter");
  button->OnMouseExit = ui.Record("exit");
  ui.MoveTo(button, TPoint{5, 5});
  EXPECT_TRUE(button->MouseOver());
  EXPECT_EQ(button->State(), bsMouseOver);
  EXPECT_EQ(Timers(), 1);
  ui.MoveTo(form, TPoint{200, 150});
  EXPECT_FALSE(button->MouseOver());
  EXPECT_EQ(button->State(), bsUp);
  EXPECT_EQ(Timers(), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter", "exit"}));
  // Pressed and released on it: hot again, one click.
  button->OnClick = CountClicks();
  ui.Click(button);
  EXPECT_EQ(button->State(), bsMouseOver);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GraphicButton, AHotChangeWithoutAnyChangeOfLookIsNotRepainted) {
  button->SetAllowMouseOver(true);
  const int before = button->paints;
  ui.MoveTo(button, TPoint{5, 5});
  ASSERT_EQ(button->State(), bsMouseOver);
  EXPECT_EQ(button->paints, before);
  ui.MoveTo(form, TPoint{200, 150});
  button->SetEnterColorChange(true);  // now the caption's colour changes
  ui.Pump();
  const int withColour = button->paints;
  ui.MoveTo(button, TPoint{5, 5});
  EXPECT_GT(button->paints, withColour);
}

TEST_F(GraphicButton, OptionGroupsKeepOnePressed) {
  TProbeButton* b[3] = {button, Make(form, 70, 20), Make(form, 120, 20)};
  for (auto* x : b) x->SetGroupIndex(1);
  ui.Click(b[0]);
  EXPECT_TRUE(b[0]->Pressed());
  EXPECT_EQ(b[0]->State(), bsOptionSet);
  ui.Click(b[1]);
  EXPECT_FALSE(b[0]->Pressed());
  EXPECT_EQ(b[0]->State(), bsUp);
  EXPECT_TRUE(b[1]->Pressed());
  ui.Click(b[1]);  // no AllowAllUp: stays
  EXPECT_TRUE(b[1]->Pressed());
  b[2]->SetAllowAllUp(true);  // the whole group takes it
  EXPECT_TRUE(b[0]->AllowAllUp());
  EXPECT_TRUE(b[1]->AllowAllUp());
  ui.Click(b[1]);
  EXPECT_FALSE(b[1]->Pressed());
  // A pressed button given the group's index releases the group's pressed one.
  b[0]->SetPressed(true);
  auto* other = Make(form, 170, 20);
  other->SetGroupIndex(2);
  other->SetPressed(true);
  other->SetGroupIndex(1);
  EXPECT_FALSE(b[0]->Pressed());
  EXPECT_TRUE(other->Pressed());
  // Without a group nothing is pressed.
  auto* loose = Make(form, 220, 20);
  loose->SetPressed(true);
  EXPECT_FALSE(loose->Pressed());
}

TEST_F(GraphicButton, OtherKindsOfButtonInTheGroupMessageAreIgnored) {
  button->SetGroupIndex(1);
  button->SetPressed(true);
  auto* plain = New<TButton>(form);
  plain->SetParent(form);
  TMessage message{CM_BUTTONPRESSED, 1, reinterpret_cast<win::LPARAM>(plain), 0};
  form->Broadcast(message);
  EXPECT_TRUE(button->Pressed());
  EXPECT_EQ(button->State(), bsOptionSet);
}

TEST_F(GraphicButton, RepeatsOnTheClockWhileHeldAndOverTheButton) {
  button->SetRepeatedClick(true);
  button->OnClick = CountClicks();
  ui.MoveTo(button, TPoint{5, 5});
  ui.Press();
  EXPECT_EQ(clicks, 1);  // at the press
  EXPECT_EQ(Timers(), 1);
  ui.Advance(100);
  EXPECT_EQ(clicks, 2);
  ui.Advance(200);
  EXPECT_EQ(clicks, 4);
  ui.MoveTo(form, TPoint{200, 150});
  ui.Advance(300);
  EXPECT_EQ(clicks, 4);
  ui.MoveTo(button, TPoint{5, 5});
  ui.Advance(100);
  EXPECT_EQ(clicks, 5);
  ui.Release();
  EXPECT_EQ(clicks, 5);  // no click at the release
  EXPECT_EQ(Timers(), 0);
}

TEST_F(GraphicButton, RepeatsEndWhenTheButtonIsDisabledOrTheReleaseIsLost) {
  button->SetRepeatedClick(true);
  button->OnClick = CountClicks();
  ui.MoveTo(button, TPoint{5, 5});
  ui.Press();
  button->SetEnabled(false);
  ui.Advance(300);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Timers(), 0);
  ui.Release();
  button->SetEnabled(true);
  // RepeatedClick cleared while held: the release still gives the timer back.
  ui.MoveTo(button, TPoint{5, 5});
  ui.Press();
  button->SetRepeatedClick(false);
  ui.Release();
  EXPECT_EQ(Timers(), 0);
  // The capture taken away while held: the release never comes, and the next tick stops.
  button->SetRepeatedClick(true);
  clicks = 0;
  ui.Press();
  win::ReleaseCapture();
  ui.Advance(300);
  EXPECT_EQ(clicks, 1);  // only the one of the press
  EXPECT_EQ(Timers(), 0);
  ui.Release();
}

TEST_F(GraphicButton, TheApplicationObjectWithItsPoolIsMadeOnFirstNeed) {
  FinalizeUnits();
  ASSERT_EQ(ZYKApplication, nullptr);
  button->SetRepeatedClick(true);
  ui.MoveTo(button, TPoint{5, 5});
  ui.Press();
  ASSERT_NE(ZYKApplication, nullptr);
  EXPECT_EQ(Timers(), 1);
  ui.Release();
  EXPECT_EQ(Timers(), 0);
}

TEST_F(GraphicButton, IntervalsThePoolCannotKeepAndAUsedUpPool) {
  button->SetRepeatedClick(true);
  button->SetRepeatingInterval(120);
  const int shown = Application->ShownExceptions();
  ui.MoveTo(button, TPoint{5, 5});
  ::testing::internal::CaptureStderr();
  ui.Press();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Interval not compatible with MinInterval property!\n");
  EXPECT_EQ(Application->ShownExceptions(), shown + 1);
  EXPECT_EQ(button->State(), bsDown);
  ui.Release();
  EXPECT_EQ(button->State(), bsUp);
  // Every slot taken: the press raises the no-timers error and holds nothing.
  button->SetRepeatingInterval(100);
  std::vector<uint16_t> taken;
  while (uint16_t id = ZYKApplication->AddTimer(50, nullptr)) taken.push_back(id);
  try {
    button->MouseDown(mbLeft, {}, 5, 5);
    ADD_FAILURE() << "no error";
  } catch (const EOutOfResources& e) {
    EXPECT_EQ(std::string(e.what()), "Not enough timers available");
  }
  for (uint16_t id : taken) ZYKApplication->RemoveTimer(id);
  button->MouseUp(mbLeft, {}, 5, 5);
  EXPECT_EQ(Timers(), 0);
}

TEST_F(GraphicButton, AFreedButtonGivesBackEveryTimerAndTheMouse) {
  button->SetAllowMouseOver(true);
  button->SetRepeatedClick(true);
  ui.MoveTo(button, TPoint{5, 5});
  ui.Press();  // the poll went back when the hot state ended; the repeat timer is held
  EXPECT_EQ(Timers(), 1);
  button->Free();
  EXPECT_EQ(Timers(), 0);
  EXPECT_EQ(win::GetCapture(), win::HWND(0));
  ui.Release();
  ui.Advance(300);
}

TEST_F(GraphicButton, HandlersThatFreeTheButtonCloseTheFormOrOpenAModalForm) {
  struct Case {
    const char* what;
    std::function<void(GraphicButton&)> handler;
  };
  const Case cases[] = {
      {"frees the button", [](GraphicButton& t) { t.button->Free(); }},
      {"closes the form",
       [](GraphicButton& t) {
         t.form->Free();
         t.form = nullptr;
       }},
      {"opens a modal form",
       [](GraphicButton& t) {
         auto* dialog = New<TForm>(t.form);
         dialog->SetBounds(50, 50, 100, 80);
         t.ui.AnswerModal([](TCustomForm& f) { f.SetModalResult(mrOk); });
         dialog->ShowModal();
       }},
  };
  for (const Case& c : cases) {
    if (!form) {
      form = New<TForm>(Application);
      form->SetBounds(30, 30, 300, 200);
      ui.Show(form);
    }
    button = Make(form, 20, 20);
    button->SetAllowMouseOver(true);
    button->OnClick = [&](TObject*) { c.handler(*this); };
    ui.Click(button);
    ui.Advance(300);
    EXPECT_EQ(win::GetCapture(), win::HWND(0)) << c.what;
    if (form) {
      ui.MoveTo(form, TPoint{250, 150});
      ui.Advance(300);
    }
  }
}

TEST_F(GraphicButton, DropDownFromTheWholeButtonOrFromItsComboPart) {
  auto* menu = New<TPopupMenu>(form);
  auto* item = New<TMenuItem>(menu);
  item->SetCaption("Open");
  menu->Items()->Add(item);
  button->SetWidth(25);
  button->SetDropDownMenu(menu);
  std::vector<TZYKButtonState> seen;
  button->OnDropDown = [&](TObject*) { seen.push_back(button->State()); };
  item->OnClick = ui.Record("open");
  ui.AnswerMenu({"Open"});
  ui.Click(button, TPoint{5, 5});
  EXPECT_EQ(seen, std::vector<TZYKButtonState>{bsDropDownOpen});
  EXPECT_EQ(ui.Journal(), std::vector<std::string>{"open"});
  EXPECT_EQ(button->State(), bsMouseOver);
  // The combo part: a 25-pixel button grows to 37; only its right 12 pixels open the menu.
  button->SetDropDownCombo(true);
  EXPECT_EQ(button->Width(), 37);
  button->OnClick = CountClicks();
  ui.Click(button, TPoint{10, 5});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(seen.size(), 1u);
  ui.CancelMenu();
  ui.Click(button, TPoint{30, 5});
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ui.MenuProblem().empty()) << ui.MenuProblem();
  menu->Free();
  EXPECT_EQ(button->DropDownMenu(), nullptr);
  EXPECT_FALSE(button->ComboActive());
}

TEST_F(GraphicButton, TheAcceleratorClicksOnceAndTheHotStateEndsWhereTheCursorIsNot) {
  // Inside a panel, so that the parent's coordinates differ from the form's.
  auto* panel = New<TZYKSimplePanel>(form);
  panel->SetParent(form);
  panel->SetBounds(100, 60, 150, 100);
  auto* b = Make(panel, 10, 10);
  b->SetCaption("&Go");
  b->SetAllowMouseOver(true);
  b->OnClick = CountClicks();
  auto* edit = New<TEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(10, 100, 60, 20);
  edit->SetFocus();
  ui.MoveTo(b, TPoint{20, 15});  // over it: it stays hot
  ui.Type("g");
  ui.Pump();
  EXPECT_EQ(clicks, 0);  // a plain key is no accelerator
  ui.KeyDown(win::VK_LMENU);
  ui.Type("g");
  ui.KeyUp(win::VK_LMENU);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b->MouseOver());
  // Elsewhere: back up within the poll's 100 ms.
  ui.MoveTo(form, TPoint{10, 180});
  b->SetMouseOver(false);
  ui.KeyDown(win::VK_LMENU);
  ui.Type("g");
  ui.KeyUp(win::VK_LMENU);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(b->MouseOver());
  ui.Advance(100);
  EXPECT_EQ(b->State(), bsUp);
  // A group button's accelerator presses it, and clicks only with hot tracking.
  b->SetGroupIndex(1);
  b->SetAllowAllUp(true);
  for (bool hot : {false, true}) {
    b->SetAllowMouseOver(hot);
    clicks = 0;
    ui.KeyDown(win::VK_LMENU);
    ui.Type("g");  // pressed
    ui.Type("g");  // released again
    ui.KeyUp(win::VK_LMENU);
    EXPECT_FALSE(b->Pressed()) << hot;
    EXPECT_EQ(clicks, hot ? 1 : 0);
  }
}

TEST_F(GraphicButton, TransparentPixelsAreNoPartOfTheButton) {
  button->SetAllowTransparency(true);
  button->holes = true;
  button->OnClick = CountClicks();
  ui.Click(button, TPoint{3, 10});  // a hole: nothing at all
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->State(), bsUp);
  ui.MoveTo(button, TPoint{30, 10});
  ui.Press();
  EXPECT_EQ(button->State(), bsDown);
  ui.MoveTo(button, TPoint{3, 10});  // released over a hole: off the button
  ui.Release();
  EXPECT_EQ(clicks, 0);
  // The base's own test includes the far edges.
  button->holes = false;
  button->MouseDown(mbLeft, {}, 40, 30);
  EXPECT_EQ(button->State(), bsDown);
  button->MouseUp(mbLeft, {}, 40, 30);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GraphicButton, ANewCaptionOnATransparentButtonIsPaintedThroughTheParent) {
  button->SetTransparent(true);
  ui.Pump();
  const int before = button->paints;
  button->SetCaption("New");  // no back bitmap: painting at once would draw over the old caption
  button->Font().SetSize(12);
  EXPECT_EQ(button->paints, before);
  ui.Pump();
  EXPECT_GT(button->paints, before);
  button->SetTransparent(false);
  ui.Pump();
  const int opaque = button->paints;
  button->Font().SetSize(14);
  ui.Pump();
  EXPECT_GT(button->paints, opaque);
  EXPECT_FALSE(button->ParentFont());
}

TEST_F(GraphicButton, GlyphStripsOfOddSizesPaintInEveryState) {
  // Cell k of a strip of n is (width div n) pixels wide and coloured kCells[k]; the columns past the last whole
  // cell show a colour that no state may draw. The strip's lower-left pixel, its transparent colour, is white.
  const TColor kCells[] = {clRed, clBlue, clLime, clYellow, clAqua};
  const TColor kLeftOver = clFuchsia;
  for (TZYKNumGlyphs n : {1, 2, 3, 5}) {
    for (TSize size : {TSize{7, 3}, TSize{1, 1}, TSize{33, 14}, TSize{0, 0}}) {
      const int cell = size.cx / n;
      Owned<TBitmap> strip(New<TBitmap>());
      strip->SetSize(size.cx, size.cy);
      for (int x = 0; x < size.cx; ++x)
        for (int y = 0; y < size.cy; ++y) strip->Canvas().SetPixels(x, y, x < cell * n ? kCells[x / cell] : kLeftOver);
      if (size.cx > 0) strip->Canvas().SetPixels(0, size.cy - 1, clWhite);
      button->SetGlyph(strip.Get());
      button->SetNumGlyphs(n);
      for (int s = 0; s < 8; ++s) {
        const auto state = static_cast<TZYKButtonState>(s);
        SCOPED_TRACE(::testing::Message() << int(n) << " cells of " << size.cx << " x " << size.cy << ", state " << s);
        Owned<TBitmap> target(New<TBitmap>());
        target->SetSize(40, 30);
        target->Canvas().Brush().SetColor(clWhite);
        target->Canvas().FillRect({0, 0, 40, 30});
        button->GlyphHolder().DrawButtonGlyphAndText(target->Canvas(), "x", &button->FontFx(), {0, 0, 40, 30}, state,
                                                     button->ButtonLayout(), {dtEnabled}, false, 0);
        // Which colours show, and in how many columns.
        std::map<TColor, std::set<int>> columns;
        for (int x = 0; x < 40; ++x)
          for (int y = 0; y < 30; ++y) columns[target->Canvas().Pixels(x, y)].insert(x);
        EXPECT_EQ(columns.count(kLeftOver), 0u);
        // The cell that stands for the state: its own, the disabled one for both disabled states, else the first;
        // a disabled state of a strip without that cell is drawn from the first (embossed, in other colours).
        const bool disabled = state == bsDisabledUp || state == bsDisabledDown;
        const int shown = disabled ? (n >= 2 ? 1 : -1) : (s < n ? s : 0);
        for (int k = 0; k < 5; ++k) {
          const bool visible = cell > 0 && k == shown && !(cell == 1 && size.cy == 1 && k == 0);  // all transparent
          EXPECT_EQ(columns.count(kCells[k]), visible ? 1u : 0u) << "cell " << k;
          if (visible) {
            EXPECT_LE(columns[kCells[k]].size(), static_cast<size_t>(cell)) << "cell " << k;
          }
        }
      }
    }
  }
}

TEST_F(GraphicButton, ButtonsOfAnMdiFormKeepTheirStateWhileTheApplicationIsInactive) {
  auto* frame = New<TForm>(Application);
  frame->SetFormStyle(fsMDIForm);
  auto* b = New<TProbeButton>(frame);
  b->SetParent(frame);
  b->SetAllowMouseOver(true);
  win::SendMessage(Application->Handle(), win::WM_ACTIVATEAPP, 0, 0);
  ASSERT_FALSE(Application->Active());
  b->StateChange(bsMouseOver);
  b->StateChange(bsDown);
  EXPECT_EQ(b->State(), bsUp);
  button->StateChange(bsDown);  // a plain form's button is not held back
  EXPECT_EQ(button->State(), bsDown);
  win::SendMessage(Application->Handle(), win::WM_ACTIVATEAPP, 1, 0);
  b->StateChange(bsDown);
  EXPECT_EQ(b->State(), bsDown);
  frame->Free();
}

// The standard glyphs.

TEST(StandardGlyphs, EachKindIsItsCellOfTheStrip) {
  Owned<TBitmap> strip(New<TBitmap>());
  ZYKLoadStandardGlyphs(*strip);
  ASSERT_EQ(strip->Width(), 104);
  ASSERT_EQ(strip->Height(), 14);
  const TColor grey = clSilver, olive = clOlive;
  for (TZYKGlyphKind kind = gkEllipsis; kind <= gkFont; kind = static_cast<TZYKGlyphKind>(kind + 1)) {
    Owned<TBitmap> glyph(New<TBitmap>());
    ZYKGetGlyphKind(glyph.Get(), kind);
    ASSERT_EQ(glyph->Width(), 13);
    ASSERT_EQ(glyph->Height(), 14);
    const int cell = (kind - 1) * 13;
    int differing = 0;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 13; ++x) differing += glyph->Canvas().Pixels(x, y) != strip->Canvas().Pixels(cell + x, y);
    EXPECT_EQ(differing, 0) << int(kind);
    EXPECT_EQ(glyph->TransparentColor(), kind == gkEllipsis ? grey : olive) << int(kind);
  }
  ZYKGetGlyphKind(nullptr, gkFolder);  // nothing
}

}  // namespace
}  // namespace zyk
