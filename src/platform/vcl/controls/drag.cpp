#include <zyk/platform/vcl/controls/drag.h>

#include <cstdlib>
#include <optional>

#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/controls/application_link.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

void TDragObject::Anchor() {}

ZYK_CLASS_DEFINITION(TDragObject)
void TDragObject::Describe(ClassBuilder<TDragObject>&) {}
ZYK_CLASS_DEFINITION(TDragControlObject)
void TDragControlObject::Describe(ClassBuilder<TDragControlObject>&) {}

void TDragControlObject::Create(TControl* control) {
  Inherited::Create();
  control_ = control;
}

TCursor TDragControlObject::GetDragCursor(bool accepted, int, int) {
  return accepted ? control_->DragCursor() : crNoDrop;
}

void TDragControlObject::Finished(TObject* target, int x, int y, bool) { control_->DoEndDrag(target, x, y); }

namespace {

/// The mouse must move this far before a drag that does not start at once does.
constexpr int kDragThreshold = 5;

win::HCURSOR CursorHandle(TCursor cursor) { return ApplicationLink().CursorHandle(cursor); }

}  // namespace

/// The one drag that runs at a time: its source, object, target and the window that holds the mouse.
struct DragSession {
  Weak<TControl> source;
  TDragObject* object = nullptr;
  bool ownsObject = false;
  TPoint start;
  int threshold = kDragThreshold;
  bool moving = false;  // past the threshold: targets are asked
  Weak<TControl> target;
  bool accepted = false;
  win::HWND capture = 0;

  /// Sends a CM_DRAG to the target; its answer.
  win::LRESULT Tell(TControl* to, TDragMessage what, TPoint pos) {
    TDragRec rec{pos, object, to, false};
    return to->Perform(CM_DRAG, static_cast<win::WPARAM>(what), reinterpret_cast<win::LPARAM>(&rec));
  }
  void MoveTo(TPoint pos);
  static void Begin(TControl* control, bool immediate, int threshold);
  static void End(bool drop);
};

namespace {
std::optional<DragSession> session;
}  // namespace

void DragSession::MoveTo(TPoint pos) {
  if (!moving) {
    if (std::abs(pos.X - start.X) < threshold && std::abs(pos.Y - start.Y) < threshold) return;
    moving = true;
  }
  TControl* now = FindDragTarget(pos, false);
  object->dragPos_ = pos;
  Weak<TControl> guard(now);
  // A handler may end the drag: nothing of the session is touched once it is gone.
  if (now != target.Get()) {
    if (TControl* old = target.Get()) {
      Tell(old, dmDragLeave, pos);
      if (!session) return;
    }
    target = guard.Get();
    const bool ok = guard && Tell(guard.Get(), dmDragEnter, pos) != 0;
    if (!session) return;
    accepted = ok;
  } else if (now) {
    const bool ok = Tell(now, dmDragMove, pos) != 0;
    if (!session) return;
    accepted = ok;
  }
  TControl* t = target.Get();
  object->dragTarget_ = t;
  object->dragTargetPos_ = t ? t->ScreenToClient(pos) : pos;
  object->cursor_ = object->GetDragCursor(accepted && t, object->dragTargetPos_.X, object->dragTargetPos_.Y);
  win::SetCursor(CursorHandle(object->cursor_));
}

TControl* FindDragTarget(TPoint screenPoint, bool allowDisabled) {
  win::HWND hwnd = win::WindowFromPoint(screenPoint);
  TWinControl* window = nullptr;
  while (hwnd && !(window = TWinControl::FromHandle(hwnd))) hwnd = win::GetParent(hwnd);
  if (!window || (!allowDisabled && !window->Enabled())) return nullptr;
  // The window may name another control: by default its windowless child under the point, or itself.
  TDragRec rec{screenPoint, nullptr, nullptr, false};
  auto* found =
      reinterpret_cast<TControl*>(window->Perform(CM_DRAG, dmFindTarget, reinterpret_cast<win::LPARAM>(&rec)));
  if (found && !allowDisabled && !found->Enabled()) return nullptr;
  return found;
}

TControl* DragControl() { return session ? session->source.Get() : nullptr; }

void CancelDrag() { drag::End(false); }

namespace drag {

win::HWND CaptureWindow() { return session ? session->capture : 0; }

void Begin(TControl* control, bool immediate, int threshold) { DragSession::Begin(control, immediate, threshold); }
void End(bool drop) { DragSession::End(drop); }

}  // namespace drag

void DragSession::Begin(TControl* control, bool immediate, int threshold) {
  if (session) return;
  TDragObject* object = nullptr;
  Weak<TControl> guard(control);
  control->DoStartDrag(object);
  if (!guard) return;
  const bool owns = object == nullptr;
  if (owns) object = New<TDragControlObject>(control);
  session.emplace();
  session->source = control;
  session->object = object;
  session->ownsObject = owns;
  session->threshold = threshold < 0 ? kDragThreshold : threshold;
  // Where the button went down, when a press started it; the mouse may be further on by now.
  const auto at = static_cast<win::LPARAM>(win::GetMessagePos());
  const TPoint p{win::GET_X_LPARAM(at), win::GET_Y_LPARAM(at)};
  session->start = p;
  object->dragPos_ = p;
  // The control's window (a windowless control's parent's) holds the mouse until the drag ends.
  auto* windowed = Cast<TWinControl>(control);
  TWinControl* holder = windowed ? windowed : control->Parent();
  if (holder && holder->HandleAllocated()) {
    session->capture = holder->Handle();
    win::SetCapture(session->capture);
  }
  if (immediate) {
    session->moving = true;
    session->MoveTo(p);
  }
}

void DragSession::End(bool drop) {
  if (!session) return;
  DragSession s = *session;
  session.reset();
  if (s.capture && win::GetCapture() == s.capture) win::ReleaseCapture();
  TDragObject* object = s.object;
  TControl* target = s.target.Get();
  const bool accepted = drop && s.moving && target && s.accepted;
  const TPoint pos = object->dragPos_;
  TPoint targetPos{0, 0};
  if (target) {
    // The target hears the drag leave first, so that it can take its feedback away; then the drop.
    Weak<TControl> guard(target);
    object->cancelling_ = !accepted;
    s.Tell(target, dmDragLeave, pos);
    object->cancelling_ = false;
    if (accepted && guard) {
      targetPos = guard.Get()->ScreenToClient(pos);
      s.Tell(guard.Get(), dmDragDrop, pos);
    }
    target = guard.Get();
  }
  struct FreeOwned {
    DragSession& s;
    ~FreeOwned() {
      if (s.ownsObject) s.object->Free();
    }
  } freeOwned{s};
  // The source hears the end only while it lives.
  if (s.ownsObject && !s.source) return;
  object->Finished(accepted ? target : nullptr, targetPos.X, targetPos.Y, accepted);
}

namespace drag {

bool HandleMessage(win::HWND hwnd, TMessage& message) {
  if (!session) return false;
  switch (message.Msg) {
    case win::WM_KEYDOWN:
      if (message.WParam == win::VK_ESCAPE) {
        End(false);
        return true;
      }
      return false;
    case win::WM_CAPTURECHANGED:
      // Another window took the mouse: the drag is over.
      if (hwnd == session->capture) End(false);
      return false;
    default:
      break;
  }
  if (hwnd != session->capture || message.Msg < win::WM_MOUSEFIRST || message.Msg > win::WM_MOUSELAST) return false;
  win::POINT p{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  win::ClientToScreen(hwnd, &p);
  switch (message.Msg) {
    case win::WM_MOUSEMOVE:
      session->MoveTo(p);
      break;
    case win::WM_LBUTTONUP:
      session->MoveTo(p);
      End(true);
      break;
    case win::WM_RBUTTONDOWN:
      End(false);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace drag
}  // namespace zyk
