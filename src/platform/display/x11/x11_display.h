// The X11 display through xcb. The server shows each top-level window's back
// buffer; the window manager, when there is one, moves, stacks and iconifies.
#pragma once

#include <memory>
#include <string>

#include <zyk/platform/user/display.h>

namespace zyk::display {

// Implements the display interface over one server connection, with its working state in the
// X11State behind s_. Poll handles the events the server has sent, queues the display events made
// from them, and hands that queue to the caller; Wait sleeps until there may be something to poll
// or the time is up, and Wake ends that sleep early. Once the connection is marked lost, Poll only
// hands over what is still queued, and Wait, Flush and Sync return at once.
struct X11State;

class X11Display : public user::Display {
 public:
  /// nullptr with the reason when no server can be reached.
  static std::unique_ptr<X11Display> Connect(std::string& why);
  // Has no inline body, because destroying s_ needs the complete X11State, which is only
  // forward-declared here.
  ~X11Display() override;

  const char* Name() const override { return "x11"; }

  user::DisplayWindow CreateWindow(const user::DisplayWindowParams& params) override;
  void DestroyWindow(user::DisplayWindow window) override;
  void SetBounds(user::DisplayWindow window, TRect bounds) override;
  void SetVisible(user::DisplayWindow window, bool visible, bool activate) override;
  void SetTitle(user::DisplayWindow window, const std::string& title) override;
  void SetState(user::DisplayWindow window, user::ShowState state) override;
  void SetTopmost(user::DisplayWindow window, bool topmost) override;
  void SetOwner(user::DisplayWindow window, user::DisplayWindow owner) override;
  void Restack(user::DisplayWindow window, bool top) override;
  void Activate(user::DisplayWindow window) override;
  void SetShape(user::DisplayWindow window, std::span<const TRect> rects) override;
  void Present(user::DisplayWindow window, user::PixelView buffer, std::span<const TRect> damage) override;
  std::shared_ptr<gdi::PixelMemory> BufferMemory() override;
  void AwaitPresented() override;
  bool BeginMoveResize(user::DisplayWindow window, int hit, TPoint screenPoint, int button) override;
  void SetCursor(user::DisplayWindow window, user::CursorShape shape) override;
  void SetCursorImage(user::DisplayWindow window, uint64_t key, const win::IconImage& image) override;

  TPoint CursorPos() override;
  void SetCursorPos(TPoint point) override;
  void ClipCursor(std::optional<TRect> rect) override;
  TRect ScreenRect() override;
  TRect WorkArea() override;
  int PixelsPerInch() override;
  void GrabPointer(user::DisplayWindow window, bool grab) override;
  unsigned LockKeys() override;

  void Poll(std::vector<user::DisplayEvent>& out) override;
  // A negative timeout sets no limit, but while clipboard transfers are outgoing the sleep is cut
  // to 1000 ms so that Poll can expire them: -1 becomes 1000, 200 stays 200. An event read here is
  // deferred, not handled.
  void Wait(int64_t timeoutMs) override;
  void Wake() override;
  uint64_t Now() override;
  void Flush() override;
  // Makes a round trip: the server works in order, so the reply to a plain focus query shows that
  // it has processed the requests sent before. The pixel memory is then told that it has settled.
  void Sync() override;

  void ClipboardSetText(const std::string& text) override;
  std::optional<std::string> ClipboardText() override;
  bool ClipboardOwned() override;
  void Beep() override;
  bool ReadServerSettings(user::ServerSettings& out) override;
  bool WriteServerSettings(const user::ServerSettings& settings) override;
  bool SetLockKey(int vk, bool on) override;

  user::ForeignWindow FindForeignWindow(const char* className, const char* title, user::ForeignWindow after) override;
  bool ForeignWindowExists(user::ForeignWindow window) override;
  bool ForeignWindowIconic(user::ForeignWindow window) override;
  bool SendForeignRequest(user::ForeignWindow window, user::ForeignRequest request) override;
  bool AcceptDroppedFiles(user::DisplayWindow window, bool accept) override;
  bool RegisterHotKey(uint32_t id, unsigned modifiers, int vk) override;
  bool UnregisterHotKey(uint32_t id) override;
  bool SetTrayIcon(uint32_t id, user::PixelView icon, const std::string& tip) override;
  bool RemoveTrayIcon(uint32_t id) override;

 private:
  X11Display();
  std::unique_ptr<X11State> s_;
};

}  // namespace zyk::display
