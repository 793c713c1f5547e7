// The interactive and visual side of the edit engine: the mouse, moving a selection by dragging it, the auto-scroll
// timer, the focus, the caret and the painting frame that the geometries fill in.
#include <zyk/edit/engine/base_edit.h>

#include <algorithm>

#include <zyk/edit/engine/detail/edit_chars.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

// The low word holds x and the high word y; the mask drops the upper half of a 64-bit parameter.
uint32_t PackPoint(win::LPARAM lParam) { return static_cast<uint32_t>(lParam & 0xFFFFFFFF); }

}  // namespace

void TZYKBaseEdit::TrackMousePos() {
  Weak<TZYKBaseEdit> self(this);
  const int32_t noted = selLength_;
  const int32_t p = CalcMousePos(lastMousePos_);
  if (!self) return;
  // Both comparisons are strict, so the edges do not start a drag: with a start of 3 and a length
  // of 4, positions 4 to 6 do, but 3 and 7 do not. Testing dragMove_ keeps a later timer tick from
  // saving the drag cursor as the one to restore.
  if (!dragMove_ && selStart_ < p && p < selStart_ + selLength_) {
    savedCursor_ = Screen->Cursor();
    dragMove_ = true;
    Screen->SetCursor(crDrag);
  }
  SetCursorPos(p);
  if (self && selLength_ != noted) DrawText(cursorPos_);
}

// Works from the last noted mouse position, so the caret can keep moving while the mouse is held
// still.
void TZYKBaseEdit::ScrollTimerTick(TObject*) {
  Weak<TZYKBaseEdit> self(this);
  if (selLength_ != 0) mouseSelecting_ = true;
  TrackMousePos();
  if (self) mouseSelecting_ = false;
}

void TZYKBaseEdit::LeftButtonDown(TMessage& message) {
  Weak<TZYKBaseEdit> self(this);
  Inherited::Dispatch(message);
  if (!self) return;
  if (!Focused() && CanFocus()) SetFocus();
  if (!self) return;
  TrackMousePos();
  if (self) timer_.Switch(true);
}

void TZYKBaseEdit::LeftButtonUp(TMessage& message) {
  Weak<TZYKBaseEdit> self(this);
  Inherited::Dispatch(message);
  if (!self) return;
  // Stopped first, so that no tick moves the caret while the drop is worked out.
  timer_.Switch(false);
  if (!dragMove_) return;
  Screen->SetCursor(savedCursor_);
  dragMove_ = false;
  // The edges count as inside here, since a drop on either of them would leave the text as it was.
  if (selStart_ <= cursorPos_ && cursorPos_ <= selStart_ + selLength_) {
    // A click into the selection collapses it there.
    SetSelLength(0);
    if (!self) return;
    SetSelStart(cursorPos_);
    if (self) DrawText(-1);
    return;
  }
  // The selection moves to the drop position: a removal and a plain insertion, whatever the insert mode says, so
  // that nothing but the dragged text is taken away.
  int32_t d = cursorPos_;
  const std::string moved = SelText();
  // Counted in characters, because caret positions are; the UTF-8 string can be longer.
  const auto movedLength = static_cast<int32_t>(edit::DecodeText(moved).size());
  const int32_t lengthBefore = GetLength();
  SetSelText("");
  if (!self) return;
  const bool removed = GetLength() != lengthBefore;
  // A drop behind the selection shifts by what was taken out. With "bc" selected in "abcdef" and a
  // drop at 6, the removal leaves "adef" and d becomes 4, which gives "adebcf". If nothing was
  // removed, d stays.
  if (removed && d > selStart_) d -= movedLength;
  d = std::clamp(d, 1, GetLength() + 1);
  // A drop between a CR and its LF moves in front of the CR, so that the pair is not split.
  if (d > 1 && d <= GetLength() && Chars()[static_cast<size_t>(d - 1)] == edit::kLF &&
      Chars()[static_cast<size_t>(d - 2)] == edit::kCR)
    --d;
  SetCursorPos(d);
  if (!self) return;
  InsertPlain(moved);
  if (!self) return;
  DrawText(d);
  if (self) SetCursorPos(d);
}

void TZYKBaseEdit::MouseMoved(TMessage& message) {
  Weak<TZYKBaseEdit> self(this);
  Inherited::Dispatch(message);
  if (!self) return;
  // Stored on every move, before the button test, because TrackMousePos reads this value and not a
  // message of its own.
  lastMousePos_ = PackPoint(message.LParam);
  // An exact comparison: with Shift or Ctrl also held the value differs, and the move does not
  // touch the caret.
  if (message.WParam != win::MK_LBUTTON) return;
  const int32_t before = cursorPos_;
  mouseSelecting_ = true;
  {
    ScopeExit clear([&] {
      if (self) mouseSelecting_ = false;
    });
    SetCursorPos(CalcMousePos(lastMousePos_));
  }
  if (self && cursorPos_ != before) DrawText(cursorPos_);
}

void TZYKBaseEdit::FocusGained(TMessage& message) {
  Weak<TZYKBaseEdit> self(this);
  Inherited::Dispatch(message);
  if (!self) return;
  if (caret_->Style() == csDefault) {
    TargetCanvas().Font().Assign(&Font());
    // The default caret follows the font: "Qp" covers both a tall letter and a descender, and the
    // clamp makes the height fit 16 bits.
    caret_->SetWord(4, static_cast<uint16_t>(std::clamp(RowHeight("Qp"), 0, 0xFFFF)));
  }
  // Windows has one caret for the window with the focus, so it is built on each gain and destroyed
  // on each loss.
  caret_->BuildCaret();
  caret_->Enable();
  if (hideSelection_ || autoSelect_) {
    if (autoSelect_) SelectAll();
    if (!self) return;
    selectionHidden_ = false;
    if (selLength_ != 0) DrawText(-1);
  }
  if (self) SetCaret();
}

void TZYKBaseEdit::FocusLost(TMessage& message) {
  Weak<TZYKBaseEdit> self(this);
  if (hideSelection_ && selLength_ > 0) {
    // Set before the redraw, which is what takes the highlight off the screen.
    selectionHidden_ = true;
    DrawText(-1);
    if (!self) return;
  }
  Inherited::Dispatch(message);
  if (!self) return;
  // Hidden first, so that the caret no longer counts as shown and no later drawing shows it again.
  caret_->Disable();
  caret_->DestroyCaret();
}

void TZYKBaseEdit::MouseEnter() {
  Weak<TZYKBaseEdit> self(this);
  Inherited::MouseEnter();
  if (self && focusOnMouseAbove_ && !Focused() && CanFocus()) SetFocus();
}

void TZYKBaseEdit::SetZYKCaretPos(int32_t x, int32_t y) {
  // With a text height of 16, csUnder lowers the caret by 13, and csUnderBlock with a caret 4 high
  // lowers it by 10.
  if (caret_->Style() == csUnder)
    y += TargetCanvas().TextHeight("Qp") - 3;
  else if (caret_->Style() == csUnderBlock)
    y += TargetCanvas().TextHeight("Qp") - caret_->Height() - 2;
  win::SetCaretPos(x, y);
}

// Painting.

TCanvas& TZYKBaseEdit::TargetCanvas() { return backBuffer_ ? backBuffer_->Canvas() : Canvas(); }

void TZYKBaseEdit::ShowBackBuffer(int32_t fromY, int32_t toY) {
  if (!backBuffer_ || !HandleAllocated()) return;
  // Straight onto the window, outside any paint: a change is shown at once.
  const user::TakenDC dc(Handle());
  TRect r = paintRect_;
  r.Top = std::clamp(fromY, r.Top, r.Bottom);
  // Clamped against the new top, so a toY above fromY gives an empty strip, not a negative height.
  r.Bottom = std::clamp(toY, r.Top, r.Bottom);
  win::BitBlt(dc.Get(), r.Left, r.Top, r.Width(), r.Height(), backBuffer_->Canvas().Handle(), r.Left, r.Top,
              win::SRCCOPY);
}

void TZYKBaseEdit::RepaintBack(const TRect& r) {
  TCanvas& canvas = TargetCanvas();
  // True means that the area has been drawn; otherwise the plain colour fills it.
  if (CheckOptimized() && BackDrawArea(canvas, r, {Left() + r.Left, Top() + r.Top}, 0)) return;
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(r);
}

void TZYKBaseEdit::Paint() {
  if (updateCount_ > 0 || ComponentState().Contains(csLoading)) return;
  Inherited::Paint();
  const int32_t ext = BevelExt();
  const TRect client = ClientRect();
  // Each rectangle lies inside the one before. A client area 100 wide with an extent of 1 gives 1
  // to 99 for the bevel and 2 to 98 for painting; textRect_ is copied only after ModifyPaintRect
  // has had its say.
  bevelRect_ = {client.Left + ext, client.Top + ext, client.Right - ext, client.Bottom - ext};
  paintRect_ = {bevelRect_.Left + 1, bevelRect_.Top + 1, bevelRect_.Right - 1, bevelRect_.Bottom - 1};
  ModifyPaintRect();
  textRect_ = paintRect_;
  if (!backBuffer_) backBuffer_.Reset(New<TBitmap>());
  if (backBuffer_->Width() != client.Width() || backBuffer_->Height() != client.Height())
    backBuffer_->SetSize(client.Width(), client.Height());
  RepaintBack(paintRect_);
  ModifyTextRect();
  SetCaret();
}

}  // namespace zyk
