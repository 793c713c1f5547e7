// The label base and the simple label: options, painting when empty, sizing, the accelerator, and links.
#include <gtest/gtest.h>

#include <zyk/controls/labels/simple_label.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/text/font.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/vcl/graphics/messages.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

// Puts one simple label on a white form and swaps the launcher for a lambda that records each
// request in `opened`, so links can be clicked without starting a program. The tests change the
// label through its setters, let `ui` show the form, click and pump the pending paints, and then
// read back properties, pixels or recorded requests. Showing the form comes before the clicks and
// the pixel reads.
class Labels : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClasses<TForm, TZYKSimpleLabel, TEdit>();
    form = New<TForm>(Application);
    form->SetName("LabelForm");
    form->SetBounds(30, 30, 300, 200);
    form->SetColor(clWhite);
    label = New<TZYKSimpleLabel>(form);
    label->SetName("Link");
    label->SetParent(form);
    label->SetBounds(10, 10, 120, 20);
    // The lambda captures the fixture, so TearDown takes it out again before the fixture's members
    // go. It reads `launchError` at the time of the call, which lets a test choose the result
    // after SetUp has run.
    SetLauncher([this](const LaunchRequest& r) {
      opened.push_back(r);
      return LaunchResult{launchError, 0};
    });
  }
  void TearDown() override {
    SetLauncher(nullptr);
    form->Free();
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKSimpleLabel* label = nullptr;
  std::vector<LaunchRequest> opened;
  int launchError = 0;
};

TEST_F(Labels, OptionsGiveTheirTextFlags) {
  struct Case {
    TZYKLabelOptions options;
    uint16_t flags;
  };
  // The last case shows that the options add up: 0x4000 from the path option joined with 0xA000
  // from the other two gives 0xE000.
  for (const Case& c : {Case{{}, 0}, Case{{loEndEllipsis, loEditControl}, 0xA000}, Case{{loPathEllipsis}, 0x4000},
                        Case{{loPathEllipsis, loEndEllipsis, loEditControl}, 0xE000}}) {
    label->SetOptions(c.options);
    EXPECT_EQ(label->GetOptionsFlag(), c.flags);
  }
}

TEST_F(Labels, DefaultsAndSizingToTheText) {
  EXPECT_TRUE(label->AutoSize());
  EXPECT_TRUE(label->ShowAccelChar());
  EXPECT_FALSE(label->MultiLine());
  EXPECT_TRUE(label->Transparent());
  EXPECT_EQ(label->JumpMode(), jmNone);
  EXPECT_EQ(label->ActiveColor(), clPurple);
  EXPECT_EQ(label->InActiveColor(), clBlue);
  label->SetCaption("Hello");
  // The measured text with one pixel on each side.
  form->Canvas().SetFont(&label->Font());
  // The canvas has to carry the label's font first, or it would measure with a different one.
  // Computing the expected size keeps the check independent of the fonts installed.
  EXPECT_EQ(label->Width(), form->Canvas().TextWidth("Hello") + 2);
  EXPECT_EQ(label->Height(), form->Canvas().TextHeight("Hello") + 2);
  EXPECT_EQ(label->Left(), 10);
  label->SetAutoSize(false);
  label->SetWidth(200);
  label->SetCaption("Hello there");
  EXPECT_EQ(label->Width(), 200);
}

TEST_F(Labels, AnEmptyTransparentLabelPaintsNothingAnOpaqueOneItsBackground) {
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 120, 20);  // an auto-sized label had kept its text's size
  label->SetColor(clRed);
  ui.Show(form);
  // The label is red but transparent and has no text, so the white of the form shows through.
  EXPECT_EQ(ui.Pixel(label, TPoint{5, 5}), clWhite);
  label->SetTransparent(false);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(label, TPoint{5, 5}), clRed);
  // Text shows in the font's colour.
  label->SetTransparent(true);
  label->SetCaption("WWWWWWWW");
  label->Font().SetColor(clNavy);
  // Wide letters at this size leave room for pixels of the unblended colour. The scan below
  // accepts the first exact match, wherever the glyphs fall.
  label->Font().SetSize(16);
  ui.Pump();
  bool navy = false;
  for (int x = 0; x < label->Width() && !navy; ++x)
    for (int y = 0; y < label->Height() && !navy; ++y) navy = ui.Pixel(label, TPoint{x, y}) == clNavy;
  EXPECT_TRUE(navy);
}

TEST_F(Labels, TheAcceleratorFocusesTheControlUntilItIsFreed) {
  auto* edit = New<TEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(10, 50, 100, 21);
  label->SetCaption("&Name");
  label->SetFocusControl(edit);
  ui.Show(form);
  // A result of 1 means the label took the character. The `&` in the caption marks N, and the
  // lower-case 'n' matches it.
  EXPECT_EQ(label->Perform(CM_DIALOGCHAR, 'n', 0), 1);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(label->Perform(CM_DIALOGCHAR, 'x', 0), 0);
  label->SetShowAccelChar(false);
  EXPECT_EQ(label->Perform(CM_DIALOGCHAR, 'n', 0), 0);
  // Switched on again so that the final 0 comes from the freed control and not from a disabled
  // accelerator.
  label->SetShowAccelChar(true);
  edit->Free();
  EXPECT_EQ(label->FocusControl(), nullptr);
  EXPECT_EQ(label->Perform(CM_DIALOGCHAR, 'n', 0), 0);
}

TEST_F(Labels, AnInternetLinkOpensItsTargetAsOneArgument) {
  struct Case {
    const char* jump;
    const char* text;
    const char* target;
  };
  // An empty or blank jump falls back to the caption, and a caption with an `@` gains the mailto:
  // prefix. A jump that is set wins over the caption "Read" and arrives unsplit, blanks and shell
  // characters included.
  for (const Case& c : {Case{"", "someone@example.org", "mailto:someone@example.org"},
                        Case{"", "https://example.org/", "https://example.org/"},
                        Case{"   ", "https://example.org/", "https://example.org/"},
                        Case{"https://example.org/a b;$(id)`x` | y", "Read", "https://example.org/a b;$(id)`x` | y"}}) {
    opened.clear();
    label->SetJumpMode(jmInternet);
    label->SetJump(c.jump);
    label->SetCaption(c.text);
    ui.Show(form);
    ui.Click(label, TPoint{2, 2});
    // Stops the test here when the click recorded nothing, since the lines below index the first
    // request.
    ASSERT_EQ(opened.size(), 1u) << c.text;
    EXPECT_EQ(opened[0].target, c.target);
    EXPECT_TRUE(opened[0].arguments.empty());
    EXPECT_TRUE(opened[0].verb.empty());
  }
  // An application link opens the text as it is.
  opened.clear();
  label->SetJumpMode(jmApplication);
  label->SetJump("");
  // An `@` again, as in the first case above, yet this mode adds no prefix.
  label->SetCaption("notes@home.txt");
  ui.Click(label, TPoint{2, 2});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].target, "notes@home.txt");
  // Nothing is opened for a custom link or a plain label.
  opened.clear();
  for (TZYKJumpModes mode : {jmCustom, jmNone}) {
    label->SetJumpMode(mode);
    ui.Click(label, TPoint{2, 2});
  }
  // One check covers both modes, because nothing clears the list between the two clicks.
  EXPECT_TRUE(opened.empty());
}

TEST_F(Labels, AFailedInternetLinkIsSwitchedOffAndDisabled) {
  launchError = win::SE_ERR_NOASSOC;
  label->SetCaption("https://example.org/");
  label->SetJumpMode(jmInternet);
  ui.Show(form);
  ui.Click(label, TPoint{2, 2});
  // The failed launch is reported through the launcher's result, and the label answers it during
  // the click by changing its own state.
  EXPECT_EQ(label->JumpMode(), jmNone);
  EXPECT_FALSE(label->Enabled());
  EXPECT_EQ(label->Cursor(), kHandCursor);  // left as it was
  // An application link that fails stays as it is.
  label->SetEnabled(true);
  // `launchError` is still set, so this launch fails as well. The label had to be enabled again
  // for the click to reach it.
  label->SetJumpMode(jmApplication);
  ui.Click(label, TPoint{2, 2});
  EXPECT_EQ(label->JumpMode(), jmApplication);
  EXPECT_TRUE(label->Enabled());
}

TEST_F(Labels, PressesAreCountedAndColourTheLink) {
  label->SetCaption("Link");
  label->SetJumpMode(jmCustom);
  // Entering a link mode sets the inactive colour, the underline and the hand cursor together;
  // returning to jmNone at the end undoes all three.
  EXPECT_EQ(label->Font().Color(), clBlue);
  EXPECT_TRUE(label->Font().Style().Contains(fsUnderline));
  EXPECT_EQ(label->Cursor(), kHandCursor);
  ui.Show(form);
  ui.Click(label, TPoint{2, 2});
  ui.Click(label, TPoint{2, 2});
  ui.Click(label, TPoint{2, 2}, 2);  // the right button is not counted
  // Three clicks, of which the two with the left button count. A custom link that has been pressed
  // shows the active colour until the counter is reset.
  EXPECT_EQ(label->GetCounter(), 2);
  EXPECT_EQ(label->Font().Color(), clPurple);
  label->ResetCounter();
  EXPECT_EQ(label->GetCounter(), 0);
  EXPECT_EQ(label->Font().Color(), clBlue);
  // Back to a plain label: default cursor, black, no underline.
  label->SetJumpMode(jmNone);
  EXPECT_EQ(label->Cursor(), crDefault);
  EXPECT_EQ(label->Font().Color(), clBlack);
  EXPECT_FALSE(label->Font().Style().Contains(fsUnderline));
}

TEST_F(Labels, AnOldFormsJumpMarkMakesAnInternetLink) {
  const std::string text = ComponentToText(form);
  const size_t at = text.find("object Link: TZYKSimpleLabel");
  ASSERT_NE(at, std::string::npos) << text;
  std::string old = text;
  // `at` is the start of the label's header line, so the position after the next line break lies
  // inside its block. Both properties are therefore read as the label's own.
  old.insert(old.find('\n', at) + 1, "    UseAsJump = True\n    Font.Color = clGreen\n");
  // This second form is not the fixture's, so the test frees it itself at the end.
  auto* copy = New<TForm>(Application);
  TextToComponent(old, copy);
  auto* read = Cast<TZYKSimpleLabel>(copy->FindComponent("Link"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->JumpMode(), jmInternet);
  EXPECT_EQ(read->Font().Color(), clGreen);  // no reset on loading
  // Saved again, the form stores the mode and not the old mark.
  const std::string again = ComponentToText(copy);
  EXPECT_EQ(again.find("UseAsJump"), std::string::npos) << again;
  EXPECT_NE(again.find("JumpMode = jmInternet"), std::string::npos) << again;
  // Each left release returns it to the inactive colour.
  copy->SetBounds(30, 30, 300, 200);
  read->SetCaption("https://example.org/");
  ui.Show(copy);
  ui.Click(read, TPoint{2, 2});
  EXPECT_EQ(read->GetCounter(), 1);
  // The green read from the file is overwritten by the first click.
  EXPECT_EQ(read->Font().Color(), clBlue);
  copy->Free();
}

TEST_F(Labels, AnAutoSizedLabelKeepsItsTextsSizeWhereverItIsPut) {
  label->SetCaption("Hello");
  const int width = label->Width(), height = label->Height();
  label->SetBounds(40, 20, 120, 40);
  // The new position is taken but the requested 120 by 40 is not: the size stays that of "Hello".
  EXPECT_EQ(label->BoundsRect(), Rect(40, 20, 40 + width, 20 + height));
  // Alignment dictates the width of a label at the top; the height stays the text's.
  label->SetAlign(alTop);
  EXPECT_EQ(label->Width(), form->ClientWidth());
  EXPECT_EQ(label->Height(), height);
  label->SetAlign(alNone);
  label->SetAutoSize(false);
  label->SetBounds(40, 20, 120, 40);
  EXPECT_EQ(label->Width(), 120);
}

TEST_F(Labels, AnAutoSizedLabelFollowsEachChangeThatReshapesItsText) {
  TFont& font = label->Font();
  // Selects the font anew on each call, because the test changes it between calls. The 2 is the
  // label's margin, one pixel a side.
  auto textSize = [&](const std::string& text) {
    form->Canvas().SetFont(&font);
    return TPoint{form->Canvas().TextWidth(text) + 2, form->Canvas().TextHeight(text) + 2};
  };
  label->SetCaption("Hello");
  const int plain = label->Width();
  font.SetSize(font.Size() * 2);
  EXPECT_GT(label->Width(), plain);
  EXPECT_EQ((TPoint{label->Width(), label->Height()}), textSize("Hello"));
  font.SetStyle(TFontStyles{fsBold});
  EXPECT_EQ(label->Width(), textSize("Hello").X);
  win::LOGFONT lf{};
  // Copies the current font's description, doubles its height and hands over a new handle, so the
  // font changes without its size or style setters.
  win::GetObject(font.Handle(), sizeof lf, &lf);
  lf.lfHeight *= 2;
  font.SetHandle(win::CreateFontIndirect(&lf));
  EXPECT_EQ(label->Width(), textSize("Hello").X);
  label->SetCaption("Hello, world");
  EXPECT_EQ(label->Width(), textSize("Hello, world").X);
  const int flat = label->Width();
  label->Font3D().SetStyle(tdRaisedShadow);
  label->Font3D().SetDepth(TZYK3DCaption::kShadow, 3);
  EXPECT_EQ(label->Width(), flat + 1 + 3);  // light and shadow depth
  label->Font3D().SetStyle(tdNone);
  EXPECT_EQ(label->Width(), flat);
  // Wrapped text follows the width it is given.
  label->SetCaption("one two three");
  label->SetMultiLine(true);
  // Takes the margins off again, which leaves the height of one bare line.
  const int line = textSize("one").Y - 2;
  // Wide enough for "one two" but not for the third word, so the text breaks into two lines and
  // the requested height of 20 gives way to theirs. At the width of "three" below, each word gets
  // its own line.
  label->SetBounds(10, 10, textSize("one two").X + 2, 20);
  EXPECT_EQ(label->Height(), 2 * line + 2);
  label->SetBounds(10, 10, textSize("three").X + 2, 20);
  EXPECT_EQ(label->Height(), 3 * line + 2);
}

TEST_F(Labels, ALinksFontComesBackFromItsFormFileAsItWasWritten) {
  label->SetJumpMode(jmCustom);
  // Set after the jump mode, which would otherwise replace the green with the inactive blue.
  // Loading must likewise keep the stored colour although it also restores the mode.
  label->Font().SetColor(clGreen);
  auto* copy = New<TForm>(Application);
  TextToComponent(ComponentToText(form), copy);
  auto* read = Cast<TZYKSimpleLabel>(copy->FindComponent("Link"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->JumpMode(), jmCustom);
  EXPECT_EQ(read->Font().Color(), clGreen);
  EXPECT_TRUE(read->Font().Style().Contains(fsUnderline));
  EXPECT_EQ(read->GetCounter(), 0);
  copy->Free();
}

}  // namespace
}  // namespace zyk
