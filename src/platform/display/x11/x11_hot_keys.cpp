// Hot keys: a key with its modifiers grabbed on the root window, so that it reaches this program whichever program
// has the focus (this one's too). The grab is taken with every combination of the lock modifiers (Caps Lock, Num Lock),
// so that the key works whatever lock is on; a key that another client grabbed already is refused as a whole.
#include <zyk/platform/display/x11/detail/x11_state.h>
#include <zyk/platform/user/constants.h>

namespace zyk::display {

using namespace zyk::user;

namespace {

/// Num Lock is the second modifier on every keyboard map that the server's keyboard extension builds.
constexpr uint16_t kNumLockMask = XCB_MOD_MASK_2;
constexpr uint16_t kLockVariants[] = {0, XCB_MOD_MASK_LOCK, kNumLockMask, XCB_MOD_MASK_LOCK | kNumLockMask};

uint16_t ServerModifiers(unsigned modifiers) {
  uint16_t mask = 0;
  if (modifiers & win::MOD_ALT) mask |= XCB_MOD_MASK_1;
  if (modifiers & win::MOD_CONTROL) mask |= XCB_MOD_MASK_CONTROL;
  if (modifiers & win::MOD_SHIFT) mask |= XCB_MOD_MASK_SHIFT;
  if (modifiers & win::MOD_WIN) mask |= XCB_MOD_MASK_4;
  return mask;
}

void Ungrab(X11State& s, const X11State::HotKeyGrab& grab, size_t variants) {
  for (size_t i = 0; i < variants; ++i)
    xcb_ungrab_key(s.c, grab.key, s.screen->root, static_cast<uint16_t>(grab.modifiers | kLockVariants[i]));
}

}  // namespace

bool GrabHotKey(X11State& s, uint32_t id, unsigned modifiers, int vk) {
  if (s.hotKeys.count(id)) return false;
  const X11State::HotKeyGrab grab{KeycodeOfVirtualKey(s, vk), ServerModifiers(modifiers)};
  if (!grab.key) return false;
  xcb_void_cookie_t cookies[std::size(kLockVariants)];
  for (size_t i = 0; i < std::size(kLockVariants); ++i)
    cookies[i] = xcb_grab_key_checked(s.c, 0, s.screen->root, static_cast<uint16_t>(grab.modifiers | kLockVariants[i]),
                                      grab.key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  bool refused = false;
  for (xcb_void_cookie_t cookie : cookies) {
    if (xcb_generic_error_t* error = xcb_request_check(s.c, cookie)) {
      refused = true;  // BadAccess: another client holds it
      std::free(error);
    }
  }
  if (refused) {
    Ungrab(s, grab, std::size(kLockVariants));  // what we did get must not stay taken
    xcb_flush(s.c);
    return false;
  }
  s.hotKeys[id] = grab;
  return true;
}

bool UngrabHotKey(X11State& s, uint32_t id) {
  const auto found = s.hotKeys.find(id);
  if (found == s.hotKeys.end()) return false;
  Ungrab(s, found->second, std::size(kLockVariants));
  s.hotKeys.erase(found);
  xcb_flush(s.c);
  return true;
}

bool HotKeyEvent(X11State& s, xcb_key_press_event_t* e, bool press) {
  if (s.hotKeys.empty()) return false;
  // The grab reports the key to the root window, whichever window has the focus, ours included.
  const auto held =
      static_cast<uint16_t>(e->state & ~(XCB_MOD_MASK_LOCK | kNumLockMask) &
                            (XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4));
  for (const auto& [id, grab] : s.hotKeys) {
    if (grab.key != e->detail || grab.modifiers != held) continue;
    s.lastTime = e->time;
    if (press) {
      DisplayEvent hot;
      hot.kind = DisplayEvent::HotKeyPressed;
      hot.hotKey = id;
      hot.time = e->time;
      s.Push(hot);
    }
    return true;
  }
  return false;  // the other keys while the grab lasts (the modifiers let go) are the program's as usual
}

}  // namespace zyk::display
