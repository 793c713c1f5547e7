// Update areas, painting, the back buffers, presenting, the caret and scrolling.
#include <algorithm>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/guards.h>

#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

// COLORREF keeps red in its low byte, while buffer pixels keep it in bits 16 to 23, so the
// channels swap ends: 0x00C0FF10 becomes 0x10FFC0.
uint32_t SysColorRgb(int index) {
  COLORREF c = GetSysColor(index);
  return (uint32_t{GetRValue(c)} << 16) | (uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

// The area is in window coordinates, frame included, and a null area stands for the whole client
// area. Nothing is painted here: the flags and the update set wait until FindPaintWindow or
// PaintNow picks the window up. A window that is not showing records nothing.
void InvalidateWindow(Window& w, const RectSet* area, bool erase, bool children, bool frame) {
  if (!IsShowing(w)) return;
  TRect client = w.client;
  RectSet add = area ? *area : RectSet(client);
  add.IntersectWith(client);
  w.update.Add(add);
  if (erase && !add.Empty()) w.erase = true;
  if (frame) w.ncPaint = true;
  // WS_CLIPCHILDREN stops the walk here. Callers that must reach children past that style call
  // InvalidateChildren themselves.
  if (!children || (w.style & WS_CLIPCHILDREN)) return;
  InvalidateChildren(w, area ? *area : RectSet(TRect{0, 0, w.rect.Width(), w.rect.Height()}), erase, frame);
}

// Child rectangles count from the parent's client corner, while the area counts from the parent's
// window corner. With the client at (4,23) and a 50x20 child at (10,10), the area (4,23)-(104,123)
// shifts by (-14,-33) to (-10,-10)-(90,90) and is clipped to the child's (0,0)-(50,20).
void InvalidateChildren(Window& w, const RectSet& area, bool erase, bool frame, bool throughClipping) {
  TRect client = w.client;
  RectSet covered = area;
  covered.IntersectWith(client);
  for (HWND h : std::vector<HWND>(w.children)) {
    Window* c = Find(h);
    if (!c || !(c->style & WS_VISIBLE)) continue;
    RectSet sub = covered;
    sub.Translate({-client.Left - c->rect.Left, -client.Top - c->rect.Top});
    sub.IntersectWith(TRect{0, 0, c->rect.Width(), c->rect.Height()});
    if (sub.Empty()) continue;
    bool touchesFrame = !(RectSet(c->client) == [&] {
      RectSet x = sub;
      x.IntersectWith(c->client);
      return x;
    }());
    InvalidateWindow(*c, &sub, erase, !throughClipping, touchesFrame || frame);
    // With throughClipping the call above was told to leave children alone, so the descent happens
    // here and passes windows that have WS_CLIPCHILDREN. Without it InvalidateWindow descends by
    // itself, so no child is visited by both routes.
    if (throughClipping) InvalidateChildren(*c, sub, erase, frame, true);
  }
}

// Recurses on its own and passes false for children, so visible descendants are invalidated whole,
// frame included, even below a window with WS_CLIPCHILDREN.
void InvalidateUncovered(Window& w) {
  InvalidateWindow(w, nullptr, true, false, true);
  for (HWND h : std::vector<HWND>(w.children))
    if (Window* c = Find(h); c && (c->style & WS_VISIBLE)) InvalidateUncovered(*c);
}

static bool NeedsPaint(const Window& w) { return !w.update.Empty() || w.internalPaint || w.ncPaint; }

// A lock covers the locked window and its descendants. FindIn passes them over but leaves their
// update areas pending.
static bool Locked(Window& w) {
  HWND locked = TheDesktop().lockedUpdate;
  return locked && (w.handle == locked || IsChild(locked, w.handle));
}

static Window* FindIn(const std::vector<HWND>& list, std::thread::id thread) {
  // Bottom first, parents before children: what lies above paints last.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Window* w = Find(*it);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    // Skipping a minimized top-level window here also skips its children.
    if (!w->parent && w->state == ShowState::Minimized) continue;
    // A window between BeginPaint and EndPaint is not offered again, though its children are still
    // searched. Children are also searched when the parent belongs to another thread.
    if (w->thread == thread && NeedsPaint(*w) && !w->inPaint && !Locked(*w)) return w;
    if (Window* c = FindIn(w->children, thread)) return c;
  }
  return nullptr;
}

// Returns one window at a time and changes nothing, so the same window is found again until its
// pending state is cleared.
Window* FindPaintWindow(ThreadQueue& q) { return FindIn(TheDesktop().topLevels, q.thread); }

// Damage of many pieces is shown as its bounding box: the same pixels, for the buffer holds them all, in one copy
// and one request instead of hundreds, and no piece-by-piece bookkeeping while a form of many controls paints.
constexpr size_t kMaxDamageRects = 32;

// Clipping to the buffer comes first, so no rectangle handed to the display reaches outside the
// pixels. The 33rd piece collapses the set into one bounding box, and counting starts again from
// there.
static void AddDamage(BackBuffer& b, const TRect& r0) {
  const TRect r = Intersect(r0, TRect{0, 0, b.width, b.height});
  if (IsEmpty(r)) return;
  b.damage.Add(r);
  if (b.damage.Rects().size() > kMaxDamageRects) b.damage = RectSet(b.damage.Bounds());
}

// The area is in the root window's coordinates, which are also the buffer's. A root without a
// buffer has nothing to present, so the call does nothing.
void MarkDamage(Window& root, const RectSet& area) {
  if (!root.buffer) return;
  for (const TRect& r : area.Rects()) AddDamage(*root.buffer, r);
}

// The wait comes before the surface is handed out, because a caller may write to it at once.
gdi::Surface& BackBuffer::ToDrawOn() {
  if (Display* d = CurrentDisplay()) d->AwaitPresented();
  return surface;
}

// Takes root coordinates and does no visibility clipping, so the caller must pass an area already
// cut to what may be painted. In a buffer 100 pixels wide, row 2 from column 5 starts at pixel
// 205.
void FillArea(Window& root, const RectSet& area, uint32_t rgb) {
  if (!root.buffer || area.Empty()) return;
  BackBuffer& b = *root.buffer;
  uint32_t* pixels = b.Pixels();
  for (const TRect& r0 : area.Rects()) {
    TRect r = Intersect(r0, {0, 0, b.width, b.height});
    for (int y = r.Top; y < r.Bottom; ++y)
      gdi::FillPixels(pixels + static_cast<ptrdiff_t>(y) * b.width + r.Left, r.Width(), rgb);
  }
  MarkDamage(root, area);
}

// ---------------------------------------------------------------------------
// The caret is laid over the buffer only while it is shown to the display.

static TRect CaretRectInRoot(Caret& c, Window*& root) {
  Window* w = Find(c.hwnd);
  root = nullptr;
  if (!w || !IsShowing(*w)) return {};
  root = RootOf(*w);
  TPoint o = WindowOriginInRoot(*w);
  return Offset(Bounds(c.pos.X, c.pos.Y, std::max(1, c.width), std::max(1, c.height)),
                {o.X + w->client.Left, o.Y + w->client.Top});
}

// Marks both where the caret belongs now and where it was last laid down. The two differ once its
// window has moved or been hidden, and without the second an old caret image would stay on the
// display.
static void DamageCaret() {
  Caret& c = TheDesktop().caret;
  Window* root = nullptr;
  TRect r = CaretRectInRoot(c, root);
  if (root) MarkDamage(*root, RectSet(r));
  if (Window* old = Find(c.drawnIn)) MarkDamage(*old, RectSet(c.drawnAt));
}

// The buffer does not hold the caret between presents, so erasing and drawing come to the same
// thing: mark its place, and let the next PresentAll decide whether it appears.
void EraseCaretOverlay() { DamageCaret(); }
void DrawCaretOverlay() { DamageCaret(); }

// Called in pairs around a present: put saves the pixels and changes them, and the second call
// writes them back. The restore walks the same visible rectangles in the same order to match the
// saved pixels by index, so the caret's state, its position and the windows over it must not
// change between the two calls.
static void ApplyCaret(Window& root, bool put) {
  Caret& c = TheDesktop().caret;
  Window* caretRoot = nullptr;
  TRect r = CaretRectInRoot(c, caretRoot);
  if (caretRoot != &root || !c.on || c.hidden > 0 || !root.buffer) return;
  Window* w = Find(c.hwnd);
  RectSet visible = VisibleArea(*w, true, true);
  visible.IntersectWith(r);
  BackBuffer& b = *root.buffer;
  if (put) {
    c.saved.clear();
    c.drawnAt = r;
    c.drawnIn = root.handle;
  }
  size_t at = 0;
  uint32_t* pixels = b.Pixels();  // taken back only once the display has shown the caret
  for (const TRect& part : visible.Rects())
    for (int y = part.Top; y < part.Bottom; ++y)
      for (int x = part.Left; x < part.Right; ++x) {
        uint32_t& px = pixels[static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)];
        if (put) {
          c.saved.push_back(px);
          // Shown inverted (or through the caret's bitmap) only in what goes to the
          // display: the buffer gets its own pixels back at once.
          int cx = x - r.Left, cy = y - r.Top;
          uint32_t mask =
              c.pattern.empty()
                  ? 0xFFFFFFu
                  : c.pattern[static_cast<size_t>(cy) * static_cast<size_t>(c.width) + static_cast<size_t>(cx)];
          // A full mask inverts: 0x336699 turns into 0xCC9966. A zero pixel in the pattern leaves
          // the screen pixel as it was.
          px = (px ^ mask) & 0xFFFFFFu;
        } else if (at < c.saved.size()) {
          px = c.saved[at++];
        }
      }
}

// Collects damage from device contexts and direct fills, then hands each visible root's damaged
// rectangles to the display. It runs on the calling thread's turn, so drawing done earlier shows
// up here and not at the time it was made.
void PresentAll() {
  if (!HasDisplay()) return;
  Desktop& d = TheDesktop();
  Caret& c = d.caret;
  uint64_t now = TheDisplay().Now();
  // The next blink counts from now rather than from the missed time, so a late turn toggles once
  // instead of catching up: with 530 ms, a blink due at 1000 but seen at 1700 is followed by one
  // at 2230.
  if (c.hwnd && c.hidden == 0 && now >= c.nextBlink) {
    c.on = !c.on;
    c.nextBlink = now + d.caretBlink;
    DamageCaret();
  }
  for (HWND h : d.topLevels) {
    Window* w = Find(h);
    if (!w || !w->buffer) continue;
    // What device contexts drew since the last turn.
    for (const TRect& r : w->buffer->surface.TakeDamage()) AddDamage(*w->buffer, r);
    if (w->buffer->damage.Empty()) continue;
    // Damage of a hidden window is dropped, or it would pile up and be looked at again on each
    // turn.
    if (!(w->style & WS_VISIBLE)) {
      w->buffer->damage.Clear();
      continue;
    }
    BackBuffer& b = *w->buffer;
    // The caret goes in just before the present and comes out just after, so later drawing,
    // scrolling and copying never meet inverted pixels in the buffer.
    ApplyCaret(*w, true);
    std::vector<TRect> damage(b.damage.Rects().begin(), b.damage.Rects().end());
    TheDisplay().Present(b.display, PixelView{b.Shown(), b.width, b.height, b.width}, damage);
    ApplyCaret(*w, false);
    b.damage.Clear();
  }
  TheDisplay().Flush();
}

void DestroyCaretOf(HWND hwnd) {
  Caret& c = TheDesktop().caret;
  if (c.hwnd == hwnd) DestroyCaret();
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

// Converts a client rectangle to the window coordinates used by the update area and clips it. With
// the client at (4,23), (0,0)-(10,10) becomes (4,23)-(14,33).
static RectSet ClientArea(Window& w, const RECT* rect) {
  if (!rect) return RectSet(w.client);
  RectSet a(Offset(*rect, w.client.TopLeft()));
  a.IntersectWith(w.client);
  return a;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  // Without a window the rectangle is ignored: the top-level windows are invalidated whole, with
  // frames and children.
  if (!hwnd) {
    for (HWND top : TheDesktop().topLevels)
      if (Window* w = Find(top)) InvalidateWindow(*w, nullptr, erase, true, true);
    return TRUE;
  }
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  RectSet area = ClientArea(*w, rect);
  InvalidateWindow(*w, &area, erase != FALSE, true, false);
  return TRUE;
}

// Validating everything also cancels a pending erase and an internal paint request. Validating a
// rectangle only cuts it out of the update area. Neither case touches a pending frame paint.
BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (!rect) {
    w->update.Clear();
    w->erase = false;
    w->internalPaint = false;
  } else {
    w->update.Subtract(Offset(*rect, w->client.TopLeft()));
  }
  return TRUE;
}

// Reports the bounding box in client coordinates, so it may include places that are not invalid.
// The update area itself is left in place; BeginPaint or a validating call must clear it.
BOOL GetUpdateRect(HWND hwnd, RECT* out, BOOL erase) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  TRect b = w->update.Bounds();
  if (out) *out = w->update.Empty() ? TRect{} : Offset(b, {-w->client.Left, -w->client.Top});
  if (erase && w->erase && !w->update.Empty()) {
    w->erase = false;
    SendMessage(hwnd, WM_ERASEBKGND, 0, 0);
  }
  return w->update.Empty() ? FALSE : TRUE;
}

// Sends the paint messages directly instead of waiting for the queue. Handlers may destroy
// windows, so the window is looked up again after each message, and the child list is copied
// before it is walked.
static void PaintNow(HWND hwnd, bool children) {
  Window* w = Find(hwnd);
  if (!w || !IsShowing(*w)) return;
  if (NeedsPaint(*w) && !w->inPaint) {
    // When nothing but the frame is pending, WM_NCPAINT is enough and the client area is not asked
    // to paint.
    if (w->ncPaint && w->update.Empty() && !w->internalPaint) {
      w->ncPaint = false;
      SendMessage(hwnd, WM_NCPAINT, 1, 0);
    } else {
      // BeginPaint sets this flag, which is how the test after the message tells a handler that
      // painted from one that ignored it.
      w->paintBegun = false;
      SendMessage(hwnd, WM_PAINT, 0, 0);
      // A handler that never began painting must not be asked again at once; what one that did invalidated
      // while it painted is asked for again.
      if (Window* live = Find(hwnd); live && !live->paintBegun && !live->update.Empty() && !live->inPaint) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
      }
    }
  }
  if (!children) return;
  w = Find(hwnd);
  if (!w) return;
  std::vector<HWND> list = w->children;
  for (auto it = list.rbegin(); it != list.rend(); ++it) PaintNow(*it, true);
}

BOOL UpdateWindow(HWND hwnd) {
  if (!Find(hwnd)) return FALSE;
  PaintNow(hwnd, true);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  if (region && hwnd) {
    // A region stands for its rectangles, one redraw each.
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    RectSet area = RegionRects(region);
    // The immediate flags are held back for each rectangle and applied once by the last call. A
    // region of three rectangles with RDW_UPDATENOW makes three invalidations and then one paint.
    // That last call carries no RDW_INVALIDATE, so it adds no area of its own.
    for (const TRect& r : area.Rects()) RedrawWindow(hwnd, &r, 0, flags & ~(RDW_UPDATENOW | RDW_ERASENOW));
    if (area.Empty() && (flags & RDW_VALIDATE)) ValidateRect(hwnd, nullptr);
    return RedrawWindow(hwnd, nullptr, 0, flags & (RDW_UPDATENOW | RDW_ERASENOW | RDW_ALLCHILDREN | RDW_NOCHILDREN));
  }
  if (!hwnd) {
    for (HWND top : std::vector<HWND>(TheDesktop().topLevels)) RedrawWindow(top, rect, 0, flags);
    return TRUE;
  }
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // RDW_ALLCHILDREN wins over RDW_NOCHILDREN. With neither, WS_CLIPCHILDREN decides.
  bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
  if (flags & RDW_INVALIDATE) {
    RectSet area = ClientArea(*w, rect);
    // Passes false for children because the loop below visits them with the full set of flags.
    InvalidateWindow(*w, &area, (flags & RDW_ERASE) != 0, false, (flags & RDW_FRAME) != 0);
    if (children) {
      for (HWND h : w->children)
        if (Window* c = Find(h)) {
          RectSet sub = area;
          sub.Translate({-w->client.Left - c->rect.Left, -w->client.Top - c->rect.Top});
          sub.IntersectWith(TRect{0, 0, c->rect.Width(), c->rect.Height()});
          // The overlap only decides whether the child takes part; the null rectangle then
          // invalidates its whole client area. Forcing RDW_ALLCHILDREN carries this down to deeper
          // levels, and removing the immediate flags leaves painting to the outermost call.
          if (!sub.Empty()) RedrawWindow(h, nullptr, 0, (flags & ~RDW_UPDATENOW & ~RDW_ERASENOW) | RDW_ALLCHILDREN);
        }
    }
    if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
  }
  if (flags & RDW_VALIDATE) {
    if (rect)
      w->update.Subtract(Offset(*rect, w->client.TopLeft()));
    else
      w->update.Clear();
    if (flags & RDW_NOFRAME) w->ncPaint = false;
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
  }
  // Comes after the invalidating and validating steps, so it paints their combined result.
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) PaintNow(hwnd, children || !(flags & RDW_NOCHILDREN));
  return TRUE;
}

BOOL LockWindowUpdate(HWND hwnd) {
  Desktop& d = TheDesktop();
  if (hwnd) {
    // There is one lock for the whole desktop, so a second request fails until the first is
    // released, even for the same window.
    if (d.lockedUpdate || !Find(hwnd)) return FALSE;
    d.lockedUpdate = hwnd;
    return TRUE;
  }
  HWND was = d.lockedUpdate;
  d.lockedUpdate = 0;
  // Painting was held back during the lock, so release invalidates the whole window, frame and
  // children included, to bring it up to date.
  if (Window* w = Find(was)) InvalidateWindow(*w, nullptr, true, true, true);
  return TRUE;
}

// Turns the pending update into a device context clipped to its visible part. Must be matched by
// EndPaint, which clears inPaint and undoes HideCaret; until then the window is not picked for
// painting again.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = Find(hwnd);
  if (!w || !ps) return 0;
  *ps = PAINTSTRUCT{};
  w->inPaint = true;
  w->paintBegun = true;
  HideCaret(hwnd);
  // The frame is painted before the update area is read, so anything the handler invalidates is
  // still included. The handler may also destroy the window, hence the new lookup.
  if (w->ncPaint) {
    w->ncPaint = false;
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
    w = Find(hwnd);
    if (!w) return 0;
  }
  TRect bounds = w->update.Bounds();
  // This is the bounding box in client coordinates, taken before visibility clipping. Pieces
  // (0,0)-(10,10) and (50,50)-(60,60) give (0,0)-(60,60), while the device context stays clipped
  // to the two pieces.
  ps->rcPaint = w->update.Empty() ? TRect{} : Offset(bounds, {-w->client.Left, -w->client.Top});
  RectSet area = w->update;
  area.Translate(WindowOriginInRoot(*w));
  area.IntersectWith(VisibleArea(*w, true, (w->style & WS_CLIPCHILDREN) != 0));
  // Cleared before the erase message and the caller's drawing, so whatever they invalidate stays
  // pending for the next paint instead of being lost.
  w->update.Clear();
  w->internalPaint = false;
  bool erase = w->erase;
  w->erase = false;
  ps->hdc = MakeWindowDC(*w, true, (w->style & WS_CLIPCHILDREN) != 0, &area, true);
  if (erase && !area.Empty()) {
    // The default erase fills this area with the class background.
    w->paintArea = area;
    LRESULT done = SendMessage(hwnd, WM_ERASEBKGND, ps->hdc, 0);
    // fErase tells the caller that the handler returned zero and the background is still to be
    // drawn. It stays FALSE when no erase was pending or nothing was visible.
    ps->fErase = done ? FALSE : TRUE;
    if (Window* live = Find(hwnd)) live->paintArea.Clear();
  }
  if (Window* live = Find(hwnd); live && !area.Empty()) MarkDamage(*RootOf(*live), area);
  return ps->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  // Released before the lookup, so the context is given back even when the window was destroyed
  // during painting.
  if (ps && ps->hdc) ReleaseDC(hwnd, ps->hdc);
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  w->inPaint = false;
  ShowCaret(hwnd);
  return TRUE;
}

// Moves pixels inside one area, which bounds both source and target, and treats the rest of it as
// exposed. Scrolling a fully visible 100x100 client by dy -10 moves rows 10 to 99 up to 0 to 89
// and exposes rows 90 to 99. Returns 0 without a window, 1 when nothing was exposed and 2
// otherwise.
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN, RECT* updateRect,
                   UINT flags) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  TRect client{0, 0, w->client.Width(), w->client.Height()};
  TRect area = scroll ? Intersect(*scroll, client) : client;
  if (clip) area = Intersect(area, *clip);
  if (updateRect) *updateRect = {};
  if (IsEmpty(area) || (dx == 0 && dy == 0)) return 1;
  TPoint origin = WindowOriginInRoot(*w);
  TPoint clientOrigin{origin.X + w->client.Left, origin.Y + w->client.Top};
  Window* root = RootOf(*w);
  RectSet visible = VisibleArea(*w, true, true);
  RectSet source = visible;
  source.IntersectWith(Offset(area, clientOrigin));
  RectSet moved = source;
  moved.Translate({dx, dy});
  // Clipped to the area and to what is visible after the shift. Places whose source was covered
  // drop out here too, and so count as exposed below.
  moved.IntersectWith(Offset(area, clientOrigin));
  moved.IntersectWith(visible);
  if (root->buffer && IsShowing(*w)) {
    BackBuffer& b = *root->buffer;
    uint32_t* pixels = b.Pixels();
    // Source and target overlap, so reading from a copy keeps a pixel from being overwritten
    // before it is moved, whatever the direction.
    std::vector<uint32_t> copy(pixels, pixels + static_cast<ptrdiff_t>(b.width) * b.height);
    for (const TRect& r : moved.Rects())
      for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
          int sx = x - dx, sy = y - dy;
          if (sx < 0 || sy < 0 || sx >= b.width || sy >= b.height) continue;
          pixels[static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)] =
              copy[static_cast<size_t>(sy) * static_cast<size_t>(b.width) + static_cast<size_t>(sx)];
        }
    MarkDamage(*root, moved);
  }
  // Pending updates move with the pixels; what was uncovered is invalid.
  RectSet pending = w->update;
  RectSet inside = pending;
  inside.IntersectWith(Offset(area, w->client.TopLeft()));
  pending.Subtract(inside);
  inside.Translate({dx, dy});
  inside.IntersectWith(Offset(area, w->client.TopLeft()));
  pending.Add(inside);
  w->update = pending;
  RectSet exposed(Offset(area, clientOrigin));
  exposed.Subtract(moved);
  // Goes back from root to window coordinates, as InvalidateWindow expects; the client offset
  // stays in.
  exposed.Translate({-origin.X, -origin.Y});
  if (updateRect && !exposed.Empty()) *updateRect = Offset(exposed.Bounds(), {-w->client.Left, -w->client.Top});
  if (flags & SW_SCROLLCHILDREN) {
    for (HWND h : std::vector<HWND>(w->children))
      if (Window* c = Find(h); c && (!scroll || !IsEmpty(Intersect(c->rect, area))))
        SetWindowPos(h, 0, c->rect.Left + dx, c->rect.Top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  }
  if (Window* live = Find(hwnd); live && (flags & (SW_INVALIDATE | SW_ERASE))) {
    InvalidateWindow(*live, &exposed, (flags & SW_ERASE) != 0, (flags & SW_SCROLLCHILDREN) != 0, false);
    // Children moved into the uncovered part had nothing there to copy: they paint it themselves, clipped or not.
    if ((flags & SW_SCROLLCHILDREN) && (live->style & WS_CLIPCHILDREN) && IsShowing(*live))
      InvalidateChildren(*live, exposed, (flags & SW_ERASE) != 0, false);
  }
  return exposed.Empty() ? 1 : 2;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
  // Children follow only when the whole client area scrolls, that is, when no scroll rectangle was
  // given.
  UINT flags = SW_INVALIDATE | SW_ERASE | (scroll ? 0 : SW_SCROLLCHILDREN);
  return ScrollWindowEx(hwnd, dx, dy, scroll, clip, 0, nullptr, flags) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------
// The caret.

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
  if (!Find(hwnd)) return FALSE;
  Caret& c = TheDesktop().caret;
  if (c.hwnd) DestroyCaret();
  c = Caret{};
  c.hwnd = hwnd;
  c.bitmap = bitmap;
  c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
  c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
  c.hidden = 1;
  BITMAP bm{};
  if (bitmap && GetObject(bitmap, sizeof bm, &bm) && bm.bmWidth > 0 && bm.bmHeight > 0) {
    // The caret takes the bitmap's size and pixels; the caller keeps the bitmap.
    c.width = bm.bmWidth;
    c.height = bm.bmHeight;
    c.pattern.assign(static_cast<size_t>(c.width) * static_cast<size_t>(c.height), 0);
    BITMAPINFO info{};
    info.bmiHeader.biWidth = c.width;
    // Top row first matches how ApplyCaret indexes the pattern, and 32 bits per pixel leaves no
    // row padding, so the buffer is exactly width times height.
    info.bmiHeader.biHeight = -c.height;  // top-down
    info.bmiHeader.biBitCount = 32;
    gdi::MemoryDC dc;
    GetDIBits(dc, bitmap, 0, static_cast<UINT>(c.height), c.pattern.data(), &info, DIB_RGB_COLORS);
  }
  return TRUE;
}

BOOL DestroyCaret() {
  Caret& c = TheDesktop().caret;
  if (!c.hwnd) return FALSE;
  // Must precede the reset, which forgets where the caret was drawn.
  DamageCaret();
  c = Caret{};
  return TRUE;
}

// Hides are counted: after CreateCaret the count is 1, HideCaret makes it 2, and two ShowCaret
// calls are needed to reach 0. At 0 further calls change nothing, so shows cannot be saved up. A
// null window means whichever one owns the caret.
BOOL ShowCaret(HWND hwnd) {
  Caret& c = TheDesktop().caret;
  if (!c.hwnd || (hwnd && hwnd != c.hwnd)) return FALSE;
  if (c.hidden == 0) return TRUE;
  if (--c.hidden == 0) {
    c.on = true;
    c.nextBlink = (HasDisplay() ? TheDisplay().Now() : 0) + TheDesktop().caretBlink;
    DamageCaret();
  }
  return TRUE;
}

BOOL HideCaret(HWND hwnd) {
  Caret& c = TheDesktop().caret;
  if (!c.hwnd || (hwnd && hwnd != c.hwnd)) return FALSE;
  if (c.hidden++ == 0) DamageCaret();
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  Caret& c = TheDesktop().caret;
  if (!c.hwnd) return FALSE;
  // Setting the same position leaves the blink phase alone; a real move shows the caret at once
  // and starts a full interval.
  if (c.pos == TPoint{x, y}) return TRUE;
  DamageCaret();
  c.pos = {x, y};
  c.on = true;
  c.nextBlink = (HasDisplay() ? TheDisplay().Now() : 0) + TheDesktop().caretBlink;
  DamageCaret();
  return TRUE;
}

BOOL GetCaretPos(POINT* out) {
  if (!out) return FALSE;
  *out = TheDesktop().caret.pos;
  return TRUE;
}

UINT GetCaretBlinkTime() { return TheDesktop().caretBlink; }
BOOL SetCaretBlinkTime(UINT ms) {
  // Zero selects 530 ms. A blink already scheduled keeps its time, and the new interval applies
  // from the next one.
  TheDesktop().caretBlink = ms ? ms : 530;
  return TRUE;
}

}  // namespace zyk::win
