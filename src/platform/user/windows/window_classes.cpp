// Window classes, their fields, and the messages registered by name.
#include <strings.h>
#include <cctype>
#include <cstring>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

// Keeps the desktop's list of window classes and its table of named messages. Classes are found by
// a linear search that ignores case, so "Edit" and "EDIT" are one class, and a null name matches
// nothing. Windows point straight at their class record, so a change made through one window's
// handle is seen by every window of that class.
static bool SameName(const std::string& a, const char* b) { return b && strcasecmp(a.c_str(), b) == 0; }

WindowClass* FindClass(const char* name) {
  if (!name) return nullptr;
  for (auto& c : TheDesktop().classes)
    if (SameName(c->name, name)) return c.get();
  return nullptr;
}

}  // namespace zyk::user

namespace zyk::win {

using namespace zyk::user;

// Returns 0 for a missing name or window procedure, and for a name already registered in any case.
ATOM RegisterClassEx(const WNDCLASSEX* wc) {
  if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return 0;
  if (FindClass(wc->lpszClassName)) return 0;
  Desktop& d = TheDesktop();
  auto c = std::make_unique<WindowClass>();
  c->name = wc->lpszClassName;
  c->info = *wc;
  c->info.lpszClassName = nullptr;  // the record keeps its own copy of the name
  // The copied struct would otherwise keep a pointer into the caller's memory, so GetClassInfoEx
  // reports a null menu name.
  c->info.lpszMenuName = nullptr;
  // A negative size counts as zero.
  c->classExtra.resize(static_cast<size_t>(std::max(0, wc->cbClsExtra)));
  static ATOM nextAtom = 0xC000;
  c->atom = nextAtom++;
  // Read before the move below, which leaves `c` null.
  ATOM atom = c->atom;
  d.classes.push_back(std::move(c));
  return atom;
}

ATOM RegisterClass(const WNDCLASS* wc) { return RegisterClassEx(wc); }

BOOL UnregisterClass(const char* className, HINSTANCE) {
  auto& classes = TheDesktop().classes;
  auto it = std::find_if(classes.begin(), classes.end(), [&](auto& c) { return SameName(c->name, className); });
  // A class with windows must stay: their `cls` pointers would dangle once the record is erased.
  if (it == classes.end() || (*it)->windows > 0) return FALSE;
  classes.erase(it);
  return TRUE;
}

BOOL GetClassInfoEx(HINSTANCE, const char* className, WNDCLASSEX* out) {
  WindowClass* c = FindClass(className);
  if (!c || !out) return FALSE;
  *out = c->info;
  // Points into the class record, so it holds only until the class is unregistered.
  out->lpszClassName = c->name.c_str();
  return TRUE;
}

BOOL GetClassInfo(HINSTANCE instance, const char* className, WNDCLASS* out) {
  return GetClassInfoEx(instance, className, out);
}

std::string GetClassName(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->cls->name : std::string();
}

int GetClassName(HWND hwnd, char* buffer, int size) {
  Window* w = Find(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  // One byte is kept for the terminator: "Button" with size 4 gives "But" and returns 3.
  int n = std::min<int>(size - 1, static_cast<int>(w->cls->name.size()));
  std::memcpy(buffer, w->cls->name.data(), static_cast<size_t>(n));
  buffer[n] = 0;
  return n;
}

uintptr_t GetClassLongPtr(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  const WNDCLASSEX& c = w->cls->info;
  switch (index) {
    case GCL_STYLE:
      return c.style;
    case GCL_WNDPROC:
      return reinterpret_cast<uintptr_t>(c.lpfnWndProc);
    case GCL_HBRBACKGROUND:
      return c.hbrBackground;
    case GCL_HCURSOR:
      return c.hCursor;
    case GCL_HICON:
      return c.hIcon;
    case GCL_CBWNDEXTRA:
      return static_cast<uintptr_t>(c.cbWndExtra);
    case GCL_CBCLSEXTRA:
      return static_cast<uintptr_t>(c.cbClsExtra);
    default:
      // The whole value must fit: with 12 extra bytes and 8-byte values, index 4 is accepted and 5
      // gives 0.
      if (index >= 0 && static_cast<size_t>(index) + sizeof(uintptr_t) <= w->cls->classExtra.size()) {
        uintptr_t v;
        // Copied bytewise because the index need not be aligned.
        std::memcpy(&v, w->cls->classExtra.data() + index, sizeof v);
        return v;
      }
      return 0;
  }
}

uintptr_t SetClassLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // Taken before the switch overwrites it. The two extra-size fields have no case below, so this
  // call never alters them.
  uintptr_t old = GetClassLongPtr(hwnd, index);
  WNDCLASSEX& c = w->cls->info;
  switch (index) {
    case GCL_STYLE:
      c.style = static_cast<UINT>(value);
      break;
    case GCL_WNDPROC:
      c.lpfnWndProc = reinterpret_cast<WNDPROC>(value);
      break;
    case GCL_HBRBACKGROUND:
      c.hbrBackground = static_cast<HBRUSH>(value);
      break;
    case GCL_HCURSOR:
      c.hCursor = static_cast<HCURSOR>(value);
      break;
    case GCL_HICON:
      c.hIcon = static_cast<HICON>(value);
      break;
    default:
      if (index >= 0 && static_cast<size_t>(index) + sizeof(uintptr_t) <= w->cls->classExtra.size())
        std::memcpy(w->cls->classExtra.data() + index, &value, sizeof value);
      else
        return 0;
  }
  return old;
}

UINT RegisterWindowMessage(const char* name) {
  if (!name || !*name) return 0;
  auto& table = TheDesktop().registeredMessages;
  std::string key = name;
  // The cast matters because tolower is undefined for negative char values.
  for (char& ch : key) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
  auto it = table.find(key);
  if (it != table.end()) return it->second;
  // Entries are only added here, so the size gives the next free number: the third name gets
  // 0xC002. After 16384 names the range is full and new ones get 0, while known names still
  // resolve above.
  UINT number = 0xC000 + static_cast<UINT>(table.size());
  if (number > 0xFFFF) return 0;
  table.emplace(key, number);
  return number;
}

}  // namespace zyk::win
