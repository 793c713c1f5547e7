// The clipboard: data by format while this program owns it; text comes from
// other programs through the display.
#include <cstring>
#include <map>

#include <zyk/platform/user/messages/clipboard.h>

#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

using namespace zyk::win;

namespace {

struct Block {
  std::vector<uint8_t> bytes;
  int locks = 0;
};
std::map<HANDLE, Block> g_blocks;
HANDLE g_nextBlock = HANDLE(1) << 61;

struct Clipboard {
  bool open = false;
  HWND openedBy = 0;
  HWND owner = 0;
  bool ours = false;  ///< this program put the data there
  std::map<UINT, HANDLE> data;
  std::map<std::string, UINT> formats;
} g_clip;

void DropData() {
  for (auto& [format, block] : g_clip.data) GlobalFree(block);
  g_clip.data.clear();
}

std::string Utf16ToUtf8(const uint8_t* p, size_t bytes) {
  std::string out;
  for (size_t i = 0; i + 1 < bytes; i += 2) {
    char32_t c = static_cast<char32_t>(p[i] | (p[i + 1] << 8));
    if (c == 0) break;
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes) {
      char32_t low = static_cast<char32_t>(p[i + 2] | (p[i + 3] << 8));
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::vector<uint8_t> Utf8ToUtf16(const std::string& s) {
  std::vector<uint8_t> out;
  auto put = [&](char32_t u) {
    out.push_back(static_cast<uint8_t>(u & 0xFF));
    out.push_back(static_cast<uint8_t>(u >> 8));
  };
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (n > 1 && i + n <= s.size()) {
      cp = c & (0x7F >> n);
      for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    } else {
      n = 1;
    }
    i += n;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      put(cp);
    }
  }
  put(0);
  return out;
}

HANDLE BlockOf(const void* bytes, size_t size) {
  HANDLE h = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(h), bytes, size);
  GlobalUnlock(h);
  return h;
}

/// Text held by another program, fetched once per opening.
bool FetchForeignText() {
  if (g_clip.ours || !HasDisplay()) return !g_clip.data.empty();
  if (g_clip.data.count(CF_TEXT)) return true;
  std::optional<std::string> text = TheDisplay().ClipboardText();
  if (!text) return false;
  g_clip.data[CF_TEXT] = BlockOf(text->c_str(), text->size() + 1);
  std::vector<uint8_t> wide = Utf8ToUtf16(*text);
  g_clip.data[CF_UNICODETEXT] = BlockOf(wide.data(), wide.size());
  return true;
}

}  // namespace

void ClipboardLost() {
  if (!g_clip.ours) return;
  g_clip.ours = false;
  g_clip.owner = 0;
  if (!g_clip.open) DropData();
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

HANDLE GlobalAlloc(UINT flags, size_t bytes) {
  HANDLE h = g_nextBlock++;
  g_blocks[h].bytes.assign(bytes, 0);
  (void)flags;
  return h;
}

HANDLE GlobalFree(HANDLE block) { return g_blocks.erase(block) ? 0 : block; }

void* GlobalLock(HANDLE block) {
  auto it = g_blocks.find(block);
  if (it == g_blocks.end()) return nullptr;
  it->second.locks++;
  return it->second.bytes.empty() ? static_cast<void*>(&it->second) : it->second.bytes.data();
}

BOOL GlobalUnlock(HANDLE block) {
  auto it = g_blocks.find(block);
  if (it == g_blocks.end() || it->second.locks == 0) return FALSE;
  return --it->second.locks > 0 ? TRUE : FALSE;
}

size_t GlobalSize(HANDLE block) {
  auto it = g_blocks.find(block);
  return it == g_blocks.end() ? 0 : it->second.bytes.size();
}

BOOL OpenClipboard(HWND owner) {
  if (g_clip.open) return FALSE;
  if (owner && !Find(owner)) return FALSE;
  g_clip.open = true;
  g_clip.openedBy = owner;
  if (!g_clip.ours) DropData();  // foreign data is fetched fresh on each opening
  return TRUE;
}

BOOL CloseClipboard() {
  if (!g_clip.open) return FALSE;
  g_clip.open = false;
  if (!g_clip.ours) {
    DropData();  // another program's data is asked for again next time
    return TRUE;
  }
  if (g_clip.ours && HasDisplay()) {
    auto it = g_clip.data.find(CF_TEXT);
    auto wide = g_clip.data.find(CF_UNICODETEXT);
    std::string text;
    if (it != g_clip.data.end()) {
      auto& bytes = g_blocks[it->second].bytes;
      text.assign(reinterpret_cast<const char*>(bytes.data()),
                  strnlen(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } else if (wide != g_clip.data.end()) {
      auto& bytes = g_blocks[wide->second].bytes;
      text = Utf16ToUtf8(bytes.data(), bytes.size());
    }
    if (it != g_clip.data.end() || wide != g_clip.data.end()) TheDisplay().ClipboardSetText(text);
  }
  return TRUE;
}

BOOL EmptyClipboard() {
  if (!g_clip.open) return FALSE;
  DropData();
  g_clip.ours = true;
  g_clip.owner = g_clip.openedBy;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  if (!g_clip.open || !g_clip.ours) return 0;
  auto it = g_clip.data.find(format);
  if (it != g_clip.data.end() && it->second != data) GlobalFree(it->second);
  g_clip.data[format] = data;
  return data;
}

HANDLE GetClipboardData(UINT format) {
  if (!g_clip.open) return 0;
  if ((format == CF_TEXT || format == CF_UNICODETEXT) && !g_clip.ours) FetchForeignText();
  auto it = g_clip.data.find(format);
  if (it != g_clip.data.end()) return it->second;
  // Text in one form gives the other.
  if (format == CF_UNICODETEXT && g_clip.data.count(CF_TEXT)) {
    auto& bytes = g_blocks[g_clip.data[CF_TEXT]].bytes;
    std::vector<uint8_t> wide =
        Utf8ToUtf16(std::string(reinterpret_cast<const char*>(bytes.data()),
                                strnlen(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    return g_clip.data[CF_UNICODETEXT] = BlockOf(wide.data(), wide.size());
  }
  if (format == CF_TEXT && g_clip.data.count(CF_UNICODETEXT)) {
    auto& bytes = g_blocks[g_clip.data[CF_UNICODETEXT]].bytes;
    std::string text = Utf16ToUtf8(bytes.data(), bytes.size());
    return g_clip.data[CF_TEXT] = BlockOf(text.c_str(), text.size() + 1);
  }
  return 0;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  if (g_clip.data.count(format)) return TRUE;
  bool text = format == CF_TEXT || format == CF_UNICODETEXT || format == CF_OEMTEXT;
  if (g_clip.ours) return text && (g_clip.data.count(CF_TEXT) || g_clip.data.count(CF_UNICODETEXT)) ? TRUE : FALSE;
  if (!text || !HasDisplay()) return FALSE;
  return TheDisplay().ClipboardText().has_value() ? TRUE : FALSE;
}

UINT RegisterClipboardFormat(const char* name) {
  if (!name || !*name) return 0;
  auto it = g_clip.formats.find(name);
  if (it != g_clip.formats.end()) return it->second;
  UINT number = 0xC000 + static_cast<UINT>(g_clip.formats.size());
  g_clip.formats.emplace(name, number);
  return number;
}

int CountClipboardFormats() { return static_cast<int>(g_clip.data.size()); }

UINT EnumClipboardFormats(UINT format) {
  auto it = format ? g_clip.data.upper_bound(format) : g_clip.data.begin();
  return it == g_clip.data.end() ? 0 : it->first;
}

HWND GetClipboardOwner() { return g_clip.ours ? g_clip.owner : 0; }

}  // namespace zyk::win

namespace zyk::user {

void SetClipboardText(const std::string& text) {
  if (!win::OpenClipboard(0)) return;
  win::EmptyClipboard();
  win::SetClipboardData(win::CF_TEXT, BlockOf(text.c_str(), text.size() + 1));
  win::CloseClipboard();
}

std::string ClipboardText() {
  if (!win::OpenClipboard(0)) return {};
  std::string text;
  if (win::HANDLE h = win::GetClipboardData(win::CF_TEXT)) {
    const char* p = static_cast<const char*>(win::GlobalLock(h));
    text.assign(p, strnlen(p, win::GlobalSize(h)));
    win::GlobalUnlock(h);
  }
  win::CloseClipboard();
  return text;
}

}  // namespace zyk::user
