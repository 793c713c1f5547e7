// Dropped files: which windows take them, the drop handles and their queries.
#include <zyk/platform/user/messages/dropped_files.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

// What one drop handle stands for: the names and the point are copied here, so the queries answer
// from this record and not from the window.
struct Drop {
  std::vector<std::string> files;
  TPoint point;  ///< client coordinates of the window that got it
};

// Handles count up from 1, so a released one does not come back as the next drop's.
struct Drops {
  std::map<HDROP, Drop> live;
  HDROP next = 1;
};

Drops& TheDrops() {
  static Drops drops;
  return drops;
}

const Drop* FindDrop(HDROP drop) {
  auto found = TheDrops().live.find(drop);
  return found == TheDrops().live.end() ? nullptr : &found->second;
}

bool Accepts(const Window& w) { return (w.exStyle & WS_EX_ACCEPTFILES) != 0; }

// Depth first, stopping at the first window of the subtree that takes files.
bool TreeAccepts(const Window& w) {
  if (Accepts(w)) return true;
  return std::any_of(w.children.begin(), w.children.end(), [](HWND child) {
    const Window* c = Find(child);
    return c && TreeAccepts(*c);
  });
}

}  // namespace

void TellDisplayDropTarget(Window& w) {
  Window* root = RootOf(w);
  // The display knows top-level windows only, so the root answers for its whole tree. The tree is
  // searched anew each time: a child that stops taking files must not switch off a sibling that
  // still does.
  if (root && root->buffer && HasDisplay()) TheDisplay().AcceptDroppedFiles(root->buffer->display, TreeAccepts(*root));
}

void DeliverDroppedFiles(Window& top, const DisplayEvent& e) {
  if (e.files.empty()) return;
  // The window under the point, or the nearest of its ancestors, that takes files; the drop is for this top-level
  // window only.
  Window* target = Find(WindowFromPoint(e.point));
  if (!target || RootOf(*target) != &top) target = &top;
  while (target && !Accepts(*target)) target = target->parent ? Find(target->parent) : nullptr;
  if (!target) return;
  Drops& drops = TheDrops();
  const HDROP handle = drops.next++;
  POINT point = e.point;
  // The stored point belongs to the window that takes the files, which may be an ancestor of the
  // one under the pointer.
  ScreenToClient(target->handle, &point);
  drops.live[handle] = Drop{e.files, point};
  // If the post fails, no window learns the handle and none could release it, so the record goes
  // at once.
  if (!PostMessage(target->handle, WM_DROPFILES, handle, 0)) drops.live.erase(handle);
}

}  // namespace zyk::user

namespace zyk::win {

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  user::Window* w = user::Find(hwnd);
  if (!w) return;
  if (accept)
    w->exStyle |= WS_EX_ACCEPTFILES;
  else
    w->exStyle &= ~WS_EX_ACCEPTFILES;
  user::TellDisplayDropTarget(*w);
}

UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size) {
  const user::Drop* d = user::FindDrop(drop);
  if (!d) return 0;
  if (index == 0xFFFFFFFFu) return static_cast<UINT>(d->files.size());
  if (index >= d->files.size()) return 0;
  const std::string& name = d->files[index];
  if (buffer && size > 0) {
    // One byte is kept for the zero: a name of 10 bytes with `size` 8 copies 7 and returns 7.
    const size_t copied = std::min<size_t>(name.size(), size - 1);
    std::memcpy(buffer, name.data(), copied);
    buffer[copied] = '\0';
    return static_cast<UINT>(copied);
  }
  return static_cast<UINT>(name.size());
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
  const user::Drop* d = user::FindDrop(drop);
  if (!d || !point) return FALSE;
  *point = d->point;
  return TRUE;
}

// An unknown or already released handle erases nothing.
void DragFinish(HDROP drop) { user::TheDrops().live.erase(drop); }

}  // namespace zyk::win
