// Edits and memos driven as a person drives them: typing, keys, the mouse and the clipboard; and as code drives
// them: properties and edit messages.
#include <gtest/gtest.h>

#include <cstdlib>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/edits/memo.h>

namespace zyk {
namespace {

TEST(EditTextModel, OffsetsCountCharactersAndTwoPerLineBreak) {
  EditText text;
  text.SetMultiLine(true);
  text.SetText("héllo\r\nwörld\nlast");
  EXPECT_EQ(text.LineCount(), 3);
  // The input mixes CR LF with a bare LF. Both count two afterwards, because the text is kept with
  // one kind of break, and the length below relies on that.
  EXPECT_EQ(text.Text(), "héllo\r\nwörld\r\nlast");  // every break becomes CR LF
  EXPECT_EQ(text.Length(), 5 + 2 + 5 + 2 + 4);
  const struct {
    int offset;
    int line;
    size_t byte;
  } cases[] = {
      {0, 0, 0},  {2, 0, 3},   // after the two-byte é
      {5, 0, 6},  {6, 0, 6},   // inside the break: the end of the line
      {7, 1, 0},  {19, 2, 4},  // the end
      {99, 2, 4},              // clamped
  };
  for (const auto& c : cases) {
    const EditText::Pos p = text.PosOf(c.offset);
    EXPECT_EQ(p.line, c.line) << c.offset;
    EXPECT_EQ(p.byte, c.byte) << c.offset;
  }
  // The end offset is exclusive: 3 is the second l and 9 is the r after wö, so the range takes two
  // characters, a break worth two, and two more.
  EXPECT_EQ(text.Range(3, 9), "lo\r\nwö");
  const EditText::Splice splice = text.Replace(3, 9, "p\r\nX\r\nY");
  EXPECT_EQ(text.Text(), "hélp\r\nX\r\nYrld\r\nlast");
  EXPECT_EQ(splice.first, 0);
  EXPECT_EQ(splice.removed, 2);
  EXPECT_EQ(splice.inserted, 3);

  // SetMultiLine was not called here, so CR and LF are two ordinary characters of a single line
  // and the length is 1 + 2 + 1.
  EditText single;
  single.SetText("a\r\nb");
  EXPECT_EQ(single.LineCount(), 1);  // a single-line edit keeps breaks as characters
  EXPECT_EQ(single.Length(), 4);
}

// The words start at offsets 0, 5 and 9, with two blanks at 3 and 4 and the comma at 8. A step
// forward skips the blanks after a word, and a step back from 5 crosses both blanks to reach 0.
TEST(EditTextModel, WordStepsStopAtWordStarts) {
  EditText text;
  text.SetText("one  two,three");
  EXPECT_EQ(text.NextWord(0), 5);
  EXPECT_EQ(text.NextWord(5), 8);  // the comma is a word of its own
  EXPECT_EQ(text.PreviousWord(14), 9);
  EXPECT_EQ(text.PreviousWord(5), 0);
  int start, end;
  // Offset 6 lies inside "two". The start is its first character and the end is one past its last,
  // so end minus start is the length of the word.
  text.WordAt(6, start, end);
  EXPECT_EQ(start, 5);
  EXPECT_EQ(end, 8);
}

/// Counts the clipboard messages it sees, and swallows WM_PASTE when told to.
class TGuardedEdit : public TEdit {
  ZYK_LOCAL_CLASS(TGuardedEdit, TEdit)

 public:
  std::vector<win::UINT> seen;
  bool refusePaste = false;

 protected:
  // The range test relies on WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR and WM_UNDO having consecutive
  // numbers. A message is recorded before the refusal is looked at, so a swallowed paste still
  // shows up in seen. Returning without the inherited call is what keeps the text from changing.
  void Dispatch(TMessage& message) override {
    if (message.Msg >= win::WM_CUT && message.Msg <= win::WM_UNDO) seen.push_back(message.Msg);
    if (message.Msg == win::WM_PASTE && refusePaste) return;
    Inherited::Dispatch(message);
  }
};
void TGuardedEdit::Describe(ClassBuilder<TGuardedEdit>&) {}

// Shared setting for the tests below: a form that is not shown yet, and the driver that plays
// keyboard, mouse and screen. A test adds its controls first and calls ui.Show when it needs
// windows, so it can also look at controls that have no window.
class Edits : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reading a form file makes components from their class names, so the classes have to be
    // registered before a test turns text back into a form.
    RegisterClasses<TForm, TEdit, TMemo, TButton>();
    form = New<TForm>(Application);
    form->SetBounds(40, 40, 360, 260);
    form->SetCaption("Edits");
  }
  // The form is both owner and parent: as owner it writes the control to a form file and finds it
  // by name, as parent it shows it. The bounds come last, in the parent's client coordinates.
  template <class C>
  C* Add(int left, int top, int width, int height) {
    auto* c = New<C>(form);
    c->SetParent(form);
    c->SetBounds(left, top, width, height);
    return c;
  }
  // The modifier is held down around the whole key stroke and released afterwards, so it does not
  // leak into the next key of the test.
  void Chord(int modifier, int vk) {
    ui.KeyDown(modifier);
    ui.Key(vk);
    ui.KeyUp(modifier);
  }
  // The pump runs whether or not a picture is wanted, so a test behaves the same in both cases.
  // The PNG is written when ZYK_PICTURES names a directory.
  void Look(const std::string& name) {
    ui.Pump();
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  TestUi ui;
  TForm* form = nullptr;
};

// The control keeps text and selection itself until it has a window, and hands them over when the
// window is made. The change count must come out the same on both sides of that step.
TEST_F(Edits, TextWorksWithoutAWindowAndAnEqualTextNotifiesNobody) {
  auto* edit = New<TEdit>(form);
  edit->SetParent(form);
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->SetText("first");
  EXPECT_FALSE(edit->HandleAllocated());
  EXPECT_EQ(edit->Text(), "first");
  EXPECT_EQ(changes, 1);
  edit->SetText("first");
  EXPECT_EQ(changes, 1);
  // Start 1 and length 3 in "first" cover offsets 1 to 4, which is "irs".
  edit->SetSelStart(1);
  edit->SetSelLength(3);
  EXPECT_EQ(edit->SelText(), "irs");
  ui.Show(form);
  EXPECT_EQ(win::GetWindowText(edit->Handle()), "first");
  // The count going from 1 to exactly 2 also shows that making the window with its first text
  // raised no change of its own.
  edit->SetText("second");  // with a window: EN_CHANGE to the form, back as CN_COMMAND
  EXPECT_EQ(changes, 2);
  edit->SetModified(true);
  // The border is a window style, so the old window is given up and the text has to be carried
  // into the new one. That must not count as a change, and the missing client edge below shows
  // that the new window took the new style.
  edit->SetBorderStyle(bsNone);  // makes the window again
  EXPECT_EQ(edit->Text(), "second");
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(win::GetWindowLongPtr(edit->Handle(), win::GWL_EXSTYLE) & win::WS_EX_CLIENTEDGE);
}

// One continuous session: the steps build on the text and caret left by the step before, so
// inserting or reordering one changes the expectations after it.
TEST_F(Edits, TypingKeysAndUndoEditAtTheCaret) {
  auto* edit = Add<TEdit>(10, 10, 200, 21);
  ui.Show(form);
  edit->SetFocus();
  ui.Type("héllo wörld");
  EXPECT_EQ(edit->Text(), "héllo wörld");
  EXPECT_TRUE(edit->Modified());
  ui.Key(win::VK_HOME);
  // The caret goes from 0 past "héllo" and its blank to 6, the start of "wörld". Shift and End
  // then select from there to the end, and the typed X replaces that selection.
  Chord(win::VK_LCONTROL, win::VK_RIGHT);  // to the next word
  EXPECT_EQ(edit->SelStart(), 6);
  ui.KeyDown(win::VK_LSHIFT);
  ui.Key(win::VK_END);
  ui.KeyUp(win::VK_LSHIFT);
  EXPECT_EQ(edit->SelText(), "wörld");
  ui.Type("X");
  EXPECT_EQ(edit->Text(), "héllo X");
  // The caret stands at 7 after the X. Left puts it at 6, Backspace takes the blank before it, and
  // Delete takes the X after it.
  ui.Key(win::VK_LEFT);
  ui.Key(win::VK_BACK);
  EXPECT_EQ(edit->Text(), "hélloX");
  ui.Key(win::VK_DELETE);
  EXPECT_EQ(edit->Text(), "héllo");
  // One level of undo, and undo again takes it back.
  Chord(win::VK_LCONTROL, 'Z');
  EXPECT_EQ(edit->Text(), "hélloX");
  EXPECT_EQ(edit->Perform(win::EM_UNDO), 1);
  EXPECT_EQ(edit->Text(), "héllo");
  // Left from a selection goes to its start; the caret never stands inside a character.
  edit->SetSelStart(1);
  edit->SetSelLength(1);
  ui.Key(win::VK_LEFT);
  EXPECT_EQ(edit->SelStart(), 1);
  EXPECT_EQ(edit->SelLength(), 0);
  ui.Key(win::VK_RIGHT);
  ui.Type("-");
  EXPECT_EQ(edit->Text(), "hé-llo");
}

// Shortcuts and the clipboard methods both send WM_CUT, WM_COPY or WM_PASTE to the control instead
// of editing directly. That lets a derived class refuse a paste in one place, whichever way it was
// asked for.
TEST_F(Edits, ClipboardKeysGoThroughInterceptableMessages) {
  auto* edit = New<TGuardedEdit>(form);
  edit->SetParent(form);
  edit->SetBounds(10, 10, 200, 21);
  ui.Show(form);
  edit->SetFocus();
  ui.Type("cut me");
  edit->SelectAll();
  Chord(win::VK_LCONTROL, 'C');
  EXPECT_EQ(user::ClipboardText(), "cut me");
  // The selection survives the copy, so Shift+Delete still has the whole text to cut. The two
  // pastes that follow, by the older and the newer shortcut, put it in twice.
  Chord(win::VK_LSHIFT, win::VK_DELETE);
  EXPECT_EQ(edit->Text(), "");
  Chord(win::VK_LSHIFT, win::VK_INSERT);
  Chord(win::VK_LCONTROL, 'V');
  EXPECT_EQ(edit->Text(), "cut mecut me");
  // From here pastes are seen but have no effect. The list below therefore holds four pastes, two
  // that worked and two refused, after one copy and one cut.
  edit->refusePaste = true;
  Chord(win::VK_LCONTROL, 'V');
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->Text(), "cut mecut me");
  EXPECT_EQ(edit->seen, (std::vector<win::UINT>{win::WM_COPY, win::WM_CUT, win::WM_PASTE, win::WM_PASTE, win::WM_PASTE,
                                                win::WM_PASTE}));
  // A single-line edit pastes up to the first line break; a password never leaves the edit.
  edit->refusePaste = false;
  user::SetClipboardText("one\r\ntwo");
  edit->Clear();
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->Text(), "one");
  // The clipboard still holds both lines set above, so an unchanged clipboard shows that neither
  // copy nor cut wrote to it, and the unchanged text shows that cut removed nothing either.
  edit->SetPasswordChar(U'*');
  edit->SelectAll();
  edit->CopyToClipboard();
  edit->CutToClipboard();
  EXPECT_EQ(user::ClipboardText(), "one\r\ntwo");
  EXPECT_EQ(edit->Text(), "one");
}

// The edit has to look at its read-only state after the handlers have run. If it decided before
// calling them, the r would still get in and the following b would be lost.
TEST_F(Edits, ReadOnlySetInAKeyHandlerStopsThatSameKey) {
  auto* edit = Add<TEdit>(10, 10, 200, 21);
  ui.Show(form);
  edit->SetFocus();
  // The handler sets the state for each key anew: a turns read-only off, r turns it on and is
  // dropped, b turns it off again, which leaves "ab".
  edit->OnKeyPress = [&](TObject*, char32_t& key) { edit->SetReadOnly(key == 'r'); };
  ui.Type("arb");
  EXPECT_EQ(edit->Text(), "ab");
  // The key press handler is taken away first, since it would turn read-only off for anything but
  // an r and so undo what the key down handler sets for Backspace.
  edit->OnKeyPress = nullptr;
  edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { edit->SetReadOnly(key == win::VK_BACK); };
  ui.Key(win::VK_BACK);
  EXPECT_EQ(edit->Text(), "ab");
  // The message answers nonzero for success, and the property has to follow it, so that code and
  // messages see one state.
  EXPECT_TRUE(edit->Perform(win::EM_SETREADONLY, 0));
  EXPECT_FALSE(edit->ReadOnly());
}

TEST_F(Edits, LimitsCaseAndDigitsFilterWhatIsTyped) {
  auto* edit = Add<TEdit>(10, 10, 200, 21);
  ui.Show(form);
  edit->SetFocus();
  edit->SetMaxLength(4);
  int full = 0;
  const auto saved = form->WindowProc;
  // The edit reports to its parent with WM_COMMAND and puts the notification code in the high word
  // of WParam, so the form's window procedure is the place to count. Passing the message on to
  // saved keeps the form working as before.
  form->WindowProc = [&](TMessage& m) {
    if (m.Msg == win::WM_COMMAND && win::HIWORD(m.WParam) == win::EN_MAXTEXT) ++full;
    saved(m);
  };
  ui.Type("abcdef");
  EXPECT_EQ(edit->Text(), "abcd");
  // Of "abcdef" the first four characters fit; e and f are refused one by one, with a notice for
  // each.
  EXPECT_EQ(full, 2);
  edit->SetText("longer than four");  // code is not limited
  EXPECT_EQ(edit->Text(), "longer than four");
  edit->SetMaxLength(0);
  // Setting the case converts the text already there, not just later typing. The é below shows
  // that the conversion reaches beyond ASCII.
  edit->SetCharCase(ecUpperCase);
  EXPECT_EQ(edit->Text(), "LONGER THAN FOUR");
  edit->SetText("");
  ui.Type("éa");
  EXPECT_EQ(edit->Text(), "ÉA");
  edit->SetCharCase(ecNormal);
  edit->SetText("");
  // The style bit is set straight on the live window, with no property behind it, so the edit must
  // consult the window's current style when a character arrives.
  win::SetWindowLongPtr(edit->Handle(), win::GWL_STYLE,
                        win::GetWindowLongPtr(edit->Handle(), win::GWL_STYLE) | win::ES_NUMBER);
  const int beeps = ui.Beeps();
  ui.Type("1a2");
  EXPECT_EQ(edit->Text(), "12");
  // Digits pass silently; the refused a gives one beep.
  EXPECT_EQ(ui.Beeps(), beeps + 1);
  // The handler refers to full and saved, which are locals of this test, so the old procedure goes
  // back before they end.
  form->WindowProc = saved;
}

TEST_F(Edits, TheMouseSetsTheCaretAndSelects) {
  auto* edit = Add<TEdit>(10, 10, 200, 21);
  edit->SetText("alpha beta gamma");
  ui.Show(form);
  // EM_POSFROMCHAR packs the x and y of the character's top left corner into one value. Five
  // pixels further down is inside the row, and a point on the left edge puts the caret before that
  // character.
  const auto at = [&](int offset) {
    const auto p = edit->Perform(win::EM_POSFROMCHAR, static_cast<win::WPARAM>(offset));
    return TPoint{win::GET_X_LPARAM(p), win::GET_Y_LPARAM(p) + 5};
  };
  ui.Click(edit, at(6));
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(edit->SelStart(), 6);
  EXPECT_EQ(edit->SelLength(), 0);  // a click does not select all
  ui.Drag(edit, at(1), at(4));
  EXPECT_EQ(edit->SelStart(), 1);
  EXPECT_EQ(edit->SelLength(), 3);
  // Offset 8 is inside "beta", which runs from 6 to 10. The double click takes the word without
  // the blank after it.
  ui.DoubleClick(edit, at(8));
  EXPECT_EQ(edit->SelText(), "beta");
  // The plain click sets the anchor at 0, and the click with Shift moves the other end to 5, so
  // the selection is "alpha" without its blank.
  ui.Click(edit, at(0));
  ui.KeyDown(win::VK_LSHIFT);
  ui.Click(edit, at(5));
  ui.KeyUp(win::VK_LSHIFT);
  EXPECT_EQ(edit->SelText(), "alpha");
  Look("edit_selected");
  // The selection shows in the highlight colour while focused.
  const TPoint inside = at(2);
  // Letters are drawn over the highlight, so one pixel could hit ink. A column of eight is read
  // and a single match is enough. The pump comes first so that pending painting has reached the
  // screen.
  const auto highlighted = [&] {
    ui.Pump();
    bool found = false;
    for (int y = inside.Y - 4; y < inside.Y + 4; ++y)
      found |= ui.Pixel(edit, {inside.X, y}) == MakeColor(ColorToRGB(clHighlight));
    return found;
  };
  EXPECT_TRUE(highlighted());
  // Without the focus the selection hides, unless HideSelection is off.
  auto* other = Add<TEdit>(10, 60, 100, 21);
  other->SetFocus();
  EXPECT_FALSE(highlighted());
  edit->SetHideSelection(false);
  EXPECT_TRUE(highlighted());
  // Hiding affects the painting alone; the selection itself is still there after the focus has
  // gone.
  EXPECT_EQ(edit->SelText(), "alpha");
}

// Tab brings the focus in with the whole text selected, unlike the mouse click tested above. The
// parent hears of focus changes and sends them back to the edit as CN_COMMAND, which is where this
// test listens.
TEST_F(Edits, TabFromTheKeyboardSelectsAllAndFocusIsToldToTheParent) {
  auto* first = Add<TEdit>(10, 10, 100, 21);
  auto* second = Add<TEdit>(10, 40, 100, 21);
  second->SetText("whole");
  std::vector<win::WORD> told;
  const auto saved = second->WindowProc;
  // The hook goes in after SetText, so the list starts with what happens from the showing on.
  // Comparing the complete list also shows that nothing else was reported.
  second->WindowProc = [&](TMessage& m) {
    if (m.Msg == CN_COMMAND) told.push_back(win::HIWORD(m.WParam));
    saved(m);
  };
  ui.Show(form);
  first->SetFocus();
  ui.Key(win::VK_TAB);
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(second->SelLength(), 5);
  first->SetFocus();
  EXPECT_EQ(told, (std::vector<win::WORD>{win::EN_SETFOCUS, win::EN_KILLFOCUS}));
  // The hook refers to the locals told and saved, so it must not outlive them.
  second->WindowProc = saved;
}

// With wrapping off, rows and lines are the same. "one" starts at 0, "two two" at 5 and "three" at
// 14, since a break counts two.
TEST_F(Edits, EditMessagesAnswerAsTheNativeEditDoes) {
  auto* memo = Add<TMemo>(10, 10, 200, 100);
  memo->SetWordWrap(false);
  memo->SetText("one\r\ntwo two\r\nthree");
  ui.Show(form);
  const win::HWND h = memo->Handle();
  EXPECT_EQ(win::SendMessage(h, win::EM_GETLINECOUNT, 0, 0), 3);
  EXPECT_EQ(win::SendMessage(h, win::EM_LINEINDEX, 2, 0), 14);
  // Asking for a line past the last one answers -1, not the length of the text.
  EXPECT_EQ(win::SendMessage(h, win::EM_LINEINDEX, 3, 0), -1);
  EXPECT_EQ(win::SendMessage(h, win::EM_LINEFROMCHAR, 6, 0), 1);
  // This message takes a character offset, not a line number: offset 6 lies in "two two", which is
  // 7 long.
  EXPECT_EQ(win::SendMessage(h, win::EM_LINELENGTH, 6, 0), 7);
  char buffer[16] = {};
  // The caller states the room in the buffer's first word, and the line is copied over it. No
  // terminating zero is counted on, so the string below is built from the returned length of 4.
  const win::WORD size = 4;
  std::memcpy(buffer, &size, sizeof size);
  EXPECT_EQ(win::SendMessage(h, win::EM_GETLINE, 1, reinterpret_cast<win::LPARAM>(buffer)), 4);
  EXPECT_EQ(std::string(buffer, 4), "two ");
  win::SendMessage(h, win::EM_SETSEL, 5, 8);
  win::DWORD start = 0, end = 0;
  win::SendMessage(h, win::EM_GETSEL, reinterpret_cast<win::WPARAM>(&start), reinterpret_cast<win::LPARAM>(&end));
  EXPECT_EQ(start, 5u);
  EXPECT_EQ(end, 8u);
  // The selected "two" at 5 to 8 becomes "2". The 1 in WParam asks for an undoable replacement,
  // which EM_CANUNDO below depends on.
  win::SendMessage(h, win::EM_REPLACESEL, 1, reinterpret_cast<win::LPARAM>("2"));
  EXPECT_EQ(memo->Lines().Strings(1), "2 two");
  EXPECT_TRUE(win::SendMessage(h, win::EM_GETMODIFY, 0, 0));
  EXPECT_TRUE(win::SendMessage(h, win::EM_CANUNDO, 0, 0));
  win::SendMessage(h, win::EM_EMPTYUNDOBUFFER, 0, 0);
  EXPECT_FALSE(win::SendMessage(h, win::EM_CANUNDO, 0, 0));
  // A point and the character at it agree.
  const auto pos = win::SendMessage(h, win::EM_POSFROMCHAR, 16, 0);
  const auto hit = win::SendMessage(h, win::EM_CHARFROMPOS, 0, pos + win::MAKELPARAM(1, 2));
  EXPECT_EQ(win::LOWORD(static_cast<uintptr_t>(hit)), 16);
  EXPECT_EQ(win::HIWORD(static_cast<uintptr_t>(hit)), 2);
  // The formatting rectangle is taken without a repaint and given back.
  const win::RECT format = Rect(5, 6, 150, 80);
  win::SendMessage(h, win::EM_SETRECTNP, 0, reinterpret_cast<win::LPARAM>(&format));
  win::RECT got;
  win::SendMessage(h, win::EM_GETRECT, 0, reinterpret_cast<win::LPARAM>(&got));
  EXPECT_EQ(got, format);
  // A limit of 0 means as much as possible, so the limit read back is a very large number and not
  // 0.
  win::SendMessage(h, win::EM_LIMITTEXT, 0, 0);
  EXPECT_GT(win::SendMessage(h, win::EM_GETLIMITTEXT, 0, 0), 1 << 30);
}

// The list is a view of the memo's text and stores nothing apart from it. A break at the very end
// closes the last line and does not open another one that counts.
TEST_F(Edits, MemoLinesAreTheTextAndCountNoLastEmptyLine) {
  auto* memo = Add<TMemo>(10, 10, 200, 100);
  TStrings& lines = memo->Lines();
  EXPECT_EQ(lines.Count(), 0);
  lines.Add("a");
  lines.Add("b");
  EXPECT_EQ(memo->Text(), "a\r\nb\r\n");
  EXPECT_EQ(lines.Count(), 2);
  // The lines become a, mid, b, then A, mid, b, and deleting index 2 leaves a break after mid.
  lines.Insert(1, "mid");
  lines.SetStrings(0, "A");
  lines.Delete(2);
  EXPECT_EQ(memo->Text(), "A\r\nmid\r\n");
  memo->SetText("x\r\ny");
  EXPECT_EQ(lines.Count(), 2);
  // Here the text has no break at its end, so Add puts one before the z and none after it. Delete
  // of the last line takes that break away again.
  lines.Add("z");
  EXPECT_EQ(memo->Text(), "x\r\ny\r\nz");
  lines.Delete(2);
  EXPECT_EQ(memo->Text(), "x\r\ny");
  // Offsets count two per line break.
  memo->SetSelStart(3);
  memo->SetSelLength(1);
  EXPECT_EQ(memo->SelText(), "y");
  EXPECT_THROW(lines.Strings(5), EStringListError);
}

// The dialog keys are shared out between memo and form: what the memo does not want goes to the
// default button or moves the focus.
TEST_F(Edits, AMemoWithoutWantReturnsLeavesEnterToTheDefaultButton) {
  auto* memo = Add<TMemo>(10, 10, 200, 100);
  auto* ok = Add<TButton>(220, 10, 75, 25);
  ok->SetDefault(true);
  int pressed = 0;
  ok->OnClick = [&](TObject*) { ++pressed; };
  ui.Show(form);
  memo->SetFocus();
  // Multi-line: Up, Down, Enter and Esc, but not Tab.
  const auto code = win::SendMessage(memo->Handle(), win::WM_GETDLGCODE, 0, 0);
  EXPECT_TRUE(code & win::DLGC_WANTARROWS);
  EXPECT_TRUE(code & win::DLGC_WANTALLKEYS);
  EXPECT_FALSE(code & win::DLGC_WANTTAB);
  ui.Type("a");
  ui.Key(win::VK_RETURN);
  ui.Type("b");
  EXPECT_EQ(memo->Text(), "a\r\nb");
  EXPECT_EQ(pressed, 0);
  memo->SetWantReturns(false);
  ui.Key(win::VK_RETURN);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(memo->Text(), "a\r\nb");
  // Ctrl+Enter still breaks the line when WantReturns is off, so a user can enter one without
  // pressing the button.
  Chord(win::VK_LCONTROL, win::VK_RETURN);
  EXPECT_EQ(memo->Text(), "a\r\nb\r\n");
  ui.Key(win::VK_TAB);
  EXPECT_TRUE(ok->Focused());
  // Setting the focus from code leaves the caret at the end, so the tab is added there instead of
  // replacing a selected text.
  memo->SetWantTabs(true);
  memo->SetFocus();
  ui.Key(win::VK_TAB);
  EXPECT_TRUE(memo->Focused());
  EXPECT_EQ(memo->Text(), "a\r\nb\r\n\t");
  ui.Key(win::VK_UP);
  ui.Key(win::VK_HOME);
  EXPECT_EQ(memo->SelStart(), 3);
}

// Edit messages count rows as they are shown, while Lines counts paragraphs. The difference
// matters to code that uses an index from one with the other.
TEST_F(Edits, AMemoWrapsAtItsWidthAndScrollsWithRealScrollBars) {
  auto* memo = Add<TMemo>(10, 10, 150, 80);
  memo->SetScrollBars(ssVertical);
  std::string text;
  for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
  memo->SetText(text);
  ui.Show(form);
  const win::HWND h = memo->Handle();
  const auto rows = win::SendMessage(h, win::EM_GETLINECOUNT, 0, 0);
  EXPECT_GT(rows, 5);  // one paragraph, many rows
  EXPECT_EQ(memo->Lines().Count(), 1);
  EXPECT_TRUE(win::GetWindowLongPtr(h, win::GWL_STYLE) & win::WS_VSCROLL);
  // Every row fits in the client width.
  for (int row = 0; row < rows; ++row) {
    const auto index = win::SendMessage(h, win::EM_LINEINDEX, static_cast<win::WPARAM>(row), 0);
    const auto length = win::SendMessage(h, win::EM_LINELENGTH, static_cast<win::WPARAM>(index), 0);
    const auto endPos = win::SendMessage(h, win::EM_POSFROMCHAR, static_cast<win::WPARAM>(index + length - 1), 0);
    EXPECT_LT(win::GET_X_LPARAM(endPos), memo->ClientWidth()) << row;
  }
  memo->SelectAll();
  memo->SetSelLength(0);
  // The text is plain ASCII, so its size in bytes is also the offset of its end. Moving the caret
  // there must scroll the memo by itself.
  memo->SetSelStart(static_cast<int>(text.size()));
  win::SCROLLINFO info;
  info.fMask = win::SIF_ALL;
  win::GetScrollInfo(h, win::SB_VERT, &info);
  // The bar counts rows from 0, so its maximum is one less than the row count, and its position is
  // the first visible row.
  EXPECT_EQ(info.nMax, rows - 1);
  EXPECT_GT(info.nPos, 0);  // scrolled to the caret
  EXPECT_EQ(win::SendMessage(h, win::EM_GETFIRSTVISIBLELINE, 0, 0), info.nPos);
  win::SendMessage(h, win::WM_VSCROLL, win::SB_TOP, 0);
  EXPECT_EQ(win::SendMessage(h, win::EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  // LParam holds the number of rows to move and WParam the horizontal part, so from the top this
  // leads to row 2.
  win::SendMessage(h, win::EM_LINESCROLL, 0, 2);
  EXPECT_EQ(win::SendMessage(h, win::EM_GETFIRSTVISIBLELINE, 0, 0), 2);
  Look("memo_wrapped");
  // Without wrapping the paragraph is one row.
  memo->SetWordWrap(false);
  EXPECT_EQ(win::SendMessage(h, win::EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(Edits, AlignmentAndPasswordChangeWhatIsShown) {
  auto* edit = Add<TEdit>(10, 10, 200, 21);
  auto* memo = Add<TMemo>(10, 40, 200, 60);
  edit->SetText("secret");
  edit->SetPasswordChar(U'*');
  memo->SetText("right");
  memo->SetAlignment(taRightJustify);
  ui.Show(form);
  Look("edit_password_memo_right");
  const auto x = [](TControl* c, int offset) {
    return win::GET_X_LPARAM(c->Perform(win::EM_POSFROMCHAR, static_cast<win::WPARAM>(offset)));
  };
  // "right" is short against 200 pixels, so set to the right even its first letter begins beyond
  // the middle.
  EXPECT_GT(x(memo, 0), memo->ClientWidth() / 2);
  // Every masked character is as wide as the mask.
  EXPECT_EQ(x(edit, 2) - x(edit, 1), x(edit, 1) - x(edit, 0));
  EXPECT_EQ(edit->Text(), "secret");
}

// A font change has to resize the edit at once, without a window being shown. With AutoSize off
// the height set by code stays.
TEST_F(Edits, AutoSizeTakesItsHeightFromTheFont) {
  auto* edit = Add<TEdit>(10, 10, 100, 21);
  const int small = edit->Height();
  EXPECT_LT(small, 30);
  edit->Font().SetSize(20);
  EXPECT_GT(edit->Height(), small + 10);
  edit->SetAutoSize(false);
  edit->SetHeight(60);
  EXPECT_EQ(edit->Height(), 60);
}

TEST_F(Edits, EditsAndMemosKeepTheirSettingsThroughAFormFile) {
  auto* edit = Add<TEdit>(10, 10, 100, 21);
  // The names are what FindComponent looks for in the copy, so both controls need one before the
  // form is written.
  edit->SetName("Edit1");
  edit->SetText("kept");
  edit->SetPasswordChar(U'#');
  edit->SetMaxLength(12);
  edit->SetCharCase(ecLowerCase);
  edit->SetImeName(TImeName("ime"));
  auto* memo = Add<TMemo>(10, 40, 200, 100);
  memo->SetName("Memo1");
  memo->Lines().Add("first line");
  memo->Lines().Add("second");
  memo->SetScrollBars(ssBoth);
  memo->SetWantTabs(true);
  memo->SetWordWrap(false);
  const std::string text = ComponentToText(form);
  // The copy is a separate form filled from the text alone, so a setting that was not written
  // comes back as its default and fails below.
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* edit2 = Cast<TEdit>(copy->FindComponent("Edit1"));
  auto* memo2 = Cast<TMemo>(copy->FindComponent("Memo1"));
  ASSERT_TRUE(edit2 && memo2);
  EXPECT_EQ(edit2->Text(), "kept");
  EXPECT_EQ(edit2->PasswordChar(), U'#');
  EXPECT_EQ(edit2->MaxLength(), 12);
  EXPECT_EQ(edit2->CharCase(), ecLowerCase);
  EXPECT_EQ(edit2->ImeName(), "ime");
  EXPECT_EQ(memo2->Lines().Count(), 2);
  EXPECT_EQ(memo2->Lines().Strings(1), "second");
  EXPECT_EQ(memo2->ScrollBars(), ssBoth);
  EXPECT_TRUE(memo2->WantTabs());
  EXPECT_FALSE(memo2->WordWrap());
}

// Consecutive typed characters join into one undo step: one undo takes away a, b and c together
// but leaves the x, which code had set.
TEST_F(Edits, TypingIsUndoneAsOneStep) {
  auto* edit = Add<TEdit>(10, 10, 200, 21);
  edit->SetText("x");
  ui.Show(form);
  edit->SetFocus();
  ui.Key(win::VK_END);
  ui.Type("abc");
  EXPECT_TRUE(edit->CanUndo());
  edit->Undo();
  EXPECT_EQ(edit->Text(), "x");
  edit->Undo();  // and back
  EXPECT_EQ(edit->Text(), "xabc");
  edit->SetText("new");  // text set by code cannot be undone
  EXPECT_FALSE(edit->CanUndo());
  EXPECT_FALSE(edit->Modified());
}

// Painting after typing covers just a part of the memo. The test compares that screen, pixel by
// pixel, with one painted anew, so a part wrongly left out shows up as a difference.
TEST_F(Edits, TypingRepaintsOnlyWhatChangedYetLooksAsAFullRepaint) {
  auto* memo = Add<TMemo>(10, 10, 160, 120);
  memo->SetText("alpha beta gamma delta epsilon zeta eta theta\r\nsecond line\r\nthird line");
  ui.Show(form);
  memo->SetFocus();
  // Offset 6 is the start of "beta", so the typing goes into the middle of a wrapped paragraph and
  // moves the rows after it.
  memo->SetSelStart(6);
  const auto picture = [&] {
    std::vector<TColor> pixels;
    for (int y = 0; y < memo->ClientHeight(); ++y)
      for (int x = 0; x < memo->ClientWidth(); ++x) pixels.push_back(ui.Pixel(memo, {x, y}));
    return pixels;
  };
  // Within a row, then enough to wrap a word onto a new row, then a line break, then deleting it again.
  ui.Type("x");
  ui.Type("longerword ");
  ui.Key(win::VK_RETURN);
  // The first Backspace joins the lines again and the second takes the blank after "longerword",
  // which is why that word ends up attached to "beta".
  ui.Key(win::VK_BACK);
  ui.Key(win::VK_BACK);
  ui.Pump();
  // The picture is taken after a pump and before Invalidate; otherwise it would miss late painting
  // or already show the full repaint.
  const std::vector<TColor> typed = picture();
  memo->Invalidate();
  ui.Pump();
  EXPECT_TRUE(typed == picture());
  EXPECT_EQ(memo->Lines().Strings(0), "alpha xlongerwordbeta gamma delta epsilon zeta eta theta");
}

// Offsets: a 0, tab 1, b 2, break 3 and 4, then a 5, b 6, tab 7, c 8.
TEST_F(Edits, TabsReachTheNextStopInMeasuringHittingAndPainting) {
  auto* memo = Add<TMemo>(10, 10, 250, 60);
  memo->SetText("a\tb\r\nab\tc");
  ui.Show(form);
  const auto x = [&](int offset) {
    return win::GET_X_LPARAM(memo->Perform(win::EM_POSFROMCHAR, static_cast<win::WPARAM>(offset)));
  };
  // Both tabs end at the same stop, whatever stands before them on their line.
  EXPECT_EQ(x(2) - x(0), x(8) - x(5));
  EXPECT_GT(x(2) - x(1), x(1) - x(0));
  // One pixel to the right of the b's left edge, at height 3 in the first row, must give the b
  // itself, so hitting uses the same tab widths as measuring.
  const auto hit = memo->Perform(win::EM_CHARFROMPOS, 0, win::MAKELPARAM(static_cast<win::WORD>(x(2) + 1), 3));
  EXPECT_EQ(win::LOWORD(static_cast<uintptr_t>(hit)), 2);
  // The tab shows as blank space: nothing is drawn between the a and the b.
  int inked = 0;
  // One pixel is left out on both sides of the tab, so that the edges of the neighbouring letters
  // are not counted as ink.
  for (int px = x(1) + 1; px < x(2) - 1; ++px)
    for (int py = 2; py < 12; ++py) inked += ui.Pixel(memo, {px, py}) != MakeColor(ColorToRGB(clWindow));
  EXPECT_EQ(inked, 0);
  Look("memo_tabs");
}

// Between BeginUpdate and EndUpdate the text grows at once, while the scroll bar and the position
// are checked after the end of the update.
TEST_F(Edits, LinesAddedInAnUpdateShowAtItsEnd) {
  auto* memo = Add<TMemo>(10, 10, 160, 80);
  memo->SetScrollBars(ssVertical);
  ui.Show(form);
  TStrings& lines = memo->Lines();
  lines.BeginUpdate();
  for (int i = 0; i < 50; ++i) lines.Add("line " + std::to_string(i));
  EXPECT_EQ(lines.Count(), 50);  // the text is there at once
  EXPECT_EQ(lines.Strings(49), "line 49");
  lines.EndUpdate();
  const win::HWND h = memo->Handle();
  // Each added line ends with a break, so there is an empty row after the fifty lines. It counts
  // as a row here, though not in Lines, and makes the bar's maximum 50.
  EXPECT_EQ(win::SendMessage(h, win::EM_GETLINECOUNT, 0, 0), 51);
  win::SCROLLINFO info;
  info.fMask = win::SIF_ALL;
  win::GetScrollInfo(h, win::SB_VERT, &info);
  EXPECT_EQ(info.nMax, 50);
  EXPECT_EQ(info.nPos, win::SendMessage(h, win::EM_GETFIRSTVISIBLELINE, 0, 0));
  EXPECT_GT(info.nPos, 40);  // the caret after the last line is in view
}

}  // namespace
}  // namespace zyk
