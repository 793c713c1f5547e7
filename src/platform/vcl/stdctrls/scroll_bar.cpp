/*
 * Turns mouse presses, keys and a repeat timer into scroll steps, and draws the bar. The input
 * paths meet in DoScroll, which works out a position, offers it to Scroll, where a handler may
 * change it, and hands the outcome to SetPosition. Measure lays the bar out afresh from its size,
 * range and position, and hit testing, dragging and painting read that one layout. A press lives
 * in held_: MouseDown sets it, MouseMove and the timer act on it, and StopHeld clears it and sends
 * the closing codes.
 */
#include <zyk/platform/vcl/stdctrls/scroll_bar.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/gdi/shapes/rect.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>

namespace zyk {

namespace {
constexpr win::UINT_PTR kRepeatTimer = 1;
constexpr win::UINT kFirstRepeat = 400, kNextRepeat = 50;
constexpr int kMinThumb = 8;
}  // namespace

ZYK_CLASS_DEFINITION(TScrollBar)
void TScrollBar::Describe(ClassBuilder<TScrollBar>& c) {
  c.Publish({"Align", "Enabled", "ParentShowHint", "ShowHint", "Hint", "TabOrder", "TabStop", "Visible", "OnEnter",
             "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
  c.Redeclare("TabStop").Default(true);
  // The defaults repeat the initial values of the fields in the header, so the two have to change
  // together.
  c.Published("Kind", &TScrollBar::Kind, &TScrollBar::SetKind).Default(sbHorizontal);
  c.Published("LargeChange", &TScrollBar::LargeChange, &TScrollBar::SetLargeChange).Default(1);
  c.Published("Max", &TScrollBar::Max, &TScrollBar::SetMax).Default(100);
  c.Published("Min", &TScrollBar::Min, &TScrollBar::SetMin).Default(0);
  c.Published("PageSize", &TScrollBar::PageSize, &TScrollBar::SetPageSize).Default(0);
  c.Published("Position", &TScrollBar::Position, &TScrollBar::SetPosition).Default(0);
  c.Published("SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange).Default(1);
  c.Published("OnChange", &TScrollBar::OnChange);
  c.Published("OnScroll", &TScrollBar::OnScroll);
}

void TScrollBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csClickEvents, csDoubleClicks, csAcceptsControls, csSetCaption} +
                  TControlStyle{csOpaque});
  SetBounds(0, 0, 121, 16);
  SetTabStop(true);
  // The track's dither of light and face, one pixel each.
  pattern_ = MakeOwned<TBitmap>();
  pattern_->SetSize(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pattern_->Canvas().SetPixels(x, y, (x + y) % 2 ? clBtnFace : clBtnHighlight);
}

void TScrollBar::Destroy() {
  if (HandleAllocated()) win::KillTimer(Handle(), kRepeatTimer);
  pattern_.Reset();
  Inherited::Destroy();
}

void TScrollBar::SetKind(TScrollBarKind value) {
  if (value == kind_) return;
  kind_ = value;
  // Width and height trade places: 121 by 16 becomes 16 by 121. While loading, the size is left
  // alone.
  if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
  Invalidate();
}

// Ranges may span the whole of int: positions and spans are worked out in 64 bits.
int TScrollBar::LastPosition() const {
  // Min 0, Max 100 and PageSize 10 give 91. The floor at min_ covers a range that has shrunk below
  // the page, and keeps the bounds in order for std::clamp.
  return pageSize_ > 0 ? static_cast<int>(std::max<int64_t>(min_, int64_t{max_} - pageSize_ + 1)) : max_;
}

void TScrollBar::SetParams(int position, int min, int max) {
  if (max < min) throw EInvalidOperation("Scroll bar property out of range");
  const bool rangeChanged = min != min_ || max != max_;
  min_ = min;
  max_ = max;
  position = std::clamp(position, min_, LastPosition());
  const bool moved = position != position_;
  position_ = position;
  if (rangeChanged || moved) Invalidate();
  if (moved) Change();
}

void TScrollBar::SetPageSize(int value) {
  // A page is at most the whole range, 101 for 0 to 100. The full range of int counts more values
  // than an int holds, hence the second cap.
  value = static_cast<int>(std::clamp<int64_t>(value, 0, std::min<int64_t>(int64_t{max_} - min_ + 1, INT_MAX)));
  if (value == pageSize_) return;
  pageSize_ = value;
  // Pulls back a position the new page has no room for: at 100 in 0 to 100, a page of 10 moves it
  // to 91 and fires Change.
  SetParams(position_, min_, max_);
  Invalidate();
}

// Example: 121 by 16, horizontal, range 0 to 100, no page, position 50. The arrows take 16 each,
// the track runs from 16 to 105, and the 16 pixel thumb starts at 16 + 50 * 73 / 100 = 52.
TScrollBar::Geometry TScrollBar::Measure() const {
  Geometry g;
  g.length = kind_ == sbHorizontal ? Width() : Height();
  g.thickness = kind_ == sbHorizontal ? Height() : Width();
  g.arrow = std::min(g.thickness, g.length / 2);
  g.trackStart = g.arrow;
  g.trackEnd = g.length - g.arrow;
  const int track = g.trackEnd - g.trackStart;
  const int64_t range = int64_t{max_} - min_ + 1;
  g.thumbLength = pageSize_ > 0 ? std::max<int>(kMinThumb, static_cast<int>(track * int64_t{pageSize_} / range))
                                : std::min(g.thickness, track);
  // When this is false, thumbStart stays 0 and means nothing.
  g.thumb = Enabled() && max_ > min_ && track >= kMinThumb && g.thumbLength < track;
  if (!g.thumb) return g;
  const int64_t span = int64_t{LastPosition()} - min_;
  g.thumbStart =
      g.trackStart + (span > 0 ? static_cast<int>((int64_t{position_} - min_) * (track - g.thumbLength) / span) : 0);
  return g;
}

// The way back from pixels to a position. With 73 pixels of room and a span of 100, an offset of
// 37 gives (7400 + 73) / 146 = 51, where plain division gives 50.
int TScrollBar::PositionAt(const Geometry& g, int thumbStart) const {
  const int room = g.trackEnd - g.trackStart - g.thumbLength;
  if (room <= 0) return min_;
  const int64_t span = int64_t{LastPosition()} - min_;
  const int64_t offset = std::clamp(thumbStart - g.trackStart, 0, room);
  // Rounded to the nearest position.
  return static_cast<int>(min_ + (offset * span * 2 + room) / (int64_t{room} * 2));
}

// On the 121 pixel bar with its thumb at 52, pixels 0 to 15 are LineUp, 16 to 51 PageUp, 52 to 67
// Thumb, 68 to 104 PageDown and 105 to 120 LineDown.
TScrollBar::Part TScrollBar::PartAt(int along) const {
  const Geometry g = Measure();
  if (along < 0 || along >= g.length) return Part::None;
  if (along < g.trackStart) return Part::LineUp;
  if (along >= g.trackEnd) return Part::LineDown;
  if (!g.thumb) return Part::None;
  if (along < g.thumbStart) return Part::PageUp;
  if (along >= g.thumbStart + g.thumbLength) return Part::PageDown;
  return Part::Thumb;
}

TRect TScrollBar::Span(int from, int to) const {
  const int t = kind_ == sbHorizontal ? Height() : Width();
  return kind_ == sbHorizontal ? Rect(from, 0, to, t) : Rect(0, from, t, to);
}

void TScrollBar::DoScroll(TScrollCode code) {
  // In 64 bits a step may pass either end of int before it is clamped; 95 plus 10 in 0 to 100
  // becomes 100.
  int64_t pos = position_;
  switch (code) {
    case scLineUp:
      pos -= smallChange_;
      break;
    case scLineDown:
      pos += smallChange_;
      break;
    case scPageUp:
      pos -= largeChange_;
      break;
    case scPageDown:
      pos += largeChange_;
      break;
    case scTop:
      pos = min_;
      break;
    case scBottom:
      pos = LastPosition();
      break;
    case scPosition:
    case scTrack:
      pos = trackedPos_;
      break;
    case scEndScroll:
      break;
  }
  int clamped = static_cast<int>(std::clamp<int64_t>(pos, min_, LastPosition()));
  // A handler run by Scroll may free the bar, so it is checked before the position is stored.
  Weak<TScrollBar> self(this);
  Scroll(code, clamped);
  if (self) SetPosition(clamped);
}

void TScrollBar::StepHeld() {
  switch (held_) {
    case Part::LineUp:
      DoScroll(scLineUp);
      break;
    case Part::LineDown:
      DoScroll(scLineDown);
      break;
    case Part::PageUp:
      DoScroll(scPageUp);
      break;
    case Part::PageDown:
      DoScroll(scPageDown);
      break;
    default:
      break;
  }
}

void TScrollBar::StopHeld() {
  if (held_ == Part::None) return;
  const Part was = held_;
  // Cleared before any handler runs, so a nested StopHeld returns at once and the closing codes go
  // out a single time.
  held_ = Part::None;
  overHeld_ = false;
  if (HandleAllocated()) {
    win::KillTimer(Handle(), kRepeatTimer);
    // Another window may have taken the capture meanwhile, and must keep it.
    if (win::GetCapture() == Handle()) win::ReleaseCapture();
  }
  Invalidate();
  Weak<TScrollBar> self(this);
  if (was == Part::Thumb) DoScroll(scPosition);
  if (self) DoScroll(scEndScroll);
}

void TScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TScrollBar> self(this);
  if (button == mbLeft && Enabled() && held_ == Part::None) {
    if (CanFocus() && !Focused()) SetFocus();
    if (!self) return;
    mouseAlong_ = kind_ == sbHorizontal ? x : y;
    const Part part = PartAt(mouseAlong_);
    if (part != Part::None) {
      held_ = part;
      overHeld_ = true;
      win::SetCapture(Handle());
      if (part == Part::Thumb) {
        const Geometry g = Measure();
        // Where the thumb was grabbed: pressed at 57 with the thumb at 52 this is 5, so a pointer
        // at 70 later puts the thumb at 65.
        dragOffset_ = mouseAlong_ - g.thumbStart;
        dragThumb_ = g.thumbStart;
        trackedPos_ = position_;
      } else {
        // One step now, then steps while it is held: after a pause, then quickly.
        win::SetTimer(Handle(), kRepeatTimer, kFirstRepeat, nullptr);
        StepHeld();
      }
      if (self) Invalidate();
    }
  }
  if (self) Inherited::MouseDown(button, shift, x, y);
}

void TScrollBar::MouseMove(TShiftState shift, int x, int y) {
  mouseAlong_ = kind_ == sbHorizontal ? x : y;
  if (held_ == Part::Thumb) {
    const Geometry g = Measure();
    dragThumb_ = std::clamp(mouseAlong_ - dragOffset_, g.trackStart, g.trackEnd - g.thumbLength);
    const int pos = PositionAt(g, dragThumb_);
    // Several pixels can share one position, so the thumb is redrawn on each move but scTrack is
    // sent only when the position changes.
    Invalidate();
    if (pos != trackedPos_) {
      trackedPos_ = pos;
      DoScroll(scTrack);
    }
  } else if (held_ != Part::None) {
    const int across = kind_ == sbHorizontal ? y : x;
    const bool over =
        across >= 0 && across < (kind_ == sbHorizontal ? Height() : Width()) && PartAt(mouseAlong_) == held_;
    if (over != overHeld_) {
      overHeld_ = over;
      Invalidate();
    }
  }
  Inherited::MouseMove(shift, x, y);
}

void TScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TScrollBar> self(this);
  if (button == mbLeft) StopHeld();
  if (self) Inherited::MouseUp(button, shift, x, y);
}

void TScrollBar::KeyDown(uint16_t& key, TShiftState shift) {
  // Runs first, so that a handler which sets the key to 0 leads to the default case and prevents
  // the scroll.
  Inherited::KeyDown(key, shift);
  TScrollCode code;
  switch (key) {
    case win::VK_LEFT:
    case win::VK_UP:
      code = scLineUp;
      break;
    case win::VK_RIGHT:
    case win::VK_DOWN:
      code = scLineDown;
      break;
    case win::VK_PRIOR:
      code = scPageUp;
      break;
    case win::VK_NEXT:
      code = scPageDown;
      break;
    case win::VK_HOME:
      code = scTop;
      break;
    case win::VK_END:
      code = scBottom;
      break;
    default:
      return;
  }
  keyHeld_ = key;
  key = 0;
  DoScroll(code);
}

void TScrollBar::KeyUp(uint16_t& key, TShiftState shift) {
  Inherited::KeyUp(key, shift);
  // The last scrolling key counts: after Left and then Right, releasing Left ends nothing and
  // releasing Right sends scEndScroll.
  if (key != 0 && key == keyHeld_) {
    keyHeld_ = 0;
    DoScroll(scEndScroll);
  }
}

void TScrollBar::DoExit() {
  if (held_ != Part::None) StopHeld();
  Invalidate();
  Inherited::DoExit();
}

void TScrollBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case win::WM_TIMER:
      if (message.WParam == kRepeatTimer) {
        if (held_ == Part::None || held_ == Part::Thumb) {
          win::KillTimer(Handle(), kRepeatTimer);
        } else {
          // The same id replaces the first pause, so steps come at about 0, 400, 450 and 500 ms.
          win::SetTimer(Handle(), kRepeatTimer, kNextRepeat, nullptr);
          // The track repeats until the thumb reaches the pointer; an arrow while the pointer is on it.
          if (overHeld_ && PartAt(mouseAlong_) == held_) StepHeld();
        }
        return;
      }
      break;
    case win::WM_CANCELMODE:
      StopHeld();
      break;
    case CM_ENABLEDCHANGED:
      if (!Enabled()) StopHeld();
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TScrollBar::Paint() {
  TCanvas& canvas = Canvas();
  Geometry g = Measure();
  const bool horizontal = kind_ == sbHorizontal;
  const bool enabled = Enabled() && max_ > min_;
  auto arrow = [&](int from, int to, win::UINT which, Part part) {
    win::RECT r = Span(from, to);
    win::UINT state = which;
    if (!enabled) state |= win::DFCS_INACTIVE;
    if (held_ == part && overHeld_) state |= win::DFCS_PUSHED | win::DFCS_FLAT;
    win::DrawFrameControl(canvas.Handle(), &r, win::DFC_SCROLL, state);
  };
  arrow(0, g.arrow, horizontal ? win::DFCS_SCROLLLEFT : win::DFCS_SCROLLUP, Part::LineUp);
  arrow(g.trackEnd, g.length, horizontal ? win::DFCS_SCROLLRIGHT : win::DFCS_SCROLLDOWN, Part::LineDown);
  if (g.trackEnd <= g.trackStart) return;
  // A dragged thumb is drawn at the pixel it was dragged to; Measure would snap it to the pixel of
  // the current position.
  if (held_ == Part::Thumb) g.thumbStart = dragThumb_;
  auto track = [&](int from, int to, Part part) {
    if (to <= from) return;
    if (held_ == part && overHeld_) {
      // The part of the track being paged through shows dark while held.
      canvas.Brush().SetColor(cl3DDkShadow);
    } else {
      canvas.Brush().SetBitmap(pattern_.Get());
    }
    canvas.FillRect(Span(from, to));
    canvas.Brush().SetBitmap(nullptr);
  };
  if (!g.thumb) {
    // With nothing held overHeld_ is false, so Part::None gets the pattern and never the dark
    // colour.
    track(g.trackStart, g.trackEnd, Part::None);
    return;
  }
  track(g.trackStart, g.thumbStart, Part::PageUp);
  track(g.thumbStart + g.thumbLength, g.trackEnd, Part::PageDown);
  win::RECT thumb = Span(g.thumbStart, g.thumbStart + g.thumbLength);
  win::DrawFrameControl(canvas.Handle(), &thumb, win::DFC_BUTTON, win::DFCS_BUTTONPUSH);
  if (Focused()) {
    win::InflateRect(&thumb, -3, -3);
    canvas.Brush().SetColor(clBtnFace);
    canvas.DrawFocusRect(thumb);
  }
}

}  // namespace zyk
