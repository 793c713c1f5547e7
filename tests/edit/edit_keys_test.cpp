// The keyboard: the key map, typed characters, the shared insert mode, and the word and paragraph moves.
#include <string>

#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/clipboard.h>

#include "edit_fixture.h"

namespace zyk {
namespace {

class KeysTest : public EditTest {
 protected:
  // The base set-up has to come first because it makes the edit that Focus acts on. Without the
  // focus the simulated keys would not reach it.
  void SetUp() override {
    EditTest::SetUp();
    Focus();
  }
  /// The key with a modifier held, each step taken in before the next, as a person presses them.
  void Chord(int modifier, int vk, int times = 1) {
    ui.KeyDown(modifier);
    ui.Pump();
    // Key pumps after each press, so every repeat is handled while the modifier is still down.
    for (int i = 0; i < times; ++i) Key(vk);
    ui.KeyUp(modifier);
    ui.Pump();
  }
};

TEST_F(KeysTest, TypingInsertsAtTheCursorAndKeysMoveAndSelect) {
  Type("Hello");
  EXPECT_EQ(Shape(), "Hello sel 6+0 cur 6");
  Key(win::VK_HOME);
  // Two steps right from position 1 select "He", so the selection is 1+2 with the cursor at 3. The
  // J then replaces both characters and leaves "Jllo".
  Chord(win::VK_LSHIFT, win::VK_RIGHT, 2);
  EXPECT_EQ(Shape(), "Hello sel 1+2 cur 3");
  Type("J");
  EXPECT_EQ(Shape(), "Jllo sel 2+0 cur 2") << "a Shift for a capital letter selects nothing";
  // From "Jllo", End and Backspace remove the o, then Home and Delete remove the J.
  Key(win::VK_END);
  Key(win::VK_BACK);
  Key(win::VK_HOME);
  Key(win::VK_DELETE);
  EXPECT_EQ(edit->Text(), "ll");
}

TEST_F(KeysTest, ArrowsStepOverALineBreakWhole) {
  edit->SetText(TCaption("ab\r\ncd"));
  // Position 3 is the gap before the CR, 4 lies between CR and LF, and 5 is before the c. The
  // arrows must skip 4 in both directions.
  edit->SetCursorPos(3);
  Key(win::VK_RIGHT);
  EXPECT_EQ(edit->CursorPos(), 5);
  Key(win::VK_LEFT);
  EXPECT_EQ(edit->CursorPos(), 3);
  edit->SetCursorPos(5);
  Key(win::VK_BACK);
  EXPECT_EQ(edit->Text(), "abcd") << "Backspace after CR LF removes both";
}

TEST_F(KeysTest, WordMovesAndSelections) {
  edit->SetText(TCaption("abc def"));
  edit->SetCursorPos(8);
  // In "abc def" the stops are 1, 4 and 8. Position 4 is before the space, so a move to the left
  // passes the space as well as "def".
  Chord(win::VK_LCONTROL, win::VK_LEFT);
  EXPECT_EQ(edit->CursorPos(), 4);
  Chord(win::VK_LCONTROL, win::VK_LEFT);
  EXPECT_EQ(edit->CursorPos(), 1);
  Chord(win::VK_LCONTROL, win::VK_RIGHT);
  EXPECT_EQ(edit->CursorPos(), 4);
  Chord(win::VK_LCONTROL, win::VK_RIGHT);
  EXPECT_EQ(edit->CursorPos(), 8);

  using Select = void (*)(TZYKBaseEdit&);
  // These lambdas capture nothing and so convert to plain function pointers, which lets the table
  // hold them.
  const Select left = [](TZYKBaseEdit& e) { e.SelectLeftWord(); };
  const Select right = [](TZYKBaseEdit& e) { e.SelectRightWord(); };
  const Select current = [](TZYKBaseEdit& e) { e.SelectCurrentWord(); };
  // From cursor 6, between d and e, the left selection takes just the "d", while the current word
  // takes the whole "def". At cursor 8, past the last character, selecting to the right still
  // reports a length of 1 although no character is there.
  const struct {
    int cursor;
    Select select;
    int start, length;
  } cases[] = {
      {4, left, 1, 3}, {6, left, 5, 1}, {5, right, 5, 3}, {8, right, 8, 1}, {6, current, 5, 3},
  };
  for (const auto& c : cases) {
    edit->SetCursorPos(c.cursor);
    c.select(*edit);
    EXPECT_EQ(edit->SelStart(), c.start) << c.cursor;
    EXPECT_EQ(edit->SelLength(), c.length) << c.cursor;
  }
  edit->SetCursorPos(6);
  EXPECT_EQ(edit->GetCurrentWord(), "def");
  EXPECT_EQ(edit->CountWords(), 1);
  edit->SetText(TCaption(" abc"));
  // The leading space puts the word at positions 2 to 4, and the selection must not take in the
  // space.
  edit->SetCursorPos(3);
  edit->SelectCurrentWord();
  EXPECT_EQ(edit->SelText(), "abc");
}

TEST_F(KeysTest, EscapeDropsTheSelectionAndTheNextEditActsAtTheCaret) {
  edit->SetText(TCaption("abcdef"));
  edit->SetCursorPos(2);
  // Three steps from 2 select "bcd" and leave the cursor at 5. Escape keeps the cursor there, so
  // the X goes in before the e; with the selection still alive the result would be "aXef".
  Chord(win::VK_LSHIFT, win::VK_RIGHT, 3);
  Key(win::VK_ESCAPE);
  Type("X");
  EXPECT_EQ(edit->Text(), "abcdXef");
}

TEST_F(KeysTest, ClipboardKeysAndReadOnly) {
  edit->SetText(TCaption("copy me"));
  // The clipboard is emptied so that text left by another test cannot pass for the copy.
  user::SetClipboardText("");
  Chord(win::VK_LCONTROL, 'A');
  Chord(win::VK_LCONTROL, 'C');
  EXPECT_EQ(user::ClipboardText(), "copy me");
  edit->SetReadOnly(true);
  edit->SetSelStart(1);
  edit->SetSelLength(4);
  Chord(win::VK_LSHIFT, win::VK_DELETE);
  EXPECT_EQ(user::ClipboardText(), "copy") << "a read-only edit's cut only copies";
  Type("zz");
  Key(win::VK_BACK);
  EXPECT_EQ(edit->Text(), "copy me");
  edit->SetReadOnly(false);
  // Position 8 is past the seven characters of "copy me", so the paste appends the "copy" taken by
  // the read-only cut.
  edit->SetCursorPos(8);
  Chord(win::VK_LCONTROL, 'V');
  EXPECT_EQ(edit->Text(), "copy mecopy");
  user::SetClipboardText("a\nb");
  Chord(win::VK_LSHIFT, win::VK_INSERT);
  EXPECT_EQ(edit->Text(), "copy mecopya\r\nb") << "LF outside, CR LF inside";
}

TEST_F(KeysTest, InsertSwitchesEveryEditToOverwriteAndCharCaseConvertsTypingOnly) {
  auto* other = New<TZYKEdit>(form);
  other->SetParent(form);
  other->SetText(TCaption("xyz"));
  // The key goes to the focused edit, yet the other one overwrites too, because both read the mode
  // from the application.
  Key(win::VK_INSERT);
  other->SetCursorPos(1);
  other->SetSelText("Q");
  EXPECT_EQ(other->Text(), "Qyz");
  Key(win::VK_INSERT);

  edit->SetCharCase(ecUpperCase);
  Type("ab");
  // Character 0x7F sent as WM_CHAR is stored as text like any other and does not act as a delete.
  // The pasted "cd" keeps its lower case, since the conversion applies to typed characters.
  edit->Perform(win::WM_CHAR, 0x7F);
  user::SetClipboardText("cd");
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->Text(), std::string("AB\x7F") + "cd");
}

TEST_F(KeysTest, AHandlerMayFreeTheEditWhileAKeyIsHandled) {
  Weak<TJournalEdit> alive(edit);
  edit->SetText(TCaption("abc"));
  // The handler frees the edit in the middle of its own key handling, so the pointer is dead after
  // Type. The weak reference, which empties when the object goes, is what may still be asked.
  edit->OnCursorPosChanged = [&](TObject*) { edit->Free(); };
  Type("x");
  EXPECT_FALSE(alive);
  Key(win::VK_BACK);  // goes to no one
}

TEST_F(KeysTest, TheRestOfTheKeyMap) {
  edit->SetText(TCaption("one two"));
  edit->SetCursorPos(6);
  Chord(win::VK_LCONTROL, win::VK_HOME);
  EXPECT_EQ(edit->CursorPos(), 1);
  Key(win::VK_END);
  EXPECT_EQ(edit->CursorPos(), 8);
  edit->SetSelStart(1);
  edit->SetSelLength(3);
  Chord(win::VK_LCONTROL, win::VK_INSERT);
  EXPECT_EQ(user::ClipboardText(), "one");
  Chord(win::VK_LMENU, win::VK_INSERT);
  EXPECT_TRUE(ZYKApplication->EditMode().Contains(emInsert)) << "Alt+Insert does nothing";
  Chord(win::VK_LCONTROL, 'X');
  EXPECT_EQ(edit->Text(), " two");
  EXPECT_EQ(user::ClipboardText(), "one");
  edit->SetEnabled(false);
  edit->SetCursorPos(1);
  // Perform hands the message straight to the edit without relying on the focus, so the disabled
  // state itself is what stops End from moving the cursor.
  edit->Perform(win::WM_KEYDOWN, win::VK_END);
  EXPECT_EQ(edit->CursorPos(), 1) << "a disabled edit runs no command";
}

TEST_F(KeysTest, BackspaceAtTheStartFiresNothingAndDeleteAtTheEndStillReplaces) {
  edit->SetText(TCaption("ab"));
  edit->SetCursorPos(1);
  // SetText and SetCursorPos write to the journal as well, so it is cleared just before the key
  // under test.
  journal.clear();
  Key(win::VK_BACK);
  EXPECT_TRUE(journal.empty());
  edit->SetCursorPos(3);
  // The flag is cleared so that the check below shows Delete setting it. At position 3 there is
  // nothing to remove, but the replacement still runs and reports its change at 3.
  edit->SetModified(false);
  journal.clear();
  Key(win::VK_DELETE);
  EXPECT_EQ(edit->Text(), "ab");
  EXPECT_TRUE(edit->Modified());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "text 3"), journal.end());
}

}  // namespace
}  // namespace zyk
