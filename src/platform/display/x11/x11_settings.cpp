// The user's keyboard and screen settings that the X server keeps: the bell, key repeat and the screen saver; and
// the lock keys, set through the keyboard extension.
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>
#include <zyk/platform/display/x11/detail/xcb_xkb.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include <zyk/platform/display/x11/detail/x11_state.h>
#include <zyk/platform/display/x11/detail/xcb_reply.h>
#include <zyk/platform/display/x11/x11_display.h>
#include <zyk/platform/user/constants.h>

namespace zyk::display {

namespace {

/// The bell's loudness when it is switched on again: the server's default.
constexpr int8_t kBellOn = 50;

}  // namespace

bool X11Display::ReadServerSettings(user::ServerSettings& out) {
  xcb_connection_t* c = s_->c;
  const XcbReply<xcb_get_keyboard_control_reply_t> keyboard(
      xcb_get_keyboard_control_reply(c, xcb_get_keyboard_control(c), nullptr));
  const XcbReply<xcb_get_screen_saver_reply_t> saver(xcb_get_screen_saver_reply(c, xcb_get_screen_saver(c), nullptr));
  const XcbReply<xcb_xkb_get_controls_reply_t> controls(
      xcb_xkb_get_controls_reply(c, xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD), nullptr));
  if (!keyboard || !saver) return false;
  out.bell = keyboard->bell_percent > 0;
  out.screenSaverSeconds = saver->timeout;
  if (controls) {
    out.repeatDelayMs = controls->repeatDelay;
    out.repeatIntervalMs = controls->repeatInterval;
  }
  return true;
}

bool X11Display::WriteServerSettings(const user::ServerSettings& settings) {
  xcb_connection_t* c = s_->c;
  const uint32_t bell[] = {static_cast<uint32_t>(settings.bell ? kBellOn : 0)};
  xcb_change_keyboard_control(c, XCB_KB_BELL_PERCENT, bell);
  const XcbReply<xcb_get_screen_saver_reply_t> saver(xcb_get_screen_saver_reply(c, xcb_get_screen_saver(c), nullptr));
  if (saver) {
    const auto timeout = static_cast<int16_t>(std::min<unsigned>(settings.screenSaverSeconds, INT16_MAX));
    xcb_set_screen_saver(c, timeout, static_cast<int16_t>(saver->interval), saver->prefer_blanking,
                         saver->allow_exposures);
  }
  const XcbReply<xcb_xkb_get_controls_reply_t> controls(
      xcb_xkb_get_controls_reply(c, xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD), nullptr));
  if (controls) {
    // Only the repeat's delay and interval change; every other control is handed back as it was.
    const xcb_xkb_get_controls_reply_t& k = *controls;
    xcb_xkb_set_controls(
        c, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 0, 0, 0, 0, 0, 0, k.mouseKeysDfltBtn, k.groupsWrap, k.accessXOption, 0, 0,
        XCB_XKB_BOOL_CTRL_REPEAT_KEYS, static_cast<uint16_t>(std::min<unsigned>(settings.repeatDelayMs, UINT16_MAX)),
        static_cast<uint16_t>(std::min<unsigned>(settings.repeatIntervalMs, UINT16_MAX)), k.slowKeysDelay,
        k.debounceDelay, k.mouseKeysDelay, k.mouseKeysInterval, k.mouseKeysTimeToMax, k.mouseKeysMaxSpeed,
        k.mouseKeysCurve, k.accessXTimeout, k.accessXTimeoutMask, k.accessXTimeoutValues, k.accessXTimeoutOptionsMask,
        k.accessXTimeoutOptionsValues, k.perKeyRepeat);
  }
  xcb_flush(c);
  return true;
}

bool X11Display::SetLockKey(int vk, bool on) {
  X11Keyboard& k = s_->keyboard;
  if (!k.keymap) return false;
  const char* name = vk == win::VK_CAPITAL ? XKB_MOD_NAME_CAPS : vk == win::VK_NUMLOCK ? XKB_MOD_NAME_NUM : nullptr;
  if (!name) return false;  // the scroll lock has no modifier to lock
  const xkb_mod_index_t index = xkb_keymap_mod_get_index(k.keymap, name);
  if (index == XKB_MOD_INVALID || index >= 8) return false;
  const auto mask = static_cast<uint8_t>(1u << index);
  xcb_xkb_latch_lock_state(s_->c, static_cast<xcb_xkb_device_spec_t>(k.device), mask, on ? mask : 0, 0, 0, 0, 0, 0);
  xcb_flush(s_->c);
  return true;
}

}  // namespace zyk::display
