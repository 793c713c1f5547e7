// The colour dialog driven by mouse and keys, with a hook procedure watching it as an embedding form does.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/color_dialog.h>
#include <zyk/platform/dialogs/color_grid.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

// Runs the colour dialog modally and works it from inside: AnswerModal is given a function before
// Execute, and that function clicks, types and checks while the dialog is up. After Execute
// returns, the tests look at the colour and the custom colour list the dialog wrote back. One test
// also sets a hook, which notes the messages it sees in variables shared with the test and can
// hold back OK. The last test checks the conversion from hue, saturation and luminance without a
// dialog.
struct HookCall {
  win::UINT msg;
  int id;
  int code;
};
// The hook is a plain function with no object to keep its notes in, so these variables hold them;
// the fixture clears them before each test.
std::vector<HookCall> hookCalls;
bool hookTakesOk = false;
TCommonDialog* initDialog = nullptr;

// A nonzero answer tells the dialog that the hook has dealt with the message. That happens only
// for the OK command while hookTakesOk is set.
win::UINT_PTR WatchingHook(win::HWND dialog, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  if (msg == win::WM_INITDIALOG) {
    // For a dialog run as a component, lParam of WM_INITDIALOG is the component itself, and by
    // then its handle must already lead to it.
    initDialog = reinterpret_cast<TCommonDialog*>(lParam);
    EXPECT_EQ(TCommonDialog::FromHandle(dialog), initDialog);
  }
  // WM_COMMAND packs the control's identifier in the low word of wParam and the notification code
  // in the high word. For other messages these bits mean something else, so zeros are noted
  // instead.
  const int id = static_cast<int>(wParam & 0xFFFF), code = static_cast<int>((wParam >> 16) & 0xFFFF);
  hookCalls.push_back({msg, msg == win::WM_COMMAND ? id : 0, msg == win::WM_COMMAND ? code : 0});
  return msg == win::WM_COMMAND && id == win::IDOK && hookTakesOk;
}

class ColorDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    hookCalls.clear();
    hookTakesOk = false;
    initDialog = nullptr;
    dialog = New<TColorDialog>(Application);
  }
  // Writes a picture only when ZYK_PICTURES names a folder; otherwise it does nothing.
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  // Usable only while the dialog runs: once Execute has returned, DlgItem finds nothing.
  template <class C>
  C* Item(int id) {
    return Cast<C>(dialog->DlgItem(id));
  }
  // Clicks the middle of the swatch, so its borders don't matter.
  void ClickSwatch(int id, int index) {
    auto* grid = Item<TColorGrid>(id);
    const TRect r = grid->SwatchRect(index);
    ui.Click(grid, TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  TestUi ui;
  TColorDialog* dialog = nullptr;
};

TEST_F(ColorDialogs, APickedSwatchIsTheColourAndAllSixteenCustomSlotsAreWritten) {
  dialog->CustomColors().Add("ColorB=00FF80");
  ui.AnswerModal([&](TCustomForm&) {
    // Second row, first swatch: pure red. The custom slot B shows what it was given.
    EXPECT_EQ(Item<TColorGrid>(win::COLOR_CUSTOM1)->Colors()[1], MakeColor(0x00FF80));
    EXPECT_EQ(Item<TColorGrid>(win::COLOR_CUSTOM1)->Colors()[0], clWhite);
    // Swatches count from 0 along the rows, eight to a row, so 8 begins the second.
    ClickSwatch(win::COLOR_BOX1, 8);
    ui.Click(Item<TButton>(win::IDOK));
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->Color(), clRed);
  // Only ColorB was given, yet all sixteen slots come back, in the order A to P, with FFFFFFFF for
  // an empty one.
  ASSERT_EQ(dialog->CustomColors().Count(), 16);
  EXPECT_EQ(dialog->CustomColors().Values("ColorA"), "FFFFFFFF");
  EXPECT_EQ(dialog->CustomColors().Values("ColorB"), "00FF80");
  EXPECT_EQ(dialog->CustomColors().Strings(15), "ColorP=FFFFFFFF");
  EXPECT_EQ(dialog->DialogForm(), nullptr);
  EXPECT_EQ(dialog->DlgItem(win::IDOK), nullptr);
}

TEST_F(ColorDialogs, CancellingKeepsTheColourAndBadCustomColoursStopTheRun) {
  dialog->SetColor(clBtnFace);
  ui.AnswerModal([&](TCustomForm&) {
    // A system colour enters as its RGB value, and so finds its swatch.
    EXPECT_EQ(Item<TColorGrid>(win::COLOR_BOX1)->Selected(), 45);
    ClickSwatch(win::COLOR_BOX1, 0);
    ui.Key(win::VK_ESCAPE);
  });
  EXPECT_FALSE(dialog->Execute());
  // The system colour itself is kept, not the RGB value it was shown as.
  EXPECT_EQ(dialog->Color(), clBtnFace);
  EXPECT_EQ(dialog->CustomColors().Count(), 0);
  // X and Y aren't hexadecimal digits. Execute raises before it shows anything, so no answer is
  // prepared for a modal run.
  dialog->CustomColors().Add("ColorC=12XY");
  int shown = 0;
  dialog->OnShow = [&](TObject*) { ++shown; };
  EXPECT_THROW(dialog->Execute(), EConvertError);
  EXPECT_EQ(shown, 0);
}

TEST_F(ColorDialogs, TheHookSeesTheDialogBuiltItsControlsAndTheirNotifications) {
  dialog->SetHook(&WatchingHook);
  dialog->SetOptions({cdFullOpen, cdShowHelp});
  std::vector<std::string> order;
  // By OnShow the hook must already have been called; "show unhooked" in the list would betray the
  // wrong order.
  dialog->OnShow = [&](TObject*) { order.push_back(hookCalls.empty() ? "show unhooked" : "show"); };
  dialog->OnClose = [&](TObject*) { order.push_back("close"); };
  ui.AnswerModal([&](TCustomForm& form) {
    EXPECT_EQ(initDialog, dialog);
    // The client area opened to its full width; the next test finds 222 before the dialog is
    // opened out.
    EXPECT_EQ(form.ClientWidth(), 447);
    EXPECT_EQ(form.ClientHeight(), 299);
    ASSERT_TRUE(Item<TButton>(win::pshHelp));
    // The dialog is already fully open, so the button that opens it out has nothing left to do.
    EXPECT_FALSE(Item<TButton>(win::COLOR_MIX)->Enabled());
    Look("color_dialog");
    // A pick tells each of the red, green and blue boxes that changed; their texts are the numbers.
    ClickSwatch(win::COLOR_BOX1, 5);  // 0080FF: green and blue change from black
    EXPECT_EQ(Item<TEdit>(win::COLOR_RED)->Text(), "0");
    EXPECT_EQ(Item<TEdit>(win::COLOR_GREEN)->Text(), "128");
    EXPECT_EQ(Item<TEdit>(win::COLOR_BLUE)->Text(), "255");
    // A hook that takes OK keeps the dialog open.
    hookTakesOk = true;
    ui.Click(Item<TButton>(win::IDOK));
    EXPECT_TRUE(form.Visible());
    hookTakesOk = false;
    ui.Click(Item<TButton>(win::IDOK));
  });
  ASSERT_TRUE(dialog->Execute());
  // The red part is the lowest byte: FF is blue, 80 is green and 00 is red, as the three boxes
  // showed.
  EXPECT_EQ(dialog->Color(), MakeColor(0xFF8000));
  std::vector<int> updates;
  for (const HookCall& c : hookCalls)
    if (c.msg == win::WM_COMMAND && c.code == win::EN_UPDATE) updates.push_back(c.id);
  // Red was 0 before the pick and stays 0, so its box sends no EN_UPDATE; green and blue each send
  // one, in that order.
  EXPECT_EQ(updates, (std::vector<int>{win::COLOR_GREEN, win::COLOR_BLUE}));
  // The hook is the window's own procedure: from WM_INITDIALOG to the window's end, WM_DESTROY included.
  EXPECT_EQ(hookCalls.front().msg, static_cast<win::UINT>(win::WM_INITDIALOG));
  EXPECT_TRUE(
      std::any_of(hookCalls.begin(), hookCalls.end(), [](const HookCall& c) { return c.msg == win::WM_DESTROY; }));
  EXPECT_EQ(hookCalls.back().msg, static_cast<win::UINT>(win::WM_NCDESTROY));
  EXPECT_EQ(order, (std::vector<std::string>{"show", "close"}));
}

TEST_F(ColorDialogs, TheRunningDialogTakesAColourByMessageAndAddsCustomColours) {
  ui.AnswerModal([&](TCustomForm& form) {
    EXPECT_EQ(form.ClientWidth(), 222);
    // The controls of the right half exist from the start but stay hidden until the dialog is
    // opened out.
    EXPECT_FALSE(dialog->DlgItem(win::COLOR_ADD)->Visible());
    ui.Click(Item<TButton>(win::COLOR_MIX));
    EXPECT_EQ(form.ClientWidth(), 447);
    ASSERT_TRUE(dialog->DlgItem(win::COLOR_ADD)->Visible());
    // The registered message carries the colour in lParam. The lowest byte is red: hexadecimal 40
    // is the 64 checked below.
    win::SendMessage(dialog->Handle(), win::RegisterWindowMessage(win::SETRGBSTRING), 0, 0x203040);
    EXPECT_EQ(Item<TEdit>(win::COLOR_RED)->Text(), "64");
    // The first addition goes to slot A and the second, after SetColor, to slot B.
    ui.Click(Item<TButton>(win::COLOR_ADD));
    dialog->SetColor(clNavy);  // by code while it runs: selected in the dialog
    ui.Click(Item<TButton>(win::COLOR_ADD));
    EXPECT_EQ(Item<TColorGrid>(win::COLOR_CUSTOM1)->Colors()[1], clNavy);
    // A click in the spectrum's top left corner: full saturation at hue 0 is red.
    ui.Click(dialog->DlgItem(win::COLOR_RAINBOW), TPoint{0, 0});
    EXPECT_EQ(Item<TEdit>(win::COLOR_RED)->Text(), "255");
    EXPECT_EQ(Item<TEdit>(win::COLOR_GREEN)->Text(), "0");
    ui.Click(Item<TButton>(win::IDOK));
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->Color(), clRed);
  EXPECT_EQ(dialog->CustomColors().Values("ColorA"), "203040");
  // Navy is half blue, and blue is written first: 80, then 00 for green and 00 for red.
  EXPECT_EQ(dialog->CustomColors().Values("ColorB"), "800000");
}

// Hue, saturation and luminance run on a scale of 240, so hue 80 is a third of the circle, green,
// and luminance 120 is the middle. The results have red in the lowest byte, which makes 0x0000FF
// red and 0x00FFFF yellow.
TEST(ColorScale, HueSaturationAndLuminanceGiveTheUsualColours) {
  const std::tuple<int, int, int, win::COLORREF> cases[] = {{0, 240, 120, 0x0000FF},   {80, 240, 120, 0x00FF00},
                                                            {160, 240, 120, 0xFF0000}, {0, 0, 120, 0x808080},
                                                            {0, 0, 240, 0xFFFFFF},     {40, 240, 120, 0x00FFFF}};
  for (const auto& [h, s, l, rgb] : cases) EXPECT_EQ(HslToRgb(h, s, l), rgb) << h << " " << s << " " << l;
  EXPECT_EQ(CustomColorName(0), "ColorA");
  EXPECT_EQ(CustomColorName(15), "ColorP");
}

}  // namespace
}  // namespace zyk
