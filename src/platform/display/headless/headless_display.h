// A display with no window server: a screen in memory made of the presented
// back buffers, input that tests inject, and a clock that moves only when told.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <zyk/platform/user/display.h>

namespace zyk::display {

class HeadlessDisplay : public user::Display {
 public:
  HeadlessDisplay();

  const char* Name() const override { return "headless"; }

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
  bool BeginMoveResize(user::DisplayWindow, int, TPoint, int) override { return false; }
  void SetCursor(user::DisplayWindow window, user::CursorShape shape) override {
    cursor_ = shape;
    cursorImage_ = 0;
  }
  void SetCursorImage(user::DisplayWindow window, uint64_t key, const win::IconImage& image) override {
    cursor_ = user::CursorShape::None;
    cursorImage_ = key;
    cursorPicture_ = image;
  }

  TPoint CursorPos() override { return cursorPos_; }
  void SetCursorPos(TPoint point) override { cursorPos_ = point; }
  void ClipCursor(std::optional<TRect> rect) override { clip_ = rect; }
  TRect ScreenRect() override { return screen_; }
  TRect WorkArea() override { return workArea_; }
  int PixelsPerInch() override { return pixelsPerInch_; }
  void GrabPointer(user::DisplayWindow, bool) override {}
  unsigned LockKeys() override { return 0; }

  void Poll(std::vector<user::DisplayEvent>& out) override;
  void Wait(int64_t timeoutMs) override;
  void Wake() override {}
  uint64_t Now() override { return now_; }
  void Flush() override {}
  bool Live() const override { return false; }

  void ClipboardSetText(const std::string& text) override;
  std::optional<std::string> ClipboardText() override;
  bool ClipboardOwned() override { return owned_; }
  void Beep() override { ++beeps_; }
  bool AcceptDroppedFiles(user::DisplayWindow window, bool accept) override;
  bool RegisterHotKey(uint32_t id, unsigned modifiers, int vk) override;
  bool UnregisterHotKey(uint32_t id) override;
  bool SetTrayIcon(uint32_t id, user::PixelView icon, const std::string& tip) override;
  bool RemoveTrayIcon(uint32_t id) override;

  // For tests.
  void Inject(user::DisplayEvent event);
  void Advance(uint64_t ms) { now_ += ms; }
  /// The screen: the desktop colour under every visible window, bottom first.
  std::vector<uint32_t> Picture() const;
  uint32_t PixelAt(TPoint p) const;
  int Beeps() const { return beeps_; }
  user::CursorShape Cursor() const { return cursor_; }
  /// The key of the program's own cursor shown last, 0 while a stock shape shows; and its picture.
  uint64_t CursorImageKey() const { return cursorImage_; }
  const win::IconImage& CursorPicture() const { return cursorPicture_; }
  /// Where ClipCursor keeps the pointer; nullopt when it is free.
  std::optional<TRect> CursorClip() const { return clip_; }
  /// Another program takes the clipboard with this text; nullopt empties it.
  void SetForeignClipboard(std::optional<std::string> text);
  /// What another program would read from the clipboard now.
  std::optional<std::string> ForeignClipboard() const { return clipboard_; }
  void SetScreen(TRect screen, TRect workArea) { screen_ = screen, workArea_ = workArea; }
  void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
  /// Called when the program waits with nothing to do; it may inject input.
  void SetIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }
  /// True while the idle handler runs: a loop of the program waits and will take what is injected.
  bool InIdle() const { return inIdle_; }

  struct WindowInfo {
    TRect bounds;
    bool visible = false;
    std::string title;
    user::ShowState state = user::ShowState::Normal;
    bool topmost = false;
    user::WindowKind kind = user::WindowKind::Normal;
    user::DisplayWindow owner = 0;
    std::vector<TRect> shape;
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    bool acceptsFiles = false;
  };
  const WindowInfo* Info(user::DisplayWindow window) const;
  /// The visible window at a screen point, front first; 0 where there is none.
  user::DisplayWindow WindowAt(TPoint screen) const;
  /// Every window, front first.
  const std::vector<user::DisplayWindow>& Stacking() const { return order_; }
  int Presents() const { return presents_; }

  /// The user presses a key with modifiers (MOD_ flags) while another program has the focus: the program hears it
  /// when it holds that hot key. Answers whether it does.
  bool PressHotKey(unsigned modifiers, int vk);
  /// Another program holds the key, so that registering it is refused.
  void TakeHotKeyElsewhere(unsigned modifiers, int vk) { foreignHotKeys_.insert({modifiers, vk}); }
  struct TrayIcon {
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    std::string tip;
  };
  /// The notification area: whether there is one (there is by default), and the icons shown in it.
  void SetTrayAvailable(bool available) { trayAvailable_ = available; }
  const std::map<uint32_t, TrayIcon>& TrayIcons() const { return trayIcons_; }
  /// The user works the mouse on a tray icon: `kind` a mouse event, `button` 1 left, 2 right, 3 middle; a double
  /// click is a ButtonDown with delta 2. False when no such icon is shown.
  bool TrayMouse(uint32_t id, user::DisplayEvent::Kind kind, int button, bool doubleClick = false);
  /// Pixels presented since the last call, summed over rectangles.
  int64_t TakePresentedArea();

 private:
  std::map<user::DisplayWindow, WindowInfo> windows_;
  std::vector<user::DisplayWindow> order_;
  std::deque<user::DisplayEvent> events_;
  user::DisplayWindow nextId_ = 1;
  uint64_t now_ = 1000;
  TPoint cursorPos_{0, 0};
  TRect screen_{0, 0, 1280, 1024};
  TRect workArea_{0, 0, 1280, 994};
  int pixelsPerInch_ = 96;
  int beeps_ = 0;
  int presents_ = 0;
  int64_t presentedArea_ = 0;
  user::CursorShape cursor_ = user::CursorShape::Arrow;
  uint64_t cursorImage_ = 0;
  win::IconImage cursorPicture_;
  std::optional<TRect> clip_;
  std::optional<std::string> clipboard_;
  bool owned_ = false;
  std::function<void()> idle_;
  bool inIdle_ = false;
  std::map<uint32_t, std::pair<unsigned, int>> hotKeys_;
  std::set<std::pair<unsigned, int>> foreignHotKeys_;
  bool trayAvailable_ = true;
  std::map<uint32_t, TrayIcon> trayIcons_;
};

}  // namespace zyk::display
