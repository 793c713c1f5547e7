// The connection, top-level windows, presenting through shared memory, the pointer and the screen.
// X events and the event loop are in x11_events.cpp.
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ipc.h>
#include <unistd.h>
#include <xcb/render.h>
#include <xcb/shape.h>
#include <xcb/shm.h>
#include <xcb/xcb_cursor.h>
#include <xcb/xcb_renderutil.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <zyk/platform/display/x11/detail/x11_state.h>
#include <zyk/platform/display/x11/x11_display.h>

namespace zyk::display {

using namespace zyk::user;

// Sends a format 32 client message. A destination of 0 means the window itself; messages to a
// window manager go to the root window while `window` still names the window concerned.
void X11State::SendClientMessage(xcb_window_t window, const char* type, std::initializer_list<uint32_t> data,
                                 xcb_window_t destination, uint32_t eventMask) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = window;
  e.type = Atom(type);
  size_t i = 0;
  // The message has room for five 32-bit values: further ones are dropped, and those not given
  // stay 0 from the initialisation.
  for (uint32_t d : data)
    if (i < 5) e.data.data32[i++] = d;
  xcb_send_event(c, 0, destination ? destination : window, eventMask, reinterpret_cast<const char*>(&e));
}

// Turns a name into the server's atom, creating it if need be. The first use of a name costs a
// round trip, later ones only a lookup, so callers can use names freely. A failed request gives
// XCB_ATOM_NONE, and that is cached too.
xcb_atom_t X11State::Atom(const char* name) {
  auto it = atomCache.find(name);
  if (it != atomCache.end()) return it->second;
  XcbReply<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  atomCache[name] = a;
  return a;
}

// Null for an id that was never given out or whose window is destroyed; the public methods rely on
// this to ignore such ids.
X11Window* X11State::Find(DisplayWindow id) {
  auto it = windows.find(id);
  return it == windows.end() ? nullptr : &it->second;
}

// An xcb connection never recovers from an error. `lost` latches the state, so ConnectionLost is
// pushed once however often this is called.
void X11State::CheckConnection() {
  if (lost || !xcb_connection_has_error(c)) return;
  lost = true;
  DisplayEvent e;
  e.kind = DisplayEvent::ConnectionLost;
  e.text = "the connection to the X server was lost";
  Push(e);
}

XcbReply<xcb_generic_event_t> X11State::NextEvent(bool) {
  // Events set aside by WaitFor arrived before those still in the connection, so they are handed
  // out first to keep the order of arrival.
  if (!deferred.empty()) {
    XcbReply<xcb_generic_event_t> e = std::move(deferred.front());
    deferred.pop_front();
    return e;
  }
  return XcbReply<xcb_generic_event_t>(xcb_poll_for_event(c));
}

// Blocks until an event satisfies `match`, and returns it; null on timeout or a lost connection.
// Events that do not match are kept in `deferred` for NextEvent and are not handled here, so
// nothing that depends on their handling moves on during the wait.
XcbReply<xcb_generic_event_t> X11State::WaitFor(int timeoutMs, bool (*match)(xcb_generic_event_t*, void*), void* data) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The request whose answer is awaited may still sit in xcb's output buffer; unsent, it would
  // never be answered.
  xcb_flush(c);
  for (;;) {
    // The queue is emptied before each poll because xcb may already have read events from the
    // socket, and poll would not report those.
    while (XcbReply<xcb_generic_event_t> e{xcb_poll_for_event(c)}) {
      if (match(e.get(), data)) return e;
      deferred.push_back(std::move(e));
    }
    CheckConnection();
    if (lost) return nullptr;
    // Computed anew on each pass, so a stream of other events cannot stretch the wait past the
    // deadline.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    if (left <= 0) return nullptr;
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    // The result is not needed: after data, a timeout or a signal, the loop looks at the queue,
    // the connection and the clock again.
    poll(&p, 1, static_cast<int>(left));
  }
}

X11Display::X11Display() : s_(std::make_unique<X11State>()) {}

/// A window manager announces itself on the root window, with what it supports.
static void FindWindowManager(X11State& s) {
  xcb_connection_t* c = s.c;
  XcbReply<xcb_get_property_reply_t> check(xcb_get_property_reply(
      c, xcb_get_property(c, 0, s.screen->root, s.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr));
  // The property holds one 32-bit window id, so a valid value is exactly 4 bytes long. An absent
  // property has length 0 and means that no manager runs.
  s.haveWm = check && xcb_get_property_value_length(check.get()) == 4;
  check.reset();
  if (!s.haveWm) return;
  XcbReply<xcb_get_property_reply_t> supported(xcb_get_property_reply(
      c, xcb_get_property(c, 0, s.screen->root, s.Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024), nullptr));
  if (!supported) return;
  auto* atoms = static_cast<xcb_atom_t*>(xcb_get_property_value(supported.get()));
  // The value length is in bytes and an atom takes 4, so 240 bytes are 60 atoms. The request asked
  // for 1024 units of 4 bytes, which bounds the list.
  int n = xcb_get_property_value_length(supported.get()) / 4;
  const auto supports = [&](const char* name) { return std::find(atoms, atoms + n, s.Atom(name)) != atoms + n; };
  s.moveResize = supports("_NET_WM_MOVERESIZE");
  // Maximising is left to the manager only if it knows the state property and both directions;
  // with one missing, SetState does not ask it.
  s.maximizeHints =
      supports("_NET_WM_STATE") && supports("_NET_WM_STATE_MAXIMIZED_VERT") && supports("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// Builds the whole display state, or returns null with the reason in `why`. Order matters: atoms,
// extensions and windows need the connection and the chosen screen.
std::unique_ptr<X11Display> X11Display::Connect(std::string& why) {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    why = "DISPLAY is not set";
    return nullptr;
  }
  int screenNumber = 0;
  // Given a null name, xcb reads DISPLAY itself; `name` serves only the check above and the error
  // text.
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (!c || xcb_connection_has_error(c)) {
    // xcb_connect returns an object even when it fails, and that has to be released as well.
    if (c) xcb_disconnect(c);
    why = std::string("cannot connect to the X server ") + name;
    return nullptr;
  }
  std::unique_ptr<X11Display> d(new X11Display);
  X11State& s = *d->s_;
  // From here `d` owns the connection, so the early return further down releases everything
  // through the destructor.
  s.c = c;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  // Steps to the screen that DISPLAY names: for ":0.1" screenNumber is 1 and the iterator moves
  // once.
  for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
  s.screen = it.data;
  s.wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // The server gives the limit in 4-byte units: 65535 units are 262140 bytes. Present and the
  // clipboard size their requests by it.
  s.maxRequestBytes = xcb_get_maximum_request_length(c) * 4;

  // Only whether a reply comes is of interest. Without one `memory` stays empty and Present sends
  // the pixels over the connection.
  if (XcbReply<xcb_shm_query_version_reply_t>(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr)))
    s.memory = std::make_shared<ShmMemory>(c);
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
  s.shape = shape && shape->present;

  // A window manager announces itself on the root window.
  FindWindowManager(s);

  // A 1x1 input-only window that owns the selection and receives converted text. It needs property
  // events, since ReadChunks waits for them on this window.
  s.helper = xcb_generate_id(c);
  uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, s.helper, s.screen->root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
  // The root window says when the work area changes (it is read once and kept until then), and when the screen
  // takes another size (RandR resizes the root window).
  const uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, s.screen->root, XCB_CW_EVENT_MASK, &rootMask);
  xcb_cursor_context_new(c, s.screen, &s.cursorContext);
  // Pointer barriers keep the pointer inside a rectangle without grabbing it.
  if (const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(c, &xcb_xfixes_id); fixes && fixes->present) {
    // XFixes wants the version agreed before its other requests are used, and pointer barriers
    // exist from version 5 on.
    XcbReply<xcb_xfixes_query_version_reply_t> v(
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    s.barriersPossible = v && v->major_version >= 5;
  }
  SetUpForeign(s);
  // Unlike shared memory, shapes and barriers, which are optional, the keyboard is required, and
  // Connect fails without it.
  if (!SetUpKeyboard(s)) {
    why = "the X server has no usable keyboard extension";
    return nullptr;
  }
  xcb_flush(c);
  return d;
}

// Whatever needs the connection is released before xcb_disconnect. The checks allow for a state
// that was only partly set up, as when Connect gives up early.
X11Display::~X11Display() {
  X11State& s = *s_;
  // Buffers that outlive the connection keep their memory until they go.
  if (s.memory) s.memory->Disconnect(!s.lost);
  s.deferred.clear();
  TearDownKeyboard(s);
  if (s.cursorContext) xcb_cursor_context_free(s.cursorContext);
  if (s.c) {
    // The render helper library caches its formats per connection, so its entry is dropped while
    // the pointer is still valid.
    xcb_render_util_disconnect(s.c);
    xcb_disconnect(s.c);
  }
  if (s.wakeFd >= 0) close(s.wakeFd);
}

// ---------------------------------------------------------------------------
// Windows.

DisplayWindow X11Display::CreateWindow(const DisplayWindowParams& p) {
  X11State& s = *s_;
  X11Window w;
  w.id = xcb_generate_id(s.c);
  w.bounds = p.bounds;
  w.kind = p.kind;
  w.topmost = p.topmost;
  uint32_t values[3];
  // The server reads the values in the order of the mask bits, from low to high: back pixel,
  // override-redirect, event mask. A new attribute has to be put in at its bit's place, not simply
  // at the end.
  values[0] = 0xD4D0C8;  // the face colour until the first picture arrives
  // Override-redirect keeps the window manager away from popups, so they appear exactly where they
  // are put and without a frame.
  values[1] = p.kind == WindowKind::Popup ? 1 : 0;
  values[2] = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_BUTTON_PRESS |
              XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_KEY_PRESS |
              XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_ENTER_WINDOW |
              XCB_EVENT_MASK_LEAVE_WINDOW | XCB_EVENT_MASK_PROPERTY_CHANGE;
  // X refuses windows with a width or height of 0, so an empty rectangle becomes 1x1. w.bounds
  // keeps the size that was asked for.
  xcb_create_window(s.c, XCB_COPY_FROM_PARENT, w.id, s.screen->root, static_cast<int16_t>(p.bounds.Left),
                    static_cast<int16_t>(p.bounds.Top), static_cast<uint16_t>(std::max(1, p.bounds.Width())),
                    static_cast<uint16_t>(std::max(1, p.bounds.Height())), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    s.screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
  w.gc = xcb_generate_id(s.c);
  xcb_create_gc(s.c, w.gc, w.id, 0, nullptr);
  DisplayWindow id = s.nextId++;
  s.windows[id] = w;
  s.byId[w.id] = id;
  // The stored entry is passed, not the local `w`, so whatever is recorded in it stays with the
  // window.
  SetWindowHints(s, s.windows[id], p);
  return id;
}

void X11Display::DestroyWindow(DisplayWindow window) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w) return;
  xcb_free_gc(s.c, w->gc);
  xcb_destroy_window(s.c, w->id);
  // `w` points into `windows`, so its X id must be used before the entry is erased.
  s.byId.erase(w->id);
  s.windows.erase(window);
  // If the manager was moving this window, the gesture is forgotten along with the end notice
  // still owed for it.
  if (s.movedByManager == window) s.movedByManager = 0, s.moveSizeEndOwed = false;
}

void X11Display::SetBounds(DisplayWindow window, TRect b) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w || w->bounds == b) return;
  // The manager places a window that it keeps maximised; its configure event tells the layer where.
  if (w->maximizedByWm && w->state == ShowState::Maximized) return;
  // Recorded at once, without waiting for the server, so a second call with the same rectangle
  // sends nothing.
  w->bounds = b;
  // Negative positions survive the cast: -10 becomes 0xFFFFFFF6, which the server reads as signed
  // again.
  uint32_t values[4] = {static_cast<uint32_t>(b.Left), static_cast<uint32_t>(b.Top),
                        static_cast<uint32_t>(std::max(1, b.Width())), static_cast<uint32_t>(std::max(1, b.Height()))};
  // Events carry the number of the last request the server had processed, so the number kept here
  // can be compared with theirs to tell whether they came before or after this placement.
  w->placedBy =
      xcb_configure_window(
          s.c, w->id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
          values)
          .sequence;
}

// `mapped` holds what was asked for, not what the server has confirmed, and a repeated request
// does nothing. `activate` has no effect here; Activate is a call of its own.
void X11Display::SetVisible(DisplayWindow window, bool visible, bool activate) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w || w->mapped == visible) return;
  w->mapped = visible;
  if (visible) {
    xcb_map_window(s.c, w->id);
    // No manager stacks override-redirect windows, so a popup is raised explicitly each time it is
    // shown.
    if (w->kind == WindowKind::Popup) {
      uint32_t above = XCB_STACK_MODE_ABOVE;
      xcb_configure_window(s.c, w->id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
  } else {
    xcb_unmap_window(s.c, w->id);
    if (s.haveWm && w->kind != WindowKind::Popup) {
      // A withdrawn window tells the manager so, as ICCCM asks.
      xcb_unmap_notify_event_t e{};
      e.response_type = XCB_UNMAP_NOTIFY;
      e.event = s.screen->root;
      e.window = w->id;
      xcb_send_event(s.c, 0, s.screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char*>(&e));
    }
  }
  (void)activate;
}

void X11Display::SetTitle(DisplayWindow window, const std::string& title) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w) return;
  // Format 8 makes the length a count of bytes, not characters, which is what title.size() gives.
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w->id, s.Atom("_NET_WM_NAME"), s.Atom("UTF8_STRING"), 8,
                      static_cast<uint32_t>(title.size()), title.data());
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w->id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      static_cast<uint32_t>(title.size()), title.data());
}

// Records the state, then passes it on. From maximised to minimised the manager's maximised hint
// is left alone; going on from there to normal clears it, while going back to maximised sets it
// again.
void X11Display::SetState(DisplayWindow window, ShowState state) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w || w->state == state) return;
  ShowState old = w->state;
  w->state = state;
  // A window minimised from maximised stays maximised to the manager, to come back as it was.
  if (s.haveWm && s.maximizeHints && state != ShowState::Minimized)
    SetMaximizedByWm(s, *w, state == ShowState::Maximized);
  if (state == ShowState::Minimized) {
    if (!s.haveWm) {
      // `mapped` stays true although the window is unmapped here; that is how the restoring branch
      // below knows that it has to map it again.
      xcb_unmap_window(s.c, w->id);
      return;
    }
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w->id;
    e.type = s.Atom("WM_CHANGE_STATE");
    e.data.data32[0] = 3;  // IconicState
    xcb_send_event(s.c, 0, s.screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
  } else if (old == ShowState::Minimized && w->mapped) {
    // Mapping is how ICCCM brings an iconic window back, and it must precede Activate, since X
    // refuses the focus to a window that is not viewable. A window that was never shown skips this
    // and waits for SetVisible.
    xcb_map_window(s.c, w->id);
    Activate(window);
  }
}

user::ForeignWindow X11Display::FindForeignWindow(const char* className, const char* title, user::ForeignWindow after) {
  return FindForeign(*s_, className, title, after);
}
bool X11Display::ForeignWindowExists(user::ForeignWindow window) { return ForeignExists(*s_, window); }
bool X11Display::ForeignWindowIconic(user::ForeignWindow window) { return ForeignIconic(*s_, window); }
bool X11Display::AcceptDroppedFiles(user::DisplayWindow window, bool accept) {
  X11Window* w = s_->Find(window);
  if (!w) return false;
  SetDropTarget(*s_, *w, accept);
  return true;
}
bool X11Display::SendForeignRequest(user::ForeignWindow window, user::ForeignRequest request) {
  return SendRequest(*s_, window, request);
}

void X11Display::SetTopmost(DisplayWindow window, bool topmost) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w || w->topmost == topmost) return;
  w->topmost = topmost;
  SetNetState(s, *w, "_NET_WM_STATE_ABOVE", topmost);
}

void X11Display::SetOwner(DisplayWindow window, DisplayWindow owner) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w) return;
  X11Window* o = s.Find(owner);
  xcb_window_t id = o ? o->id : xcb_window_t{XCB_WINDOW_NONE};
  // An owner that is 0 or already destroyed is not found, and the hint is then removed, so the
  // window does not stay tied to an old owner.
  if (o)
    xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w->id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &id);
  else
    xcb_delete_property(s.c, w->id, XCB_ATOM_WM_TRANSIENT_FOR);
}

void X11Display::Restack(DisplayWindow window, bool top) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w) return;
  uint32_t mode = top ? XCB_STACK_MODE_ABOVE : XCB_STACK_MODE_BELOW;
  xcb_configure_window(s.c, w->id, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
}

void X11Display::Activate(DisplayWindow window) {
  X11State& s = *s_;
  // The qualified name is needed: inside the class, plain Activate would find this method and not
  // the function of the namespace.
  if (X11Window* w = s.Find(window); w && w->mapped) display::Activate(s, *w);
}

void X11Display::SetShape(DisplayWindow window, std::span<const TRect> rects) {
  X11State& s = *s_;
  if (X11Window* w = s.Find(window); w && s.shape) SetShapeRects(s, *w, rects);
}

// ---------------------------------------------------------------------------
// Presenting.

void X11Display::Present(DisplayWindow window, PixelView b, std::span<const TRect> damage) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w || !w->mapped || b.width <= 0 || b.height <= 0) return;
  // The stride counts pixels of 4 bytes: 800 by 600 rows makes 1920000 bytes. The whole buffer
  // must lie in the segment, as the server is told its full size.
  const size_t bytes = static_cast<size_t>(b.stride) * static_cast<size_t>(b.height) * 4;
  if (const ShmSegment* m = s.memory ? s.memory->Holding(b.pixels, bytes) : nullptr) {
    // The buffer lives in memory the server shares: it reads the damage from there.
    const auto offset = static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(b.pixels) - m->bytes);
    for (const TRect& r0 : damage) {
      // Damage may reach outside the picture. In a 640x480 buffer {-5, 10, 50, 700} becomes {0,
      // 10, 50, 480}; what is empty after clipping is skipped.
      TRect r{std::max(0, r0.Left), std::max(0, r0.Top), std::min(b.width, r0.Right), std::min(b.height, r0.Bottom)};
      if (r.Left >= r.Right || r.Top >= r.Bottom) continue;
      // The offset points to the buffer's first pixel and the stride is given as the image width,
      // so the server finds the rectangle itself. The call returns before the pixels are read, and
      // no completion event is asked for (the 0 before m->seg); MarkRead is called for each
      // request instead.
      xcb_shm_put_image(s.c, w->id, w->gc, static_cast<uint16_t>(b.stride), static_cast<uint16_t>(b.height),
                        static_cast<uint16_t>(r.Left), static_cast<uint16_t>(r.Top), static_cast<uint16_t>(r.Width()),
                        static_cast<uint16_t>(r.Height()), static_cast<int16_t>(r.Left), static_cast<int16_t>(r.Top),
                        s.screen->root_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m->seg, offset);
      s.memory->MarkRead();
    }
    return;
  }
  // Without shared memory: rows in requests the server accepts.
  std::vector<uint32_t> rows;
  for (const TRect& r0 : damage) {
    TRect r{std::max(0, r0.Left), std::max(0, r0.Top), std::min(b.width, r0.Right), std::min(b.height, r0.Bottom)};
    if (r.Left >= r.Right || r.Top >= r.Bottom) continue;
    // 64 bytes are set aside for the request header. With 262140 bytes and a width of 800 this
    // gives 262076 / 3200 = 81 rows, so 600 rows take eight requests, the last with 33. At least
    // one row is sent each time, so the loop always advances.
    int perRequest = std::max(1, static_cast<int>((s.maxRequestBytes - 64) / (static_cast<uint32_t>(r.Width()) * 4)));
    for (int y = r.Top; y < r.Bottom; y += perRequest) {
      int n = std::min(perRequest, r.Bottom - y);
      rows.resize(static_cast<size_t>(r.Width()) * static_cast<size_t>(n));
      // PutImage has no stride, so the rows are packed tightly to the width of the rectangle. The
      // vector can be reused for the next request, as xcb has copied or written the data when the
      // call returns.
      for (int k = 0; k < n; ++k)
        std::memcpy(rows.data() + static_cast<size_t>(k) * static_cast<size_t>(r.Width()),
                    b.pixels + static_cast<size_t>(y + k) * static_cast<size_t>(b.stride) + static_cast<size_t>(r.Left),
                    static_cast<size_t>(r.Width()) * 4);
      xcb_put_image(s.c, XCB_IMAGE_FORMAT_Z_PIXMAP, w->id, w->gc, static_cast<uint16_t>(r.Width()),
                    static_cast<uint16_t>(n), static_cast<int16_t>(r.Left), static_cast<int16_t>(y), 0,
                    s.screen->root_depth, static_cast<uint32_t>(rows.size() * 4),
                    reinterpret_cast<const uint8_t*>(rows.data()));
    }
  }
}

bool X11Display::BeginMoveResize(DisplayWindow window, int hit, TPoint at, int button) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  // StartMoveResize comes last because it has an effect: it must not run for a popup, which no
  // manager handles, or without manager support. On false nothing is handed over and the gesture
  // stays with the caller.
  if (!w || !s.moveResize || w->kind == WindowKind::Popup || !StartMoveResize(s, *w, hit, at, button)) return false;
  StartManagerMoveSize(s, window);  // the gesture is the manager's from here
  return true;
}

void X11Display::SetCursor(DisplayWindow window, CursorShape shape) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  if (!w || !s.cursorContext) return;
  // Indexed by the value of CursorShape, so the order must follow that enum, and a new shape needs
  // its name at the same place.
  static const char* const kNames[] = {"none",
                                       "left_ptr",
                                       "xterm",
                                       "watch",
                                       "crosshair",
                                       "sb_up_arrow",
                                       "fleur",
                                       "bottom_right_corner",
                                       "bottom_left_corner",
                                       "sb_h_double_arrow",
                                       "sb_v_double_arrow",
                                       "crossed_circle",
                                       "hand2",
                                       "left_ptr_watch",
                                       "question_arrow"};
  int index = static_cast<int>(shape);
  auto it = s.cursors.find(index);
  xcb_cursor_t cursor;
  if (it != s.cursors.end()) {
    cursor = it->second;
  } else {
    cursor = shape == CursorShape::None ? xcb_cursor_t{XCB_CURSOR_NONE}
                                        : xcb_cursor_load_cursor(s.cursorContext, kNames[index]);
    // Kept per shape, so the cursor theme is searched once for each and not at every change of
    // cursor.
    s.cursors[index] = cursor;
  }
  xcb_change_window_attributes(s.c, w->id, XCB_CW_CURSOR, &cursor);
}

// ---------------------------------------------------------------------------
// The pointer and the screen.

TPoint X11Display::CursorPos() {
  X11State& s = *s_;
  XcbReply<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(s.c, xcb_query_pointer(s.c, s.screen->root), nullptr));
  return r ? TPoint{r->root_x, r->root_y} : TPoint{};
}

void X11Display::SetCursorPos(TPoint p) {
  X11State& s = *s_;
  // With no source window the warp is unconditional, and with the root as destination the position
  // is absolute. The flush makes the pointer move now, not at the next unrelated request.
  xcb_warp_pointer(s.c, XCB_WINDOW_NONE, s.screen->root, 0, 0, 0, 0, static_cast<int16_t>(p.X),
                   static_cast<int16_t>(p.Y));
  xcb_flush(s.c);
}

// Shows a cursor built from ARGB pixels and cached under `key`. A known key is used without
// looking at the pixels, so a changed image needs a new key.
void X11Display::SetCursorImage(DisplayWindow window, uint64_t key, const win::IconImage& image) {
  X11State& s = *s_;
  X11Window* w = s.Find(window);
  // Cursors beyond 256 pixels a side are no cursors; the request would also outgrow the wire.
  if (!w || image.width <= 0 || image.height <= 0 || image.width > 256 || image.height > 256 ||
      image.argb.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    return;
  xcb_cursor_t cursor = XCB_CURSOR_NONE;
  if (auto it = s.imageCursors.find(key); it != s.imageCursors.end()) {
    cursor = it->second;
  } else {
    const xcb_render_query_pict_formats_reply_t* formats = xcb_render_util_query_formats(s.c);
    const xcb_render_pictforminfo_t* argb =
        formats ? xcb_render_util_find_standard_format(formats, XCB_PICT_STANDARD_ARGB_32) : nullptr;
    if (!argb) return;
    // The cache is emptied as a whole at 64 entries, which bounds the cursors held on the server;
    // those still wanted are built again at their next use.
    if (s.imageCursors.size() >= 64) {  // a window keeps its cursor even when the id is freed
      for (const auto& [k, c] : s.imageCursors) xcb_free_cursor(s.c, c);
      s.imageCursors.clear();
    }
    const auto width = static_cast<uint16_t>(image.width), height = static_cast<uint16_t>(image.height);
    // RENDER makes cursors from pictures, so the pixels go into a 32-bit pixmap first, with a
    // graphics context made for that depth; the window's own context would not fit.
    const xcb_pixmap_t pixmap = xcb_generate_id(s.c);
    xcb_create_pixmap(s.c, 32, pixmap, s.screen->root, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(s.c);
    xcb_create_gc(s.c, gc, pixmap, 0, nullptr);
    xcb_put_image(s.c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, height, 0, 0, 0, 32,
                  static_cast<uint32_t>(image.argb.size() * 4), reinterpret_cast<const uint8_t*>(image.argb.data()));
    const xcb_render_picture_t picture = xcb_generate_id(s.c);
    xcb_render_create_picture(s.c, picture, pixmap, argb->id, 0, nullptr);
    cursor = xcb_generate_id(s.c);
    // The server rejects a hot spot outside the image, so it is clamped: in an image 32 wide, 40
    // becomes 31.
    xcb_render_create_cursor(s.c, cursor, picture,
                             static_cast<uint16_t>(std::clamp(image.hotSpot.X, 0, image.width - 1)),
                             static_cast<uint16_t>(std::clamp(image.hotSpot.Y, 0, image.height - 1)));
    // The cursor does not depend on these once it is created, so only its id is kept.
    xcb_render_free_picture(s.c, picture);
    xcb_free_gc(s.c, gc);
    xcb_free_pixmap(s.c, pixmap);
    s.imageCursors[key] = cursor;
  }
  xcb_change_window_attributes(s.c, w->id, XCB_CW_CURSOR, &cursor);
  xcb_flush(s.c);
}

void X11Display::ClipCursor(std::optional<TRect> rect) {
  // The layer also keeps the pointer's reported position inside the rectangle; the barriers stop the pointer
  // itself at its edges.
  X11State& s = *s_;
  if (!s.barriersPossible) return;
  // The old barriers go first in every case, so passing no rectangle or an empty one simply frees
  // the pointer.
  for (xcb_xfixes_barrier_t b : s.barriers) xcb_xfixes_delete_pointer_barrier(s.c, b);
  s.barriers.clear();
  if (rect && rect->Right > rect->Left && rect->Bottom > rect->Top) {
    // Barrier coordinates are unsigned 16-bit values on the wire. Without the clamp -20 would wrap
    // to 65516; here it becomes 0, the edge of the screen.
    auto c16 = [](int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 32767)); };
    const uint16_t l = c16(rect->Left), t = c16(rect->Top), r = c16(rect->Right), b = c16(rect->Bottom);
    struct Edge {
      uint16_t x1, y1, x2, y2;
      uint32_t allowed;  // the direction in which the pointer may cross: inwards
    };
    // For {100, 100, 300, 200} the first barrier is the line x = 100 from y = 100 to 200, and it
    // lets the pointer pass only to the right. The others likewise open only inwards.
    const Edge edges[] = {{l, t, l, b, XCB_XFIXES_BARRIER_DIRECTIONS_POSITIVE_X},
                          {r, t, r, b, XCB_XFIXES_BARRIER_DIRECTIONS_NEGATIVE_X},
                          {l, t, r, t, XCB_XFIXES_BARRIER_DIRECTIONS_POSITIVE_Y},
                          {l, b, r, b, XCB_XFIXES_BARRIER_DIRECTIONS_NEGATIVE_Y}};
    for (const Edge& e : edges) {
      const xcb_xfixes_barrier_t barrier = xcb_generate_id(s.c);
      xcb_xfixes_create_pointer_barrier(s.c, barrier, s.screen->root, e.x1, e.y1, e.x2, e.y2, e.allowed, 0, nullptr);
      s.barriers.push_back(barrier);
    }
    // A pointer outside is brought in first, as the rectangle demands.
    const TPoint p = CursorPos();
    // Right and Bottom lie just outside the rectangle, hence the -1: with {100, 100, 300, 200} a
    // pointer at (350, 50) is moved to (299, 100). The empty-rectangle check above also keeps the
    // clamp bounds in order.
    const TPoint inside{std::clamp(p.X, rect->Left, rect->Right - 1), std::clamp(p.Y, rect->Top, rect->Bottom - 1)};
    if (inside.X != p.X || inside.Y != p.Y) SetCursorPos(inside);
  }
  xcb_flush(s.c);
}

TRect X11Display::ScreenRect() { return {0, 0, s_->screen->width_in_pixels, s_->screen->height_in_pixels}; }

TRect X11Display::WorkArea() {
  X11State& s = *s_;
  // Kept after the first read, since asking takes a round trip; once the work area changes, the
  // cached value has to be reset for a new one to be read.
  if (s.workArea) return *s.workArea;
  XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
      s.c, xcb_get_property(s.c, 0, s.screen->root, s.Atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
  TRect area = ScreenRect();
  // The property holds x, y, width and height for each desktop, and only the first four values are
  // read: 4 times 4 is 16 bytes. With less, or without a manager, the whole screen counts as the
  // work area, and that is cached too.
  if (r && xcb_get_property_value_length(r.get()) >= 16) {
    auto* v = static_cast<uint32_t*>(xcb_get_property_value(r.get()));
    area = Bounds(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]));
  }
  r.reset();
  s.workArea = area;
  return area;
}

int X11Display::PixelsPerInch() {
  xcb_screen_t* sc = s_->screen;
  // Some servers report no physical size; 96 avoids a division by zero. Otherwise 1920 pixels over
  // 344 mm give 1920 * 25.4 / 344 = 141.8, rounded to 142.
  if (!sc->width_in_millimeters) return 96;
  return static_cast<int>(std::lround(sc->width_in_pixels * 25.4 / sc->width_in_millimeters));
}

void X11Display::GrabPointer(DisplayWindow window, bool grab) {
  X11State& s = *s_;
  s.ownGrab = grab;
  if (!grab) {
    xcb_ungrab_pointer(s.c, XCB_CURRENT_TIME);
    return;
  }
  X11Window* w = s.Find(window);
  if (!w) return;
  uint16_t mask = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
  // The reply is freed at once and its status is not looked at, but waiting for it means that the
  // server has decided on the grab before this returns. The 1 (owner events) lets our other
  // windows still get their own pointer events; the rest are reported to `w`.
  XcbReply<xcb_grab_pointer_reply_t>(
      xcb_grab_pointer_reply(s.c,
                             xcb_grab_pointer(s.c, 1, w->id, mask, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                              XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME),
                             nullptr));
}

unsigned X11Display::LockKeys() { return LockKeyBits(*s_); }

}  // namespace zyk::display
