// Turning X events into display events, and the display's event loop: polling, waiting, waking and flushing.
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include <zyk/platform/display/x11/detail/x11_state.h>
#include <zyk/platform/display/x11/x11_display.h>

namespace zyk::display {

using namespace zyk::user;

static TRect RootBounds(X11State& s, xcb_window_t id, int width, int height) {
  XcbReply<xcb_translate_coordinates_reply_t> r(
      xcb_translate_coordinates_reply(s.c, xcb_translate_coordinates(s.c, id, s.screen->root, 0, 0), nullptr));
  return r ? Bounds(r->dst_x, r->dst_y, width, height) : Bounds(0, 0, width, height);
}

static int Button(uint8_t detail) { return detail == 1 ? 1 : detail == 3 ? 2 : detail == 2 ? 3 : 0; }

namespace {

/// Our window of a server window; 0 for any other.
DisplayWindow OwnerOf(X11State& s, xcb_window_t id) {
  auto it = s.byId.find(id);
  return it == s.byId.end() ? 0 : it->second;
}

// The window manager's own move or size of one of our windows (its button binding, or a gesture handed to it) is
// seen by its grab: it takes the pointer away from us while the pointer is in the window, which reaches us as a
// crossing event of the grab mode. Openbox tells the window where it went only once the gesture is over, so the
// grab itself must start it. A keyboard grab alone (a key chain, the window switcher) moves nothing: under it only
// a configure that we did not ask for starts a gesture. It ends when the grab goes (the ungrab mode's crossing or
// focus event) or pointer input reaches us again (a press, a release, a move with no button down), which it cannot
// while another client holds the pointer; the end is told after the events that came with it, since the manager's last
// configure follows its ungrab.

void TellManagerMoveSizeEnd(X11State& s) {
  if (!std::exchange(s.moveSizeEndOwed, false)) return;
  if (const DisplayWindow moved = std::exchange(s.movedByManager, 0)) {
    DisplayEvent e;
    e.kind = DisplayEvent::MoveSizeEnded;
    e.window = moved;
    s.Push(e);
  }
}

void EndManagerMoveSize(X11State& s) {
  s.grabbedAway = false;
  if (s.movedByManager) s.moveSizeEndOwed = true;
}

}  // namespace

void StartManagerMoveSize(X11State& s, DisplayWindow id) {
  const X11Window* w = s.Find(id);
  if (!w || w->kind == WindowKind::Popup || (s.movedByManager == id && !s.moveSizeEndOwed)) return;
  if (s.movedByManager) {
    s.moveSizeEndOwed = true;
    TellManagerMoveSizeEnd(s);
  }
  s.movedByManager = id;
  DisplayEvent e;
  e.kind = DisplayEvent::MoveSizeStarted;
  e.window = id;
  s.Push(e);
}

namespace {

void OnConfigure(X11State& s, xcb_generic_event_t* ev) {
  auto* x = reinterpret_cast<xcb_configure_notify_event_t*>(ev);
  if (x->window == s.screen->root) {
    if (x->width == s.screen->width_in_pixels && x->height == s.screen->height_in_pixels) return;
    s.screen->width_in_pixels = x->width;
    s.screen->height_in_pixels = x->height;
    s.workArea.reset();
    DisplayEvent e;
    e.kind = DisplayEvent::ScreenChanged;
    e.bounds = Bounds(0, 0, x->width, x->height);
    s.Push(e);
    return;
  }
  DisplayWindow id = OwnerOf(s, x->window);
  X11Window* w = s.Find(id);
  if (!w) return;
  // The server tells of every configuration in turn. One that it made before it carried out the layer's latest
  // place for the window is history: followed, it would take the window back to an old size for a moment, laid
  // out and painted at each. Events come in order, so after the first that is not older none is.
  if (w->placedBy) {
    if (static_cast<int32_t>(ev->full_sequence - w->placedBy) < 0) return;
    w->placedBy = 0;
  }
  // A window still on the root (not yet framed, or an override-redirect pop-up) and the manager's own
  // events give root places; a framed window's place is asked of the server.
  TRect b = (ev->response_type & 0x80) || !w->framed ? Bounds(x->x, x->y, x->width, x->height)
                                                     : RootBounds(s, x->window, x->width, x->height);
  if (b == w->bounds) return;
  w->bounds = b;
  if (s.grabbedAway) StartManagerMoveSize(s, id);  // moved under a keyboard grab
  DisplayEvent e;
  e.kind = DisplayEvent::Configured;
  e.window = id;
  e.bounds = b;
  s.Push(e);
}

/// A press or release; buttons 4 and 5 are the wheel, which only presses turn.
void OnButton(X11State& s, xcb_generic_event_t* ev, bool press) {
  auto* x = reinterpret_cast<xcb_button_press_event_t*>(ev);
  s.lastTime = x->time;
  EndManagerMoveSize(s);  // no one else holds the pointer
  DisplayEvent e;
  e.window = OwnerOf(s, x->event);
  e.point = {x->root_x, x->root_y};
  e.time = x->time;
  if (x->detail == 4 || x->detail == 5) {
    if (!press) return;
    e.kind = DisplayEvent::Wheel;
    e.delta = x->detail == 4 ? 120 : -120;
  } else {
    e.button = Button(x->detail);
    if (!e.button) return;
    e.kind = press ? DisplayEvent::ButtonDown : DisplayEvent::ButtonUp;
  }
  s.Push(e);
}

void OnFocus(X11State& s, xcb_generic_event_t* ev, bool in) {
  auto* x = reinterpret_cast<xcb_focus_in_event_t*>(ev);
  // The program grabs no keyboard: a keyboard grab is another client's.
  if (x->mode == XCB_NOTIFY_MODE_GRAB || x->mode == XCB_NOTIFY_MODE_UNGRAB) {
    if (!OwnerOf(s, x->event)) return;
    if (x->mode == XCB_NOTIFY_MODE_GRAB)
      s.grabbedAway = true;
    else
      EndManagerMoveSize(s);
    return;
  }
  if (x->detail == XCB_NOTIFY_DETAIL_POINTER || x->detail == XCB_NOTIFY_DETAIL_INFERIOR) return;
  DisplayEvent e;
  e.kind = in ? DisplayEvent::FocusIn : DisplayEvent::FocusOut;
  e.window = OwnerOf(s, x->event);
  if (e.window) s.Push(e);
}

/// Another program's request and its answer, the manager's close request, and its ping, answered at once.
void OnClientMessage(X11State& s, xcb_generic_event_t* ev) {
  auto* x = reinterpret_cast<xcb_client_message_event_t*>(ev);
  if (DropMessage(s, x)) return;
  if (x->type == s.Atom(kRequestMessage)) {
    if (DisplayWindow to = OwnerOf(s, x->window)) ForeignRequestArrived(s, x, to);
    return;
  }
  if (x->type == s.Atom(kRequestAnswer)) {
    if (DisplayWindow to = OwnerOf(s, x->window)) ForeignAnswerArrived(s, x, to);
    return;
  }
  if (x->type != s.Atom("WM_PROTOCOLS")) return;
  if (x->data.data32[0] == s.Atom("WM_DELETE_WINDOW")) {
    DisplayEvent e;
    e.kind = DisplayEvent::CloseRequest;
    e.window = OwnerOf(s, x->window);
    if (e.window) s.Push(e);
  } else if (x->data.data32[0] == s.Atom("_NET_WM_PING")) {
    xcb_client_message_event_t reply = *x;
    reply.window = s.screen->root;
    xcb_send_event(s.c, 0, s.screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&reply));
  }
}

void OnProperty(X11State& s, xcb_generic_event_t* ev) {
  auto* x = reinterpret_cast<xcb_property_notify_event_t*>(ev);
  if (ClipboardProperty(s, x)) return;
  if (x->window == s.screen->root && x->atom == s.Atom("_NET_WORKAREA")) s.workArea.reset();
  if (x->atom == s.Atom("WM_STATE") || x->atom == s.Atom("_NET_WM_STATE")) {
    DisplayWindow id = OwnerOf(s, x->window);
    if (X11Window* w = s.Find(id)) ReadWmState(s, *w, id);
  }
}

void OnExpose(X11State& s, xcb_generic_event_t* ev) {
  auto* x = reinterpret_cast<xcb_expose_event_t*>(ev);
  DisplayEvent e;
  e.kind = DisplayEvent::Exposed;
  e.window = OwnerOf(s, x->window);
  e.bounds = Bounds(x->x, x->y, x->width, x->height);
  if (e.window) s.Push(e);
}

/// A window the manager has framed is no longer a child of the root.
void OnReparent(X11State& s, xcb_generic_event_t* ev) {
  auto* x = reinterpret_cast<xcb_reparent_notify_event_t*>(ev);
  if (X11Window* w = s.Find(OwnerOf(s, x->window))) w->framed = x->parent != s.screen->root;
}

void OnMotion(X11State& s, xcb_generic_event_t* ev) {
  auto* x = reinterpret_cast<xcb_motion_notify_event_t*>(ev);
  // The pointer is ours again; with a button down it may still be before the manager's grab of a gesture.
  constexpr uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
  if (!(x->state & kButtons)) EndManagerMoveSize(s);
  DisplayEvent e;
  e.kind = DisplayEvent::MouseMove;
  e.window = OwnerOf(s, x->event);
  e.point = {x->root_x, x->root_y};
  e.time = x->time;
  s.Push(e);
}

/// The pointer leaving for another window; a grab's crossings and moves into a child window do not count.
void OnCrossing(X11State& s, xcb_generic_event_t* ev, bool enter) {
  auto* x = reinterpret_cast<xcb_leave_notify_event_t*>(ev);
  if (const DisplayWindow id = OwnerOf(s, x->event); id && !s.ownGrab) {
    if (x->mode == XCB_NOTIFY_MODE_GRAB && !enter) StartManagerMoveSize(s, id);
    if (x->mode == XCB_NOTIFY_MODE_UNGRAB) EndManagerMoveSize(s);
  }
  if (enter || x->mode != XCB_NOTIFY_MODE_NORMAL || x->detail == XCB_NOTIFY_DETAIL_INFERIOR) return;
  DisplayEvent e;
  e.kind = DisplayEvent::PointerLeft;
  e.window = OwnerOf(s, x->event);
  s.Push(e);
}

}  // namespace

void X11State::Handle(xcb_generic_event_t* ev) {
  uint8_t type = ev->response_type & 0x7F;
  if (HandleXkbEvent(*this, ev)) return;
  if (TrayEvent(*this, ev)) return;
  switch (type) {
    case XCB_EXPOSE:
      OnExpose(*this, ev);
      break;
    case XCB_REPARENT_NOTIFY:
      OnReparent(*this, ev);
      break;
    case XCB_CONFIGURE_NOTIFY:
      OnConfigure(*this, ev);
      break;
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
      OnButton(*this, ev, type == XCB_BUTTON_PRESS);
      break;
    case XCB_MOTION_NOTIFY:
      OnMotion(*this, ev);
      break;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
      OnCrossing(*this, ev, type == XCB_ENTER_NOTIFY);
      break;
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
      if (HotKeyEvent(*this, reinterpret_cast<xcb_key_press_event_t*>(ev), type == XCB_KEY_PRESS)) break;
      HandleKeyEvent(*this, reinterpret_cast<xcb_key_press_event_t*>(ev), type == XCB_KEY_PRESS);
      break;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
      OnFocus(*this, ev, type == XCB_FOCUS_IN);
      break;
    case XCB_CLIENT_MESSAGE:
      OnClientMessage(*this, ev);
      break;
    case XCB_PROPERTY_NOTIFY:
      OnProperty(*this, ev);
      break;
    case XCB_SELECTION_REQUEST:
      ClipboardRequest(*this, reinterpret_cast<xcb_selection_request_event_t*>(ev));
      break;
    case XCB_SELECTION_NOTIFY:
      DropData(*this, reinterpret_cast<xcb_selection_notify_event_t*>(ev));
      break;
    case XCB_SELECTION_CLEAR:
      ClipboardClear(*this, reinterpret_cast<xcb_selection_clear_event_t*>(ev));
      break;
    default:
      break;
  }
}

void X11Display::Poll(std::vector<DisplayEvent>& out) {
  X11State& s = *s_;
  if (!s.lost) {
    while (XcbReply<xcb_generic_event_t> e = s.NextEvent(false)) s.Handle(e.get());
    TellManagerMoveSizeEnd(s);
    ClipboardExpire(s);
    s.CheckConnection();
  }
  while (!s.pending.empty()) {
    out.push_back(std::move(s.pending.front()));
    s.pending.pop_front();
  }
}

void X11Display::Wait(int64_t timeoutMs) {
  X11State& s = *s_;
  if (s.lost || !s.pending.empty() || !s.deferred.empty()) return;
  xcb_flush(s.c);
  if (XcbReply<xcb_generic_event_t> e{xcb_poll_for_queued_event(s.c)}) {
    s.deferred.push_back(std::move(e));
    return;
  }
  pollfd p[2] = {{xcb_get_file_descriptor(s.c), POLLIN, 0}, {s.wakeFd, POLLIN, 0}};
  int limit = timeoutMs < 0 ? -1 : static_cast<int>(std::min<int64_t>(timeoutMs, 1 << 30));
  if (!s.outgoing.empty() && (limit < 0 || limit > 1000)) limit = 1000;  // clipboard transfers expire
  poll(p, 2, limit);
  if (p[1].revents & POLLIN) {
    uint64_t n;
    [[maybe_unused]] ssize_t got = read(s.wakeFd, &n, sizeof n);
  }
  if (p[0].revents & (POLLERR | POLLHUP)) s.CheckConnection();
}

void X11Display::Wake() {
  uint64_t one = 1;
  [[maybe_unused]] ssize_t put = write(s_->wakeFd, &one, sizeof one);
}

uint64_t X11Display::Now() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s_->start).count());
}

void X11Display::Flush() {
  if (!s_->lost) xcb_flush(s_->c);
}

void X11Display::Sync() {
  if (s_->lost) return;
  XcbReply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(s_->c, xcb_get_input_focus(s_->c), nullptr));
  if (s_->memory) s_->memory->Settled();
}

std::shared_ptr<gdi::PixelMemory> X11Display::BufferMemory() { return s_->memory; }

void X11Display::AwaitPresented() {
  if (s_->memory) s_->memory->Settle();
}

void X11Display::ClipboardSetText(const std::string& text) { ClipboardOwn(*s_, text); }
std::optional<std::string> X11Display::ClipboardText() { return ClipboardRead(*s_); }
bool X11Display::ClipboardOwned() { return s_->clipboardOwned; }

void X11Display::Beep() {
  xcb_bell(s_->c, 0);
  xcb_flush(s_->c);
}

}  // namespace zyk::display
