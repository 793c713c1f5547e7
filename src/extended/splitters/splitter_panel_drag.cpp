// The splitter panel under the mouse: the split cursors, dragging the bars with a tracker or at once, and the
// bars in the form designer.
#include <zyk/extended/splitters/splitter_panel.h>

#include <algorithm>
#include <cstdint>

#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/vcl/controls/designer_hook.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

// Left and top edges count as inside, right and bottom do not: a bar from 10 to 14 holds 10 to 13,
// so two rectangles that share an edge never both claim a point.
bool Contains(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

}  // namespace

bool TZYKSplitterPanel::BarHit(int index, TPoint p) const { return Contains(GetBarRect(index), p); }

void TZYKSplitterPanel::DragMessage(TMessage& message) {
  switch (message.Msg) {
    case win::WM_NCHITTEST:
      Inherited::Dispatch(message);
      // The message carries screen coordinates. The point is kept in client coordinates because
      // the cursor and designer messages that follow test the bars against it.
      hitPoint_ = ScreenToClient({win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)});
      return;
    case win::WM_SETCURSOR:
      // The low word is the hit-test code, read as signed because some codes are negative.
      if (static_cast<int16_t>(message.LParam & 0xFFFF) == win::HTCLIENT && SetCursorAt()) {
        message.Result = 1;
      } else {
        Inherited::Dispatch(message);
      }
      hitPoint_ = {-1, -1};
      return;
    case CM_DESIGNHITTEST:
      DesignHitTest(message);
      return;
    default:
      Inherited::Dispatch(message);
  }
}

bool TZYKSplitterPanel::SetCursorAt() {
  int found = 0, first = -1;
  // The smaller of the two counts keeps Bar(i) in range when fewer bars exist than the layout
  // shows, or the reverse.
  for (int i = 0; i < std::min(GetVisibleBarCount(), bars_->Count()); ++i) {
    if (Bar(i)->Locked() || !BarHit(i, hitPoint_)) continue;
    if (found++ == 0) first = i;
  }
  if (found == 0) return false;
  // Two bars under the mouse are the crossing of the cross.
  const TCursor cursor = found == 2 ? crCross : Bar(first)->Horizontal ? crVSplit : crHSplit;
  win::SetCursor(Screen->Cursors(cursor));
  return true;
}

// A Result of 1 gives the mouse message to the panel, 0 leaves it to the form designer.
void TZYKSplitterPanel::DesignHitTest(TMessage& message) {
  const int used = std::min(GetVisibleBarCount(), bars_->Count());
  auto markHot = [&] {
    for (int i = 0; i < used; ++i) Bar(i)->Hot = BarHit(i, hitPoint_);
  };
  message.Result = 0;
  if (!BarsMovable) {
    markHot();
    Inherited::Dispatch(message);
    return;
  }
  // A right click stays the designer's: its menu then offers the hot bar.
  if (message.WParam & win::MK_RBUTTON) {
    markHot();
    return;
  }
  if (message.WParam & win::MK_LBUTTON)
    for (int i = 0; i < used; ++i)
      if (BarHit(i, hitPoint_)) {
        message.Result = 1;
        return;
      }
  // During a drag the pointer may leave the bar, for instance past a limit. The panel still claims
  // the mouse then, so that the moves and the release reach it.
  message.Result = dragging_ ? 1 : 0;
}

// Dragging.

void TZYKSplitterPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    dragPoint_ = {x, y};
    for (int i = 0; i < std::min(GetVisibleBarCount(), bars_->Count()); ++i) {
      TZYKSplitterBarItem& bar = *Bar(i);
      // At a crossing both bars pass this test, so a single drag moves one along X and the other
      // along Y.
      if (!bar.Locked() && BarHit(i, {x, y})) {
        dragging_ = true;
        bar.Dragged = true;
        if (!InstantUpdate) bar.TrackPos = bar.Position();
      } else {
        bar.Hot = false;
      }
    }
    if (dragging_ && !InstantUpdate) ShowTrackers();
  }
  Inherited::MouseDown(button, shift, x, y);
}

// Trims `next` so that each dragged bar stays between Min and Range - Max. With Range 400, Min 50,
// Max 60, the bar at 100 and the mouse at 200, a move to 120 is cut to 150 and one to 500 is cut
// to 440. The upper limit is applied last and wins when the two conflict.
void TZYKSplitterPanel::ValidatePoint(TPoint& next, TPoint previous) const {
  for (int i = 0; i < std::min(GetVisibleBarCount(), bars_->Count()); ++i) {
    const TZYKSplitterBarItem& bar = *Bar(i);
    if (!bar.Dragged) continue;
    // In 64 bits: limits at the ends of their range do not wrap.
    const int64_t cur = InstantUpdate ? bar.Position() : bar.TrackPos;
    int& to = bar.Horizontal ? next.Y : next.X;
    const int64_t from = bar.Horizontal ? previous.Y : previous.X;
    int64_t limited = to;
    if (from - limited > cur - bar.Min()) limited = from - (cur - bar.Min());
    if (limited - from > int64_t{bar.Range} - bar.Max() - cur) limited = from + (int64_t{bar.Range} - bar.Max() - cur);
    to = static_cast<int>(std::clamp<int64_t>(limited, INT32_MIN, INT32_MAX));
  }
}

void TZYKSplitterPanel::MouseMove(TShiftState shift, int x, int y) {
  if (dragging_ && shift.Contains(ssLeft)) {
    const TPoint previous = dragPoint_;
    TPoint next{x, y};
    ValidatePoint(next, previous);
    // The trimmed point is stored, not the mouse's own, so a bar stopped at its limit waits until
    // the pointer comes back to it.
    dragPoint_ = next;
    Weak<TZYKSplitterPanel> self(this);
    if (!InstantUpdate) HideTrackers();
    // The panel may be freed while a bar moves, so `self` is tested before each round reads a
    // member.
    for (int i = 0; self && i < std::min(GetVisibleBarCount(), bars_->Count()); ++i) {
      TZYKSplitterBarItem& bar = *Bar(i);
      if (!bar.Dragged) continue;
      const int step = bar.Horizontal ? next.Y - previous.Y : next.X - previous.X;
      if (InstantUpdate)
        bar.SetPosition(bar.Position() + step);  // the panel lays itself out and repaints at once
      else
        bar.TrackPos += step;
    }
    if (!self) return;
    if (!InstantUpdate) ShowTrackers();
  }
  Inherited::MouseMove(shift, x, y);
}

void TZYKSplitterPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && dragging_) {
    Weak<TZYKSplitterPanel> self(this);
    // The drag is finished before the inherited handler runs, which therefore meets the bars at
    // their final positions.
    EndDrag();
    if (!self) return;
  }
  Inherited::MouseUp(button, shift, x, y);
}

// Applies the tracked positions and raises OnSplitChange once for each dragged bar, even when the
// mouse was released without moving.
void TZYKSplitterPanel::EndDrag() {
  dragging_ = false;
  HideTrackers();
  Weak<TZYKSplitterPanel> self(this);
  for (int i = 0; self && i < std::min(GetVisibleBarCount(), bars_->Count()); ++i) {
    TZYKSplitterBarItem* bar = Bar(i);
    if (!bar->Dragged) continue;
    if (!InstantUpdate) bar->SetPosition(bar->TrackPos);  // still dragged: the pixel position stays exact
    if (!self || i >= bars_->Count()) break;
    // The marks are cleared before the event, so its handler sees this bar as no longer dragged.
    bar->Dragged = false;
    bar->Hot = false;
    OnSplitChange(this, i);
  }
  if (!self) return;
  // Bars that went during the drag leave no mark on those that stay.
  for (int i = 0; i < bars_->Count(); ++i) Bar(i)->Dragged = false;
  Realign();
  if (Designing())
    if (IDesignerHook* designer = Designer()) designer->Modified();
}

// The tracker.

void TZYKSplitterPanel::ShowTrackers() {
  std::vector<TRect> bands;
  const int e = bevelExtent_;
  for (int i = 0; i < std::min(GetVisibleBarCount(), bars_->Count()); ++i) {
    const TZYKSplitterBarItem& bar = *Bar(i);
    if (!bar.Dragged) continue;
    const TRect r = GetBarRect(i);
    // Only the side along the drag follows TrackPos; the other comes from the bar itself. With a
    // bevel of 2, TrackPos 100 and Width 4, the band runs from 102 to 106.
    bands.push_back(bar.Horizontal ? Rect(r.Left, e + bar.TrackPos, r.Right, e + bar.TrackPos + bar.Width())
                                   : Rect(e + bar.TrackPos, r.Top, e + bar.TrackPos + bar.Width(), r.Bottom));
  }
  tracker_.Show(*this, bands);
}

void TZYKSplitterPanel::HideTrackers() { tracker_.Hide(); }

// Each call flips the trackers, so a second call restores the state before the first.
void TZYKSplitterPanel::PaintSplitter() {
  if (InstantUpdate) return;
  if (tracker_.Shown())
    HideTrackers();
  else
    ShowTrackers();
}

}  // namespace zyk
