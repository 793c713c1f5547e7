// Buttons, check boxes and radio buttons driven by mouse, keys and code; owner-drawn buttons; their settings.
#include "stdctrls_fixture.h"

namespace zyk {
namespace {

TEST_F(StdCtrls, AButtonClicksOnAReleaseInsideAndLooksPressedWhileHeld) {
  auto* button = New<TButton>(form);
  EXPECT_EQ(button->Width(), 75);
  EXPECT_EQ(button->Height(), 25);
  button->SetParent(form);
  button->SetBounds(20, 20, 75, 25);
  button->SetCaption("Press");
  button->OnClick = ui.Record("click");
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  EXPECT_EQ(ui.Pixel(button, {1, 1}), Rgb(clBtnHighlight));
  EXPECT_GT(Count(button, clBlack), 0);  // the caption
  ui.Click(button);
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"click"}));
  EXPECT_TRUE(button->Focused());  // a click focuses
  // Held: pressed, dark on the top left; out of the button it pops up, and a release there is no click.
  ui.MoveTo(button);
  ui.Press();
  EXPECT_TRUE(button->Pressed());
  // Focused, it is the one Enter presses: black framed, flat with a shadow line when held.
  EXPECT_EQ(ui.Pixel(button, {0, 0}), clBlack);
  EXPECT_EQ(ui.Pixel(button, {1, 1}), Rgb(clBtnShadow));
  EXPECT_EQ(ui.Pixel(button, {2, 2}), Rgb(clBtnFace));
  Look("button_pressed");
  ui.MoveTo(button, TPoint{120, 10});
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(ui.Pixel(button, {2, 2}), Rgb(clBtnHighlight));
  ui.Release();
  EXPECT_EQ(ui.Journal().size(), 1u);
  // Back inside before the release, it clicks.
  ui.MoveTo(button);
  ui.Press();
  ui.MoveTo(button, TPoint{120, 10});
  ui.MoveTo(button, TPoint{10, 10});
  ui.Release();
  EXPECT_EQ(ui.Journal().size(), 2u);
  // The space bar presses on its way down and clicks on its way up.
  ui.KeyDown(win::VK_SPACE);
  EXPECT_TRUE(button->Pressed());
  EXPECT_EQ(ui.Journal().size(), 2u);
  ui.KeyUp(win::VK_SPACE);
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(ui.Journal().size(), 3u);
  // The focus rectangle, four pixels in: every other pixel inverted.
  EXPECT_NE(ui.Pixel(button, {4, 12}), ui.Pixel(button, {4, 13}));
  // Disabled: no clicks, and the caption etched.
  button->SetEnabled(false);
  ui.Click(button);
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(ui.Journal().size(), 3u);
  EXPECT_EQ(Count(button, Rect(2, 2, 73, 23), clBlack), 0);
  EXPECT_GT(Count(button, Rect(2, 2, 73, 23), Rgb(clBtnShadow)), 10);
}

TEST_F(StdCtrls, ACheckBoxTogglesByMouseSpaceAndCodeAndTellsEveryChange) {
  auto* check = Add<TCheckBox>(20, 20, 120, 17);
  check->SetCaption("Check me");
  check->OnClick = ui.Record("click");
  ui.Show(form);
  const TPoint box{6, 8};  // inside the box, left of the caption
  EXPECT_EQ(ui.Pixel(check, box), clWhite);
  ui.Click(check, box);
  EXPECT_EQ(check->State(), cbChecked);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(ui.Pixel(check, box), clBlack);  // the tick
  ui.Click(check, TPoint{60, 8});            // the caption toggles too
  EXPECT_EQ(check->State(), cbUnchecked);
  ui.Key(win::VK_SPACE);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(ui.Journal().size(), 3u);
  // Two quick clicks are two toggles.
  ui.DoubleClick(check, box);
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(ui.Journal().size(), 5u);
  ui.Journal().resize(3);
  // From code: every change is told, no change is not.
  check->SetChecked(true);
  EXPECT_EQ(ui.Journal().size(), 3u);
  check->SetChecked(false);
  EXPECT_EQ(ui.Journal().size(), 4u);
  // AllowGrayed: unchecked, grayed, checked, unchecked.
  check->SetAllowGrayed(true);
  std::vector<TCheckBoxState> states;
  for (int i = 0; i < 3; ++i) {
    ui.Click(check, box);
    states.push_back(check->State());
  }
  EXPECT_EQ(states, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
  check->SetState(cbGrayed);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(check, box), Rgb(clBtnShadow));  // the third state: a grey tick on a grey box
  EXPECT_EQ(ui.Pixel(check, {2, 4}), Rgb(clBtnFace));
  Look("checkbox_grayed");
  // Held down, the box turns grey too; the caption's focus rectangle is drawn.
  check->SetState(cbUnchecked);
  ui.MoveTo(check, box);
  ui.Press();
  EXPECT_EQ(ui.Pixel(check, TPoint{3, 4}), Rgb(clBtnFace));
  ui.Release();
  // Left alignment: the caption first, the box at the right end.
  check->SetAlignment(taLeftJustify);
  check->SetState(cbUnchecked);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(check, {113, 8}), clWhite);
  EXPECT_NE(ui.Pixel(check, {6, 8}), clWhite);
  // Disabled: no toggling.
  check->SetEnabled(false);
  ui.Click(check, TPoint{113, 8});
  EXPECT_FALSE(check->Checked());
  Look("checkbox");
}

TEST_F(StdCtrls, ARadioButtonClearsTheOthersOfItsParentOnly) {
  auto* a = Add<TRadioButton>(10, 10, 100, 17);
  auto* b = Add<TRadioButton>(10, 30, 100, 17);
  auto* c = Add<TRadioButton>(10, 50, 100, 17);
  auto* box = Add<TGroupBox>(150, 10, 150, 80);
  auto* d = Add<TRadioButton>(10, 20, 100, 17, box);
  a->SetCaption("A");
  b->SetCaption("B");
  c->SetCaption("C");
  d->SetCaption("D");
  d->SetChecked(true);
  for (auto* r : {a, b, c, d}) r->OnClick = ui.Record(r->Caption());
  ui.Show(form);
  ui.Click(b, TPoint{6, 8});
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(d->Checked());                // another parent, another group
  EXPECT_EQ(ui.Pixel(b, {6, 8}), clBlack);  // the dot
  ui.Click(a, TPoint{6, 8});
  EXPECT_TRUE(a->Checked());
  EXPECT_FALSE(b->Checked());
  EXPECT_EQ(ui.Pixel(b, {6, 8}), clWhite);
  EXPECT_TRUE(a->TabStop());  // the group's tab stop is its checked button
  EXPECT_FALSE(b->TabStop());
  ui.Click(a, TPoint{6, 8});  // already checked: nothing to tell
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"B", "A"}));
  // The arrows move round the group, checking as they go.
  ui.Key(win::VK_DOWN);
  EXPECT_TRUE(b->Focused());
  EXPECT_TRUE(b->Checked());
  ui.Key(win::VK_UP);
  ui.Key(win::VK_UP);
  EXPECT_TRUE(c->Checked());
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(d->Checked());
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"B", "A", "B", "A", "C"}));
  Look("radio");
}

// A group box of radio buttons, one disabled, one hidden, and a check box among them.
TEST_F(StdCtrls, TheArrowsGoRoundTheRadioButtonsOfAGroupThatCanTakeTheFocus) {
  auto* box = Add<TGroupBox>(10, 10, 200, 160);
  std::vector<TRadioButton*> radios;
  for (int i = 0; i < 5; ++i) {
    radios.push_back(Add<TRadioButton>(10, 16 + 22 * i, 100, 17, box));
    radios.back()->SetCaption(TCaption(std::string(1, static_cast<char>('A' + i))));
    radios.back()->OnClick = ui.Record(radios.back()->Caption());
  }
  auto* check = Add<TCheckBox>(120, 16, 70, 17, box);
  check->SetTabOrder(2);
  radios[2]->SetEnabled(false);
  radios[3]->SetVisible(false);
  ui.Show(form);
  // A press gives the focus and checks at the release.
  ui.MoveTo(radios[0], TPoint{6, 8});
  ui.Press();
  EXPECT_TRUE(radios[0]->Focused());
  EXPECT_FALSE(radios[0]->Checked());
  ui.Release();
  EXPECT_TRUE(radios[0]->Checked());
  const std::pair<int, int> steps[] = {
      {win::VK_DOWN, 1}, {win::VK_RIGHT, 4}, {win::VK_DOWN, 0}, {win::VK_UP, 4}, {win::VK_LEFT, 1}};
  for (const auto& [key, reached] : steps) {
    ui.Key(key);
    EXPECT_TRUE(radios[static_cast<size_t>(reached)]->Focused()) << reached;
    EXPECT_TRUE(radios[static_cast<size_t>(reached)]->Checked()) << reached;
  }
  EXPECT_FALSE(check->Checked());
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"A", "B", "E", "A", "E", "B"}));
  // A check box does not go round with them.
  check->SetFocus();
  ui.Key(win::VK_DOWN);
  EXPECT_TRUE(check->Focused());
  EXPECT_EQ(ui.Journal().size(), 6u);
}

/// Paints itself in its owner's place: red up, lime when held, and writes down every request.
class TOwnerDrawnButton : public TButton {
  ZYK_LOCAL_CLASS(TOwnerDrawnButton, TButton)

 public:
  struct Request {
    win::UINT action, state;
  };
  std::vector<Request> draws;
  TSize measured;

 protected:
  void CreateParams(TCreateParams& params) override {
    Inherited::CreateParams(params);
    params.Style |= win::BS_OWNERDRAW;
  }
  void Dispatch(TMessage& message) override {
    if (message.Msg == CN_DRAWITEM) {
      const auto& draw = *reinterpret_cast<const win::DRAWITEMSTRUCT*>(message.LParam);
      EXPECT_EQ(draw.CtlType, win::ODT_BUTTON);
      EXPECT_EQ(draw.hwndItem, Handle());
      draws.push_back({draw.itemAction, draw.itemState});
      const win::HBRUSH brush =
          win::CreateSolidBrush(ColorToRGB((draw.itemState & win::ODS_SELECTED) ? clLime : clRed));
      win::FillRect(draw.hDC, &draw.rcItem, brush);
      win::DeleteObject(brush);
      message.Result = 1;
      return;
    }
    if (message.Msg == CN_MEASUREITEM) {
      auto& measure = *reinterpret_cast<win::MEASUREITEMSTRUCT*>(message.LParam);
      measured = {static_cast<int>(measure.itemWidth), static_cast<int>(measure.itemHeight)};
      return;
    }
    Inherited::Dispatch(message);
  }
};
void TOwnerDrawnButton::Describe(ClassBuilder<TOwnerDrawnButton>&) {}

TEST_F(StdCtrls, AnOwnerDrawnButtonAsksItsOwnerToPaintEveryStateAndStillClicks) {
  auto* button = Add<TOwnerDrawnButton>(20, 20, 80, 30);
  auto* other = Add<TButton>(20, 80, 75, 25);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  ui.Show(form);
  form->SetFocus();  // the form keeps the focus itself, away from its first control
  ui.Pump();
  EXPECT_EQ(button->measured, (TSize{80, 30}));
  ASSERT_FALSE(button->draws.empty());
  EXPECT_EQ(button->draws.front().action, win::ODA_DRAWENTIRE);
  EXPECT_EQ(ui.Pixel(button, {40, 15}), clRed);
  button->SetFocus();
  ui.Pump();
  EXPECT_EQ(button->draws.back().action, win::ODA_FOCUS);
  EXPECT_EQ(button->draws.back().state, win::ODS_FOCUS);
  // Held: selected, painted so, and the mouse is captured; the click comes on the release.
  ui.MoveTo(button);
  ui.Press();
  ui.Pump();
  EXPECT_EQ(button->draws.back().action, win::ODA_SELECT);
  EXPECT_EQ(button->draws.back().state, win::ODS_SELECTED | win::ODS_FOCUS);
  EXPECT_EQ(ui.Pixel(button, {40, 15}), clLime);
  EXPECT_EQ(win::GetCapture(), button->Handle());
  EXPECT_EQ(clicks, 0);
  ui.Release();
  ui.Pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->draws.back().state, win::ODS_FOCUS);
  // The space bar presses it as well, and BM_SETSTATE shows it pressed without a click.
  ui.Key(win::VK_SPACE);
  EXPECT_EQ(clicks, 2);
  win::SendMessage(button->Handle(), win::BM_SETSTATE, 1, 0);
  ui.Pump();
  EXPECT_EQ(win::SendMessage(button->Handle(), win::BM_GETSTATE, 0, 0), win::BST_PUSHED | win::BST_FOCUS);
  EXPECT_EQ(ui.Pixel(button, {40, 15}), clLime);
  win::SendMessage(button->Handle(), win::BM_SETSTATE, 0, 0);
  other->SetFocus();
  ui.Pump();
  EXPECT_EQ(button->draws.back().state, 0u);
  EXPECT_EQ(clicks, 2);
  Look("owner_drawn_button");
}

TEST_F(StdCtrls, ButtonsKeepTheirSettingsThroughAFormFile) {
  auto* button = Add<TButton>(10, 10, 80, 25);
  button->SetName("Button1");
  button->SetCaption("&Go");
  button->SetDefault(true);
  button->SetModalResult(mrYes);
  auto* check = Add<TCheckBox>(10, 40, 100, 17);
  check->SetName("CheckBox1");
  check->SetAllowGrayed(true);
  check->SetState(cbGrayed);
  check->SetAlignment(taLeftJustify);
  auto* radio = Add<TRadioButton>(10, 60, 100, 17);
  radio->SetName("RadioButton1");
  radio->SetChecked(true);
  const std::string text = ComponentToText(form);
  EXPECT_EQ(text.find("Cancel ="), std::string::npos);  // defaults are not written
  int clicks = 0;
  auto* copy = RoundTrip();
  auto* b = Cast<TButton>(copy->FindComponent("Button1"));
  auto* k = Cast<TCheckBox>(copy->FindComponent("CheckBox1"));
  auto* r = Cast<TRadioButton>(copy->FindComponent("RadioButton1"));
  ASSERT_TRUE(b && k && r);
  EXPECT_EQ(b->Caption(), "&Go");
  EXPECT_TRUE(b->Default());
  EXPECT_FALSE(b->Cancel());
  EXPECT_EQ(b->ModalResult(), mrYes);
  EXPECT_TRUE(b->TabStop());
  EXPECT_EQ(k->State(), cbGrayed);
  EXPECT_TRUE(k->AllowGrayed());
  EXPECT_EQ(k->Alignment(), taLeftJustify);
  EXPECT_TRUE(r->Checked());
  b->OnClick = [&](TObject*) { ++clicks; };
  ui.Show(copy);
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(copy->ModalResult(), mrYes);
}

}  // namespace
}  // namespace zyk
