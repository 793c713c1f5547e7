// The engine's text: the replacement path and its hooks, the line-break rule, MaxLength, SetText, Modified, undo,
// the programmatic operations, and text that is not plain: characters of several bytes, invalid bytes, NULs.
#include <algorithm>
#include <string>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/messages/clipboard.h>

#include "edit_fixture.h"

namespace zyk {
namespace {

using TextTest = EditTest;

TEST_F(TextTest, AReplacementRunsItsHooksInOrderAndEndsAfterTheInsertedText) {
  edit->SetText(TCaption("abcdef"));
  // The journal is cleared after SetText, which writes its own entries, so that the exact
  // comparison covers the replacement alone.
  journal.clear();
  edit->SetSelStart(2);
  edit->SetSelLength(3);
  edit->SetSelText("XY");
  // The veto is asked before anything changes, the replace hook sees the old "bcd", and the insert
  // hook sees the new text. The notifications follow once the text is in place, with the cursor at
  // 2 + 2 = 4.
  const std::vector<std::string> expected{"allowed XY", "before", "replace 2 bcd", "insert 2 XY",
                                          "changed 2",  "text 2", "cursor 4"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(Shape(), "aXYef sel 4+0 cur 4");
  EXPECT_TRUE(edit->Modified());
}

TEST_F(TextTest, AVetoChangesNothingAndTheInsertHookMayRewriteTheString) {
  edit->SetText(TCaption("abc"));
  edit->SetModified(false);
  edit->veto = true;
  journal.clear();
  edit->SetSelText("Z");
  // The refused call stops at the first hook, so none of the later ones may appear.
  EXPECT_EQ(journal, std::vector<std::string>{"allowed Z"});
  EXPECT_EQ(edit->Text(), "abc");
  EXPECT_FALSE(edit->Modified());

  edit->veto = false;
  edit->replaceInsert = true;
  edit->insertInstead = "12";
  edit->SetCursorPos(4);
  edit->SetSelText("Z");
  // The cursor follows the rewritten string and not the one passed in: from 4, the two characters
  // of "12" take it to 6.
  EXPECT_EQ(Shape(), "abc12 sel 6+0 cur 6");
}

TEST_F(TextTest, LineBreaksAreNeverSplit) {
  struct Case {
    const char* text;
    int start, length;
    const char* insert;
    bool overwrite;
    const char* result;
  };
  // In "ab\r\ncd" the CR is position 3 and the LF is 4. A selection that touches one half of the
  // pair is widened to both, and a bare cursor between them moves in front of the CR.
  const Case cases[] = {
      {"ab\r\ncd", 2, 2, "X", false, "aXcd"},       // the selection ends on the CR: its LF goes too
      {"ab\r\ncd", 4, 2, "X", false, "abXd"},       // it begins at the LF: the CR goes too
      {"ab\r\ncd", 4, 0, "X", false, "abX\r\ncd"},  // the cursor between CR and LF: before the CR
      {"ab\r\ncd", 3, 0, "X", true, "abXcd"},       // overwrite at a CR replaces the pair
      {"abc", 4, 0, "X", true, "abcX"},             // overwrite at the end only appends
      {"ab\ncd", 3, 0, "X", true, "abXcd"},         // a lone LF is one character
  };
  for (const Case& c : cases) {
    // The mode is set for each case because the rows mix the two; TearDown puts insert mode back
    // after the last one.
    ZYKApplication->SetEditMode(c.overwrite ? TZYKEditModes{} : TZYKEditModes{emInsert});
    edit->SetText(TCaption(c.text));
    edit->SetSelStart(c.start);
    edit->SetSelLength(c.length);
    edit->SetSelText(c.insert);
    EXPECT_EQ(edit->Text(), c.result) << c.text << " at " << c.start;
  }
}

// Overwriting takes away a character for each one put in. These three commands insert an empty
// string and nothing is selected, so the b after the cursor must stay.
TEST_F(TextTest, OverwriteModeRemovesNothingWhenThereIsNothingToPutInItsPlace) {
  ZYKApplication->SetEditMode({});
  edit->SetText(TCaption("abc"));
  edit->SetCursorPos(2);
  edit->ClearSelection();
  edit->CutToClipboard();
  edit->Perform(win::WM_CLEAR);
  EXPECT_EQ(edit->Text(), "abc");
}

TEST_F(TextTest, MaxLengthCutsWhatFitsAndNeverLeavesALoneCR) {
  edit->SetMaxLength(5);
  edit->SetText(TCaption("abcd"));
  edit->SetCursorPos(5);
  // Four of the five places are taken, so the x fits and the y and z are dropped.
  edit->SetSelText("xyz");
  EXPECT_EQ(Shape(), "abcdx sel 6+0 cur 6");

  journal.clear();
  edit->SetModified(false);
  edit->SetSelText("q");
  EXPECT_EQ(edit->Text(), "abcdx");
  EXPECT_TRUE(edit->Modified()) << "a replacement ran, with nothing that fitted";
  EXPECT_NE(std::find(journal.begin(), journal.end(), "text 6"), journal.end());

  edit->SetMaxLength(3);
  // Cutting at three characters would leave "ab" and a CR without its LF, so the CR goes too and
  // the text is one shorter than the limit allows.
  edit->SetText(TCaption("ab\r\ncd"));
  EXPECT_EQ(edit->Text(), "ab") << "SetText";
  edit->SetCursorPos(3);
  edit->SetSelText("\r\nz");
  EXPECT_EQ(edit->Text(), "ab") << "the replacement path";

  edit->SetMaxLength(0);
  edit->SetText(TCaption(""));
  // The limit is taken off before the long text goes in, as 0 would otherwise have to mean room
  // for nothing.
  edit->SetSelText(std::string(1000, 'x'));
  EXPECT_EQ(edit->GetLength(), 1000) << "0 is no limit";
}

TEST_F(TextTest, SetTextStoresQuietlyAndModifiedFiresOnEveryAssignment) {
  int modified = 0;
  edit->OnModified = [&](TObject*) { ++modified; };
  edit->SetText(TCaption("abc"));
  journal.clear();
  edit->SetText(TCaption("abc"));
  EXPECT_TRUE(journal.empty()) << "the same text changes nothing";
  // The cursor is moved away from the start so that its return to 1 after SetText can be seen.
  edit->SetCursorPos(3);
  journal.clear();
  edit->SetReadOnly(true);
  edit->SetText(TCaption("xyz"));
  EXPECT_EQ(edit->Text(), "xyz") << "ReadOnly does not stop SetText";
  EXPECT_EQ(edit->CursorPos(), 1);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "text 1"), journal.end());
  // SetText does not ask AllowedOperation, so a veto there guards edits but not assignments.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "allowed xyz"), 0);
  EXPECT_FALSE(edit->Modified());
  EXPECT_EQ(modified, 0);
  // The flag is already false, yet both assignments fire the event, which makes two calls.
  edit->SetModified(false);
  edit->SetModified(false);
  EXPECT_EQ(modified, 2);
  edit->SetReadOnly(false);
  edit->SetSelText("q");
  EXPECT_EQ(modified, 2) << "editing sets Modified without the event";
}

TEST_F(TextTest, UndoTogglesAndDoesNothingWithoutAStoredText) {
  edit->SetText(TCaption("keep"));
  edit->Undo();
  EXPECT_EQ(edit->Text(), "keep") << "a new edit has nothing to undo";

  edit->SetCursorPos(5);
  edit->SetSelText("!");
  edit->Undo();
  EXPECT_EQ(edit->Text(), "keep");
  // Undo swaps the present text with the stored one, so a second call restores what the first took
  // back.
  edit->Undo();
  EXPECT_EQ(edit->Text(), "keep!");

  edit->ClearUndo();
  edit->Undo();
  EXPECT_EQ(edit->Text(), "keep!") << "after ClearUndo";

  edit->Perform(win::EM_EMPTYUNDOBUFFER);
  EXPECT_EQ(edit->Perform(win::EM_CANUNDO), 0);
  edit->SetCursorPos(6);
  edit->SetSelText("?");
  EXPECT_EQ(edit->Perform(win::EM_CANUNDO), 1) << "the next replacement makes undo possible again";
  edit->Undo();
  EXPECT_EQ(edit->Text(), "keep!");
}

TEST_F(TextTest, ProgrammaticOperations) {
  edit->SetText(TCaption("Hello world"));
  // Position 6 is the space after "Hello", and the comma goes in before it.
  edit->Insert(6, ",");
  EXPECT_EQ(edit->Text(), "Hello, world");
  edit->SetSelStart(2);
  edit->SetSelLength(1);
  // The selection set above has to survive the call. Put back at 2, it now covers the o of
  // "Howdy".
  edit->Replace(1, 5, "Howdy");
  EXPECT_EQ(edit->Text(), "Howdy, world");
  EXPECT_EQ(edit->SelStart(), 2) << "the selection is put back";
  // Cut returns the text it removes. With the comma gone, "world" again begins at 7, where the
  // next three calls expect it.
  EXPECT_EQ(edit->Cut(6, 1), ",");
  EXPECT_EQ(edit->Copy(7, 5), "world");
  edit->Upper(7, 5);
  edit->Lower(1, 1);
  EXPECT_EQ(edit->Text(), "howdy WORLD");
  edit->Add("!");
  EXPECT_EQ(edit->CursorPos(), 1);
  EXPECT_EQ(edit->Text(), "howdy WORLD!");
  edit->SetCursorPos(3);
  // Everything is selected, but the cursor stays at 3 and does not move to an end of the
  // selection.
  edit->SelectAll();
  EXPECT_EQ(edit->CursorPos(), 3);
  edit->Clear();
  EXPECT_EQ(edit->Text(), "");
}

TEST_F(TextTest, PositionsCountCharactersAndBadBytesRoundTrip) {
  // The text is built from pieces because a NUL inside a literal would end the string there. Each
  // invalid byte counts as one character, so these ten bytes make seven positions.
  const std::string text = std::string("a\xC3\xA9\xE2\x82\xAC") + "\xFF\x80" + std::string(1, '\0') + "z";
  edit->SetText(TCaption(text));
  EXPECT_EQ(edit->GetLength(), 7) << "a é € two bad bytes NUL z";
  EXPECT_EQ(edit->Text(), text) << "every byte comes back";
  edit->SetSelStart(3);
  edit->SetSelLength(1);
  EXPECT_EQ(edit->SelText(), "\xE2\x82\xAC");
  // Character 4 is the byte FF. The selection length is still 1, so the dash replaces that byte
  // and the invalid byte after it stays untouched.
  edit->SetSelStart(4);
  edit->SetSelText("-");
  EXPECT_EQ(edit->Text(), std::string("a\xC3\xA9\xE2\x82\xAC-\x80") + std::string(1, '\0') + "z");

  char buffer[4];
  edit->SetSelStart(2);
  edit->SetSelLength(2);
  // The two bytes of é and the terminator use three of the four places. The euro sign needs three
  // bytes more, so it is left out whole and not cut in the middle.
  EXPECT_EQ(edit->GetSelTextBuf(buffer, sizeof buffer), 2) << "the euro sign does not fit whole";
  EXPECT_EQ(std::string(buffer), "\xC3\xA9");
}

TEST_F(TextTest, SelectionsPastTheEndStayInsideTheText) {
  edit->SetText(TCaption("abc"));
  edit->SetSelStart(10);
  edit->SetSelLength(5);
  EXPECT_EQ(edit->SelText(), "");
  // A start of 10 in a three-character text is held to the end, so the X is appended.
  edit->SetSelText("X");
  EXPECT_EQ(edit->Text(), "abcX");
  // A start below 1 and a length beyond the end together cover the whole text, and replacing that
  // with an empty string clears it.
  edit->SetSelStart(-4);
  edit->SetSelLength(100);
  edit->SetSelText("");
  EXPECT_EQ(edit->Text(), "");
  edit->SetCursorPos(99);
  EXPECT_EQ(edit->CursorPos(), 1);
}

TEST_F(TextTest, AHandlerMayFreeTheEditFromInsideAHook) {
  Weak<TJournalEdit> alive(edit);
  edit->SetText(TCaption("abc"));
  // The edit is freed while its own replacement is still running, so the code after the event must
  // not touch the object again. Nor may the test use the pointer afterwards.
  edit->OnTextChangedAt = [&](TObject*, int32_t) { edit->Free(); };
  edit->SetSelText("x");
  EXPECT_FALSE(alive);
}

TEST_F(TextTest, AMegabyteLineAndATenMegabytePaste) {
  edit->SetText(TCaption(std::string(1 << 20, 'a')));
  EXPECT_EQ(edit->GetLength(), 1 << 20);
  user::SetClipboardText(std::string(10 << 20, 'b'));
  edit->SetCursorPos(1);
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->GetLength(), (1 << 20) + (10 << 20));
  // The pasted block fills positions 1 to 10 << 20, so four characters from one before its end
  // take two b and two a across the seam.
  EXPECT_EQ(edit->Copy((10 << 20) - 1, 4), "bbaa");
}

TEST_F(TextTest, WithEveryPoolTimerTakenMakingAnEditRaisesOutOfResources) {
  std::vector<uint16_t> taken;
  // AddTimer returns 0 once the pool is empty, which ends the loop. The numbers are kept because
  // each timer has to be given back by its own.
  for (uint16_t ident; (ident = ZYKApplication->AddTimer(50, [](TObject*) {})) != 0;) taken.push_back(ident);
  ASSERT_FALSE(taken.empty());
  EXPECT_THROW(New<TZYKEdit>(form), EOutOfResources);
  // Returning the timers lets the next edit be made, which shows that the failed attempt did no
  // lasting harm.
  for (uint16_t ident : taken) ZYKApplication->RemoveTimer(ident);
  auto* fine = New<TZYKEdit>(form);
  EXPECT_NE(fine, nullptr);
}

TEST_F(TextTest, OEMConversionReplacesWhatCodePage437Lacks) {
  edit->SetOEMConvert(true);
  edit->SetSelText("\xC3\xA9\xE2\x82\xAC\xC4\x81");  // é is in the code page, the euro sign and ā are not
  // A missing character becomes one question mark, however many bytes it took: the three-byte euro
  // sign and the two-byte ā give one each.
  EXPECT_EQ(edit->Text(), "\xC3\xA9??");
}

TEST_F(TextTest, PositionFromCharacterFollowsTheScrolledRow) {
  edit->SetText(TCaption("abcdef"));
  // Both values start at -1 so that a message which wrote nothing could not pass.
  TPoint p{-1, -1};
  edit->Perform(win::EM_POSFROMCHAR, reinterpret_cast<win::WPARAM>(&p), 0);
  EXPECT_EQ(p.X, edit->TextRect().Left);
  // The index counts from zero here, so 3 means the gap after "abc", unlike the 1-based positions
  // elsewhere.
  edit->Perform(win::EM_POSFROMCHAR, reinterpret_cast<win::WPARAM>(&p), 3);
  EXPECT_EQ(p.X, edit->RowWidth("abc") + edit->TextRect().Left);
  EXPECT_EQ(p.Y, 0);
}

}  // namespace
}  // namespace zyk
