// The scroll bars of a window: where their arrows, track and thumb lie, how they are drawn, the press that
// follows them, and the calls that set and read their ranges and positions.
#include <algorithm>
#include <optional>
#include <vector>

#include <zyk/platform/user/frame/detail/frame_parts.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

// A range may span the whole of int (INT_MIN..INT_MAX holds 2^32 positions): counts of positions are 64-bit.

namespace {

/// How many positions the range holds.
int64_t Range(const SCROLLINFO& info) { return int64_t{info.nMax} - info.nMin + 1; }

/// How far the position can move: the range less one page (less one position without a page).
int64_t Span(const SCROLLINFO& info) { return Range(info) - std::max<int64_t>(info.nPage, 1); }

}  // namespace

// Works out the two arrows and the track from the bar's rectangle, then the thumb from the bar's
// SCROLLINFO. Parts that do not show stay empty, and callers ask for that with IsEmpty. Nothing is
// stored: drawing, the press and each step of a drag call it again and so see the range, page and
// position of that moment.
ScrollParts LayoutScrollBar(Window& w, bool vertical) {
  ScrollParts s;
  TRect r = vertical ? VScrollRect(w) : HScrollRect(w);
  if (IsEmpty(r)) return s;
  const SCROLLINFO& info = (vertical ? w.vscroll : w.hscroll).info;
  int length = vertical ? r.Height() : r.Width();
  // The two arrows together never outgrow the bar: one 20 pixels long gives each at most 10, so
  // the track's length cannot fall below zero.
  int arrow = std::min(metric::kScrollBar, length / 2);
  if (vertical) {
    s.first = {r.Left, r.Top, r.Right, r.Top + arrow};
    s.second = {r.Left, r.Bottom - arrow, r.Right, r.Bottom};
    s.track = {r.Left, s.first.Bottom, r.Right, s.second.Top};
  } else {
    s.first = {r.Left, r.Top, r.Left + arrow, r.Bottom};
    s.second = {r.Right - arrow, r.Top, r.Right, r.Bottom};
    s.track = {s.first.Right, r.Top, s.second.Left, r.Bottom};
  }
  int track = vertical ? s.track.Height() : s.track.Width();
  const int64_t range = Range(info);
  // Without a thumb: an empty range, a track under 8 pixels, or a page that covers the whole
  // range. The divisions below rely on the range being above zero.
  if (range <= 0 || track < 8 || (info.nPage > 0 && info.nPage >= range)) return s;
  // The thumb takes the page's share of the track, at least 8 pixels: a track of 100, a page of 50
  // and a range of 200 give 25. A bar without a page has a thumb of fixed length, which the next
  // line cuts to the track.
  int thumb = info.nPage ? std::max(8, static_cast<int>(int64_t(track) * info.nPage / range)) : metric::kScrollBar;
  thumb = std::min(thumb, track);
  const int64_t span = Span(info);
  // The free part of the track stands for the span. With the thumb of 25 above, position 75 in
  // 0..199 gives 75 * 75 / 150 = 37 pixels. The span is zero for a single position without a page,
  // so it is tested before the division.
  int at = span > 0 ? static_cast<int>(int64_t(track - thumb) * (int64_t{info.nPos} - info.nMin) / span) : 0;
  at = std::clamp(at, 0, track - thumb);
  if (vertical)
    s.thumb = {r.Left, s.track.Top + at, r.Right, s.track.Top + at + thumb};
  else
    s.thumb = {s.track.Left + at, r.Top, s.track.Left + at + thumb, r.Bottom};
  return s;
}

// Draws from a fresh layout. A disabled bar keeps its arrows, in grey, and its track, but shows no
// thumb.
void DrawScrollBar(Painter& p, Window& w, bool vertical) {
  ScrollParts s = LayoutScrollBar(w, vertical);
  if (IsEmpty(s.first)) return;
  const ScrollBarState& bar = vertical ? w.vscroll : w.hscroll;
  bool disabled = (w.style & WS_DISABLED) || bar.disabledArrows == ESB_DISABLE_BOTH;
  uint32_t ink = disabled ? Sys(COLOR_GRAYTEXT) : Sys(COLOR_BTNTEXT);
  Button(p, s.first, false);
  Button(p, s.second, false);
  DrawGlyph(p, s.first, vertical ? Glyph::ArrowUp : Glyph::ArrowLeft, ink, false);
  DrawGlyph(p, s.second, vertical ? Glyph::ArrowDown : Glyph::ArrowRight, ink, false);
  // The track is a light checker of face and highlight.
  p.Fill(s.track, Sys(COLOR_3DLIGHT) == Sys(COLOR_BTNFACE) ? 0xECEAE6 : Sys(COLOR_3DLIGHT));
  if (!IsEmpty(s.thumb) && !disabled) Button(p, s.thumb, false);
}

// ---------------------------------------------------------------------------
// Tracking: the press, repeats while held, the thumb, and SB_ENDSCROLL at the end of every gesture.

namespace {

// The message has only 16 bits for the position, so 70000 arrives as 4464. A window with a larger
// range reads the full value with GetScrollInfo and SIF_TRACKPOS, which is why the drag stores
// nTrackPos before it calls this.
void ScrollNotify(HWND hwnd, bool vertical, WORD code, int pos) {
  SendMessage(hwnd, vertical ? WM_VSCROLL : WM_HSCROLL, static_cast<WPARAM>(MAKELONG(code, static_cast<WORD>(pos))), 0);
}

/// A held arrow or track scrolls again after the first wait, then after each shorter one (milliseconds).
constexpr uint64_t kFirstRepeat = 350, kNextRepeat = 50;

/// What a press on a bar asks for: a line or a page either way, or the thumb to drag.
struct ScrollPress {
  WORD code;
  bool thumb = false;
};

// Tests the arrows first, then the thumb; what is left is track, before or after the thumb. The
// vertical codes serve both directions, since SB_LINEUP and SB_LINELEFT, and the other pairs, have
// equal values.
ScrollPress PressOn(const ScrollParts& parts, TPoint p, bool vertical) {
  if (Contains(parts.first, p)) return {SB_LINEUP};
  if (Contains(parts.second, p)) return {SB_LINEDOWN};
  if (Contains(parts.thumb, p)) return {SB_THUMBTRACK, true};
  if (!IsEmpty(parts.thumb) && (vertical ? p.Y < parts.thumb.Top : p.X < parts.thumb.Left)) return {SB_PAGEUP};
  return {SB_PAGEDOWN};
}

/// The position that the thumb stands for when the pointer is at `at` (window coordinates), having taken hold of
/// the thumb `grab` pixels from its start.
int ThumbPosition(Window& w, bool vertical, TPoint at, int grab) {
  // Laid out anew for each move, because the window may change its range or page while it answers
  // the drag.
  ScrollParts now = LayoutScrollBar(w, vertical);
  int track = vertical ? now.track.Height() : now.track.Width();
  int size = vertical ? now.thumb.Height() : now.thumb.Width();
  int offset = (vertical ? at.Y - now.track.Top : at.X - now.track.Left) - grab;
  const SCROLLINFO& info = (vertical ? w.vscroll : w.hscroll).info;
  // The reverse of the thumb's placing: with a track of 100, a thumb of 25 and a span of 150, an
  // offset of 50 gives 150 * 50 / 75 = 100, and the last offset, 75, gives 150. A thumb that fills
  // the track leaves nothing to divide by and stands for nMin.
  return track > size ? static_cast<int>(info.nMin + Span(info) * std::clamp(offset, 0, track - size) / (track - size))
                      : info.nMin;
}

}  // namespace

// Runs its own loop on the raw display input until the button is released, the capture goes
// elsewhere, or the window or the display is gone. The window's handlers run inside the loop and
// may destroy it, so the handle is looked up again before the window is used after a notice.
void TrackScrollBar(HWND hwnd, bool vertical, TPoint screen) {
  Window* w = Find(hwnd);
  if (!w) return;
  TPoint o = ScreenOrigin(*w);
  TPoint p{screen.X - o.X, screen.Y - o.Y};
  ScrollParts parts = LayoutScrollBar(*w, vertical);
  const ScrollPress press = PressOn(parts, p, vertical);
  ScrollBarState& bar = vertical ? w->vscroll : w->hscroll;
  if ((w->style & WS_DISABLED) || bar.disabledArrows == ESB_DISABLE_BOTH) return;
  SetCapture(hwnd);
  Desktop& d = TheDesktop();
  // Where inside the thumb the pointer took hold; keeping this distance stops the thumb from
  // jumping to the pointer at the first move. It has a meaning only for a press on the thumb.
  int grab = vertical ? p.Y - parts.thumb.Top : p.X - parts.thumb.Left;
  int trackPos = bar.info.nPos;
  // An arrow or the track scrolls once at the press itself; the loop adds the repeats.
  if (!press.thumb) ScrollNotify(hwnd, vertical, press.code, 0);
  uint64_t nextRepeat = TheDisplay().Now() + kFirstRepeat;
  while (Find(hwnd) && d.capture == hwnd) {
    PumpDisplay();
    if (d.rawInput.empty()) {
      if (!TheDisplay().Live()) break;
      uint64_t now = TheDisplay().Now();
      // Repeats wait until the queue is empty, so a release already waiting there ends the gesture
      // before another scroll goes out.
      if (!press.thumb && now >= nextRepeat) {
        ScrollNotify(hwnd, vertical, press.code, 0);
        nextRepeat = now + kNextRepeat;
        continue;
      }
      PresentAll();
      // The difference is above zero, since a repeat that was due has been handled above. A held
      // thumb has no repeats and waits for input alone.
      TheDisplay().Wait(press.thumb ? -1 : static_cast<int64_t>(nextRepeat - now));
      continue;
    }
    DisplayEvent e = d.rawInput.front();
    d.rawInput.pop_front();
    if (DispatchIfFocus(e)) continue;
    if (e.kind == DisplayEvent::ButtonUp && e.button == 1) {
      // The release is taken from the queue here and goes no further, so the key state must be
      // cleared by hand or the button would still read as pressed.
      d.keys[VK_LBUTTON] &= ~0x80;
      break;
    }
    if (e.kind == DisplayEvent::MouseMove && press.thumb) {
      w = Find(hwnd);
      if (!w) break;
      int pos = ThumbPosition(*w, vertical, {e.point.X - o.X, e.point.Y - o.Y}, grab);
      // Small moves can give the same position; the window hears only of a new one.
      if (pos != trackPos) {
        trackPos = pos;
        (vertical ? w->vscroll : w->hscroll).info.nTrackPos = pos;
        ScrollNotify(hwnd, vertical, SB_THUMBTRACK, pos);
      }
    }
  }
  if (Find(hwnd)) {
    // The final position goes out before SB_ENDSCROLL, which closes the gesture for arrows, track
    // and thumb alike.
    if (press.thumb) ScrollNotify(hwnd, vertical, SB_THUMBPOSITION, trackPos);
    ScrollNotify(hwnd, vertical, SB_ENDSCROLL, 0);
  }
  if (d.capture == hwnd) ReleaseCapture();
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

// Gives null for a code other than SB_HORZ and SB_VERT, SB_BOTH included, so the callers that read
// or set one bar fail on it.
static ScrollBarState* Bar(Window& w, int bar) {
  if (bar == SB_HORZ) return &w.hscroll;
  if (bar == SB_VERT) return &w.vscroll;
  return nullptr;
}

static void ShowBars(HWND hwnd, bool horizontal, bool vertical, bool show) {
  Window* w = Find(hwnd);
  if (!w) return;
  DWORD style = w->style;
  if (horizontal) style = show ? style | WS_HSCROLL : style & ~WS_HSCROLL;
  if (vertical) style = show ? style | WS_VSCROLL : style & ~WS_VSCROLL;
  // An unchanged style ends the call, which spares the window a new frame layout for each
  // SetScrollInfo.
  if (style == w->style) return;
  w->style = style;
  LayoutChanged();
  SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Takes the fields that the mask names, then brings page and position back into the range, shows
// or hides the bar, and redraws what changed. It returns the position as kept, which may differ
// from the one asked for.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w || !info) return 0;
  ScrollBarState* s = Bar(*w, bar);
  if (!s) return 0;
  SCROLLINFO& i = s->info;
  const ScrollBarState before = *s;
  if (info->fMask & SIF_RANGE) i.nMin = info->nMin, i.nMax = std::max(info->nMin, info->nMax);
  if (info->fMask & SIF_PAGE) i.nPage = info->nPage;
  if (info->fMask & SIF_POS) i.nPos = info->nPos;
  const int64_t range = Range(i);
  // The range must be set first: a page of 200 on 0..99 becomes 100, and the limit of the position
  // below depends on that page.
  i.nPage = static_cast<UINT>(std::min<int64_t>(i.nPage, range));
  // The last position leaves a full page in view: 0..99 with a page of 10 ends at 90, and without
  // a page at 99.
  const int64_t maxPos = int64_t{i.nMax} - std::max<int64_t>(int64_t{i.nPage} - 1, 0);
  i.nPos = static_cast<int>(std::clamp<int64_t>(i.nPos, i.nMin, std::max<int64_t>(i.nMin, maxPos)));
  // Copied now, because ShowBars sends messages that may destroy the window, and the bar's state
  // with it.
  int pos = i.nPos;
  bool needed = range > 1 && (i.nPage == 0 || i.nPage < range);
  // With this flag a bar that has nothing to scroll stays in place, disabled, instead of going
  // away.
  if (info->fMask & SIF_DISABLENOSCROLL) {
    s->disabledArrows = needed ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
    needed = true;
  }
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) s->shown = needed;
  // Only a bar that shows, or stopped showing, and looks other than before is drawn again.
  const bool changed =
      (before.shown || s->shown) &&
      (before.shown != s->shown || before.disabledArrows != s->disabledArrows || before.info.nMin != i.nMin ||
       before.info.nMax != i.nMax || before.info.nPage != i.nPage || before.info.nPos != i.nPos);
  const bool frameChanged = before.shown != s->shown;
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) ShowBars(hwnd, bar == SB_HORZ, bar == SB_VERT, needed);
  if (redraw && changed)
    if (Window* live = Find(hwnd)) {
      if (!frameChanged) {
        // The bar shows as before, in its place: only it looks other than before.
        if (std::optional<Painter> p = NonClientPainter(*live)) DrawScrollBar(*p, *live, bar == SB_VERT);
      } else {
        live->ncPaint = true;
        PaintNonClient(*live);
        live->ncPaint = false;
      }
    }
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  Window* w = Find(hwnd);
  if (!w || !info) return FALSE;
  ScrollBarState* s = Bar(*w, bar);
  if (!s) return FALSE;
  UINT mask = info->fMask;
  if (mask & SIF_RANGE) info->nMin = s->info.nMin, info->nMax = s->info.nMax;
  if (mask & SIF_PAGE) info->nPage = s->info.nPage;
  if (mask & SIF_POS) info->nPos = s->info.nPos;
  if (mask & SIF_TRACKPOS) info->nTrackPos = s->info.nTrackPos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w || !Bar(*w, bar)) return 0;
  // Read before the change, since the answer is the former position and not the one now kept.
  int old = Bar(*w, bar)->info.nPos;
  SCROLLINFO i;
  i.fMask = SIF_POS;
  i.nPos = pos;
  SetScrollInfo(hwnd, bar, &i, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  Window* w = Find(hwnd);
  return w && Bar(*w, bar) ? Bar(*w, bar)->info.nPos : 0;
}

// Goes through SetScrollInfo, so a position outside the new range is pulled into it. An upper end
// below the lower one is raised to it: 10..5 becomes 10..10.
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  SCROLLINFO i;
  i.fMask = SIF_RANGE;
  i.nMin = minPos;
  i.nMax = maxPos;
  return Find(hwnd) ? (SetScrollInfo(hwnd, bar, &i, redraw), TRUE) : FALSE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  Window* w = Find(hwnd);
  if (!w || !Bar(*w, bar)) return FALSE;
  if (minPos) *minPos = Bar(*w, bar)->info.nMin;
  if (maxPos) *maxPos = Bar(*w, bar)->info.nMax;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!Find(hwnd)) return FALSE;
  ShowBars(hwnd, bar == SB_HORZ || bar == SB_BOTH, bar == SB_VERT || bar == SB_BOTH, show != FALSE);
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (bar == SB_HORZ || bar == SB_BOTH) w->hscroll.disabledArrows = arrows;
  if (bar == SB_VERT || bar == SB_BOTH) w->vscroll.disabledArrows = arrows;
  // Only marks the frame as due for painting; nothing is drawn during this call.
  w->ncPaint = true;
  return TRUE;
}

}  // namespace zyk::win
