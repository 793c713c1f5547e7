// Grab handles as child windows: painted by their class's brush, and sizing the control they stand at.
#include "form/grab_handles.h"

#include <array>
#include <utility>

#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/win_control.h>

#include "form/form_designer.h"

namespace zyk::designer {

namespace {

// The class name does more than pick the colour: WindowProc compares it to tell whether a handle
// may size its control.
constexpr char kActiveClass[] = "ZykGrabHandle";
constexpr char kInactiveClass[] = "ZykGrayGrabHandle";

void RegisterHandleClasses(win::WNDPROC proc) {
  // The static initializer runs once, so the classes are registered on the first Update and later
  // calls cost nothing.
  static const bool registered = [proc] {
    for (const auto& [name, color] :
         {std::pair{kActiveClass, win::COLORREF{0x000000}}, std::pair{kInactiveClass, win::COLORREF{0x808080}}}) {
      win::WNDCLASSEX wc;
      wc.lpfnWndProc = proc;
      wc.lpszClassName = name;
      wc.hbrBackground = win::CreateSolidBrush(color);  // the class keeps it for the program's life
      win::RegisterClassEx(&wc);
    }
    return true;
  }();
  (void)registered;
}

/// The corners and edge middles of a rectangle, clockwise from the top left.
std::array<TPoint, 8> HandlePoints(const TRect& r) {
  // Integer division rounds the middle: edges at 10 and 25 give 17.
  const int cx = (r.Left + r.Right) / 2;
  const int cy = (r.Top + r.Bottom) / 2;
  // The order is a contract. Even indices are corners and odd ones edge middles, which Update uses
  // to filter, and the index is the number passed on to PressHandle.
  return {TPoint{r.Left, r.Top},     TPoint{cx, r.Top},    TPoint{r.Right, r.Top},   TPoint{r.Right, cy},
          TPoint{r.Right, r.Bottom}, TPoint{cx, r.Bottom}, TPoint{r.Left, r.Bottom}, TPoint{r.Left, cy}};
}

}  // namespace

void GrabHandles::Update(const std::vector<TPersistent*>& selection) {
  RegisterHandleClasses(&GrabHandles::WindowProc);
  used_ = 0;
  const bool single = selection.size() == 1;
  for (TPersistent* p : selection) {
    auto* control = Cast<TControl>(p);
    // Handles are children of the parent's window, so a control without a parent, or whose parent
    // has no window yet, gets none. Neither does the form itself.
    if (!control || control == designer_.Form() || !control->Parent() || !control->Parent()->HandleAllocated())
      continue;
    const auto points = HandlePoints(control->BoundsRect());
    for (int i = 0; i < 8; ++i) {
      if (!single && i % 2 == 1) continue;  // several selected: the corners only
      // Half the size is subtracted to centre the square on its point: for a point at x = 100 the
      // window starts at 97.
      Show(used_++, control->Parent()->Handle(), points[static_cast<size_t>(i)].X - kGrabHandleSize / 2,
           points[static_cast<size_t>(i)].Y - kGrabHandleSize / 2, single, i);
    }
  }
  // Windows are reused by position, and only the surplus at the end is destroyed. Going from one
  // control to none drops all eight; going from three to two drops the last four.
  while (windows_.size() > used_) {
    win::DestroyWindow(windows_.back());
    windows_.pop_back();
  }
}

void GrabHandles::Show(size_t index, win::HWND parent, int x, int y, bool active, int handle) {
  // A new slot starts as 0 and is filled below. Update counts indices up from 0, so `index` is at
  // most one past the end.
  win::HWND& hwnd = index < windows_.size() ? windows_[index] : windows_.emplace_back(0);
  const char* cls = active ? kActiveClass : kInactiveClass;
  // The colour belongs to the window class, which is fixed at creation, so a handle that turns
  // from black to grey needs a new window, as does one that moves to another parent.
  if (hwnd && (win::GetParent(hwnd) != parent || win::GetClassName(hwnd) != cls)) {
    win::DestroyWindow(hwnd);
    hwnd = 0;
  }
  if (!hwnd)
    hwnd = win::CreateWindowEx(0, cls, "", win::WS_CHILD | win::WS_VISIBLE, x, y, kGrabHandleSize, kGrabHandleSize,
                               parent, 0, 0, nullptr);
  // The pointer is stored only after creation, so WindowProc finds none for the messages sent
  // while the window is being made and passes them to the default procedure.
  win::SetWindowLongPtr(hwnd, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
  win::SetWindowLongPtr(hwnd, win::GWLP_ID, handle);
  // Raising it on each update keeps the handle above sibling controls, and SWP_NOACTIVATE leaves
  // the activation alone.
  win::SetWindowPos(hwnd, win::HWND_TOP, x, y, kGrabHandleSize, kGrabHandleSize, win::SWP_NOACTIVATE);
}

void GrabHandles::Clear() {
  // The designer calls this before it frees the form; the later call from the destructor then
  // finds an empty list.
  for (win::HWND hwnd : windows_) win::DestroyWindow(hwnd);
  windows_.clear();
  used_ = 0;
}

win::LRESULT GrabHandles::WindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto* self = reinterpret_cast<GrabHandles*>(win::GetWindowLongPtr(hwnd, win::GWLP_USERDATA));
  if (self) {
    win::POINT p{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
    // Drags are tracked in screen points, since the handle moves along with the edge it sizes and
    // its own coordinates would shift under the mouse.
    win::ClientToScreen(hwnd, &p);
    const TPoint screen{p.X, p.Y};
    switch (msg) {
      case win::WM_LBUTTONDOWN:
        // Only the black handles of a single selection size.
        if (win::GetClassName(hwnd) == kActiveClass) {
          self->designer_.PressHandle(static_cast<int>(win::GetWindowLongPtr(hwnd, win::GWLP_ID)), screen);
          win::SetCapture(hwnd);
        }
        return 0;
      case win::WM_MOUSEMOVE:
        // Capture marks a running drag. Grey handles never take it, so moves over them do nothing.
        if (win::GetCapture() == hwnd) self->designer_.DragTo(screen);
        return 0;
      case win::WM_LBUTTONUP:
        if (win::GetCapture() == hwnd) {
          win::ReleaseCapture();
          self->designer_.Release(screen);
        }
        return 0;
      default:
        break;
    }
  }
  return win::DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace zyk::designer
