// The split control under the mouse: split cursors, dragging a splitter (or the crossing of two) with an
// inverted tracker, and routing the mouse past the form designer where it lies on a splitter.
#include <zyk/extended/splitters/split_control.h>

#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

bool Contains(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

TCursor GetSplitCursor(TZYKSplitDirection direction) { return direction == sdVertical ? crHSplit : crVSplit; }

bool IsSplitCursor(TCursor c) { return c == crHSplit || c == crVSplit || c == crCross; }

}  // namespace

// A hit on the main bar is held back until the other splitters have been tried, because a point on
// both bars has its own answer. Off the main bar, the first other splitter hit wins.
int TZYKCustomSplitControl::MouseOverSlider(int x, int y) const {
  if (!splitterMain_) return -1;
  bool mainHit = false;
  for (int i = 0; i < splitterCount_; ++i) {
    const TZYKCustomSplitter* splitter = GetSplitter(i);
    if (!splitter) continue;
    const TRect& b = splitter->BarRect;
    // The zone takes in the pane frames beside the bar: with a frame of 2, a bar covering 50 .. 53
    // answers for x from 48 to 54.
    const TRect zone = Rect(b.Left - frameWidth_, b.Top - frameWidth_, b.Right + frameWidth_, b.Bottom + frameWidth_);
    if (!Contains(zone, x, y)) continue;
    if (i == 0) {
      mainHit = true;
      continue;
    }
    if (!mainHit) return i;
    // Where the main bar meets another, the cross drags its crossing, the other patterns the main bar.
    return paneCount_ == 4 && splitterCount_ == 2 ? kCrossing : 0;
  }
  return mainHit ? 0 : -1;
}

// Toggles on whether the tracker is shown, whatever the index. It does nothing outside a drag, so
// dragIndex_ must be set before the first call.
void TZYKCustomSplitControl::DrawSplitterInverse(int index) {
  if (dragIndex_ == -1) return;
  if (tracker_.Shown()) {
    tracker_.Hide();
    return;
  }
  std::vector<TRect> bands;
  const int e = frameWidth_ + 1;
  for (int i : index == kCrossing ? std::vector<int>{0, 1} : std::vector<int>{index}) {
    const TZYKCustomSplitter* splitter = GetSplitter(i);
    if (!splitter) continue;
    const TRect& b = splitter->BarRect;
    // The band reaches out on the left or top only: a frame of 2 and a bar at 50 .. 53 give 47 ..
    // 53.
    bands.push_back(splitter->Direction() == sdVertical ? Rect(b.Left - e, b.Top, b.Right, b.Bottom)
                                                        : Rect(b.Left, b.Top - e, b.Right, b.Bottom));
  }
  tracker_.Show(*this, bands);
}

void TZYKCustomSplitControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Handlers run by the inherited call may free the control, so the weak reference is tested
  // before any member is read.
  Weak<TZYKCustomSplitControl> self(this);
  Inherited::MouseDown(button, shift, x, y);
  if (!self || button != mbLeft || dragIndex_ != -1) return;
  const int over = MouseOverSlider(x, y);
  if (over == -1) return;
  dragPoint_ = {x, y};
  dragIndex_ = over;
  DrawSplitterInverse(dragIndex_);
}

// Moves only the bar's rectangle; Position waits for MouseUp. The clamped x or y goes back to
// MouseMove, which keeps it as the next grab point, so the offset inside the bar survives a
// pointer that overshoots the limit.
void TZYKCustomSplitControl::DragTo(TZYKCustomSplitter& splitter, int& x, int& y) {
  TRect& b = splitter.BarRect;
  if (splitter.Direction() == sdVertical) {
    // The bar keeps the grab offset inside it and stays within DragLow .. DragHigh.
    const int lo = dragPoint_.X - b.Left + splitter.DragLow, hi = splitter.DragHigh - (b.Right - dragPoint_.X);
    // A bar at 50 .. 53 grabbed at 51, with DragLow 10 and DragHigh 200, gives lo 11 and hi 198; x
    // = 5 becomes 11 and the bar lands at 10 .. 13.
    if (x < lo)
      x = lo;
    else if (x > hi)
      x = hi;
    b.Left += x - dragPoint_.X;
    b.Right += x - dragPoint_.X;
  } else {
    const int lo = dragPoint_.Y - b.Top + splitter.DragLow, hi = splitter.DragHigh - (b.Bottom - dragPoint_.Y);
    if (y < lo)
      y = lo;
    else if (y > hi)
      y = hi;
    b.Top += y - dragPoint_.Y;
    b.Bottom += y - dragPoint_.Y;
  }
}

void TZYKCustomSplitControl::MouseMove(TShiftState shift, int x, int y) {
  if (dragIndex_ == -1) {
    const int over = MouseOverSlider(x, y);
    if (over != -1) {
      // A split cursor is not saved, or going straight from one bar to another would make it the
      // cursor restored after leaving both.
      if (!IsSplitCursor(Cursor())) savedCursor_ = Cursor();
      const TZYKCustomSplitter* splitter = GetSplitter(over == kCrossing ? 0 : over);
      SetCursor(over == kCrossing ? crCross : GetSplitCursor(splitter->Direction()));
    } else if (Cursor() != savedCursor_) {
      SetCursor(savedCursor_);
    }
    return;
  }
  Weak<TZYKCustomSplitControl> self(this);
  OnSplitChanging(this);
  // The handler runs before the bars move and may have freed the control or ended the drag.
  if (!self || dragIndex_ == -1) return;
  // With the tracker shown, this call hides it and the one after the move shows it at the new
  // place; an unpaired call would put the toggle out of step.
  DrawSplitterInverse(dragIndex_);
  for (int i : dragIndex_ == kCrossing ? std::vector<int>{0, 1} : std::vector<int>{dragIndex_})
    if (TZYKCustomSplitter* splitter = GetSplitter(i)) DragTo(*splitter, x, y);
  DrawSplitterInverse(dragIndex_);
  dragPoint_ = {x, y};
}

void TZYKCustomSplitControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKCustomSplitControl> self(this);
  Inherited::MouseUp(button, shift, x, y);
  if (!self || dragIndex_ == -1) return;
  tracker_.Hide();
  auto place = [](TZYKCustomSplitter& s) {
    const int position = s.Direction() == sdVertical ? s.BarRect.Left : s.BarRect.Top;
    const bool changed = position != s.Position();
    s.SetPosition(position);
    return changed;
  };
  TZYKCustomSplitter* dragged = GetSplitter(dragIndex_ == kCrossing ? 0 : dragIndex_);
  if (dragIndex_ == kCrossing) {
    // Both take their places, and the control is laid out once.
    bool changed = false;
    for (int i : {0, 1})
      if (TZYKCustomSplitter* s = GetSplitter(i)) {
        // Adjusting holds back the change notice. A layout between the two would refit the second
        // bar from its old Position and lose where it was dragged.
        s->Adjusting = true;
        changed |= place(*s);
        s->Adjusting = false;
      }
    if (changed) {
      AdjustSplitters();
      AdjustWindowBounds();
    }
  } else if (dragged) {
    place(*dragged);
  }
  if (!self) return;
  // Cleared before the event, so a handler sees DragIndex() as -1. The event also follows a click
  // that moved nothing, and for the crossing it names the main splitter.
  dragIndex_ = -1;
  OnSplitChange(this, dragged);
  if (!self) return;
  Invalidate();
}

// Messages.

void TZYKCustomSplitControl::WndProc(TMessage& message) {
  const bool pointer =
      message.Msg == win::WM_MOUSEMOVE || message.Msg == win::WM_LBUTTONDOWN || message.Msg == win::WM_LBUTTONUP;
  if (Designing() && pointer) {
    // The coordinates are sign-extended: a drag past the left or top edge gives negative values,
    // not ones near 65535.
    const int x = win::GET_X_LPARAM(message.LParam), y = win::GET_Y_LPARAM(message.LParam);
    // On a splitter, or during a drag, the control takes the mouse itself instead of the form designer.
    if (dragIndex_ != -1 || MouseOverSlider(x, y) != -1) {
      Dispatch(message);
      return;
    }
    if (Cursor() != crDefault) SetCursor(crDefault);
  }
  Inherited::WndProc(message);
}

// True ends the message here, false passes it to the inherited handler. A message about another
// window, such as a pane, ends here with Result untouched.
bool TZYKCustomSplitControl::SetCursorMessage(TMessage& message) {
  if (!HandleAllocated() || static_cast<win::HWND>(message.WParam) != Handle()) return true;
  // The hit code is a signed word: HTERROR is -2 and arrives as 0xFFFE, which would not match
  // without the cast.
  const auto hitTest = static_cast<int16_t>(message.LParam & 0xFFFF);
  if (hitTest == win::HTCLIENT) {
    if (!Designing()) return false;
    win::SetCursor(Screen->Cursors(Cursor()));
    message.Result = 1;
    return true;
  }
  return hitTest != win::HTERROR;
}

void TZYKCustomSplitControl::ParentNotify(TMessage& message) {
  if (!Designing() || (message.WParam & 0xFFFF) != win::WM_LBUTTONDOWN) return;
  const int x = win::GET_X_LPARAM(message.LParam), y = win::GET_Y_LPARAM(message.LParam);
  // A press in a pane makes it the first child: the pane the designer marks.
  for (int i = 0; i < paneCount_; ++i) {
    TZYKSplitPane* pane = GetPane(i);
    // A pane already in first place is skipped, so pressing in it again causes no reordering or
    // repaint.
    if (!pane || (ControlCount() > 0 && Controls(0) == pane)) continue;
    if (!Contains(pane->BoundsRect(), x, y)) continue;
    pane->SendToBack();
    Invalidate();
    return;
  }
}

void TZYKCustomSplitControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_ERASEBKGND:
      if (Designing()) {
        Inherited::Dispatch(message);
      } else {
        message.Result = 1;  // the panes and bars cover everything
      }
      return;
    case win::WM_SETCURSOR:
      if (!SetCursorMessage(message)) Inherited::Dispatch(message);
      return;
    case win::WM_PARENTNOTIFY:
      Inherited::Dispatch(message);
      ParentNotify(message);
      return;
    default:
      Inherited::Dispatch(message);
  }
}

}  // namespace zyk
