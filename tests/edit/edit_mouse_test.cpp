// The mouse: placing the cursor, selecting by dragging and by Shift, double clicks, moving a selection by dragging
// it, the auto-scroll timer, and the focus rules.
#include <string>

#include <zyk/platform/user/constants.h>

#include "edit_fixture.h"

namespace zyk {
namespace {

class MouseTest : public EditTest {
 protected:
  /// The client point in the middle of the row at the gap after the first n characters.
  TPoint Gap(int n) { return {edit->CharX(n), edit->TextRect().Top + 4}; }
  /// A point on the right half of character n (1-based).
  TPoint RightHalf(int n) { return {(edit->CharX(n - 1) + 3 * edit->CharX(n)) / 4, edit->TextRect().Top + 4}; }
};

TEST_F(MouseTest, AClickPutsTheCursorBeforeTheCharacterUnderItAndADragSelects) {
  edit->SetText(TCaption("hello world"));
  ui.Click(edit, RightHalf(11));
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(edit->CursorPos(), 11) << "on the last character: before it";
  ui.Click(edit, TPoint{edit->TextRect().Right - 2, 8});
  EXPECT_EQ(edit->CursorPos(), 12) << "right of the text: the end";

  ui.Drag(edit, RightHalf(1), RightHalf(5));
  EXPECT_EQ(Shape(), "hello world sel 1+4 cur 5");

  ui.DoubleClick(edit, RightHalf(8));
  EXPECT_EQ(edit->SelText(), "world");
}

TEST_F(MouseTest, DraggingASelectionMovesItWhateverTheInsertMode) {
  ZYKApplication->SetEditMode({});  // overwrite: the drop takes nothing away
  edit->SetText(TCaption("abc def ghi"));
  edit->SetSelStart(1);
  edit->SetSelLength(4);
  ui.Drag(edit, RightHalf(2), RightHalf(9));
  EXPECT_FALSE(edit->DragMoving());
  EXPECT_EQ(edit->Text(), "def abc ghi");
  EXPECT_EQ(Shape(), "def abc ghi sel 5+0 cur 5") << "the cursor at the start of the moved text";

  edit->Undo();
  EXPECT_EQ(edit->Text(), "def ghi") << "undo gives the text after the removal";
}

TEST_F(MouseTest, AClickIntoASelectionCollapsesItThere) {
  edit->SetText(TCaption("abcdef"));
  edit->SetSelStart(2);
  edit->SetSelLength(4);
  ui.Click(edit, RightHalf(3));
  EXPECT_EQ(Shape(), "abcdef sel 3+0 cur 3");
}

TEST_F(MouseTest, HoldingTheButtonRightOfALongTextKeepsSelectingAsTheRowScrolls) {
  edit->SetText(TCaption(std::string(200, 'm')));
  ui.MoveTo(edit, Gap(0));
  ui.Press();
  ui.MoveTo(edit, TPoint{edit->Width() + 20, 8});
  ui.Pump();
  const int32_t first = edit->SelLength();
  ui.Advance(1000);
  EXPECT_GT(edit->SelLength(), first);
  EXPECT_GT(edit->HorzOffset(), 0);
  ui.Release();
  ui.Pump();
  const int32_t after = edit->SelLength();
  ui.Advance(1000);
  EXPECT_EQ(edit->SelLength(), after) << "the timer stops with the release";
}

TEST_F(MouseTest, FocusRules) {
  auto* other = New<TZYKEdit>(form);
  other->SetParent(form);
  other->SetBounds(10, 50, 100, 24);
  other->SetFocus();
  ui.Pump();
  edit->SetText(TCaption("abcdef"));
  edit->SetAutoSelect(true);
  Focus();
  EXPECT_EQ(edit->SelLength(), 6);
  EXPECT_TRUE(edit->Caret().Shown());
  other->SetFocusOnMouseAbove(true);
  ui.MoveTo(other);
  ui.Pump();
  EXPECT_TRUE(other->Focused()) << "the mouse above takes the focus";
  EXPECT_FALSE(edit->Caret().Shown()) << "the caret goes with the focus";
}

}  // namespace
}  // namespace zyk
