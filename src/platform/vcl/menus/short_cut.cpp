/*
 * Packs a key and its Shift, Ctrl and Alt state into 16 bits, and turns that number into menu text
 * and back. KeyName is the single source of key names: reading a text tries it on each key code,
 * so a key added there works in both directions.
 */
#include <zyk/platform/vcl/menus/short_cut.h>

#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

namespace {

/// The name of a key as a short cut shows it; empty for keys without one.
std::string KeyName(uint16_t key) {
  using namespace win;
  // The virtual key codes of letters and digits equal their ASCII codes.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  if (key >= VK_F1 && key <= VK_F1 + 23) return "F" + std::to_string(key - VK_F1 + 1);
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9) return "Num " + std::to_string(key - VK_NUMPAD0);
  switch (key) {
    case VK_BACK:
      return "BkSp";
    case VK_TAB:
      return "Tab";
    case VK_RETURN:
      return "Enter";
    case VK_ESCAPE:
      return "Esc";
    case VK_SPACE:
      return "Space";
    case VK_PRIOR:
      return "PgUp";
    case VK_NEXT:
      return "PgDn";
    case VK_END:
      return "End";
    case VK_HOME:
      return "Home";
    case VK_LEFT:
      return "Left";
    case VK_UP:
      return "Up";
    case VK_RIGHT:
      return "Right";
    case VK_DOWN:
      return "Down";
    case VK_INSERT:
      return "Ins";
    case VK_DELETE:
      return "Del";
    case VK_MULTIPLY:
      return "Num *";
    case VK_ADD:
      return "Num +";
    case VK_SUBTRACT:
      return "Num -";
    case VK_DECIMAL:
      return "Num .";
    case VK_DIVIDE:
      return "Num /";
    default:
      return {};
  }
}

// The table's order is the order in the text: 0x6074 (scShift, scCtrl and VK_F5) gives
// "Shift+Ctrl+F5".
constexpr struct {
  TShortCut bit;
  const char* name;
} kModifiers[] = {{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}};

}  // namespace

TShortCut ShortCut(uint16_t key, TShiftState shift) {
  // A larger code would spill out of the low byte kept for the key.
  if (key & 0xFF00) return scNone;
  TShortCut s = key;
  if (shift.Contains(ssShift)) s |= scShift;
  if (shift.Contains(ssCtrl)) s |= scCtrl;
  if (shift.Contains(ssAlt)) s |= scAlt;
  return s;
}

void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift) {
  key = shortCut & 0xFF;
  shift = {};
  if (shortCut & scShift) shift += ssShift;
  if (shortCut & scCtrl) shift += ssCtrl;
  if (shortCut & scAlt) shift += ssAlt;
}

std::string ShortCutToText(TShortCut shortCut) {
  std::string name = KeyName(shortCut & 0xFF);
  // Without a key name there is no text at all, rather than a bare "Ctrl+".
  if (name.empty()) return {};
  std::string text;
  for (const auto& m : kModifiers)
    if (shortCut & m.bit) text += m.name;
  return text + name;
}

TShortCut TextToShortCut(std::string_view text) {
  TShortCut modifiers = 0;
  std::string rest(text);
  // Passes repeat until one finds no prefix, so any order is read: "Alt+Ctrl+X" loses "Alt+" in
  // the first pass and "Ctrl+" in the second.
  for (bool found = true; found;) {
    found = false;
    for (const auto& m : kModifiers) {
      std::string_view name = m.name;
      if (rest.size() > name.size() && SameText(rest.substr(0, name.size()), name)) {
        modifiers |= m.bit;
        rest.erase(0, name.size());
        found = true;
      }
    }
  }
  // Starts at 1 because 0 means no key. An unknown or empty rest gives scNone, even after
  // modifiers were read.
  for (uint16_t key = 1; key < 256; ++key) {
    std::string name = KeyName(key);
    if (!name.empty() && SameText(name, rest)) return static_cast<TShortCut>(modifiers | key);
  }
  return scNone;
}

}  // namespace zyk
