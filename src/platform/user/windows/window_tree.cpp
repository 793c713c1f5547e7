// The tree of windows: parents, owners, siblings in their stacking order, and the searches and walks through it.
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <vector>

#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

// The list is chosen by `w.parent`, so this must run before the parent is changed. The field
// itself is left for the caller to set.
void Unlink(Window& w) {
  Desktop& d = TheDesktop();
  if (w.parent) {
    if (Window* p = Find(w.parent)) std::erase(p->children, w.handle);
  } else {
    std::erase(d.topLevels, w.handle);
  }
  LayoutChanged();
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

// Climbs from `hwnd` through its parents, so any depth counts, but a window is not its own child.
// A parent that is no longer found ends the climb with FALSE.
BOOL IsChild(HWND parent, HWND hwnd) {
  Window* w = Find(hwnd);
  while (w && w->parent) {
    if (w->parent == parent) return TRUE;
    w = Find(w->parent);
  }
  return FALSE;
}

HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // The style decides, not the tree: a window given a parent without having WS_CHILD still answers
  // with its owner, while GA_PARENT of GetAncestor gives the parent.
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (flags) {
    case GA_PARENT:
      return w->parent;
    case GA_ROOT:
      return RootOf(*w)->handle;
    case GA_ROOTOWNER: {
      // An owner may itself lie inside another window, so each step goes on to the owner's root: a
      // dialog owned by a button in a frame leads to the frame, and then to whatever owns that.
      Window* r = RootOf(*w);
      while (Window* o = Find(r->owner)) r = RootOf(*o);
      return r->handle;
    }
    default:
      return 0;
  }
}

HWND GetDesktopWindow() { return 0; }

HWND SetParent(HWND hwnd, HWND newParent) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  Window* p = newParent ? Find(newParent) : nullptr;
  if (newParent && !p) return 0;
  // Putting a window under itself or its own descendant would close a ring, and walks up the
  // parents, such as IsChild, would never end.
  if (newParent == hwnd || (newParent && IsChild(hwnd, newParent))) return 0;
  HWND old = w->parent;
  if (old == newParent) return old;
  Desktop& d = TheDesktop();
  bool visible = (w->style & WS_VISIBLE) != 0;
  if (visible) ShowWindow(hwnd, SW_HIDE);
  // Hiding can run window procedures that destroy the window, so the pointer from before is not
  // used again.
  w = Find(hwnd);
  p = newParent ? Find(newParent) : nullptr;
  if (!w) return 0;
  // Worked out while the window still hangs on its old parent. A window at (10, 20) in a client
  // area that starts at (100, 100) on the screen becomes a top-level window at (110, 120), with
  // its size kept.
  TPoint screen = ScreenOrigin(*w);
  Unlink(*w);
  w->parent = newParent;
  LayoutChanged();
  if (p) {
    p->children.insert(p->children.begin(), hwnd);
    RefreshWindowDCs();  // off the buffer that goes now
    if (w->buffer) {
      if (HasDisplay()) TheDisplay().DestroyWindow(w->buffer->display);
      w->buffer.reset();
    }
    if (d.active == hwnd) d.active = 0;
    // Keeps its place relative to the old parent's client area, as the system does.
  } else {
    d.topLevels.insert(d.topLevels.begin(), hwnd);
    w->rect = Bounds(screen.X, screen.Y, w->rect.Width(), w->rect.Height());
    LayoutChanged();
    w->buffer = std::make_unique<BackBuffer>(TheDisplay().BufferMemory());
    ResizeBuffer(*w);
    DisplayWindowParams params;
    params.bounds = w->rect;
    // WS_CAPTION is two bits, border and dialog frame, so the whole mask is compared: a popup with
    // a border alone stays a Popup, one with a full caption is a Normal window.
    params.kind =
        (w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION ? WindowKind::Popup : WindowKind::Normal;
    params.title = w->text;
    params.className = w->cls->name;
    w->buffer->display = TheDisplay().CreateWindow(params);
  }
  RefreshWindowDCs();
  if (visible) ShowWindow(hwnd, SW_SHOWNA);
  return old;
}

// Gives the live list, not a copy, so the pointer must not be kept across calls that change the
// tree; nullptr when the parent is gone.
static std::vector<HWND>* SiblingList(Window& w) {
  if (w.parent) {
    Window* p = Find(w.parent);
    return p ? &p->children : nullptr;
  }
  return &TheDesktop().topLevels;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  if (cmd == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
  if (cmd == GW_OWNER) return w->owner;
  // Goes from the front, so the topmost visible and enabled window owned directly by `hwnd` wins.
  if (cmd == GW_ENABLEDPOPUP) {
    for (HWND top : TheDesktop().topLevels)
      if (Window* t = Find(top); t && t->owner == hwnd && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED))
        return top;
    return 0;
  }
  std::vector<HWND>* list = SiblingList(*w);
  if (!list || list->empty()) return 0;
  // With the siblings A, B, C from front to back, next of B is C and previous is A; next of C and
  // previous of A are 0, as they are for a window missing from its list.
  auto it = std::find(list->begin(), list->end(), hwnd);
  switch (cmd) {
    case GW_HWNDFIRST:
      return list->front();
    case GW_HWNDLAST:
      return list->back();
    case GW_HWNDNEXT:
      return it == list->end() || it + 1 == list->end() ? 0 : *(it + 1);
    case GW_HWNDPREV:
      return it == list->begin() || it == list->end() ? 0 : *(it - 1);
    default:
      return 0;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) return TheDesktop().topLevels.empty() ? 0 : TheDesktop().topLevels.front();
  return GetWindow(hwnd, GW_CHILD);
}

// A null criterion matches every window. Class names are compared without regard to case, titles
// exactly.
static bool Matches(Window& w, const char* className, const char* windowName) {
  if (className && strcasecmp(w.cls->name.c_str(), className) != 0) return false;
  if (windowName && w.text != windowName) return false;
  return true;
}

HWND FindWindowEx(HWND parent, HWND after, const char* className, const char* windowName) {
  // Top-level windows of this program come first, then those of the user's other programs on the display.
  const auto foreign = [&](ForeignWindow from) -> HWND {
    Display* display = AvailableDisplay();
    return display ? ForeignHandle(display->FindForeignWindow(className, windowName, from)) : 0;
  };
  // A foreign handle is in no list here, so the search goes on at the display from that window.
  // Passing each result back as `after` thus walks through this program's windows first and then
  // the others.
  if (!parent && IsForeignHandle(after)) return foreign(ForeignOf(after));
  std::vector<HWND> list;
  if (parent) {
    Window* p = Find(parent);
    if (!p) return 0;
    list = p->children;
  } else {
    list = TheDesktop().topLevels;
  }
  auto it = list.begin();
  if (after) {
    it = std::find(list.begin(), list.end(), after);
    if (it != list.end()) ++it;
  }
  for (; it != list.end(); ++it)
    if (Window* w = Find(*it); w && Matches(*w, className, windowName)) return *it;
  return parent ? 0 : foreign(0);
}

HWND FindWindow(const char* className, const char* windowName) { return FindWindowEx(0, 0, className, windowName); }

// Visits a window before its children. The callback may create, destroy or restack windows, so the
// loop runs over a copy of the list and looks each handle up when its turn comes; windows gone by
// then are skipped.
static BOOL EnumTree(const std::vector<HWND>& list, WNDENUMPROC proc, LPARAM param, bool recurse) {
  for (HWND h : std::vector<HWND>(list)) {
    Window* w = Find(h);
    if (!w) continue;
    if (!proc(h, param)) return FALSE;
    if (recurse) {
      // The callback may have destroyed this very window, so it is found again before its children
      // are read. A FALSE from any depth ends the whole walk.
      w = Find(h);
      if (w && !EnumTree(w->children, proc, param, true)) return FALSE;
    }
  }
  return TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
  Window* p = Find(parent);
  if (!p || !proc) return FALSE;
  EnumTree(p->children, proc, param, true);
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param) {
  if (!proc) return FALSE;
  EnumTree(TheDesktop().topLevels, proc, param, false);
  return TRUE;
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM param) {
  if (!proc) return FALSE;
  for (HWND h : std::vector<HWND>(TheDesktop().topLevels)) {
    Window* w = Find(h);
    ThreadQueue* q = w ? QueueOf(w->thread) : nullptr;
    // Windows whose thread has no queue are passed over; a callback that stops the walk still
    // leaves the result TRUE.
    if (q && q->id == threadId && !proc(h, param)) break;
  }
  return TRUE;
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // Handles that Find knows belong to this process, so its own id is the answer. For others the
  // result is 0 and `processId` is not written.
  if (processId) *processId = static_cast<DWORD>(getpid());
  ThreadQueue* q = QueueOf(w->thread);
  return q ? q->id : 0;
}

}  // namespace zyk::win
