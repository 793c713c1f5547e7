// Message dialogs and message boxes answered as a person answers them: a click, Enter, Esc or the close box.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {
namespace {

// A message dialog blocks its caller until it is answered, so these tests queue the answer with
// ui.AnswerModal and only then make the call that opens it.
class MessageDialogs : public ::testing::Test {
 protected:
  void Look(const std::string& name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  // Finds a button by its component name, such as "Yes", and not by its caption, which holds an
  // ampersand: "&Yes".
  TButton* ButtonOf(TCustomForm& form, const char* name) { return Cast<TButton>(form.FindComponent(name)); }
  TestUi ui;
};

TEST(MessageText, ALoneCarriageReturnBreaksTheLine) {
  // A carriage return with a line feed after it is one break, not two, while two carriage returns
  // are two breaks. One at the very end still counts.
  const std::pair<std::string, std::string> cases[] = {{"one\rtwo", "one\ntwo"}, {"one\r\ntwo", "one\ntwo"},
                                                       {"one\ntwo", "one\ntwo"}, {"end\r", "end\n"},
                                                       {"\r\r", "\n\n"},         {"plain", "plain"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(MessageLines(in), out) << in;
}

TEST_F(MessageDialogs, TheDialogHoldsItsButtonsInOrderUnderTheTextWithTheDefaultFocused) {
  // The buttons are named in reverse here to show that their place does not depend on the order in
  // which they are given: Yes, No, Cancel from left to right.
  Owned<TForm> form(CreateMessageDialog("First line\rSecond line", mtConfirmation, {mbCancel, mbNo, mbYes}));
  // The caption comes from the kind of message, as none was given.
  EXPECT_EQ(form->Caption(), "Confirm");
  EXPECT_EQ(form->BorderStyle(), bsDialog);
  TButton* yes = ButtonOf(*form, "Yes");
  TButton* no = ButtonOf(*form, "No");
  TButton* cancel = ButtonOf(*form, "Cancel");
  ASSERT_TRUE(yes && no && cancel);
  EXPECT_EQ(yes->Caption(), "&Yes");
  EXPECT_LT(yes->Left(), no->Left());
  EXPECT_LT(no->Left(), cancel->Left());
  EXPECT_EQ(yes->Width(), 75);
  EXPECT_EQ(yes->Height(), 25);
  // A gap of 6 pixels: with Yes 75 wide, No starts 81 to the right of where Yes starts.
  EXPECT_EQ(no->Left() - yes->BoundsRect().Right, 6);
  // The group is centred, below the text.
  EXPECT_EQ(yes->Left(), form->ClientWidth() - cancel->BoundsRect().Right);
  auto* text = Cast<TLabel>(form->FindComponent("Message"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Caption(), "First line\nSecond line");
  // At least two lines high, so the carriage return in the text really did break the line.
  EXPECT_GE(text->Height(), 2 * text->Canvas().TextHeight("Ag"));
  EXPECT_GT(yes->Top(), text->Top() + text->Height());
  EXPECT_EQ(form->ClientHeight() - cancel->BoundsRect().Bottom, 13);
  EXPECT_TRUE(yes->Default());
  EXPECT_TRUE(cancel->Cancel());
  // Checked before the form is shown: the default button already has the focus, so Enter would
  // answer Yes.
  EXPECT_EQ(form->ActiveControl(), yes);
  ui.Show(form.Get());
  Look("message_dialog");
}

TEST_F(MessageDialogs, EachWayOfAnsweringGivesItsResultAndEscAlwaysCancels) {
  // Queued first, because MessageDlg returns only after the dialog has been answered.
  ui.AnswerModal([&](TCustomForm& form) { ui.Click(ButtonOf(form, "No")); });
  EXPECT_EQ(MessageDlg("Save changes?", mtConfirmation, mbYesNoCancel), mrNo);
  // Enter presses the default button, which is OK here.
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_RETURN); });
  EXPECT_EQ(MessageDlg("Delete the record?", mtWarning, mbOKCancel), mrOk);
  // Without a Cancel button Esc and the close box still give mrCancel, never No.
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  EXPECT_EQ(MessageDlg("Delete the record?", mtConfirmation, {mbYes, mbNo}), mrCancel);
  // Closing the form is the same as using its close box; no button is pressed, and the result is
  // mrCancel although the dialog offers none.
  ui.AnswerModal([&](TCustomForm& form) { form.Close(); });
  EXPECT_EQ(MessageDlg("Delete the record?", mtConfirmation, {mbYes, mbNo, mbAll}), mrCancel);
  ui.AnswerModal([&](TCustomForm& form) { ui.Click(ButtonOf(form, "All")); });
  EXPECT_EQ(MessageDlg("Replace?", mtConfirmation, {mbYes, mbNo, mbAll}), mrAll);
}

TEST_F(MessageDialogs, ShowMessageUsesTheApplicationTitleAndAPlaceCanBeGiven) {
  // ShowMessage has no kind to take a caption from, so the application's title appears there.
  Application->SetTitle("Accounts");
  std::string caption, text;
  ui.AnswerModal([&](TCustomForm& form) {
    // Copied inside the script, because the form can be examined only while the dialog is open.
    caption = form.Caption();
    text = Cast<TLabel>(form.FindComponent("Message"))->Caption();
    EXPECT_TRUE(ButtonOf(form, "OK"));
    EXPECT_EQ(form.ComponentCount(), 2);  // the text and OK; no icon
    ui.Key(win::VK_RETURN);
  });
  // %d and %s take their values from the list in order, giving "3 records in Ledger".
  ShowMessageFmt("%d records in %s", {3, "Ledger"});
  EXPECT_EQ(caption, "Accounts");
  EXPECT_EQ(text, "3 records in Ledger");
  TPoint at;
  ui.AnswerModal([&](TCustomForm& form) {
    at = {form.Left(), form.Top()};
    ui.Key(win::VK_ESCAPE);
  });
  // OK is the only button, yet Esc gives mrCancel and not mrOk. The last two arguments are the
  // left and top edges that the script reads from the form.
  EXPECT_EQ(MessageDlgPos("Here", mtInformation, {mbOK}, 0, 30, 40), mrCancel);
  EXPECT_EQ(at, (TPoint{30, 40}));
}

TEST_F(MessageDialogs, AMessageBoxAnswersWithTheIdOfItsButton) {
  struct Case {
    win::UINT type;
    // The component name of the button to click, which ButtonOf looks up.
    const char* press;
    int answer;
    const char* title;
  };
  // One row per set of buttons, each pressing a different one, so an answer taken from the
  // button's position instead of its id would be noticed.
  const Case cases[] = {{win::MB_YESNOCANCEL | win::MB_ICONQUESTION, "No", win::IDNO, "Confirm"},
                        {win::MB_OK, "OK", win::IDOK, "Note"},
                        {win::MB_ABORTRETRYIGNORE | win::MB_ICONHAND, "Retry", win::IDRETRY, "Disk"},
                        {win::MB_RETRYCANCEL | win::MB_ICONEXCLAMATION, "Cancel", win::IDCANCEL, "Printer"}};
  for (const Case& c : cases) {
    std::string caption;
    ui.AnswerModal([&](TCustomForm& form) {
      // Read before the click, which closes the dialog.
      caption = form.Caption();
      ui.Click(ButtonOf(form, c.press));
    });
    EXPECT_EQ(win::MessageBox(0, "Text", c.title, c.type), c.answer) << c.press;
    EXPECT_EQ(caption, c.title);
  }
  ui.AnswerModal([&](TCustomForm&) { ui.Key(win::VK_ESCAPE); });
  // Neither Yes nor No has the id IDCANCEL, but Esc gives it all the same, as it gives mrCancel in
  // the message dialogs. The null title is accepted too.
  EXPECT_EQ(win::MessageBox(0, "Text", nullptr, win::MB_YESNO), win::IDCANCEL);
}

}  // namespace
}  // namespace zyk
