// Where a window lies in its top-level window's buffer and on the screen, and what of it shows.
#include <algorithm>
#include <vector>

#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

Window* RootOf(Window& w) {
  Window* at = &w;
  while (at->parent) {
    Window* up = Find(at->parent);
    if (!up) break;
    at = up;
  }
  return at;
}

TPoint WindowOriginInRoot(const Window& w) {
  if (!w.parent) return {0, 0};
  Window* p = Find(w.parent);
  if (!p) return {0, 0};
  TPoint po = WindowOriginInRoot(*p);
  return {po.X + p->client.Left + w.rect.Left, po.Y + p->client.Top + w.rect.Top};
}

TPoint ScreenOrigin(const Window& w) {
  if (!w.parent) return w.rect.TopLeft();
  Window* p = Find(w.parent);
  if (!p) return w.rect.TopLeft();
  TPoint po = ScreenOrigin(*p);
  return {po.X + p->client.Left + w.rect.Left, po.Y + p->client.Top + w.rect.Top};
}

bool IsShowing(const Window& w) {
  const Window* at = &w;
  while (at) {
    if (!(at->style & win::WS_VISIBLE)) return false;
    if (!at->parent) return at->state != ShowState::Minimized;
    at = Find(at->parent);
  }
  return false;
}

static void ClipToShape(const Window& w, RectSet& area) {
  if (!w.hasRegion) return;
  RectSet shape = w.region;
  shape.Translate(WindowOriginInRoot(w));
  area.IntersectWith(shape);
}

// The visible children of `p`, kept until the layout changes: the many siblings of a form's controls each walk them
// as one array, not through the window table.
static const std::vector<Window::ShowingChild>& ShowingChildren(Window& p) {
  Window::ShowingChildren& cache = p.showing;
  const uint64_t layout = TheDesktop().layout.load(std::memory_order_relaxed);
  if (cache.layout == layout) return cache.list;
  cache.list.clear();
  for (win::HWND h : p.children)
    if (Window* c = Find(h); c && (c->style & win::WS_VISIBLE)) cache.list.push_back({c->rect, c});
  cache.layout = layout;
  return cache.list;
}

// Takes from `area` (root coordinates) what the showing children of `p` cover, only those in front of `front` when
// it is one of them; `clientOrigin` is p's client origin in the root. The many children that lie beside the area
// cost one test each; when many lie in it (a form's controls in its own area) they are cut out all at once.
static void SubtractChildren(Window& p, TPoint clientOrigin, const Window* front, RectSet& area) {
  if (area.Empty()) return;
  constexpr size_t kFewCuts = 8;  // below that, cutting one by one is cheaper than a region
  const TRect reach = Offset(area.Bounds(), {-clientOrigin.X, -clientOrigin.Y});  // p's client coordinates
  std::vector<TRect> cuts;
  for (const Window::ShowingChild& c : ShowingChildren(p)) {
    if (c.window == front) break;
    const TRect& r = c.rect;
    if (r.Left >= reach.Right || r.Right <= reach.Left || r.Top >= reach.Bottom || r.Bottom <= reach.Top || IsEmpty(r))
      continue;
    const TRect bounds = Offset(r, clientOrigin);
    if (c.window->hasRegion) {
      for (const TRect& part : c.window->region.Rects())
        if (const TRect in = Intersect(Offset(part, bounds.TopLeft()), bounds); !IsEmpty(in)) cuts.push_back(in);
    } else {
      cuts.push_back(bounds);
    }
  }
  if (cuts.size() > kFewCuts) {
    area = CutOut(area, cuts);
    return;
  }
  for (const TRect& cut : cuts) {
    area.Subtract(cut);
    if (area.Empty()) return;
  }
}

// Starts from the window's rectangle or its client area, in root coordinates; each level is clipped by its parent's
// client area and shape and, with WS_CLIPSIBLINGS, by the siblings above it.
static RectSet WorkOutVisibleArea(Window& w, bool clientOnly) {
  RectSet area;
  if (!IsShowing(w)) return area;
  TPoint o = WindowOriginInRoot(w);
  area.Add(clientOnly ? Offset(w.client, o) : Bounds(o.X, o.Y, w.rect.Width(), w.rect.Height()));
  ClipToShape(w, area);
  Window* at = &w;
  while (at->parent) {
    Window* p = Find(at->parent);
    if (!p) break;
    TPoint po = WindowOriginInRoot(*p);
    area.IntersectWith(Offset(p->client, po));
    ClipToShape(*p, area);
    if (at->style & win::WS_CLIPSIBLINGS) SubtractChildren(*p, {po.X + p->client.Left, po.Y + p->client.Top}, at, area);
    at = p;
  }
  return area;
}

RectSet VisibleArea(Window& w, bool clientOnly, bool clipChildren) {
  // A form's controls each ask several times while they paint, and a form asks at every paint.
  Window::VisibleCache& cache = w.visible[(clientOnly ? 2 : 0) + (clipChildren ? 1 : 0)];
  const uint64_t layout = TheDesktop().layout.load(std::memory_order_relaxed);
  if (cache.layout == layout) return cache.area;
  RectSet area;
  const bool clientInside =
      w.client.Left >= 0 && w.client.Top >= 0 && w.client.Right <= w.rect.Width() && w.client.Bottom <= w.rect.Height();
  if (clipChildren) {
    area = VisibleArea(w, clientOnly, false);
  } else if (clientOnly && clientInside) {
    // Every clip is a cut of the whole window's area, so the client area is that area's part.
    area = VisibleArea(w, false, false);
    area.IntersectWith(Offset(w.client, WindowOriginInRoot(w)));
  } else {
    area = WorkOutVisibleArea(w, clientOnly);
  }
  if (clipChildren && !area.Empty()) {
    const TPoint o = WindowOriginInRoot(w);
    SubtractChildren(w, {o.X + w.client.Left, o.Y + w.client.Top}, nullptr, area);
  }
  cache.area = area;
  cache.layout = layout;
  return area;
}

void ResizeBuffer(Window& w) {
  if (!w.buffer) return;
  BackBuffer& b = *w.buffer;
  int width = std::max(0, w.rect.Width()), height = std::max(0, w.rect.Height());
  if (b.width == width && b.height == height) return;
  // The old pixels go back to where they came from: the display must have read them first.
  b.ToDrawOn().Resize(width, height);
  b.width = width;
  b.height = height;
  b.damage.IntersectWith(TRect{0, 0, width, height});
}

}  // namespace zyk::user
