// The single-line edit: sideways scrolling with the caret, the password form and what it keeps off the clipboard,
// the height from the font, the side buttons, and the highlight that the lost focus hides.
#include <string>

#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/edit_button_codes.h>
#include <zyk/platform/user/messages/clipboard.h>

#include "edit_fixture.h"

namespace zyk {
namespace {

// Works one edit from the shared fixture through keys, messages, clicks and property changes, and
// checks its text, geometry, events or drawn pixels. What depends on painting or on the message
// loop is read after a repaint or a pump, since the state is not on the screen before that. The
// highlight test scans pixels, while the others ask the edit itself. The form file test writes the
// whole form as text and reads it into a second form.
class SingleEditTest : public EditTest {
 protected:
  /// Whether the highlight colour shows anywhere along the top rows of the text.
  bool HighlightShows() {
    const TRect& r = edit->TextRect();
    // One matching pixel in four rows over the first four characters is enough, so glyphs that
    // cover part of the highlight do no harm. Both colours go through ColorToRGB because
    // clHighlight is a system colour and has to be resolved before it can equal a pixel.
    for (int y = r.Top; y < r.Top + 4; ++y)
      for (int x = edit->CharX(0); x < edit->CharX(4); ++x)
        if (ColorToRGB(ui.Pixel(edit, {x, y})) == ColorToRGB(clHighlight)) return true;
    return false;
  }
};

TEST_F(SingleEditTest, TypingPastTheRightEdgeScrollsAndHomeScrollsBack) {
  Focus();
  Type(std::string(60, 'w'));
  EXPECT_GT(edit->HorzOffset(), 0);
  const TRect& r = edit->TextRect();
  // CursorPos less 1 gives the boundary index that CharX takes. CharX already has the scroll
  // offset taken off, or sixty wide characters would end far beyond the text's width.
  EXPECT_EQ(edit->CharX(edit->CursorPos() - 1), r.Right - r.Left) << "the caret stands at the right edge";
  Key(win::VK_HOME);
  EXPECT_EQ(edit->HorzOffset(), 0);
}

TEST_F(SingleEditTest, KeptWidthsFollowTheFontAndTheTracing) {
  edit->SetText(TCaption("wide"));
  const int32_t small = edit->CharX(4) - edit->CharX(0);
  // The text is not set again between the measurements, so widths kept from the small font would
  // show up here as an unchanged distance.
  edit->Font().SetSize(24);
  const int32_t large = edit->CharX(4) - edit->CharX(0);
  EXPECT_GT(large, small);
  edit->Font3D().SetTracing(3);
  EXPECT_EQ(edit->CharX(4) - edit->CharX(0), large + 4 * 3) << "three pixels after each character";
}

TEST_F(SingleEditTest, APasswordShowsOneCharacterPerCharacterAndStaysOffTheClipboard) {
  edit->SetText(TCaption("secret"));
  edit->SetPasswordChar(U'*');
  EXPECT_EQ(edit->DisplayChars(), U"******");
  EXPECT_EQ(edit->Text(), "secret");
  // A known text goes onto the clipboard first, so that a leak by the method, the message or the
  // cut would replace it.
  user::SetClipboardText("before");
  edit->SelectAll();
  edit->CopyToClipboard();
  edit->Perform(win::WM_COPY);
  edit->CutToClipboard();
  EXPECT_EQ(user::ClipboardText(), "before");
  EXPECT_EQ(edit->Text(), "secret") << "a cut that may not copy does not remove either";
  // The selection made before the copies still stands, so the paste replaces the whole of "secret"
  // and does not insert into it.
  edit->PasteFromClipboard();
  EXPECT_EQ(edit->Text(), "before") << "paste works as before";
  EXPECT_EQ(edit->Perform(win::EM_GETPASSWORDCHAR), '*');
  // A password character of 0 turns the masking off, and the real text shows again.
  edit->Perform(win::EM_SETPASSWORDCHAR, 0);
  EXPECT_EQ(edit->DisplayChars(), U"before");
}

TEST_F(SingleEditTest, AutoSizeFollowsTheFontAndLeavesRoomForTheButtons) {
  edit->CustomButtons()->Add();
  edit->CustomButtons()->Add();
  edit->SetWidth(40);
  edit->SetAutoSize(true);
  // A row of "Qp" in the font, then a quarter more and the Windows border's 5.
  TBitmap* probe = New<TBitmap>();
  probe->Canvas().Font().Assign(&edit->Font());
  // With a row 16 pixels high this gives 16 * 5 / 4 + 5 = 25. The probe carries the edit's own
  // font, so the expectation holds for whatever font the fixture has.
  EXPECT_EQ(edit->Height(), probe->Canvas().TextHeight("Qp") * 5 / 4 + 5);
  probe->Free();
  EXPECT_EQ(edit->Width(), 62);
  edit->SetAutoSize(false);
  // Automatic sizing widens 40 to the 62 that two buttons need, but it is a minimum: 100 is wide
  // enough and stays.
  edit->SetWidth(100);
  edit->SetAutoSize(true);
  EXPECT_EQ(edit->Width(), 100);
}

TEST_F(SingleEditTest, SideButtonsStandAtTheRightEdgeAndReportTheirIndex) {
  auto* a = edit->CustomButtons()->Add();
  auto* b = edit->CustomButtons()->Add();
  auto* c = edit->CustomButtons()->Add();
  std::vector<std::string> clicks;
  for (auto* item : {a, b, c})
    item->OnClick = [&](TObject* sender, int32_t index) {
      // The sender is compared with the collection item, not with its speed button, so "2c" means
      // that the third item reported itself with index 2.
      clicks.push_back(std::to_string(index) + (sender == c ? "c" : "-"));
    };
  a->SetString(zyksbtn::TZYKSpecialButton::kCaption, "A");
  edit->Repaint();
  ui.Pump();
  EXPECT_EQ(edit->PaintRect().Right, a->Btn()->Left() - 1);
  EXPECT_EQ(b->Btn()->Left(), a->Btn()->Left() + 16);
  ui.Click(c->Btn());
  EXPECT_EQ(clicks, std::vector<std::string>{"2c"});
  // Moving the item to the front changes both the index it reports and its place, which the next
  // paint lays out.
  c->SetIndex(0);
  edit->Repaint();
  ui.Pump();
  ui.Click(c->Btn());
  EXPECT_EQ(clicks.back(), "0c");
  EXPECT_LT(c->Btn()->Left(), a->Btn()->Left());

  b->SetString(zyksbtn::TZYKSpecialButton::kHint, "tip");
  b->SetEnabled(false);
  b->SetCursor(crHandPoint);
  a->Assign(b);
  EXPECT_EQ(a->Hint(), "tip");
  EXPECT_FALSE(a->Btn()->Enabled());
  EXPECT_EQ(a->Btn()->Cursor(), crHandPoint);
  EXPECT_TRUE(a->OnClick) << "the click handler is not copied";

  // The weak reference outlives the button, so it can tell that clearing the items destroyed their
  // buttons too.
  Weak<TZYKSpeedButton> button(a->Btn());
  edit->CustomButtons()->Clear();
  EXPECT_FALSE(button);
}

TEST_F(SingleEditTest, TheHighlightShowsWithTheFocusAndHidesWithoutIt) {
  edit->SetText(TCaption("highlighted"));
  Focus();
  edit->SelectAll();
  ui.Pump();  // what is drawn outside a paint shows on the next turn of the loop
  EXPECT_TRUE(HighlightShows());
  auto* other = New<TZYKEdit>(form);
  other->SetParent(form);
  other->SetBounds(10, 50, 100, 24);
  other->SetFocus();
  ui.Pump();
  EXPECT_FALSE(HighlightShows()) << "hidden without the focus";
  // The focus comes back first, so that the next loss of it happens with HideSelection already
  // off.
  edit->SetFocus();
  ui.Pump();
  edit->SetHideSelection(false);
  other->SetFocus();
  ui.Pump();
  EXPECT_TRUE(HighlightShows()) << "kept with HideSelection off";
}

TEST_F(SingleEditTest, SideButtonsAndThePasswordGoThroughAFormFile) {
  RegisterClasses<TJournalEdit, TForm>();
  form->SetName("EditForm");
  edit->SetName("Subject");
  edit->SetPasswordChar(U'#');
  auto* first = edit->CustomButtons()->Add();
  first->SetString(zyksbtn::TZYKSpecialButton::kCaption, "A");
  first->SetString(zyksbtn::TZYKSpecialButton::kHint, "first");
  // The second item differs just in being disabled, which shows that each item's state is stored
  // by itself.
  edit->CustomButtons()->Add()->SetEnabled(false);
  const std::string text = ComponentToText(form);
  auto* copy = New<TForm>(Application);
  TextToComponent(text, copy);
  auto* read = Cast<TJournalEdit>(copy->FindComponent("Subject"));
  ASSERT_NE(read, nullptr) << text;
  ASSERT_EQ(read->CustomButtons()->Count(), 2);
  EXPECT_EQ(read->CustomButtons()->Items(0)->Btn()->Caption(), "A");
  EXPECT_EQ(read->CustomButtons()->Items(0)->Btn()->Hint(), "first");
  EXPECT_FALSE(read->CustomButtons()->Items(1)->Btn()->Enabled());
  EXPECT_EQ(read->PasswordChar(), U'#');
  copy->Free();
}

}  // namespace
}  // namespace zyk
