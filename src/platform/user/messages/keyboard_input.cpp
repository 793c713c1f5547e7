// The keyboard: key presses as messages, what they typed kept for TranslateMessage, and the keys' states.
#include <algorithm>
#include <deque>
#include <string>

#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/user/menus/menu_data.h>
#include <zyk/platform/user/messages/detail/input_queue.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

/// What a key press typed, kept until TranslateMessage asks for it.
struct KeyText {
  DWORD time;
  LPARAM lParam;
  HWND hwnd;
  std::u32string text;
  bool dead = false;  ///< the accent of a dead key: WM_DEADCHAR instead of WM_CHAR
};
std::deque<KeyText> g_keyTexts;

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(c);  // a stray byte stands for itself
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= s.size()) {
        ok = false;
        break;
      }
      unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(c);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

int GenericKey(int vk) {
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return vk;
  }
}

bool IsExtendedKey(int vk) {
  switch (vk) {
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DIVIDE:
    case VK_NUMLOCK:
      return true;
    default:
      return false;
  }
}

}  // namespace

void SetKey(int vk, bool down) {
  uint8_t* k = TheDesktop().keys;
  if (vk <= 0 || vk > 255) return;
  if (down && !(k[vk] & 0x80)) k[vk] ^= 1;  // the toggle bit flips on each press
  k[vk] = static_cast<uint8_t>(down ? (k[vk] | 0x80) : (k[vk] & ~0x80));
  auto both = [&](int generic, int left, int right) {
    bool any = ((k[left] | k[right]) & 0x80) != 0;
    k[generic] = static_cast<uint8_t>(any ? (k[generic] | 0x80) : (k[generic] & ~0x80));
  };
  both(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
  both(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
  both(VK_MENU, VK_LMENU, VK_RMENU);
}

void ForgetKeyTexts(HWND hwnd) {
  std::erase_if(g_keyTexts, [&](const KeyText& k) { return k.hwnd == hwnd; });
}

void HandleKey(ThreadQueue& q, const DisplayEvent& e) {
  Desktop& d = TheDesktop();
  bool down = e.kind != DisplayEvent::KeyUp;
  int vk = e.kind == DisplayEvent::Text ? VK_PROCESSKEY : e.vk;
  if (vk <= 0 || vk > 255) {
    // Keys without a number of their own (AltGr) only change what others type.
    return;
  }
  bool wasDown = (d.keys[vk] & 0x80) != 0;
  if (e.kind != DisplayEvent::Text) SetKey(vk, down);
  int generic = GenericKey(vk);
  bool alt = (d.keys[VK_MENU] & 0x80) != 0;
  bool ctrl = (d.keys[VK_CONTROL] & 0x80) != 0;
  HWND target = d.focus ? d.focus : d.active;
  if (!target) return;
  bool sys = (alt && !ctrl) || generic == VK_F10 || (!d.focus && d.active) || (generic == VK_MENU && !ctrl);
  UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  LPARAM lp = 1 | (static_cast<LPARAM>(e.scan & 0xFF) << 16);
  if (IsExtendedKey(vk)) lp |= LPARAM(1) << 24;
  if (alt && !ctrl) lp |= LPARAM(1) << 29;
  if (!down || wasDown || e.repeat) lp |= LPARAM(1) << 30;
  if (!down) lp |= LPARAM(1) << 31;
  lp = static_cast<LPARAM>(static_cast<int32_t>(static_cast<uint32_t>(lp)));
  if (down) {
    std::u32string text;
    if (generic == VK_DELETE) {
      // Delete types nothing, whatever X11 says.
    } else if (generic == VK_BACK) {
      text = U"\b";
    } else if (generic == VK_TAB) {
      text = U"\t";
    } else if (generic == VK_RETURN) {
      text = U"\r";
    } else if (generic == VK_ESCAPE) {
      text = U"\x1b";
    } else if (ctrl && !alt && !(e.modifiers & modAltGr) && vk >= 'A' && vk <= 'Z') {
      text.push_back(static_cast<char32_t>(vk - 'A' + 1));
    } else if (!(ctrl && !(e.modifiers & modAltGr))) {
      text = DecodeUtf8(e.text);
      std::erase_if(text, [](char32_t c) { return c == 0x7F; });
    }
    if (!text.empty()) {
      g_keyTexts.push_back(KeyText{e.time, lp, target, text, e.dead});
      if (g_keyTexts.size() > 64) g_keyTexts.pop_front();
    }
  }
  QueueInput(q, target, msg, static_cast<WPARAM>(generic), lp, e);
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

int16_t GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  uint8_t k = TheDesktop().keys[vk];
  return static_cast<int16_t>(((k & 0x80) ? 0xFF80 : 0) | (k & 1));
}

int16_t GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  return static_cast<int16_t>((TheDesktop().keys[vk] & 0x80) ? 0x8000 : 0);
}

BOOL GetKeyboardState(BYTE* states) {
  if (!states) return FALSE;
  std::copy_n(TheDesktop().keys, 256, states);
  return TRUE;
}

BOOL SetKeyboardState(const BYTE* states) {
  if (!states) return FALSE;
  std::copy_n(states, 256, TheDesktop().keys);
  return TRUE;
}

void keybd_event(BYTE vk, BYTE scan, DWORD flags, uintptr_t) {
  // A lock key pressed by the program toggles the keyboard's own lock where the display can set it.
  const bool lockKey = vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL;
  if (lockKey && !(flags & KEYEVENTF_KEYUP) && HasDisplay())
    TheDisplay().SetLockKey(vk, (TheDesktop().keys[vk] & 1) == 0);
  DisplayEvent e;
  e.kind = (flags & KEYEVENTF_KEYUP) ? DisplayEvent::KeyUp : DisplayEvent::KeyDown;
  e.vk = vk;
  e.scan = scan;
  e.time = HasDisplay() ? static_cast<uint32_t>(TheDisplay().Now()) : 0;
  const uint8_t* k = TheDesktop().keys;
  bool shift = (k[VK_SHIFT] & 0x80) != 0;
  bool caps = (k[VK_CAPITAL] & 1) != 0;
  char typed = 0;
  if (vk >= 'A' && vk <= 'Z')
    typed = static_cast<char>((shift != caps) ? vk : vk + 32);
  else if ((vk >= '0' && vk <= '9' && !shift) || vk == VK_SPACE)
    typed = static_cast<char>(vk);
  if (typed) e.text.push_back(typed);
  TheDesktop().rawInput.push_back(std::move(e));
}

UINT MapVirtualKey(UINT code, UINT mapType) {
  if (mapType == 2) return code >= 'A' && code <= 'Z' ? code : code >= '0' && code <= '9' ? code : 0;
  return code;
}

int16_t VkKeyScan(char ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<int16_t>(ch - 32);
  if (ch >= 'A' && ch <= 'Z') return static_cast<int16_t>(0x100 | ch);
  if (ch >= '0' && ch <= '9') return ch;
  if (ch == ' ') return VK_SPACE;
  return -1;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  for (auto it = g_keyTexts.begin(); it != g_keyTexts.end(); ++it) {
    if (it->time != msg->time || it->lParam != msg->lParam) continue;
    KeyText k = *it;
    g_keyTexts.erase(it);
    const bool sys = msg->message == WM_SYSKEYDOWN && (GetKeyState(VK_MENU) < 0) && GetKeyState(VK_CONTROL) >= 0;
    const UINT charMsg = k.dead ? (sys ? WM_SYSDEADCHAR : WM_DEADCHAR) : (sys ? WM_SYSCHAR : WM_CHAR);
    for (char32_t c : k.text) PostMessage(msg->hwnd, charMsg, static_cast<WPARAM>(c), msg->lParam);
    return TRUE;
  }
  return FALSE;
}

namespace {
constexpr UINT kHotKeyModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;
}  // namespace

BOOL RegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT vk) {
  auto& owners = TheDesktop().hotKeys;
  if (vk == 0 || !Find(hwnd) || owners.count(id)) {
    SetLastError(ERROR_HOTKEY_ALREADY_REGISTERED);
    return FALSE;
  }
  if (!TheDisplay().RegisterHotKey(static_cast<uint32_t>(id), modifiers & kHotKeyModifiers, static_cast<int>(vk))) {
    SetLastError(ERROR_HOTKEY_ALREADY_REGISTERED);
    return FALSE;
  }
  owners[id] = {hwnd, modifiers & kHotKeyModifiers, vk};
  return TRUE;
}

BOOL UnregisterHotKey(HWND hwnd, int id) {
  auto& owners = TheDesktop().hotKeys;
  const auto owner = owners.find(id);
  if (owner == owners.end() || owner->second.window != hwnd) {
    SetLastError(ERROR_HOTKEY_NOT_REGISTERED);
    return FALSE;
  }
  owners.erase(owner);
  TheDisplay().UnregisterHotKey(static_cast<uint32_t>(id));
  return TRUE;
}

}  // namespace zyk::win
