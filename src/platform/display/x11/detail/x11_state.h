// Inside the X11 display: the connection, its atoms and windows, shared by
// the files for windows, the keyboard, the clipboard and window-manager hints.
#pragma once

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/user/display.h>

#include <zyk/platform/display/x11/detail/x11_shm.h>
#include <zyk/platform/display/x11/detail/xcb_reply.h>

struct xcb_cursor_context_t;

namespace zyk::display {

struct X11Window {
  xcb_window_t id = 0;
  TRect bounds;
  user::WindowKind kind = user::WindowKind::Normal;
  bool mapped = false;
  /// Inside a window manager's frame: the server's own configure events then give places in the frame.
  bool framed = false;
  bool topmost = false;
  user::ShowState state = user::ShowState::Normal;
  /// The window manager was asked to keep the window maximised, and places it while it is.
  bool maximizedByWm = false;
  xcb_gcontext_t gc = 0;
  bool acceptsFiles = false;
  /// The request that last gave the window a place or size, until the server tells of the window as it made it;
  /// 0 when none waits.
  uint32_t placedBy = 0;
};

struct X11Keyboard {
  xkb_context* context = nullptr;
  xkb_keymap* keymap = nullptr;
  xkb_state* state = nullptr;
  xkb_compose_table* composeTable = nullptr;
  xkb_compose_state* compose = nullptr;
  int32_t device = -1;
  uint8_t eventBase = 0;
  std::set<xcb_keycode_t> down;
};

/// An outgoing clipboard transfer in chunks.
struct IncrSend {
  xcb_window_t requestor = 0;
  xcb_atom_t property = 0;
  xcb_atom_t type = 0;
  size_t offset = 0;
  std::string data;
  std::chrono::steady_clock::time_point lastActivity;
  bool done = false;
};

/// A request of another program, waiting for its sender to repeat the number sent to it.
struct PendingRequest {
  user::DisplayWindow window = 0;
  xcb_window_t sender = 0;
  uint32_t code = 0;
  uint32_t time = 0;
  uint32_t nonce[2] = {};
  std::chrono::steady_clock::time_point expires;
};

/// A drag of another program over one of ours, by the drag-and-drop protocol.
struct DropOffer {
  xcb_window_t source = 0;
  xcb_window_t target = 0;  ///< our window under the pointer
  uint32_t version = 0;
  bool hasFiles = false;  ///< the source offers text/uri-list
  TPoint point;           ///< on the screen, from the last position
  bool converting = false;
};

struct X11State {
  xcb_connection_t* c = nullptr;
  xcb_screen_t* screen = nullptr;
  int wakeFd = -1;
  bool lost = false;
  /// The back buffers' memory, when the server can share it.
  std::shared_ptr<ShmMemory> memory;
  bool shape = false;
  bool haveWm = false;
  bool moveResize = false;
  bool maximizeHints = false;  ///< the manager maximises a window that asks through _NET_WM_STATE
  std::vector<PendingRequest> pendingRequests;
  bool activationAsked = false;  ///< a request of another program brings the next activation
  bool clientIds = false;        ///< the server tells which process made a window (X-Resource 1.2)
  uint8_t shapeEventBase = 0;
  uint32_t maxRequestBytes = 0;
  xcb_window_t helper = 0;  ///< owns the clipboard, receives conversions
  xcb_timestamp_t lastTime = XCB_CURRENT_TIME;
  /// The program holds a pointer grab of its own: the crossings that it brings are no one else's grab.
  bool ownGrab = false;
  /// Another client (the window manager) grabbed the keyboard away from us; while it holds it, a move or size of
  /// one of our windows that we did not ask for is the manager's gesture.
  bool grabbedAway = false;
  /// The window whose gesture the manager runs, told to the layer as started; 0 for none.
  user::DisplayWindow movedByManager = 0;
  /// The gesture is over; the layer hears of that after the events that came with its end.
  bool moveSizeEndOwed = false;
  std::map<user::DisplayWindow, X11Window> windows;
  std::map<xcb_window_t, user::DisplayWindow> byId;
  user::DisplayWindow nextId = 1;
  std::deque<user::DisplayEvent> pending;
  std::deque<XcbReply<xcb_generic_event_t>> deferred;  ///< taken off the wire while waiting for a reply
  X11Keyboard keyboard;
  xcb_cursor_context_t* cursorContext = nullptr;
  std::map<int, xcb_cursor_t> cursors;
  std::map<uint64_t, xcb_cursor_t> imageCursors;  ///< the program's own cursors, by their key
  bool barriersPossible = false;
  std::vector<uint32_t> barriers;  ///< the pointer barriers of ClipCursor
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  /// The desktop's work area as last read; read again when the root window says it changed.
  std::optional<TRect> workArea;

  // The clipboard.
  std::string clipboardText;
  bool clipboardOwned = false;
  std::vector<IncrSend> incoming;
  std::vector<IncrSend> outgoing;

  /// The hot keys grabbed on the root window: the key and the modifiers that make it, by the id registered.
  struct HotKeyGrab {
    xcb_keycode_t key = 0;
    uint16_t modifiers = 0;
  };
  std::map<uint32_t, HotKeyGrab> hotKeys;
  /// The icons docked in the desktop's tray, by the id they were set with.
  struct TrayWindow {
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    std::string tip;
    uint8_t lastButton = 0;  ///< the button of the last press, for double clicks; 0 after one
    xcb_timestamp_t lastPress = 0;
  };
  std::map<uint32_t, TrayWindow> trayIcons;

  std::map<std::string, xcb_atom_t> atomCache;
  xcb_atom_t Atom(const char* name);
  DropOffer drop;
  /// Sends a client message of `type` about `window`, with up to five numbers, to `destination` (the window
  /// itself when 0) for the clients that select `eventMask` there (its maker when 0).
  void SendClientMessage(xcb_window_t window, const char* type, std::initializer_list<uint32_t> data,
                         xcb_window_t destination = 0, uint32_t eventMask = 0);

  X11Window* Find(user::DisplayWindow id);
  void Push(user::DisplayEvent e) { pending.push_back(std::move(e)); }
  void Handle(xcb_generic_event_t* event);
  XcbReply<xcb_generic_event_t> NextEvent(bool block);
  /// Waits for an event that `match` accepts, up to `timeoutMs`; others stay queued.
  XcbReply<xcb_generic_event_t> WaitFor(int timeoutMs, bool (*match)(xcb_generic_event_t*, void*), void* data);
  void CheckConnection();
};

// x11_keyboard.cpp
bool SetUpKeyboard(X11State& s);
void TearDownKeyboard(X11State& s);
void HandleKeyEvent(X11State& s, xcb_key_press_event_t* e, bool press);
bool HandleXkbEvent(X11State& s, xcb_generic_event_t* e);
unsigned LockKeyBits(X11State& s);
/// The key that types the virtual key at the first level of the first layout; 0 when no key does.
xcb_keycode_t KeycodeOfVirtualKey(X11State& s, int vk);

// x11_tray.cpp
/// The events of a tray icon's window; false for every other.
bool TrayEvent(X11State& s, xcb_generic_event_t* e);

// x11_hot_keys.cpp
bool GrabHotKey(X11State& s, uint32_t id, unsigned modifiers, int vk);
bool UngrabHotKey(X11State& s, uint32_t id);
/// A key press that a hot-key grab brought: pushed as the hot key; false for any other key event.
bool HotKeyEvent(X11State& s, xcb_key_press_event_t* e, bool press);

// x11_clipboard.cpp
void ClipboardRequest(X11State& s, xcb_selection_request_event_t* e);
void ClipboardClear(X11State& s, xcb_selection_clear_event_t* e);
bool ClipboardProperty(X11State& s, xcb_property_notify_event_t* e);
void ClipboardExpire(X11State& s);
std::optional<std::string> ClipboardRead(X11State& s);
void ClipboardOwn(X11State& s, const std::string& text);

// x11_dnd.cpp
/// Says to other programs whether the window takes dropped files.
void SetDropTarget(X11State& s, X11Window& w, bool accept);
/// The drag-and-drop messages of another program; false for other client messages.
bool DropMessage(X11State& s, xcb_client_message_event_t* e);
/// The dropped data converted for us; false for other conversions.
bool DropData(X11State& s, xcb_selection_notify_event_t* e);
/// The local paths of a text/uri-list: file URIs of this machine, decoded; anything else is left out.
std::vector<std::string> LocalPathsOfUriList(std::string_view list);

// x11_foreign.cpp
/// The property that holds the layer's class of a window.
constexpr char kClassProperty[] = "_ZYK_WINDOW_CLASS";
/// The type of the client message by which one program asks another.
constexpr char kRequestMessage[] = "_ZYK_REQUEST";
/// To the sender: data[0] names the window asked, data[1] and data[2] the number to repeat.
constexpr char kRequestChallenge[] = "_ZYK_REQUEST_CHALLENGE";
/// From the sender to the window asked: data[0] and data[1] the number, data[2] the sender's window.
constexpr char kRequestAnswer[] = "_ZYK_REQUEST_ANSWER";
void SetUpForeign(X11State& s);
/// A request from another program, pushed as an event once its sender proved to be of this user.
void ForeignRequestArrived(X11State& s, xcb_client_message_event_t* e, user::DisplayWindow window);
void ForeignAnswerArrived(X11State& s, xcb_client_message_event_t* e, user::DisplayWindow window);
user::ForeignWindow FindForeign(X11State& s, const char* className, const char* title, user::ForeignWindow after);
bool ForeignExists(X11State& s, user::ForeignWindow window);
bool ForeignIconic(X11State& s, user::ForeignWindow window);
bool SendRequest(X11State& s, user::ForeignWindow window, user::ForeignRequest request);

// x11_wm.cpp
void SetWindowHints(X11State& s, X11Window& w, const user::DisplayWindowParams& p);
/// Adds or removes one state of _NET_WM_STATE, or two at once (`second`), as the manager should see them.
void SetNetState(X11State& s, X11Window& w, const char* state, bool on, const char* second = nullptr);
/// Hands a maximised window's place to the manager, or takes it back.
void SetMaximizedByWm(X11State& s, X11Window& w, bool maximized);
void ReadWmState(X11State& s, X11Window& w, user::DisplayWindow id);
void SetShapeRects(X11State& s, X11Window& w, std::span<const TRect> rects);
bool StartMoveResize(X11State& s, X11Window& w, int hit, TPoint at, int button);
/// The manager runs a move or size of the window now: the layer hears of it once.
void StartManagerMoveSize(X11State& s, user::DisplayWindow id);
void Activate(X11State& s, X11Window& w);

}  // namespace zyk::display
