// The one interface between the window layer and a window server. The layer
// keeps every window, child and message itself; a display only shows the
// back buffers of top-level windows, reports input and keeps the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/dc/surface.h>
#include <zyk/platform/rtl/geometry.h>

namespace zyk::user {

/// A top-level window as the display knows it; 0 is none.
using DisplayWindow = uint32_t;
/// A top-level window of another program of the same user on the same display; 0 is none.
using ForeignWindow = uint32_t;

/// What one program may ask of another's window.
enum class ForeignRequest : uint8_t {
  Restore = 1,  ///< restore it from its minimised state
  Raise = 2,    ///< bring the program to the front
};

enum class WindowKind : uint8_t {
  Normal,  ///< managed: the window manager moves, stacks and iconifies it
  Owned,   ///< managed and kept above its owner (dialogs)
  Popup,   ///< unmanaged: menus, hints, drop-downs
};

enum class ShowState : uint8_t { Normal, Minimized, Maximized };

/// The shapes the layer asks for; the display maps them to its own cursors.
enum class CursorShape : uint8_t {
  None,
  Arrow,
  IBeam,
  Wait,
  Cross,
  UpArrow,
  SizeAll,
  SizeNWSE,
  SizeNESW,
  SizeWE,
  SizeNS,
  No,
  Hand,
  AppStarting,
  Help
};

struct DisplayWindowParams {
  TRect bounds;  ///< screen coordinates, frame included
  WindowKind kind = WindowKind::Normal;
  DisplayWindow owner = 0;
  bool topmost = false;
  bool taskbar = true;
  std::string title;
  std::string className;  ///< the window's class, by which other programs find it
};

/// Keyboard modifiers as the display saw them with an event.
enum ModifierBits : uint8_t { modShift = 1, modControl = 2, modAlt = 4, modAltGr = 8 };

struct DisplayEvent {
  enum Kind : uint8_t {
    MouseMove,
    ButtonDown,  ///< button: 1 left, 2 right, 3 middle
    ButtonUp,
    Wheel,    ///< delta: signed, 120 a notch, positive away from the user
    KeyDown,  ///< vk, scan; text holds what the key types (may be empty); repeat for auto-repeat
    KeyUp,
    Text,          ///< text typed without a key of its own (input method, compose)
    Configured,    ///< the window server moved or sized the window: bounds
    StateChanged,  ///< state: minimised, maximised or normal by the window manager
    CloseRequest,  ///< the window manager's close button
    Exposed,       ///< part of the window must be shown again: bounds in window coordinates
    FocusIn,
    FocusOut,
    PointerLeft,     ///< the pointer left every window of this program
    ClipboardLost,   ///< another program took the clipboard
    ConnectionLost,  ///< the window server went away; the program ends in order
    Requested,       ///< another program of this user asked for the window: request
    FilesDropped,    ///< files were dropped on the window: files, at point (screen coordinates)
    ScreenChanged,   ///< the screen took another size: bounds
    /// The window manager began moving or sizing the window itself (the Configured events of the gesture follow),
    /// or ended that.
    MoveSizeStarted,
    MoveSizeEnded,
    HotKeyPressed,  ///< a hot key of this program was pressed, whichever program has the focus: hotKey
    TrayMouse,  ///< the mouse on a tray icon of this program: trayIcon, trayMessage (WM_MOUSEMOVE, WM_LBUTTONDOWN...)
  };
  Kind kind = MouseMove;
  DisplayWindow window = 0;
  TPoint point;  ///< screen coordinates, for mouse events
  TRect bounds;
  int button = 0;
  int delta = 0;
  int vk = 0;
  int scan = 0;
  bool repeat = false;
  bool dead = false;  ///< a KeyDown of a dead key: text is the accent that it puts on the next character
  uint8_t modifiers = 0;
  ShowState state = ShowState::Normal;
  ForeignRequest request = ForeignRequest::Raise;
  std::string text;
  std::vector<std::string> files;  ///< local paths, for FilesDropped
  uint32_t time = 0;               ///< milliseconds of the display clock
  uint32_t hotKey = 0;             ///< the id the hot key was registered with
  uint32_t trayIcon = 0;           ///< the id the tray icon was set with
  uint32_t trayMessage = 0;
};

/// What the window server keeps of the keyboard and the screen for the user.
struct ServerSettings {
  bool bell = true;                   ///< the warning beep sounds
  unsigned repeatDelayMs = 500;       ///< a held key repeats after this
  unsigned repeatIntervalMs = 33;     ///< and then every this
  unsigned screenSaverSeconds = 600;  ///< idle time before the screen saver starts; 0: it never does
};

/// Pixels of a back buffer: 0x00RRGGBB, rows of `stride` pixels.
struct PixelView {
  const uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

class Display {
 public:
  virtual ~Display() = default;

  /// "x11" or "headless".
  virtual const char* Name() const = 0;

  // Top-level windows.
  virtual DisplayWindow CreateWindow(const DisplayWindowParams& params) = 0;
  virtual void DestroyWindow(DisplayWindow window) = 0;
  virtual void SetBounds(DisplayWindow window, TRect bounds) = 0;
  virtual void SetVisible(DisplayWindow window, bool visible, bool activate) = 0;
  virtual void SetTitle(DisplayWindow window, const std::string& title) = 0;
  virtual void SetState(DisplayWindow window, ShowState state) = 0;
  virtual void SetTopmost(DisplayWindow window, bool topmost) = 0;
  virtual void SetOwner(DisplayWindow window, DisplayWindow owner) = 0;
  /// Raises above the program's other windows, or lowers below them.
  virtual void Restack(DisplayWindow window, bool top) = 0;
  virtual void Activate(DisplayWindow window) = 0;
  /// The window's shape in window coordinates; empty removes it.
  virtual void SetShape(DisplayWindow window, std::span<const TRect> rects) = 0;
  /// Shows the given parts of the back buffer.
  virtual void Present(DisplayWindow window, PixelView buffer, std::span<const TRect> damage) = 0;
  /// Memory that the display shows back buffers straight from, or nullptr. Present then may read such a buffer
  /// after it returns, until AwaitPresented.
  virtual std::shared_ptr<gdi::PixelMemory> BufferMemory() { return nullptr; }
  /// Waits until the display has read every buffer it was handed: the layer calls it before it draws on one.
  virtual void AwaitPresented() {}
  /// Hands a move or size gesture to the window manager; false when there is
  /// none that takes it, and the layer runs its own loop. `hit` is a HT code.
  virtual bool BeginMoveResize(DisplayWindow window, int hit, TPoint screenPoint, int button) = 0;
  virtual void SetCursor(DisplayWindow window, CursorShape shape) = 0;
  /// A cursor of the program's own drawing. One `key` always names one picture, so a display may keep what it
  /// made of it.
  virtual void SetCursorImage(DisplayWindow window, uint64_t key, const win::IconImage& image) = 0;

  // The pointer and the screen.
  virtual TPoint CursorPos() = 0;
  virtual void SetCursorPos(TPoint point) = 0;
  /// Keeps the pointer inside a screen rectangle; nullopt frees it.
  virtual void ClipCursor(std::optional<TRect> rect) = 0;
  virtual TRect ScreenRect() = 0;
  virtual TRect WorkArea() = 0;
  virtual int PixelsPerInch() = 0;
  /// Whether the pointer buttons may be grabbed for a capture; displays that
  /// cannot simply ignore it.
  virtual void GrabPointer(DisplayWindow window, bool grab) = 0;

  // Lock keys: bit 0 Caps, bit 1 Num, bit 2 Scroll.
  virtual unsigned LockKeys() = 0;

  // Events and time.
  /// Takes the events that arrived, without waiting.
  virtual void Poll(std::vector<DisplayEvent>& out) = 0;
  /// Sleeps until an event arrives, Wake is called, or `timeoutMs` passes
  /// (negative: no limit). The headless display never sleeps.
  virtual void Wait(int64_t timeoutMs) = 0;
  /// May be called from any thread.
  virtual void Wake() = 0;
  /// Milliseconds since an arbitrary start; the headless clock moves only when told.
  virtual uint64_t Now() = 0;
  virtual void Flush() = 0;
  /// Flushes and waits until the server has handled every request so far.
  virtual void Sync() { Flush(); }
  /// Whether waiting can bring input that is not here yet. False for the
  /// headless display, whose input is all injected beforehand, so that the
  /// layer's own loops (moving, sizing, scroll bars) end when it runs out.
  virtual bool Live() const { return true; }

  // The clipboard, as UTF-8 text.
  virtual void ClipboardSetText(const std::string& text) = 0;
  /// The text another program holds, or nullopt; gives up after the display's time limit.
  virtual std::optional<std::string> ClipboardText() = 0;
  virtual bool ClipboardOwned() = 0;

  virtual void Beep() = 0;
  /// The keyboard's and the screen's settings that the window server keeps for the user; false when the display
  /// keeps none (the layer keeps its own then).
  virtual bool ReadServerSettings(ServerSettings& out) { return false; }
  virtual bool WriteServerSettings(const ServerSettings& settings) { return false; }
  /// Turns a lock key (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) on or off for the whole keyboard; false when it cannot.
  virtual bool SetLockKey(int vk, bool on) { return false; }

  // Windows of other programs. Only those of the same user are found, and a request from another program is
  // checked to come from this user before it reaches the layer. A display without other programs finds none.
  /// The next top-level window after `after` (0: the first, front first) of another program whose class
  /// (any letter case) and title match; a null name matches any.
  virtual ForeignWindow FindForeignWindow(const char* className, const char* title, ForeignWindow after) { return 0; }
  virtual bool ForeignWindowExists(ForeignWindow window) { return false; }
  virtual bool ForeignWindowIconic(ForeignWindow window) { return false; }
  /// Asks the window's program; false when the window is gone or its program did not take the request.
  virtual bool SendForeignRequest(ForeignWindow window, ForeignRequest request) { return false; }

  // The notification area; a display without one refuses.
  /// Shows the icon, or changes the one shown with that id; the display keeps its own copy of the pixels.
  virtual bool SetTrayIcon(uint32_t id, PixelView icon, const std::string& tip) { return false; }
  virtual bool RemoveTrayIcon(uint32_t id) { return false; }
  /// Takes a key with modifiers (MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4, MOD_WIN 8) for the whole screen, whatever
  /// lock keys are on; false when another program holds it, the display has no such key, or the id is taken.
  virtual bool RegisterHotKey(uint32_t id, unsigned modifiers, int vk) { return false; }
  virtual bool UnregisterHotKey(uint32_t id) { return false; }
  /// Whether other programs may drop files on the window; the layer says so whenever that changes.
  virtual bool AcceptDroppedFiles(DisplayWindow window, bool accept) { return false; }
};

/// The display the layer works on; nullptr before one is installed.
Display* CurrentDisplay();
/// Installs the display (the layer takes ownership); replaces none while windows live.
void InstallDisplay(std::unique_ptr<Display> display);
/// Removes the display after every window is gone, e.g. at the end of a test.
std::unique_ptr<Display> UninstallDisplay();
/// Called when the layer needs a display and none is installed. The display
/// room sets it to its own choice; without one, the layer raises.
void SetDisplayFactory(std::unique_ptr<Display> (*factory)());

}  // namespace zyk::user
