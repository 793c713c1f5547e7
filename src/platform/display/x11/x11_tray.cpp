// The notification area of the desktop by the system-tray protocol: each icon is a small window of ours that the
// tray (the owner of the _NET_SYSTEM_TRAY_S<screen> selection) embeds; its pixels are drawn from the copy kept here,
// and the mouse on it is told to the layer as the tray icon's mouse messages. Without a tray the icon is refused.
#include <algorithm>
#include <cstring>
#include <string>

#include <zyk/platform/display/x11/detail/x11_state.h>
#include <zyk/platform/display/x11/x11_display.h>
#include <zyk/platform/user/constants.h>

namespace zyk::display {

using namespace zyk::user;

namespace {

constexpr uint32_t kSystemTrayRequestDock = 0;
constexpr uint32_t kXEmbedMapped = 1;
/// Two presses of one button this close together are a double click, as the layer counts them.
constexpr uint32_t kDoubleClickMs = 500;
constexpr int kIconSize = 22;

// Asks the server afresh on every call, since a tray can start or quit at any moment. A failed
// request gives 0, which Dock treats the same as a selection without an owner.
xcb_window_t TrayManager(X11State& s) {
  const std::string name = "_NET_SYSTEM_TRAY_S0";  // the first screen: the one the display works on
  XcbReply<xcb_get_selection_owner_reply_t> reply(
      xcb_get_selection_owner_reply(s.c, xcb_get_selection_owner(s.c, s.Atom(name.c_str())), nullptr));
  return reply ? reply->owner : 0;
}

// Linear search by window, since events name the window while the map is keyed by the layer's id.
// `id` is written only when an icon is found, and the result points into trayIcons, so it must not
// be used after that entry is erased.
X11State::TrayWindow* TrayOf(X11State& s, xcb_window_t window, uint32_t* id = nullptr) {
  for (auto& [key, tray] : s.trayIcons)
    if (tray.window == window) {
      if (id) *id = key;
      return &tray;
    }
  return nullptr;
}

// Does nothing without pixels. The tray decides the window's size, so it is asked for at each
// paint, which costs a round trip to the server; if that fails, the size the window was created
// with stands in.
void PaintTray(X11State& s, X11State::TrayWindow& tray) {
  if (tray.width <= 0 || tray.height <= 0 || tray.pixels.empty()) return;
  XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(s.c, xcb_get_geometry(s.c, tray.window), nullptr));
  const int width = geometry ? geometry->width : kIconSize;
  const int height = geometry ? geometry->height : kIconSize;
  // The icon in the middle of what the tray gave, at its own size; the rest in the tray's own background.
  xcb_clear_area(s.c, 0, tray.window, 0, 0, 0, 0);
  // An icon larger than the window is cut to its top left part. A 16x16 icon in a 32x32 window
  // lands at (8, 8); a 48x48 one in a 22x22 window shows its first 22 columns and rows at (0, 0).
  const int w = std::min(width, tray.width), h = std::min(height, tray.height);
  // The image request takes rows packed without gaps, so a cropped icon can't be sent straight
  // from tray.pixels, whose rows are tray.width pixels long.
  std::vector<uint32_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(&rows[static_cast<size_t>(y) * static_cast<size_t>(w)],
                &tray.pixels[static_cast<size_t>(y) * static_cast<size_t>(tray.width)], static_cast<size_t>(w) * 4);
  xcb_put_image(s.c, XCB_IMAGE_FORMAT_Z_PIXMAP, tray.window, tray.gc, static_cast<uint16_t>(w),
                static_cast<uint16_t>(h), static_cast<int16_t>((width - w) / 2), static_cast<int16_t>((height - h) / 2),
                0, s.screen->root_depth, static_cast<uint32_t>(rows.size() * 4),
                reinterpret_cast<const uint8_t*>(rows.data()));
}

// Looks for the tray before creating anything, so a false result leaves no window or graphics
// context behind. On success the window still has no name or picture: SetTip and PaintTray must
// follow.
bool Dock(X11State& s, X11State::TrayWindow& tray) {
  const xcb_window_t manager = TrayManager(s);
  if (!manager) return false;
  tray.window = xcb_generate_id(s.c);
  // The values must stand in the order of their mask bits, the background before the event mask.
  // The parent-relative background is what lets PaintTray's clear show the tray behind the icon.
  // Structure events bring the reparent, configure and destroy notices that TrayEvent relies on.
  const uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE,
                             XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                 XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(s.c, XCB_COPY_FROM_PARENT, tray.window, s.screen->root, 0, 0, kIconSize, kIconSize, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, s.screen->root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK,
                    values);
  tray.gc = xcb_generate_id(s.c);
  xcb_create_gc(s.c, tray.gc, tray.window, 0, nullptr);
  // Protocol version 0 and the mapped flag. The window is not mapped here: the flag asks the tray
  // to do so once it has embedded it, so the property has to be set before the dock request is
  // sent.
  const uint32_t info[] = {0, kXEmbedMapped};
  const xcb_atom_t xembedInfo = s.Atom("_XEMBED_INFO");
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, tray.window, xembedInfo, xembedInfo, 32, 2, info);
  s.SendClientMessage(manager, "_NET_SYSTEM_TRAY_OPCODE", {s.lastTime, kSystemTrayRequestDock, tray.window, 0, 0},
                      manager, XCB_EVENT_MASK_NO_EVENT);
  return true;
}

// Needs an existing tray.window, so it runs only after docking. Replacing both properties makes it
// fit for a changed tip as well as a first one.
void SetTip(X11State& s, X11State::TrayWindow& tray) {
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, tray.window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      static_cast<uint32_t>(tray.tip.size()), tray.tip.data());
  xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, tray.window, s.Atom("_NET_WM_NAME"), s.Atom("UTF8_STRING"), 8,
                      static_cast<uint32_t>(tray.tip.size()), tray.tip.data());
}

/// The tray went away and gave the icon's window back: it is no use outside a tray.
void Undock(X11State& s, X11State::TrayWindow& tray) {
  xcb_free_gc(s.c, tray.gc);
  xcb_destroy_window(s.c, tray.window);
  // With the ids zeroed, the DestroyNotify caused by our own destroy no longer matches this icon,
  // so TrayEvent does not free the context a second time. A zero window also marks the icon for
  // Redock.
  tray.window = 0;
  tray.gc = 0;
}

/// A tray that starts (again) takes the icons that have none.
void Redock(X11State& s) {
  for (auto& [id, tray] : s.trayIcons) {
    // Icons still embedded are left alone. One that fails to dock keeps its zero window and is
    // tried again at the next tray's announcement.
    if (tray.window || !Dock(s, tray)) continue;
    SetTip(s, tray);
    PaintTray(s, tray);
  }
  xcb_flush(s.c);
}

// `button` must be 1 to 3, as it indexes the tables unchecked; TrayEvent filters the rest. A press
// of button 3 takes index 2 and gives WM_RBUTTONDOWN. A release ignores doubleClick.
uint32_t ButtonMessage(int button, bool press, bool doubleClick) {
  static constexpr uint32_t kDown[] = {win::WM_LBUTTONDOWN, win::WM_MBUTTONDOWN, win::WM_RBUTTONDOWN};
  static constexpr uint32_t kUp[] = {win::WM_LBUTTONUP, win::WM_MBUTTONUP, win::WM_RBUTTONUP};
  static constexpr uint32_t kDouble[] = {win::WM_LBUTTONDBLCLK, win::WM_MBUTTONDBLCLK, win::WM_RBUTTONDBLCLK};
  const int index = button - 1;  // the server's 1 left, 2 middle, 3 right
  return press ? (doubleClick ? kDouble[index] : kDown[index]) : kUp[index];
}

}  // namespace

// Adds an icon or updates a known one in place. After a refusal a new id leaves no entry, while a
// known id keeps its new pixels and tip for Redock.
bool X11Display::SetTrayIcon(uint32_t id, PixelView icon, const std::string& tip) {
  X11State& s = *s_;
  auto found = s.trayIcons.find(id);
  X11State::TrayWindow fresh;
  X11State::TrayWindow& tray = found != s.trayIcons.end() ? found->second : fresh;
  tray.width = std::max(0, icon.width);
  tray.height = std::max(0, icon.height);
  // Zero-filled first, so a view with null pixels gives a blank icon of the stated size. The copy
  // below drops the source's stride, leaving rows exactly tray.width pixels apart.
  tray.pixels.assign(static_cast<size_t>(tray.width) * static_cast<size_t>(tray.height), 0);
  for (int y = 0; y < tray.height && icon.pixels; ++y)
    std::memcpy(&tray.pixels[static_cast<size_t>(y) * static_cast<size_t>(tray.width)],
                icon.pixels + static_cast<ptrdiff_t>(y) * icon.stride, static_cast<size_t>(tray.width) * 4);
  tray.tip = tip;
  if (found == s.trayIcons.end()) {
    if (!Dock(s, tray)) return false;
    // `tray` refers to `fresh` here and is moved from, so the steps below must go through `found`,
    // which now names the stored entry.
    found = s.trayIcons.emplace(id, std::move(tray)).first;
  } else if (!tray.window && !Dock(s, tray)) {
    return false;  // kept, for a tray that starts later
  }
  SetTip(s, found->second);
  PaintTray(s, found->second);
  xcb_flush(s.c);
  return true;
}

bool X11Display::RemoveTrayIcon(uint32_t id) {
  X11State& s = *s_;
  const auto found = s.trayIcons.find(id);
  if (found == s.trayIcons.end()) return false;
  // An icon waiting for a tray has no window to destroy, yet it is still erased and counts as
  // removed.
  if (found->second.window) Undock(s, found->second);
  s.trayIcons.erase(found);
  xcb_flush(s.c);
  return true;
}

bool X11Display::RegisterHotKey(uint32_t id, unsigned modifiers, int vk) { return GrabHotKey(*s_, id, modifiers, vk); }
bool X11Display::UnregisterHotKey(uint32_t id) { return UngrabHotKey(*s_, id); }

// Returns true when the event belonged to one of our icons and is used up, false when other
// handlers should see it.
bool TrayEvent(X11State& s, xcb_generic_event_t* ev) {
  if (s.trayIcons.empty()) return false;
  // The top bit marks events sent by another client. Without the mask, a tray's MANAGER message
  // would not match its case.
  const uint8_t type = ev->response_type & 0x7F;
  uint32_t id = 0;
  switch (type) {
    case XCB_EXPOSE: {
      auto* e = reinterpret_cast<xcb_expose_event_t*>(ev);
      X11State::TrayWindow* tray = TrayOf(s, e->window);
      if (!tray) return false;
      // Exposures come in series, with count telling how many follow; a single repaint at the last
      // one covers them all.
      if (e->count == 0) PaintTray(s, *tray);
      return true;
    }
    case XCB_REPARENT_NOTIFY: {
      auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(ev);
      X11State::TrayWindow* tray = TrayOf(s, e->window);
      if (!tray) return false;
      // Being embedded also brings this event, with the tray's window as parent; only a return to
      // the root means that the tray let go.
      if (e->parent == s.screen->root) Undock(s, *tray);
      return true;
    }
    case XCB_DESTROY_NOTIFY: {
      auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(ev);
      X11State::TrayWindow* tray = TrayOf(s, e->window);
      if (!tray) return false;
      // The server has already destroyed the window, so only the context is freed, unlike in
      // Undock. The entry stays, ready for Redock.
      xcb_free_gc(s.c, tray->gc);  // destroyed with the tray that held it
      tray->window = 0;
      tray->gc = 0;
      return true;
    }
    case XCB_CLIENT_MESSAGE: {
      auto* e = reinterpret_cast<xcb_client_message_event_t*>(ev);
      if (e->type == s.Atom("MANAGER") && e->data.data32[1] == s.Atom("_NET_SYSTEM_TRAY_S0")) Redock(s);
      return false;  // others may want it too
    }
    case XCB_CONFIGURE_NOTIFY: {
      auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(ev);
      X11State::TrayWindow* tray = TrayOf(s, e->window);
      if (!tray) return false;
      // A resize moves the centre, so the icon is placed anew.
      PaintTray(s, *tray);
      return true;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
      auto* e = reinterpret_cast<xcb_button_press_event_t*>(ev);
      X11State::TrayWindow* tray = TrayOf(s, e->event, &id);
      if (!tray) return false;
      s.lastTime = e->time;
      if (e->detail < 1 || e->detail > 3) return true;  // the wheel
      const bool press = type == XCB_BUTTON_PRESS;
      // The unsigned difference stays right when the server's time wraps around. Left presses at
      // 1000, 1300 and 1500 give down, double click, down: the double click stores button 0, so
      // the third press can't pair with the second. A gap of exactly 500 is too long.
      const bool doubleClick = press && tray->lastButton == e->detail && e->time - tray->lastPress < kDoubleClickMs;
      if (press) {
        tray->lastButton = doubleClick ? 0 : e->detail;
        tray->lastPress = e->time;
      }
      DisplayEvent out;
      out.kind = DisplayEvent::TrayMouse;
      out.trayIcon = id;
      out.trayMessage = ButtonMessage(e->detail, press, doubleClick);
      // Root coordinates, not positions within the icon's window.
      out.point = {e->root_x, e->root_y};
      out.time = e->time;
      s.Push(out);
      return true;
    }
    case XCB_MOTION_NOTIFY: {
      auto* e = reinterpret_cast<xcb_motion_notify_event_t*>(ev);
      if (!TrayOf(s, e->event, &id)) return false;
      DisplayEvent out;
      out.kind = DisplayEvent::TrayMouse;
      out.trayIcon = id;
      out.trayMessage = win::WM_MOUSEMOVE;
      out.point = {e->root_x, e->root_y};
      out.time = e->time;
      s.Push(out);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zyk::display
