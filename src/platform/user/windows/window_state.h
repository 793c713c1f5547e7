// Inside the window layer: the records behind window handles, the queues and
// the desktop's shared state. Not for code outside the room.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <zyk/platform/gdi/dc/surface.h>
#include <zyk/platform/user/display.h>
#include <zyk/platform/user/painting/rect_set.h>
#include <zyk/platform/user/types.h>

namespace zyk::user {

/// Window positions and sizes are held to what the window server takes (16-bit coordinates), so that no sum of
/// them leaves the integers, however far a caller asks.
constexpr int kMaxWindowCoordinate = 32767;
inline int HeldCoordinate(int v) { return std::clamp(v, -kMaxWindowCoordinate - 1, kMaxWindowCoordinate); }
inline int HeldExtent(int v) { return std::clamp(v, 0, kMaxWindowCoordinate); }

// Private SetWindowPos flags for the client area, as the system has them.
constexpr win::UINT SWP_NOCLIENTSIZE = 0x0800, SWP_NOCLIENTMOVE = 0x1000, SWP_STATECHANGED = 0x8000;

struct WindowClass {
  std::string name;
  win::WNDCLASSEX info;
  win::ATOM atom = 0;
  std::vector<uint8_t> classExtra;
  int windows = 0;
};

struct ScrollBarState {
  win::SCROLLINFO info{sizeof(win::SCROLLINFO), 0, 0, 100, 0, 0, 0};
  bool shown = false;
  win::UINT disabledArrows = 0;
};

/// The back buffer of a top-level window and what of it waits to be shown.
struct BackBuffer {
  explicit BackBuffer(std::shared_ptr<gdi::PixelMemory> memory) : surface(0, 0, std::move(memory)) {}
  gdi::Surface surface;  ///< top-down rows of `width` pixels
  int width = 0;
  int height = 0;
  RectSet damage;
  DisplayWindow display = 0;
  /// The pixels to draw on, once the display has read what it was handed of them.
  gdi::Surface& ToDrawOn();
  uint32_t* Pixels() { return ToDrawOn().Row(0); }
  /// The pixels as they are, to read.
  const uint32_t* Shown() const { return surface.Row(0); }
};

struct Window {
  win::HWND handle = 0;
  WindowClass* cls = nullptr;
  win::WNDPROC proc = nullptr;
  win::DWORD style = 0;
  win::DWORD exStyle = 0;
  std::string text;
  win::HWND parent = 0;  ///< 0 for top-level windows
  win::HWND owner = 0;
  std::vector<win::HWND> children;  ///< front (top of the z-order) first
  TRect rect;                       ///< in the parent's client coordinates, or on the screen
  TRect client;                     ///< in window coordinates
  win::LONG_PTR id = 0;
  win::LONG_PTR userData = 0;
  win::HINSTANCE instance = 0;
  win::HMENU menu = 0;
  std::vector<uint8_t> extra;
  std::vector<std::pair<std::string, win::HANDLE>> props;
  std::thread::id thread;

  RectSet update;  ///< window coordinates, client area only
  bool erase = false;
  bool ncPaint = false;
  bool internalPaint = false;
  bool inPaint = false;
  bool paintBegun = false;  ///< BeginPaint ran during the WM_PAINT now being handled
  RectSet paintArea;        ///< root buffer coordinates, while WM_ERASEBKGND of a paint runs

  ShowState state = ShowState::Normal;
  TRect normalRect;  ///< the restored rectangle, whatever the state
  TPoint maxPosition{-1, -1};
  bool restoreToMaximized = false;

  bool hasRegion = false;
  RectSet region;  ///< window coordinates
  win::HRGN regionHandle = 0;

  ScrollBarState hscroll, vscroll;
  bool active = false;  ///< caption drawn active
  bool destroying = false;
  bool created = false;      ///< WM_NCCREATE answered; WM_NCDESTROY due
  int8_t showNotifying = 0;  ///< WM_SHOWWINDOW being sent: 1 showing, -1 hiding
  win::HMENU systemMenu = 0;
  std::unique_ptr<BackBuffer> buffer;  ///< top-level windows only

  /// The visible areas last worked out, by (client only, clip children), and the layout they were worked out in.
  struct VisibleCache {
    uint64_t layout = 0;
    RectSet area;
  };
  VisibleCache visible[4];
  /// The children that show, front first, with their rectangles: what clips each other and this window's area.
  struct ShowingChild {
    TRect rect;  ///< in this window's client coordinates
    Window* window = nullptr;
  };
  struct ShowingChildren {
    uint64_t layout = 0;
    std::vector<ShowingChild> list;
  };
  ShowingChildren showing;
};

struct SentMessage {
  win::HWND hwnd = 0;
  win::UINT msg = 0;
  win::WPARAM wParam = 0;
  win::LPARAM lParam = 0;
  win::LRESULT result = 0;
  bool done = false;
  std::exception_ptr error;
};

struct Timer {
  win::HWND hwnd = 0;
  win::UINT_PTR id = 0;
  win::UINT interval = 0;
  uint64_t due = 0;
  win::TIMERPROC proc = nullptr;
  bool posted = false;  ///< a WM_TIMER of it waits in the queue
};

/// One per thread that has windows or messages.
struct ThreadQueue {
  std::thread::id thread;
  win::DWORD id = 0;
  std::mutex lock;  ///< guards posted and sent, which other threads fill
  std::condition_variable wake;
  std::deque<win::MSG> posted;
  std::deque<std::shared_ptr<SentMessage>> sent;
  bool usesDisplay = false;

  // Used by the owning thread only.
  std::deque<win::MSG> input;
  std::vector<Timer> timers;
  bool quit = false;
  int quitCode = 0;
  win::MSG last{};
  int inSend = 0;
};

/// What the pointer and keyboard did last, for double clicks and the moves
/// that precede presses.
struct PointerState {
  TPoint pos;
  win::HWND lastMoveWindow = 0;
  /// The window that the latest mouse event went to, known before WM_SETCURSOR: the one whose display
  /// window a new cursor shows on.
  win::HWND cursorWindow = 0;
  TPoint lastMovePoint{INT32_MIN, INT32_MIN};
  win::HWND lastClickWindow = 0;
  win::UINT lastClickMessage = 0;
  uint64_t lastClickTime = 0;
  TPoint lastClickPoint;
  bool lastWasDouble = false;
  win::HWND tracking = 0;  ///< TrackMouseEvent leave tracking
  win::HWND hoverWindow = 0;
  std::optional<TRect> clip;
};

struct Caret {
  win::HWND hwnd = 0;
  win::HBITMAP bitmap = 0;
  int width = 0;
  int height = 0;
  TPoint pos;
  int hidden = 1;   ///< born hidden
  bool on = false;  ///< blink phase
  uint64_t nextBlink = 0;
  TRect drawnAt;  ///< in the top-level's buffer, when drawn
  win::HWND drawnIn = 0;
  std::vector<uint32_t> saved;    ///< pixels under the caret
  std::vector<uint32_t> pattern;  ///< a bitmap caret's pixels, 0x00RRGGBB, row by row
};

/// Guards the handle table against lookups from other threads. It is held for a few loads and stores, and taken
/// for every handle looked up, so it spins rather than asks the thread library to sleep.
class TableLock {
 public:
  void lock() noexcept {
    while (locked_.exchange(true, std::memory_order_acquire))
      while (locked_.load(std::memory_order_relaxed)) std::this_thread::yield();
  }
  void unlock() noexcept { locked_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> locked_{false};
};

struct Desktop {
  TableLock tableLock;  ///< guards the slots against lookups from other threads
  struct Slot {
    uint32_t generation = 1;
    std::unique_ptr<Window> window;
  };
  std::deque<Slot> slots;
  std::atomic<uint64_t> retired{0};  ///< counts the handles retired: what Find found before may be gone
  std::vector<uint32_t> freeSlots;
  std::vector<std::unique_ptr<Window>> graveyard;
  std::vector<win::HWND> topLevels;  ///< front first
  int dispatchDepth = 0;

  std::vector<std::unique_ptr<WindowClass>> classes;
  std::map<std::string, win::UINT> registeredMessages;

  win::HWND focus = 0;
  win::HWND active = 0;
  win::HWND capture = 0;
  win::HWND lockedUpdate = 0;
  win::HCURSOR cursor = 0;
  DisplayWindow cursorDisplay = 0;  ///< the top-level window that the cursor was last shown on
  bool appActive = false;
  PointerState pointer;
  Caret caret;
  win::UINT caretBlink = 530;
  win::UINT doubleClickTime = 500;
  uint8_t keys[256] = {};  ///< bit 7 down, bit 0 toggled
  std::vector<DisplayEvent> pendingEvents;
  std::deque<DisplayEvent> rawInput;
  int beeps = 0;
  /// The window that follows a move the display made: it tells the display nothing back. Others moved meanwhile
  /// (its shadow, its owned windows) do.
  win::HWND followingDisplay = 0;
  /// The window that the window manager is moving or sizing, told WM_ENTERSIZEMOVE and owed WM_EXITSIZEMOVE.
  win::HWND movedByManager = 0;
  bool displayLost = false;  ///< told once, then the loop ends
  struct HotKey {
    win::HWND window = 0;
    win::UINT modifiers = 0;
    win::UINT vk = 0;
  };
  std::map<int, HotKey> hotKeys;  ///< the registered hot keys, by their ids
  /// Counts the changes to where windows are, how they stack, show and are shaped; 0 is never current.
  std::atomic<uint64_t> layout{1};
};

Desktop& TheDesktop();
Display& TheDisplay();
bool HasDisplay();
/// The display in use, opened now when the program has chosen one to open on need; nullptr without either.
Display* AvailableDisplay();

// Handles.
Window* Find(win::HWND hwnd);
/// Handles of other programs' windows carry a bit above every handle of the table (whose generations never reach
/// it), with the display's id of the window below; Find gives nullptr for them.
static_assert(sizeof(win::HWND) >= 8);
constexpr win::HWND kForeignHandleBit = win::HWND{1} << 62;
inline bool IsForeignHandle(win::HWND hwnd) { return (hwnd & kForeignHandleBit) != 0; }
inline ForeignWindow ForeignOf(win::HWND hwnd) { return static_cast<ForeignWindow>(hwnd & 0xFFFFFFFFu); }
inline win::HWND ForeignHandle(ForeignWindow window) { return window ? kForeignHandleBit | window : 0; }
Window& Get(win::HWND hwnd);  ///< raises on a bad handle
/// The thread of a window, read under the table's lock: safe from any thread.
bool ThreadOf(win::HWND hwnd, std::thread::id& thread);
win::HWND NewHandle(std::unique_ptr<Window> window);
void RetireHandle(win::HWND hwnd);
void BuryDeadWindows();

ThreadQueue& MyQueue();
ThreadQueue* QueueById(win::DWORD id);
WindowClass* FindClass(const char* name);
void SentMessageDone(const std::shared_ptr<SentMessage>& item);
ThreadQueue* QueueOf(std::thread::id thread);

/// Sends through the window's procedure with the dead-window guard.
win::LRESULT Send(win::HWND hwnd, win::UINT msg, win::WPARAM wParam = 0, win::LPARAM lParam = 0);

// Geometry in the top-level window's buffer.
/// Takes the window out of its parent's children, or out of the top-level windows.
void Unlink(Window& w);
Window* RootOf(Window& w);
TPoint WindowOriginInRoot(const Window& w);
TPoint ScreenOrigin(const Window& w);  ///< the window's top-left on the screen
bool IsShowing(const Window& w);       ///< visible with every ancestor visible
/// Where the window may paint, in root buffer coordinates. Kept until the layout changes.
RectSet VisibleArea(Window& w, bool clientOnly, bool clipChildren);
/// Whatever changes a window's place, size, client area, stacking, tree, visibility, state or shape says so here:
/// the visible areas worked out before are then worked out again.
inline void LayoutChanged() { TheDesktop().layout.fetch_add(1, std::memory_order_relaxed); }

// Painting inside the layer.
void InvalidateWindow(Window& w, const RectSet* area, bool erase, bool children, bool frame);
/// The window at a screen point among the top-level windows below the one `above` lies in (0: all of them).
win::HWND WindowFromPointBelow(TPoint p, win::HWND above);
/// Registers the window classes that the layer provides itself ("MDICLIENT"), the first time one is asked for;
/// true if `name` is one of them.
bool RegisterSystemClass(const char* name);
/// Lets CreateDC("DISPLAY") make screen DCs like GetDC(0), and DeleteDC give them back.
void InstallScreenDCs();
/// The active MDI child of the client window that `frame` holds; 0 when none.
win::HWND ActiveMdiChild(win::HWND frame);
/// That child when it is maximised: the frame's menu bar shows its icon and buttons.
win::HWND MaximizedMdiChild(win::HWND frame);
/// The caption a window shows: its text, and a maximised MDI child's in brackets after it ("Frame - [Child]").
std::string FrameTitle(win::HWND frame, const std::string& own);
/// Shows a frame's caption and menu bar again after its maximised MDI child changed.
void RefreshFrameTitle(win::HWND frame);
/// Follows a press of the left button until its release, with the pointer captured; `over` says whether a
/// screen point is on the button, `show` (if any) draws it pressed or not. True when let go over it.
bool TrackButtonPress(win::HWND hwnd, const std::function<bool(TPoint)>& over, const std::function<void(bool)>& show);
/// The small picture of a window that stands for its system menu.
void DrawWindowIcon(win::HDC dc, TRect r);
/// A press on `target` activates the MDI child it lies in, if that is not active.
void ActivateMdiChildOf(win::HWND target);
/// Invalidates the part of `area` (window coordinates of `w`) that each visible child covers, at every depth;
/// `throughClipping` also reaches the children of windows that clip theirs, for pixels that have just come into
/// view.
void InvalidateChildren(Window& w, const RectSet& area, bool erase, bool frame, bool throughClipping = false);
/// All of a window that has just come into view, and every visible descendant: they are uncovered
/// whatever the clipping styles say.
void InvalidateUncovered(Window& w);
void FillArea(Window& root, const RectSet& area, uint32_t rgb);
void MarkDamage(Window& root, const RectSet& area);
void PresentAll();
/// A new display's clock starts afresh: drawing outside a paint shows at once again.
void ResetPresentThrottle();
Window* FindPaintWindow(ThreadQueue& q);
void PaintNonClient(Window& w);
void ResizeBuffer(Window& w);
uint32_t SysColorRgb(int index);

/// A DC on the window's part of its top-level buffer, clipped to where it shows
/// (and to `limit`, in root coordinates, when given). Drawing reaches the
/// screen at the next present, without invalidation. Freed by ReleaseDC.
/// `limitVisible`: the limit is already within what the window shows now (a paint area), so the visible area
/// need not be worked out again for this first use.
win::HDC MakeWindowDC(Window& w, bool client, bool clipChildren, const RectSet* limit, bool limitVisible = false);
/// Window DCs that are still out follow their window: after it moved, was sized, shown, hidden, stacked or
/// re-parented they draw where it now shows; once it or its top-level window is gone (`dying`), nowhere. When
/// `changed` is given, with the place it had in its top-level window before (`before`), only the DCs that the change
/// can reach are made again: those of its own tree, of the windows it lies in, and of the windows it covered or
/// covers now.
void RefreshWindowDCs(win::HWND dying = 0, win::HWND changed = 0, const TRect* before = nullptr);
RectSet RegionRects(win::HRGN region);
/// `area` without all of `cuts` (which may overlap), in one pass through a region.
RectSet CutOut(const RectSet& area, std::span<const TRect> cuts);

// The non-client area.
TRect FrameInsets(win::DWORD style, win::DWORD exStyle);
int CaptionHeight(win::DWORD style, win::DWORD exStyle);
win::LRESULT HitTestFrame(Window& w, TPoint screen);
TRect ClientFromWindow(Window& w, TRect windowRect);
void RecalcClient(Window& w);
void DrawCaretOverlay();
void EraseCaretOverlay();

// Input.
void PumpDisplay();
bool ConvertNextInput(ThreadQueue& q);
void ForgetWindowInput(win::HWND hwnd);
void SetActive(win::HWND hwnd, win::WORD how);
void DispatchDisplayEvent(const DisplayEvent& e);
/// A focus change that waited behind raw input, as a loop of its own takes that input: dispatched (true), or
/// not one (false).
bool DispatchIfFocus(const DisplayEvent& e);
/// Tells the display whether the top-level window of `w` takes dropped files, now that a window of it changed.
void TellDisplayDropTarget(Window& w);
/// Hands files dropped on the top-level window to the window under the point that takes them.
void DeliverDroppedFiles(Window& top, const DisplayEvent& e);
void KillTimersOf(win::HWND hwnd);
void ClipboardLost();
void DestroySystemMenu(Window& w);
void DestroyCaretOf(win::HWND hwnd);

// Move and size loop of the non-client area's default.
void RunMoveSizeLoop(win::HWND hwnd, win::LRESULT hit, TPoint start);
/// Fetches and handles one raw display event inside a nested loop; false when none.
bool PumpOneForLoop(ThreadQueue& q);

}  // namespace zyk::user
