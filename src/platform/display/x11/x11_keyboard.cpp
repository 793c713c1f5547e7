// Keys through XKB: the layout's symbols, dead keys and compose sequences,
// virtual-key numbers, and auto-repeat reported as repeated presses only.
#include <xkbcommon/xkbcommon-keysyms.h>
#include <zyk/platform/display/x11/detail/xcb_xkb.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include <zyk/platform/display/x11/detail/x11_state.h>
#include <zyk/platform/user/constants.h>

namespace zyk::display {

using namespace zyk::user;
namespace vk = zyk::win;

namespace {

/// The keys that are not in a run of letters, digits or numbered keys.
struct KeyOfSym {
  xkb_keysym_t sym;
  // Zero means the key has no number, the same answer VirtualKey gives for a symbol that is not
  // listed.
  int vk;
};
// Several symbols may share one number, as Return and the keypad's Enter do, but a symbol should
// stand here once: the search stops at its first entry.
constexpr KeyOfSym kKeysOfSyms[] = {
    {XKB_KEY_BackSpace, vk::VK_BACK},
    {XKB_KEY_Tab, vk::VK_TAB},
    {XKB_KEY_ISO_Left_Tab, vk::VK_TAB},
    {XKB_KEY_Return, vk::VK_RETURN},
    {XKB_KEY_KP_Enter, vk::VK_RETURN},
    {XKB_KEY_Escape, vk::VK_ESCAPE},
    {XKB_KEY_space, vk::VK_SPACE},
    {XKB_KEY_Prior, vk::VK_PRIOR},
    {XKB_KEY_KP_Prior, vk::VK_PRIOR},
    {XKB_KEY_Next, vk::VK_NEXT},
    {XKB_KEY_KP_Next, vk::VK_NEXT},
    {XKB_KEY_End, vk::VK_END},
    {XKB_KEY_KP_End, vk::VK_END},
    {XKB_KEY_Home, vk::VK_HOME},
    {XKB_KEY_KP_Home, vk::VK_HOME},
    {XKB_KEY_Left, vk::VK_LEFT},
    {XKB_KEY_KP_Left, vk::VK_LEFT},
    {XKB_KEY_Up, vk::VK_UP},
    {XKB_KEY_KP_Up, vk::VK_UP},
    {XKB_KEY_Right, vk::VK_RIGHT},
    {XKB_KEY_KP_Right, vk::VK_RIGHT},
    {XKB_KEY_Down, vk::VK_DOWN},
    {XKB_KEY_KP_Down, vk::VK_DOWN},
    {XKB_KEY_Insert, vk::VK_INSERT},
    {XKB_KEY_KP_Insert, vk::VK_INSERT},
    {XKB_KEY_Delete, vk::VK_DELETE},
    {XKB_KEY_KP_Delete, vk::VK_DELETE},
    {XKB_KEY_Shift_L, vk::VK_LSHIFT},
    {XKB_KEY_Shift_R, vk::VK_RSHIFT},
    {XKB_KEY_Control_L, vk::VK_LCONTROL},
    {XKB_KEY_Control_R, vk::VK_RCONTROL},
    {XKB_KEY_Alt_L, vk::VK_LMENU},
    {XKB_KEY_Meta_L, vk::VK_LMENU},
    {XKB_KEY_Alt_R, vk::VK_RMENU},
    {XKB_KEY_Meta_R, vk::VK_RMENU},
    {XKB_KEY_ISO_Level3_Shift, 0},  // AltGr: neither Ctrl nor Alt
    {XKB_KEY_Mode_switch, 0},
    {XKB_KEY_Super_L, vk::VK_LWIN},
    {XKB_KEY_Super_R, vk::VK_RWIN},
    {XKB_KEY_Menu, vk::VK_APPS},
    {XKB_KEY_Caps_Lock, vk::VK_CAPITAL},
    {XKB_KEY_Num_Lock, vk::VK_NUMLOCK},
    {XKB_KEY_Scroll_Lock, vk::VK_SCROLL},
    {XKB_KEY_Pause, vk::VK_PAUSE},
    {XKB_KEY_Print, vk::VK_SNAPSHOT},
    {XKB_KEY_KP_Multiply, vk::VK_MULTIPLY},
    {XKB_KEY_KP_Add, vk::VK_ADD},
    {XKB_KEY_KP_Subtract, vk::VK_SUBTRACT},
    {XKB_KEY_KP_Decimal, vk::VK_DECIMAL},
    {XKB_KEY_KP_Divide, vk::VK_DIVIDE},
    {XKB_KEY_semicolon, vk::VK_OEM_1},
    {XKB_KEY_equal, vk::VK_OEM_PLUS},
    {XKB_KEY_comma, vk::VK_OEM_COMMA},
    {XKB_KEY_minus, vk::VK_OEM_MINUS},
    {XKB_KEY_period, vk::VK_OEM_PERIOD},
    {XKB_KEY_slash, vk::VK_OEM_2},
    {XKB_KEY_grave, vk::VK_OEM_3},
    {XKB_KEY_dead_grave, vk::VK_OEM_3},
    {XKB_KEY_dead_tilde, vk::VK_OEM_3},
    {XKB_KEY_bracketleft, vk::VK_OEM_4},
    {XKB_KEY_backslash, vk::VK_OEM_5},
    {XKB_KEY_bracketright, vk::VK_OEM_6},
    {XKB_KEY_dead_circumflex, vk::VK_OEM_6},
    {XKB_KEY_apostrophe, vk::VK_OEM_7},
    {XKB_KEY_dead_acute, vk::VK_OEM_7},
    {XKB_KEY_dead_diaeresis, vk::VK_OEM_7},
    {XKB_KEY_less, vk::VK_OEM_102},
};

// Runs of neighbouring symbols are mapped by their distance from the first, the rest through the
// table. XKB_KEY_c is 2 past XKB_KEY_a, so it gives 'A' + 2 = 'C', and the capital gives the same.
// Returns 0 for a symbol without a number.
int VirtualKey(xkb_keysym_t sym) {
  if (sym >= XKB_KEY_a && sym <= XKB_KEY_z) return static_cast<int>(sym - XKB_KEY_a) + 'A';
  if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z) return static_cast<int>(sym - XKB_KEY_A) + 'A';
  if (sym >= XKB_KEY_0 && sym <= XKB_KEY_9) return static_cast<int>(sym - XKB_KEY_0) + '0';
  if (sym >= XKB_KEY_F1 && sym <= XKB_KEY_F12) return vk::VK_F1 + static_cast<int>(sym - XKB_KEY_F1);
  if (sym >= XKB_KEY_KP_0 && sym <= XKB_KEY_KP_9) return vk::VK_NUMPAD0 + static_cast<int>(sym - XKB_KEY_KP_0);
  // Letters of other alphabets keep the position's Latin number where the layout has one.
  if (sym >= 0xC0 && sym <= 0xFF) return vk::VK_OEM_7;
  for (const KeyOfSym& k : kKeysOfSyms)
    if (k.sym == sym) return k.vk;
  return 0;
}

/// The spacing form of a dead key's accent, in UTF-8; nullptr for other keys.
const char* DeadKeyAccent(xkb_keysym_t sym) {
  // Indexed by distance from XKB_KEY_dead_grave, so the order must follow the keysym values:
  // dead_diaeresis is 7 further on and picks the eighth entry, U+00A8.
  static const char* const kAccents[] = {"`",      "\u00B4", "^",      "~",      "\u00AF", "\u02D8", "\u02D9",
                                         "\u00A8", "\u02DA", "\u02DD", "\u02C7", "\u00B8", "\u02DB"};
  // Keeps the index within the table's 13 entries; a longer range needs more accents above.
  if (sym < XKB_KEY_dead_grave || sym > XKB_KEY_dead_ogonek) return nullptr;
  return kAccents[sym - XKB_KEY_dead_grave];
}

// The first variable that is set and not empty wins, in the order the C library uses for the
// character type. The pointer may lead into the environment, so use it before the environment
// changes.
const char* Locale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return "C";
}

// Builds the new keymap and state completely before letting go of the old ones, so a failure
// leaves the keyboard working with its former layout. The state is read from the device and so
// starts with the modifiers and locks now in effect.
bool Reload(X11State& s) {
  X11Keyboard& k = s.keyboard;
  xkb_keymap* keymap = xkb_x11_keymap_new_from_device(k.context, s.c, k.device, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) return false;
  xkb_state* state = xkb_x11_state_new_from_device(keymap, s.c, k.device);
  if (!state) {
    xkb_keymap_unref(keymap);
    return false;
  }
  // Both are null on the first load, during SetUpKeyboard.
  if (k.state) xkb_state_unref(k.state);
  if (k.keymap) xkb_keymap_unref(k.keymap);
  k.keymap = keymap;
  k.state = state;
  return true;
}

}  // namespace

// On failure, whatever was created so far stays in s.keyboard, where TearDownKeyboard can release
// it. Missing compose data is no failure: k.compose then stays null and keys type without
// sequences.
bool SetUpKeyboard(X11State& s) {
  X11Keyboard& k = s.keyboard;
  uint8_t base = 0;
  if (!xkb_x11_setup_xkb_extension(s.c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &base, nullptr))
    return false;
  // HandleXkbEvent recognises the extension's events by this number, which the server assigns.
  k.eventBase = base;
  k.context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  k.device = xkb_x11_get_core_keyboard_device_id(s.c);
  if (!k.context || k.device < 0 || !Reload(s)) return false;
  k.composeTable = xkb_compose_table_new_from_locale(k.context, Locale(), XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (!k.composeTable)
    k.composeTable = xkb_compose_table_new_from_locale(k.context, "en_US.UTF-8", XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (k.composeTable) k.compose = xkb_compose_state_new(k.composeTable, XKB_COMPOSE_STATE_NO_FLAGS);

  // The first two make HandleXkbEvent reload the keymap; the third keeps the modifiers and the
  // layout group current. Without it k.state would stay as it was when loaded.
  uint16_t events =
      XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
  uint16_t maps = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP |
                  XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_VIRTUAL_MODS |
                  XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
  xcb_xkb_select_events(s.c, static_cast<xcb_xkb_device_spec_t>(k.device), events, 0, events, maps, maps, nullptr);
  // Held keys repeat as presses without releases in between.
  XcbReply<xcb_xkb_per_client_flags_reply_t>(
      xcb_xkb_per_client_flags_reply(s.c,
                                     xcb_xkb_per_client_flags(s.c, static_cast<xcb_xkb_device_spec_t>(k.device),
                                                              XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                                              XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0),
                                     nullptr));
  return true;
}

// Each member is checked, so this also works after a setup that stopped halfway. The final reset
// clears the pointers, so a second call releases nothing twice and the key functions that test
// k.state or k.keymap return early.
void TearDownKeyboard(X11State& s) {
  X11Keyboard& k = s.keyboard;
  if (k.compose) xkb_compose_state_unref(k.compose);
  if (k.composeTable) xkb_compose_table_unref(k.composeTable);
  if (k.state) xkb_state_unref(k.state);
  if (k.keymap) xkb_keymap_unref(k.keymap);
  if (k.context) xkb_context_unref(k.context);
  k = X11Keyboard{};
}

// Returns true when the event belonged to the extension, even if nothing was done with it.
bool HandleXkbEvent(X11State& s, xcb_generic_event_t* ev) {
  X11Keyboard& k = s.keyboard;
  // The top bit only marks events sent by another client, so it is masked off before comparing.
  if ((ev->response_type & 0x7F) != k.eventBase) return false;
  // Every XKB event shares this header; its second byte says which.
  struct Header {
    // The fields lie at the protocol's byte offsets 0, 1, 2, 4 and 8; their order and sizes must
    // not change.
    uint8_t response_type, xkbType;
    uint16_t sequence;
    xcb_timestamp_t time;
    uint8_t deviceID;
  };
  auto* h = reinterpret_cast<Header*>(ev);
  if (h->deviceID != k.device) return true;
  switch (h->xkbType) {
    case XCB_XKB_NEW_KEYBOARD_NOTIFY:
    case XCB_XKB_MAP_NOTIFY:
      // The result can be ignored, since a failed reload keeps the previous keymap and state.
      Reload(s);
      break;
    case XCB_XKB_STATE_NOTIFY: {
      auto* e = reinterpret_cast<xcb_xkb_state_notify_event_t*>(ev);
      // The state follows the server's reports alone. HandleKeyEvent therefore must not also feed
      // key presses into it, or modifiers would be counted from two sources.
      xkb_state_update_mask(
          k.state, e->baseMods, e->latchedMods, e->lockedMods, static_cast<xkb_layout_index_t>(e->baseGroup),
          static_cast<xkb_layout_index_t>(e->latchedGroup), static_cast<xkb_layout_index_t>(e->lockedGroup));
      break;
    }
    default:
      break;
  }
  return true;
}

namespace {

/// The key's number comes from its unshifted symbol, so that Shift+1 is still '1'; AltGr has none.
int KeyNumber(X11Keyboard& k, xkb_keycode_t code, xkb_keysym_t sym) {
  const xkb_keysym_t* plain = nullptr;
  xkb_layout_index_t layout = xkb_state_key_get_layout(k.state, code);
  // Level 0 is the symbol without Shift in the layout now active for this key. For Shift+1 on a US
  // layout sym is the exclamation mark, but plain[0] is XKB_KEY_1, which gives '1'.
  int n = xkb_keymap_key_get_syms_by_level(k.keymap, code, layout, 0, &plain);
  int number = VirtualKey(n > 0 ? plain[0] : sym);
  // A second try with the symbol actually produced, for keys whose unshifted one has no number.
  if (!number) number = VirtualKey(sym);
  // Comes last, so that it overrides a number found through the key's first level.
  if (sym == XKB_KEY_ISO_Level3_Shift || sym == XKB_KEY_Mode_switch) number = 0;
  return number;
}

// Effective modifiers include latched and locked ones as well as those held. The test is for more
// than 0 because the library answers -1 for a name the keymap lacks.
uint8_t ModifiersOf(X11Keyboard& k) {
  uint8_t modifiers = 0;
  if (xkb_state_mod_name_is_active(k.state, XKB_MOD_NAME_SHIFT, XKB_STATE_MODS_EFFECTIVE) > 0) modifiers |= modShift;
  if (xkb_state_mod_name_is_active(k.state, XKB_MOD_NAME_CTRL, XKB_STATE_MODS_EFFECTIVE) > 0) modifiers |= modControl;
  if (xkb_state_mod_name_is_active(k.state, XKB_MOD_NAME_ALT, XKB_STATE_MODS_EFFECTIVE) > 0) modifiers |= modAlt;
  if (xkb_state_mod_name_is_active(k.state, "Mod5", XKB_STATE_MODS_EFFECTIVE) > 0) modifiers |= modAltGr;
  return modifiers;
}

/// Feeds a press to the compose state: true when that decides the text (a dead key's accent, a composed
/// character, or nothing once cancelled), false when the key types as usual.
bool Compose(X11Keyboard& k, xkb_keysym_t sym, DisplayEvent& e) {
  // The library ignores modifier keys here, so pressing Shift in the middle of a sequence leaves
  // it waiting.
  xkb_compose_state_feed(k.compose, sym);
  switch (xkb_compose_state_get_status(k.compose)) {
    case XKB_COMPOSE_COMPOSING:
      // A dead key tells which accent waits for the next character.
      if (const char* accent = DeadKeyAccent(sym)) {
        e.text = accent;
        e.dead = true;
      }
      return true;
    case XKB_COMPOSE_COMPOSED: {
      char text[64];
      int len = xkb_compose_state_get_utf8(k.compose, text, sizeof text);
      e.text.assign(text, static_cast<size_t>(std::max(0, len)));
      // Without the reset the status would stay composed, and a modifier pressed next, which the
      // feed ignores, would deliver the same text again.
      xkb_compose_state_reset(k.compose);
      if (e.text.empty()) e.text = " ";
      return true;
    }
    case XKB_COMPOSE_CANCELLED:
      xkb_compose_state_reset(k.compose);
      e.text.clear();  // nothing typed
      return true;
    default:
      // No sequence is under way, so the caller takes the text from the keyboard state.
      return false;
  }
}

}  // namespace

void HandleKeyEvent(X11State& s, xcb_key_press_event_t* x, bool press) {
  X11Keyboard& k = s.keyboard;
  if (!k.state) return;
  s.lastTime = x->time;
  xkb_keycode_t code = x->detail;
  DisplayEvent e;
  // 0 when the event's window is not one of this program's.
  e.window = s.byId.count(x->event) ? s.byId[x->event] : 0;
  e.time = x->time;
  // X keycodes lie 8 above the kernel's key codes: 38 becomes 30.
  e.scan = static_cast<int>(code) - 8;
  e.point = {x->root_x, x->root_y};
  xkb_keysym_t sym = xkb_state_key_get_one_sym(k.state, code);
  const int number = KeyNumber(k, code, sym);
  e.vk = number;
  e.modifiers = ModifiersOf(k);

  // A release is pushed even when its number is 0, and carries no text.
  if (!press) {
    k.down.erase(x->detail);
    e.kind = DisplayEvent::KeyUp;
    s.Push(e);
    return;
  }
  e.kind = DisplayEvent::KeyDown;
  // Must be read before the insert below. With detectable auto-repeat no release comes between
  // repeats, so a keycode still in the set is being held.
  e.repeat = k.down.count(x->detail) > 0;
  k.down.insert(x->detail);
  // Repeats are kept out of the compose state; otherwise holding a dead key would run on through
  // the sequence.
  const bool composed = k.compose && !e.repeat && Compose(k, sym, e);
  if (!composed) {
    char text[64];
    int len = xkb_state_key_get_utf8(k.state, code, text, sizeof text);
    e.text.assign(text, static_cast<size_t>(std::max(0, len)));
  }
  // A modifier key alone types nothing, and neither does a dead key.
  if (!e.text.empty() && static_cast<unsigned char>(e.text[0]) < 0x20 && e.text.size() == 1 &&
      !(e.modifiers & modControl))
    e.text.clear();
  // Such a key has text but a symbol VirtualKey does not know. Keys with a number stay KeyDown and
  // carry any text along.
  if (number == 0 && !e.text.empty()) {
    e.kind = DisplayEvent::Text;  // typed without a key number of its own
  }
  // AltGr alone ends here. The key is already in k.down, so its repeats are still recognised.
  if (number == 0 && e.text.empty()) return;
  s.Push(e);
}

// The reverse of VirtualKey: scans upward and returns the lowest keycode whose unshifted symbol in
// the first layout has this number. 0 means none, which GrabHotKey takes as a refusal. A vk of 0
// is turned away first, because every key without a number would match it.
xcb_keycode_t KeycodeOfVirtualKey(X11State& s, int vk) {
  X11Keyboard& k = s.keyboard;
  if (!k.keymap || vk == 0) return 0;
  // Core protocol keycodes are one byte, though a keymap may hold larger ones.
  const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(k.keymap), 255);
  for (xkb_keycode_t code = xkb_keymap_min_keycode(k.keymap); code <= last; ++code) {
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(k.keymap, code, 0, 0, &syms) > 0 && VirtualKey(syms[0]) == vk)
      return static_cast<xcb_keycode_t>(code);
  }
  return 0;
}

// Bit 1 is Caps Lock, 2 Num Lock and 4 Scroll Lock, so Caps and Num together give 3. The
// indicators are read from the local state, without asking the server, and are as recent as the
// last state event handled.
unsigned LockKeyBits(X11State& s) {
  X11Keyboard& k = s.keyboard;
  if (!k.state) return 0;
  unsigned bits = 0;
  if (xkb_state_led_name_is_active(k.state, XKB_LED_NAME_CAPS) > 0) bits |= 1;
  if (xkb_state_led_name_is_active(k.state, XKB_LED_NAME_NUM) > 0) bits |= 2;
  if (xkb_state_led_name_is_active(k.state, XKB_LED_NAME_SCROLL) > 0) bits |= 4;
  return bits;
}

}  // namespace zyk::display
