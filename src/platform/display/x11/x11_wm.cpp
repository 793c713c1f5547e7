// What the window manager is told and asked: hints, states, activation, the
// hand-over of move and size gestures, and window shapes.
#include <xcb/shape.h>
#include <xcb/xcb_icccm.h>

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <zyk/platform/rtl/sysutils/params.h>

#include <zyk/platform/display/x11/detail/x11_state.h>

namespace zyk::display {

using namespace zyk::user;

namespace {
constexpr uint32_t kNetWmStateRemove = 0, kNetWmStateAdd = 1;

void SendToRoot(X11State& s, xcb_window_t window, const char* type, uint32_t d0, uint32_t d1 = 0, uint32_t d2 = 0,
                uint32_t d3 = 0, uint32_t d4 = 0) {
  s.SendClientMessage(window, type, {d0, d1, d2, d3, d4}, s.screen->root,
                      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

/// WM_CLASS, by which the desktop tells programs apart: the instance as the conventions name it (RESOURCE_NAME,
/// else the program's file name) and the class, the same with a capital first letter, each ended by a zero byte.
std::string ClassHint() {
  std::string instance;
  if (const char* name = std::getenv("RESOURCE_NAME"); name && *name)
    instance = name;
  else
    instance = std::filesystem::path(ParamStr(0)).filename().string();
  if (instance.empty()) instance = "zyk";
  std::string name = instance;
  if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return instance + '\0' + name + '\0';
}

}  // namespace

void SetWindowHints(X11State& s, X11Window& w, const DisplayWindowParams& p) {
  xcb_atom_t protocols[2] = {s.Atom("WM_DELETE_WINDOW"), s.Atom("_NET_WM_PING")};
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, s.Atom("WM_PROTOCOLS"), XCB_ATOM_ATOM, 32, 2, protocols);
  static const std::string kClass = ClassHint();
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                      static_cast<uint32_t>(kClass.size()), kClass.data());
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, s.Atom("_NET_WM_NAME"), s.Atom("UTF8_STRING"), 8,
                      static_cast<uint32_t>(p.title.size()), p.title.data());
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      static_cast<uint32_t>(p.title.size()), p.title.data());
  // The layer's class, by which the user's other programs find the window.
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, s.Atom(kClassProperty), s.Atom("UTF8_STRING"), 8,
                      static_cast<uint32_t>(p.className.size()), p.className.data());
  uint32_t pid = static_cast<uint32_t>(getpid());
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, s.Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);

  // The layer draws its own frame and caption: no decorations from the manager.
  uint32_t motif[5] = {2, 0, 0, 0, 0};  // flags: decorations; decorations: none
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, s.Atom("_MOTIF_WM_HINTS"), s.Atom("_MOTIF_WM_HINTS"), 32, 5,
                      motif);
  // The place the program chose is kept.
  xcb_size_hints_t hints{};
  xcb_icccm_size_hints_set_position(&hints, 1, p.bounds.Left, p.bounds.Top);
  xcb_icccm_size_hints_set_size(&hints, 1, p.bounds.Width(), p.bounds.Height());
  xcb_icccm_set_wm_normal_hints(s.c, w.id, &hints);
  xcb_icccm_wm_hints_t wm{};
  xcb_icccm_wm_hints_set_input(&wm, 1);
  xcb_icccm_wm_hints_set_normal(&wm);
  xcb_icccm_set_wm_hints(s.c, w.id, &wm);

  const char* kind = p.kind == WindowKind::Popup   ? "_NET_WM_WINDOW_TYPE_POPUP_MENU"
                     : p.kind == WindowKind::Owned ? "_NET_WM_WINDOW_TYPE_DIALOG"
                                                   : "_NET_WM_WINDOW_TYPE_NORMAL";
  xcb_atom_t type = s.Atom(kind);
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, s.Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
  if (p.owner)
    if (X11Window* o = s.Find(p.owner))
      xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &o->id);
  std::vector<xcb_atom_t> states;
  if (p.topmost) states.push_back(s.Atom("_NET_WM_STATE_ABOVE"));
  if (!p.taskbar) states.push_back(s.Atom("_NET_WM_STATE_SKIP_TASKBAR"));
  if (!states.empty())
    xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, s.Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

void SetNetState(X11State& s, X11Window& w, const char* state, bool on, const char* second) {
  if (w.mapped && s.haveWm) {
    SendToRoot(s, w.id, "_NET_WM_STATE", on ? kNetWmStateAdd : kNetWmStateRemove, s.Atom(state),
               second ? s.Atom(second) : 0, 1);
    return;
  }
  // Before mapping the property itself is read by the manager.
  XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
      s.c, xcb_get_property(s.c, 0, w.id, s.Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr));
  std::vector<xcb_atom_t> atoms;
  if (r) {
    auto* v = static_cast<xcb_atom_t*>(xcb_get_property_value(r.get()));
    atoms.assign(v, v + xcb_get_property_value_length(r.get()) / 4);
    r.reset();
  }
  for (const char* name : {state, second}) {
    if (!name) continue;
    std::erase(atoms, s.Atom(name));
    if (on) atoms.push_back(s.Atom(name));
  }
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, w.id, s.Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(atoms.size()), atoms.data());
  if (on && !s.haveWm && std::strcmp(state, "_NET_WM_STATE_ABOVE") == 0) {
    uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(s.c, w.id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
  }
}

void SetMaximizedByWm(X11State& s, X11Window& w, bool maximized) {
  if (w.maximizedByWm == maximized) return;
  w.maximizedByWm = maximized;
  SetNetState(s, w, "_NET_WM_STATE_MAXIMIZED_VERT", maximized, "_NET_WM_STATE_MAXIMIZED_HORZ");
}

void ReadWmState(X11State& s, X11Window& w, DisplayWindow id) {
  XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
      s.c, xcb_get_property(s.c, 0, w.id, s.Atom("WM_STATE"), s.Atom("WM_STATE"), 0, 2), nullptr));
  bool iconic = false;
  bool known = false;
  if (r && xcb_get_property_value_length(r.get()) >= 4) {
    uint32_t state = *static_cast<uint32_t*>(xcb_get_property_value(r.get()));
    iconic = state == 3;
    known = state == 1 || state == 3;
  }
  r.reset();
  if (!known) return;
  ShowState now = iconic ? ShowState::Minimized : ShowState::Normal;
  bool wasIconic = w.state == ShowState::Minimized;
  if (iconic == wasIconic) return;
  w.state = now;
  DisplayEvent e;
  e.kind = DisplayEvent::StateChanged;
  e.window = id;
  e.state = now;
  s.Push(e);
}

void SetShapeRects(X11State& s, X11Window& w, std::span<const TRect> rects) {
  if (rects.empty()) {
    xcb_shape_mask(s.c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, w.id, 0, 0, XCB_PIXMAP_NONE);
    return;
  }
  std::vector<xcb_rectangle_t> list;
  for (const TRect& r : rects)
    list.push_back({static_cast<int16_t>(r.Left), static_cast<int16_t>(r.Top), static_cast<uint16_t>(r.Width()),
                    static_cast<uint16_t>(r.Height())});
  xcb_shape_rectangles(s.c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, w.id, 0, 0,
                       static_cast<uint32_t>(list.size()), list.data());
}

bool StartMoveResize(X11State& s, X11Window& w, int hit, TPoint at, int button) {
  // Directions of the protocol, by hit-test code.
  int direction;
  switch (hit) {
    case 2:
      direction = 8;
      break;  // caption: move
    case 13:
      direction = 0;
      break;  // top left
    case 12:
      direction = 1;
      break;  // top
    case 14:
      direction = 2;
      break;  // top right
    case 11:
      direction = 3;
      break;  // right
    case 17:
    case 4:
      direction = 4;
      break;  // bottom right, grow box
    case 15:
      direction = 5;
      break;  // bottom
    case 16:
      direction = 6;
      break;  // bottom left
    case 10:
      direction = 7;
      break;  // left
    default:
      return false;
  }
  // The manager takes the pointer; our own grab must go first.
  xcb_ungrab_pointer(s.c, XCB_CURRENT_TIME);
  s.ownGrab = false;
  SendToRoot(s, w.id, "_NET_WM_MOVERESIZE", static_cast<uint32_t>(at.X), static_cast<uint32_t>(at.Y),
             static_cast<uint32_t>(direction), static_cast<uint32_t>(button), 1);
  xcb_flush(s.c);
  return true;
}

void Activate(X11State& s, X11Window& w) {
  // Asked for by another of the user's programs, the activation comes from outside the program, as a pager's.
  const uint32_t source = s.activationAsked ? 2 : 1;
  s.activationAsked = false;
  if (s.haveWm)
    SendToRoot(s, w.id, "_NET_ACTIVE_WINDOW", source, s.lastTime, 0);
  else
    xcb_set_input_focus(s.c, XCB_INPUT_FOCUS_POINTER_ROOT, w.id, XCB_CURRENT_TIME);
}

}  // namespace zyk::display
