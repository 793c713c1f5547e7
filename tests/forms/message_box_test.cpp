// The message box and the message routines: which box they use, the buttons in their fixed order with their
// titles, hints, default and help button, the window system's flags and answers, texts with "%" in them, the
// measured and the fixed sizes, and texts of any length.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/library_application.h"

#include <zyk/controls/buttons/push_button.h>
#include <zyk/controls/labels/glyph_label.h>
#include <zyk/controls/panels/parent_panel.h>
#include <zyk/forms/messages/message_box.h>
#include <zyk/forms/messages/message_functions.h>
#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {
namespace {

/// The buttons of a box's form, left to right.
std::vector<TZYKButton*> ButtonsOf(TCustomForm& form) {
  std::vector<TZYKButton*> buttons;
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* b = Cast<TZYKButton>(form.Components(i))) buttons.push_back(b);
  // Components come in the order the form holds them, which need not be the order on screen. The
  // tests use indexes as positions, so [0] has to be the leftmost button.
  std::sort(buttons.begin(), buttons.end(), [](TZYKButton* a, TZYKButton* b) { return a->Left() < b->Left(); });
  return buttons;
}

std::vector<std::string> CaptionsOf(TCustomForm& form) {
  std::vector<std::string> captions;
  for (TZYKButton* b : ButtonsOf(form)) captions.push_back(b->Caption());
  return captions;
}

// Null also serves as an answer: the class library's own dialog has no such label, and that is how
// the tests tell the two dialogs apart.
TZYKGlyphLabel* MessageOf(TCustomForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* label = Cast<TZYKGlyphLabel>(form.Components(i))) return label;
  return nullptr;
}

// Looks from left to right and gives null when no button is the default.
TZYKButton* DefaultOf(TCustomForm& form) {
  for (TZYKButton* b : ButtonsOf(form))
    if (b->Default()) return b;
  return nullptr;
}

/// Whether the message shows a glyph: the label's image has pixels.
bool ShowsGlyph(TCustomForm& form) {
  TZYKGlyphLabel* label = MessageOf(form);
  auto* glyphs = label ? Cast<TZYKBitmapList>(label->ImageList()) : nullptr;
  return glyphs && !glyphs->Items(0)->Bitmap()->Empty();
}

class MessageBoxTest : public ::testing::Test {
 protected:
  // A known title, so that the fallback for a box without a title can be checked.
  void SetUp() override { Application->SetTitle("Ledger"); }
  // Making a box also registers it for the message routines, so some tests call this and ignore
  // the result.
  TZYKMessageBoxDlg* MakeBox() { return New<TZYKMessageBoxDlg>(Application); }

  TestUi ui;
  LibraryApplication library;
};

TEST_F(MessageBoxTest, TheRoutinesUseTheBoxMadeLastUntilAnyBoxGoes) {
  EXPECT_EQ(ZYKRegisteredMessageBox(), nullptr);
  // No answer is prepared here, so this call must return 0 at once without opening anything.
  EXPECT_EQ(ZYKExecuteMsg("", "Nobody shows this", {}, {mbOK}, -1, 0, -1, -1, 0), 0);

  // Without a box the class library's own dialog shows the message.
  bool ours = true;
  // The answer has to be prepared before the call that opens the dialog, because that call returns
  // only after the dialog has closed. The flag starts as true, so the check fails too if the
  // callback never runs.
  ui.AnswerModal([&](TCustomForm& form) {
    ours = MessageOf(form) != nullptr;
    ui.Key(win::VK_RETURN);
  });
  ZYKShowMessage("Plain");
  EXPECT_FALSE(ours);

  TZYKMessageBoxDlg* first = MakeBox();
  TZYKMessageBoxDlg* second = MakeBox();
  EXPECT_EQ(ZYKRegisteredMessageBox(), second);
  std::string text;
  ui.AnswerModal([&](TCustomForm& form) {
    text = MessageOf(form)->Caption();
    ui.Key(win::VK_RETURN);
  });
  EXPECT_EQ(ZYKMessageDlg("Through the box", mtInformation, {mbOK}, 0), mrOk);
  EXPECT_EQ(text, "Through the box");

  // The box freed is not the registered one, and the second is still alive; even so the
  // registration ends and the routines go back to the plain dialog.
  first->Free();
  EXPECT_EQ(ZYKRegisteredMessageBox(), nullptr) << "any box that goes ends the registration";
  ours = true;
  ui.AnswerModal([&](TCustomForm& form) {
    ours = MessageOf(form) != nullptr;
    ui.Key(win::VK_RETURN);
  });
  EXPECT_EQ(ZYKMessageDlg("Back to the plain one", mtInformation, {mbOK}, 0), mrOk);
  EXPECT_FALSE(ours);
  second->Free();
}

TEST_F(MessageBoxTest, ButtonsComeInTheirFixedOrderCentredWithTitlesAndHints) {
  TZYKMessageBoxDlg* box = MakeBox();
  // Titles go by position on screen, not by button kind: the first lands on Cancel, the second on
  // Yes, and No keeps its own caption because there is no third.
  box->ButtonTitles()->Add("Drop");
  box->ButtonTitles()->Add("Keep");
  // Hints are shifted by one against the titles: entry 0 belongs to the message, entry 1 to the
  // leftmost button.
  box->Hints()->Add("the message");
  box->Hints()->Add("first button");
  box->SetShowHints(true);
  std::vector<std::string> captions;
  std::vector<int> lefts;
  int width = 0;
  std::string firstHint, messageHint;
  ui.AnswerModal([&](TCustomForm& form) {
    captions = CaptionsOf(form);
    for (TZYKButton* b : ButtonsOf(form)) lefts.push_back(b->Left());
    width = form.Width();
    firstHint = ButtonsOf(form)[0]->Hint();
    messageHint = MessageOf(form)->Hint();
    // Index 2 is No in the fixed order, hence mrNo below, although No stands second in the set
    // passed in only by its spelling.
    ui.Click(ButtonsOf(form)[2]);
  });
  EXPECT_EQ(box->Execute("", "Save?", {}, {mbYes, mbNo, mbCancel}, mtConfirmation, 0, -1, -1, 0), mrNo);
  EXPECT_EQ(captions, (std::vector<std::string>{"Drop", "Keep", "&No"})) << "Cancel, Yes, No; two retitled";
  EXPECT_GE(width, 250);
  ASSERT_EQ(lefts.size(), 3u);
  EXPECT_EQ(lefts[1] - lefts[0], 80);
  // Three buttons at a step of 80 take 240, so a form at the minimum width of 250 has its first
  // button at 5.
  EXPECT_EQ(lefts[0], (width - 240) / 2);
  EXPECT_EQ(firstHint, "first button");
  EXPECT_EQ(messageHint, "the message");
}

TEST_F(MessageBoxTest, DefaultHelpAndAcceleratorsAnswerByMouseAndKeys) {
  TZYKMessageBoxDlg* box = MakeBox();
  int helps = 0;
  // Adds 1 only if the sender is one of the box's buttons, so a click reported with another sender
  // would leave the count short.
  box->OnHelpClick = [&](TObject* sender) { helps += Cast<TZYKButton>(sender) != nullptr; };
  // DefaultButton 1 of OK, Cancel: Enter presses Cancel.
  std::string focused;
  ui.AnswerModal([&](TCustomForm& form) {
    focused = DefaultOf(form)->Caption();
    ui.Key(win::VK_RETURN);
  });
  EXPECT_EQ(box->Execute("", "Go on?", {}, {mbOK, mbCancel}, -1, 0, -1, -1, 1), mrCancel);
  EXPECT_EQ(focused, "Cancel");

  // Help does not close; Alt+R presses Retry by its accelerator.
  ui.AnswerModal([&](TCustomForm& form) {
    // Help stands last in the fixed order, so it is the rightmost button.
    TZYKButton* help = ButtonsOf(form).back();
    ui.Click(help);
    ui.Click(help);
    EXPECT_TRUE(form.Visible());
    // Alt must stay down while the letter is typed, or it would not count as an accelerator.
    ui.KeyDown(win::VK_LMENU);
    ui.Type("r");
    ui.KeyUp(win::VK_LMENU);
  });
  EXPECT_EQ(box->Execute("", "Failed", {}, {mbRetry, mbHelp}, mtError, 0, -1, -1, 0), mrRetry);
  EXPECT_EQ(helps, 2);
}

TEST_F(MessageBoxTest, WindowSystemFlagsChooseButtonsIconAndDefaultAndGetTheirAnswers) {
  MakeBox();
  // Captions are listed as they stand on screen, which can differ from the flag's name:
  // MB_RETRYCANCEL shows Cancel before Retry. The answers are the window system's ID values. With
  // MB_OKCANCEL and MB_DEFBUTTON2, Enter presses the second button, so the answer is IDCANCEL.
  struct Case {
    int32_t flags;
    std::vector<std::string> captions;
    bool glyph;
    const char* press;  // nullptr: Enter
    int answer;
  } const cases[] = {
      {win::MB_YESNO | win::MB_ICONQUESTION, {"&Yes", "&No"}, true, "&Yes", win::IDYES},
      {win::MB_OK | win::MB_ICONEXCLAMATION, {"OK"}, true, nullptr, win::IDOK},
      {win::MB_OKCANCEL | win::MB_DEFBUTTON2, {"OK", "Cancel"}, false, nullptr, win::IDCANCEL},
      {win::MB_ABORTRETRYIGNORE | win::MB_ICONHAND, {"&Abort", "&Retry", "&Ignore"}, true, "&Ignore", win::IDIGNORE},
      {win::MB_RETRYCANCEL | win::MB_ICONASTERISK, {"Cancel", "&Retry"}, true, "&Retry", win::IDRETRY},
      {0xE, {"OK"}, false, nullptr, win::IDOK},  // no such group: OK
  };
  for (const Case& c : cases) {
    std::vector<std::string> captions;
    bool glyph = false;
    std::string caption;
    ui.AnswerModal([&](TCustomForm& form) {
      captions = CaptionsOf(form);
      glyph = ShowsGlyph(form);
      caption = form.Caption();
      // Enter goes to the default button, so these rows check the default as well as the answer.
      if (!c.press) {
        ui.Key(win::VK_RETURN);
        return;
      }
      for (TZYKButton* b : ButtonsOf(form))
        if (b->Caption() == c.press) ui.Click(b);
    });
    EXPECT_EQ(ZYKMessageBox("Text", "Title", c.flags), c.answer) << c.flags;
    EXPECT_EQ(captions, c.captions) << c.flags;
    EXPECT_EQ(glyph, c.glyph) << c.flags;
    EXPECT_EQ(caption, "Title");
  }
}

TEST_F(MessageBoxTest, TextsWithPercentShowAsTheyStandWhileFormatsStillFormat) {
  TZYKMessageBoxDlg* box = MakeBox();
  // Runs one message routine and returns the text its box showed. The answer is prepared first
  // because run() blocks until the box is closed.
  auto shown = [&](auto run) {
    std::string text;
    ui.AnswerModal([&](TCustomForm& form) {
      text = MessageOf(form)->Caption();
      ui.Key(win::VK_RETURN);
    });
    run();
    return text;
  };
  EXPECT_EQ(shown([&] { ZYKShowMessage("Disk 90% full"); }), "Disk 90% full");
  EXPECT_EQ(shown([&] { ZYKMessageDlg("100%", mtWarning, {mbOK}, 0); }), "100%");
  // The stray "%" at the start keeps the whole text as it stands, so the valid "%s" after it is
  // not replaced either.
  EXPECT_EQ(shown([&] { ZYKMessageDlgPos("% done %s", mtWarning, {mbOK}, 0, 5, 5); }), "% done %s");
  EXPECT_EQ(shown([&] { ZYKMessageBox("50%", "", 0); }), "50%");
  // This text is a valid format: "%%" becomes "%", and "%d" without an argument gives 0.
  EXPECT_EQ(shown([&] { ZYKShowMessage("100%% sure, %d left"); }), "100% sure, 0 left") << "a format still formats";
  EXPECT_EQ(shown([&] { ZYKShowMessageFmt("%s: %d", {"Rows", 12}); }), "Rows: 12");
  // With arguments of its own a bad format raises, before anything shows.
  EXPECT_THROW(ZYKShowMessageFmt("Disk 90% full", {}), EConvertError);
  // The argument satisfies "%d"; it is the lone "%" at the end that raises. No answer is prepared,
  // so a box opened before the exception would wait with nobody to close it.
  EXPECT_THROW(box->Execute("", "%d%", {1}, {mbOK}, -1, 0, -1, -1, 0), EConvertError);
}

TEST_F(MessageBoxTest, TheFormIsMeasuredFromItsTextUnlessItsSizeIsFixed) {
  TZYKMessageBoxDlg* box = MakeBox();
  // Without buttons the size depends on the text alone, which makes the sums below exact.
  box->SetButtons({});
  // The text alone on one line, as a label of the same kind measures it.
  Owned<TForm> sample(New<TForm>(nullptr));
  auto* measure = New<TZYKGlyphLabel>(sample.Get());
  measure->SetParent(sample.Get());
  measure->SetMultiLine(true);
  measure->SetFont(box->MessageFont());
  // Automatic sizing is off while the bounds and caption are set, so that the width of 600 holds
  // as the limit for wrapping. Switching it on last makes the label shrink to its text.
  measure->SetAutoSize(false);
  measure->SetBounds(0, 0, 600, 0);
  measure->SetCaption("Only text");
  measure->SetAutoSize(true);
  const int labelWidth = measure->Width(), labelHeight = measure->Height();
  int width = 0, height = 0;
  // The starting values are the opposite of what is expected, so a callback that never ran cannot
  // pass.
  size_t buttons = 9;
  bool glyph = true;
  std::string caption;
  ui.AnswerModal([&](TCustomForm& form) {
    width = form.Width(), height = form.Height();
    buttons = ButtonsOf(form).size();
    glyph = ShowsGlyph(form);
    caption = form.Caption();
    // There is no button to press, so the form is closed directly.
    form.Close();
  });
  box->Execute("", "Only text", {}, {}, mtCustom, 0, -1, -1, 0);
  EXPECT_EQ(buttons, 0u);
  EXPECT_FALSE(glyph) << "a custom box without its own glyph shows none";
  EXPECT_EQ(caption, "Ledger") << "no title and no CaptionTitle: the application's";
  // The form adds fixed margins: a label of 60 by 13 would give a form of 70 by 38.
  EXPECT_EQ(width, labelWidth + 10);
  EXPECT_EQ(height, labelHeight + 25);

  box->SetButtons({mbOK});
  // Entry 2 fixes the width: 300 here gives a form 304 wide, however long the message is.
  box->SetBox(2, 300);
  box->SetCaptionTitle("Fixed");
  ui.AnswerModal([&](TCustomForm& form) {
    width = form.Width();
    caption = form.Caption();
    ui.Key(win::VK_RETURN);
  });
  box->ShowMessage("A message much longer than three hundred pixels would ever hold on one line of text");
  EXPECT_EQ(width, 304);
  EXPECT_EQ(caption, "Fixed");
}

TEST_F(MessageBoxTest, TextsOfAnyLengthAndCharactersStayOnTheScreen) {
  MakeBox();
  std::string huge;
  // Every seventh round adds a blank, so words are six pairs, or 12 characters in 30 bytes.
  // Cutting the text by bytes could split a character.
  for (int i = 0; i < 20000; ++i) huge += (i % 7 == 6) ? " " : "\xC3\xA4\xE2\x82\xAC";  // ä€ and blanks
  huge += std::string(3000, 'x');  // one word wider than the screen
  // A carriage return alone breaks the line. Even at 10 pixels a line these would need 4000 pixels
  // of height.
  for (int i = 0; i < 400; ++i) huge += "\rline";
  TRect bounds;
  ui.AnswerModal([&](TCustomForm& form) {
    bounds = form.BoundsRect();
    ui.Key(win::VK_RETURN);
  });
  EXPECT_EQ(ZYKMessageDlg(huge, mtInformation, {mbOK}, 0), mrOk);
  EXPECT_LE(bounds.Height(), Screen->Height());
  // Centring a form larger than the screen would give negative coordinates, putting its top-left
  // corner out of reach.
  EXPECT_GE(bounds.Left, 0);
  EXPECT_GE(bounds.Top, 0);
}

TEST_F(MessageBoxTest, SettingsTravelThroughAFormFile) {
  TZYKMessageBoxDlg* box = MakeBox();
  box->SetButtons({mbYes, mbNo});
  box->SetDlgType(mtWarning);
  box->SetBox(2, 250);
  box->ButtonTitles()->Add("Ja");
  box->SetGlyphIndex(1, 3);
  box->SetGlyphIndex(1, -2);
  EXPECT_EQ(box->GetGlyphIndex(1), 3) << "a negative index is ignored";
  const std::string text = ComponentToText(box);
  EXPECT_NE(text.find("CustomGlyphImageIndex = 0"), std::string::npos) << "always stored";
  // The text is taken before the box is freed. The registration goes with the old box, so the last
  // check can only be met by the new one.
  box->Free();
  TZYKMessageBoxDlg* back = MakeBox();
  TextToComponent(text, back);
  EXPECT_EQ(back->Buttons(), (TMsgDlgButtons{mbYes, mbNo}));
  EXPECT_EQ(back->DlgType(), mtWarning);
  EXPECT_EQ(back->GetBox(2), 250);
  EXPECT_EQ(back->GetGlyphIndex(1), 3);
  // Text() ends each line with a line break, the last one too.
  EXPECT_EQ(back->ButtonTitles()->Text(), "Ja\r\n");
  EXPECT_EQ(ZYKRegisteredMessageBox(), back);
}

}  // namespace
}  // namespace zyk
