// Handles, the desktop's state, the display in use, and window classes.
#include <algorithm>
#include <atomic>
#include <cstring>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/user/windows/window_state.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk::user {

namespace {
std::unique_ptr<Display> g_display;
std::unique_ptr<Display> (*g_factory)() = nullptr;
std::mutex g_queuesLock;
std::vector<std::unique_ptr<ThreadQueue>> g_queues;
std::atomic<win::DWORD> g_nextThreadId{1};

constexpr int kIndexBits = 20;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
}  // namespace

Desktop& TheDesktop() {
  // Lives until exit: queues of other threads may still reach it.
  static Desktop* desktop = [] {
    InstallScreenDCs();
    return new Desktop;
  }();
  return *desktop;
}

// MessageBeep (the system layer's) rings the display in use.
void RingDisplay(unsigned) {
  TheDesktop().beeps++;
  if (HasDisplay()) TheDisplay().Beep();
}

Display* CurrentDisplay() { return g_display.get(); }
bool HasDisplay() { return g_display != nullptr; }

Display& TheDisplay() {
  if (!g_display) {
    if (!g_factory) throw EInvalidOperation("no display: the program was started without a window server");
    g_display = g_factory();
    TheDesktop().displayLost = false;
    SetBeepListener(&RingDisplay);
  }
  return *g_display;
}

Display* AvailableDisplay() {
  if (!g_display && !g_factory) return nullptr;
  return &TheDisplay();
}

void InstallDisplay(std::unique_ptr<Display> display) {
  g_display = std::move(display);
  TheDesktop().displayLost = false;
  ResetPresentThrottle();
  SetBeepListener(&RingDisplay);
}
std::unique_ptr<Display> UninstallDisplay() { return std::move(g_display); }
void SetDisplayFactory(std::unique_ptr<Display> (*factory)()) { g_factory = factory; }

Window* Find(win::HWND hwnd) {
  if (hwnd == 0) return nullptr;
  Desktop& d = TheDesktop();
  // The window this thread found last, until any window is retired: a window's handlers ask for it many times over.
  thread_local win::HWND lastHandle = 0;
  thread_local Window* lastWindow = nullptr;
  thread_local uint64_t lastRetired = 0;
  const uint64_t retired = d.retired.load(std::memory_order_acquire);
  if (hwnd == lastHandle && retired == lastRetired) return lastWindow;
  uint32_t index = static_cast<uint32_t>(hwnd & kIndexMask);
  uint64_t generation = static_cast<uint64_t>(hwnd) >> kIndexBits;
  std::lock_guard guard(d.tableLock);
  if (index >= d.slots.size()) return nullptr;
  Desktop::Slot& slot = d.slots[index];
  if (slot.generation != generation || !slot.window) return nullptr;
  lastHandle = hwnd;
  lastWindow = slot.window.get();
  lastRetired = retired;
  return lastWindow;
}

bool ThreadOf(win::HWND hwnd, std::thread::id& thread) {
  if (hwnd == 0) return false;
  Desktop& d = TheDesktop();
  uint32_t index = static_cast<uint32_t>(hwnd & kIndexMask);
  uint64_t generation = static_cast<uint64_t>(hwnd) >> kIndexBits;
  std::lock_guard guard(d.tableLock);
  if (index >= d.slots.size()) return false;
  Desktop::Slot& slot = d.slots[index];
  if (slot.generation != generation || !slot.window) return false;
  thread = slot.window->thread;
  return true;
}

Window& Get(win::HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) throw EInvalidOperation("invalid window handle");
  return *w;
}

win::HWND NewHandle(std::unique_ptr<Window> window) {
  Desktop& d = TheDesktop();
  std::lock_guard guard(d.tableLock);
  uint32_t index;
  if (!d.freeSlots.empty()) {
    index = d.freeSlots.back();
    d.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(d.slots.size());
    if (index > kIndexMask) throw EOutOfResources("too many windows");
    d.slots.emplace_back();
  }
  Desktop::Slot& slot = d.slots[index];
  win::HWND hwnd = (static_cast<win::HWND>(slot.generation) << kIndexBits) | index;
  window->handle = hwnd;
  slot.window = std::move(window);
  return hwnd;
}

void RetireHandle(win::HWND hwnd) {
  Desktop& d = TheDesktop();
  std::lock_guard guard(d.tableLock);
  uint32_t index = static_cast<uint32_t>(hwnd & kIndexMask);
  Desktop::Slot& slot = d.slots.at(index);
  d.retired.fetch_add(1, std::memory_order_release);
  d.graveyard.push_back(std::move(slot.window));
  LayoutChanged();
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  d.freeSlots.push_back(index);
}

void BuryDeadWindows() {
  Desktop& d = TheDesktop();
  if (d.dispatchDepth > 0) return;
  std::vector<std::unique_ptr<Window>> dead;
  {
    std::lock_guard guard(d.tableLock);
    dead.swap(d.graveyard);
  }
}

ThreadQueue* QueueOf(std::thread::id thread) {
  std::lock_guard guard(g_queuesLock);
  for (auto& q : g_queues)
    if (q->thread == thread) return q.get();
  return nullptr;
}

ThreadQueue* QueueById(win::DWORD id) {
  std::lock_guard guard(g_queuesLock);
  for (auto& q : g_queues)
    if (q->id == id) return q.get();
  return nullptr;
}

ThreadQueue& MyQueue() {
  thread_local ThreadQueue* mine = nullptr;
  if (!mine) {
    auto q = std::make_unique<ThreadQueue>();
    q->thread = std::this_thread::get_id();
    q->id = g_nextThreadId++;
    mine = q.get();
    std::lock_guard guard(g_queuesLock);
    g_queues.push_back(std::move(q));
  }
  return *mine;
}

// ---------------------------------------------------------------------------
// Window classes.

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

ATOM RegisterClassEx(const WNDCLASSEX* wc) {
  if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return 0;
  if (FindClass(wc->lpszClassName)) return 0;
  Desktop& d = TheDesktop();
  auto c = std::make_unique<WindowClass>();
  c->name = wc->lpszClassName;
  c->info = *wc;
  c->info.lpszClassName = nullptr;  // the record keeps its own copy of the name
  c->info.lpszMenuName = nullptr;
  c->classExtra.resize(static_cast<size_t>(std::max(0, wc->cbClsExtra)));
  static ATOM nextAtom = 0xC000;
  c->atom = nextAtom++;
  ATOM atom = c->atom;
  d.classes.push_back(std::move(c));
  return atom;
}

ATOM RegisterClass(const WNDCLASS* wc) { return RegisterClassEx(wc); }

BOOL UnregisterClass(const char* className, HINSTANCE) {
  auto& classes = TheDesktop().classes;
  auto it = std::find_if(classes.begin(), classes.end(), [&](auto& c) { return SameName(c->name, className); });
  if (it == classes.end() || (*it)->windows > 0) return FALSE;
  classes.erase(it);
  return TRUE;
}

BOOL GetClassInfoEx(HINSTANCE, const char* className, WNDCLASSEX* out) {
  WindowClass* c = FindClass(className);
  if (!c || !out) return FALSE;
  *out = c->info;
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
      if (index >= 0 && static_cast<size_t>(index) + sizeof(uintptr_t) <= w->cls->classExtra.size()) {
        uintptr_t v;
        std::memcpy(&v, w->cls->classExtra.data() + index, sizeof v);
        return v;
      }
      return 0;
  }
}

uintptr_t SetClassLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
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
  for (char& ch : key) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
  auto it = table.find(key);
  if (it != table.end()) return it->second;
  UINT number = 0xC000 + static_cast<UINT>(table.size());
  if (number > 0xFFFF) return 0;
  table.emplace(key, number);
  return number;
}

// ---------------------------------------------------------------------------
// Properties.

BOOL SetProp(HWND hwnd, const char* name, HANDLE data) {
  Window* w = Find(hwnd);
  if (!w || !name) return FALSE;
  for (auto& [key, value] : w->props)
    if (strcasecmp(key.c_str(), name) == 0) {
      value = data;
      return TRUE;
    }
  w->props.emplace_back(name, data);
  return TRUE;
}

HANDLE GetProp(HWND hwnd, const char* name) {
  Window* w = Find(hwnd);
  if (!w || !name) return 0;
  for (auto& [key, value] : w->props)
    if (strcasecmp(key.c_str(), name) == 0) return value;
  return 0;
}

HANDLE RemoveProp(HWND hwnd, const char* name) {
  Window* w = Find(hwnd);
  if (!w || !name) return 0;
  for (auto it = w->props.begin(); it != w->props.end(); ++it)
    if (strcasecmp(it->first.c_str(), name) == 0) {
      HANDLE value = it->second;
      w->props.erase(it);
      return value;
    }
  return 0;
}

}  // namespace zyk::win
