// The messages: the edit messages in the engine's 1-based units, the clipboard messages, the built-in context
// menu, and search and replace with their questions.
#include <string>

#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include "edit_fixture.h"

namespace zyk {
namespace {

class MessagesTest : public EditTest {
 protected:
  /// Answers the next modal form (a message box or dialog) with a click on its button of that name.
  void Answer(const std::string& button) {
    // The answer runs later, after this method has returned, so the button name is captured by
    // value. Each call answers one modal form, so a test gives its answers in the order the
    // questions will appear.
    ui.AnswerModal([this, button](TCustomForm& f) {
      asked.push_back(f.Caption());
      // If the form has no such button it is closed with mrCancel, so a wrong name fails a check
      // and does not leave the modal loop running.
      if (auto* b = Cast<TButton>(f.FindComponent(button)))
        ui.Click(b);
      else
        f.SetModalResult(mrCancel);
    });
  }
  // The captions of the forms answered so far, in order; their count tells whether a question was
  // really asked.
  std::vector<std::string> asked;
};

TEST_F(MessagesTest, EditMessagesUseOneBasedStartAndLength) {
  edit->SetText(TCaption("abcdef"));
  // The arguments are a 1-based start and a length, unlike the usual zero-based start and end of
  // this message: 3 and 2 select "cd" in "abcdef".
  edit->Perform(win::EM_SETSEL, 3, 2);
  EXPECT_EQ(edit->SelText(), "cd");
  int32_t start = 0, length = 0;
  const auto r =
      edit->Perform(win::EM_GETSEL, reinterpret_cast<win::WPARAM>(&start), reinterpret_cast<win::LPARAM>(&length));
  // The answer comes back twice, packed into the result with the start in the low word and through
  // the two pointers.
  EXPECT_EQ(win::LOWORD(r), 3);
  EXPECT_EQ(win::HIWORD(r), 2);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(length, 2);
  // The character index 99 lies far past the text, yet the length of the single line is returned.
  EXPECT_EQ(edit->Perform(win::EM_LINELENGTH, 99), 6);
  EXPECT_EQ(edit->Perform(win::EM_GETLINECOUNT), 1);

  int modified = 0;
  edit->OnModified = [&](TObject*) { ++modified; };
  // Setting the flag by message must not fire OnModified, whereas assigning through SetModified
  // does.
  edit->Perform(win::EM_SETMODIFY, 1);
  EXPECT_EQ(edit->Perform(win::EM_GETMODIFY), 1);
  EXPECT_EQ(modified, 0);

  edit->Perform(win::EM_REPLACESEL, 1, reinterpret_cast<win::LPARAM>("XY"));
  EXPECT_EQ(edit->Text(), "abXYef");
  edit->Undo();
  EXPECT_EQ(edit->Text(), "abcdef") << "W != 0 keeps the undo text";
  // After the undo the cursor stands behind "abcd", so the Z lands before the e. With W = 0 the
  // stored text is dropped, and the following Undo has nothing to return to.
  edit->Perform(win::EM_REPLACESEL, 0, reinterpret_cast<win::LPARAM>("Z"));
  edit->Undo();
  EXPECT_EQ(edit->Text(), "abcdZef") << "W = 0 clears it: undo does nothing";

  char line[16] = {};
  // EM_GETLINE reads the buffer's capacity from its first word, so 4 is written there before the
  // call. The string is then built from the returned count and not from a terminator.
  line[0] = 4;
  EXPECT_EQ(edit->Perform(win::EM_GETLINE, 0, reinterpret_cast<win::LPARAM>(line)), 4);
  EXPECT_EQ(std::string(line, 4), "abcd");
  // A limit below the present seven characters does not shorten the text, as the last check of the
  // test shows.
  edit->Perform(win::EM_LIMITTEXT, 3);
  EXPECT_EQ(edit->Perform(win::EM_GETLIMITTEXT), 3);
  EXPECT_EQ(edit->Perform(win::EM_SETREADONLY, 1), 1);
  EXPECT_TRUE(edit->ReadOnly());
  edit->Perform(win::WM_PASTE);
  edit->Perform(win::WM_CUT);
  EXPECT_EQ(edit->Text(), "abcdZef");
}

TEST_F(MessagesTest, WindowTextStaysApartFromTheEditsText) {
  edit->SetText(TCaption("mine"));
  journal.clear();
  edit->Perform(win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>("caption"));
  EXPECT_EQ(edit->Text(), "mine");
  // The window message leaves the edit's text alone but still reports a text change at position 1.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "text 1"), journal.end());
}

TEST_F(MessagesTest, TheContextMenuRunsItsCommands) {
  edit->SetText(TCaption("abc def"));
  edit->SetSelStart(5);
  edit->SetSelLength(3);
  // The menu runs inside the click, so the choice has to be prepared before it.
  ui.AnswerMenu({"Copy"});
  ui.Click(edit, TPoint{20, 8}, 2);
  EXPECT_EQ(ui.MenuProblem(), "");
  EXPECT_EQ(user::ClipboardText(), "def");
  ui.AnswerMenu({"Select all"});
  ui.Click(edit, TPoint{20, 8}, 2);
  ui.AnswerMenu({"Delete"});
  ui.Click(edit, TPoint{20, 8}, 2);
  EXPECT_EQ(edit->Text(), "");
  // Undo brings back what the menu's Delete removed, so the menu commands share the edit's
  // ordinary undo text.
  ui.AnswerMenu({"Undo"});
  ui.Click(edit, TPoint{20, 8}, 2);
  EXPECT_EQ(edit->Text(), "abc def");
}

TEST_F(MessagesTest, SearchFindsSelectsAndAsksAtTheEnd) {
  edit->SetText(TCaption("foo bar foo"));
  // The third argument asks for matching case; with false, "FOO" finds "foo". The fourth asks for
  // whole words, which is why "ba" is not found inside "bar".
  EXPECT_TRUE(edit->Search("FOO", stTop, false, false, sdDown));
  EXPECT_EQ(Shape(), "foo bar foo sel 1+3 cur 4");
  // The search goes on from cursor 4, behind the first match, and finds the second "foo" at 9.
  EXPECT_TRUE(edit->Search("foo", stCursor, true, false, sdDown));
  EXPECT_EQ(edit->SelStart(), 9);
  EXPECT_EQ(edit->CursorPos(), 12) << "a match at the end leaves the cursor past it";

  Answer("No");
  EXPECT_FALSE(edit->Search("foo", stCursor, true, false, sdDown)) << "from the end: straight to the question";
  EXPECT_EQ(asked.size(), 1u);
  Answer("No");
  EXPECT_FALSE(edit->Search("ba", stTop, false, true, sdDown)) << "not a whole word";
  EXPECT_TRUE(edit->Search("bar", stTop, false, true, sdDown));
  EXPECT_TRUE(edit->Search("f", stBottom, true, false, sdUp));
  EXPECT_EQ(edit->SelStart(), 9);
  edit->SetCursorPos(12);
  EXPECT_TRUE(edit->Search("o", stCursor, true, false, sdUp)) << "up from the end starts at the last character";
  EXPECT_EQ(edit->SelStart(), 11);
}

TEST_F(MessagesTest, ReplaceAllWithoutPromptReplacesEachOnceAndReadOnlyReplacesNothing) {
  edit->SetText(TCaption("a-a-a"));
  Answer("No");
  // The replacement contains the searched text, so the search must step past what it has just put
  // in. Each a is doubled once, giving "aa-aa-aa"; searching the new text again would never end.
  EXPECT_TRUE(edit->SearchAndReplace("a", "aa", stBottom, true, false, sdUp, false, true));
  EXPECT_EQ(edit->Text(), "aa-aa-aa");
  Answer("No");
  EXPECT_TRUE(edit->SearchAndReplace("-", "+", stTop, true, false, sdDown, false, true));
  EXPECT_EQ(edit->Text(), "aa+aa+aa");

  edit->SetReadOnly(true);
  Answer("No");
  // The text does contain a plus sign, so the false result comes from the edit being read-only.
  EXPECT_FALSE(edit->SearchAndReplace("+", "-", stTop, true, false, sdDown, false, true));
  EXPECT_EQ(edit->Text(), "aa+aa+aa");
}

TEST_F(MessagesTest, PromptedReplaceAnswersAllYesNoAndCancel) {
  edit->SetText(TCaption("x x x x"));
  Answer("All");  // replaces this one too, then asks for each further one
  Answer("Yes");
  Answer("No");
  Answer("Yes");
  Answer("No");  // the wrap-around question
  EXPECT_TRUE(edit->SearchAndReplace("x", "y", stTop, true, false, sdDown, true, false));
  EXPECT_EQ(edit->Text(), "y y x y");

  // One x is left, at position 5. A single answer is enough here, because the call ends after that
  // one replacement without the wrap-around question.
  Answer("Yes");
  EXPECT_TRUE(edit->SearchAndReplace("x", "z", stTop, true, false, sdDown, true, false));
  EXPECT_EQ(edit->Text(), "y y z y");
  Answer("Cancel");
  EXPECT_FALSE(edit->SearchAndReplace("y", "w", stTop, true, false, sdDown, true, false));
  EXPECT_EQ(edit->Text(), "y y z y");
}

}  // namespace
}  // namespace zyk
