// The low half of the test driver: a headless display installed for the test,
// input as a person gives it, the test clock, and the screen's pixels. The
// class library's driver wraps this one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <zyk/platform/display/headless/headless_display.h>
#include <zyk/platform/user/types.h>

namespace zyk::display {

class TestDriver {
 public:
  /// Installs a fresh headless display; the destructor takes it away again
  /// (every window must be gone by then).
  TestDriver();
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  HeadlessDisplay& Display() { return *display_; }

  // The pointer, in screen coordinates. Each call runs the loop afterwards.
  void MoveTo(TPoint screen);
  void Press(int button = 1);
  void Release(int button = 1);
  void Click(TPoint screen, int button = 1);
  void DoubleClick(TPoint screen, int button = 1);
  void Drag(TPoint from, TPoint to, int steps = 4);
  /// Positive notches turn away from the user.
  void Wheel(int notches);
  /// Another program drops files at a screen point, on the window in front there. False, and nothing is
  /// delivered, when that window does not take dropped files.
  bool DropFiles(TPoint screen, std::vector<std::string> files);
  /// The window manager moves or sizes the window in front at a screen point itself, as when a person drags it by
  /// the manager's own grip: the gesture starts and the window goes through `places`, and the gesture goes on
  /// until EndWindowManagerMove. The window; 0, and nothing done, where there is none.
  user::DisplayWindow WindowManagerMove(TPoint screen, const std::vector<TRect>& places);
  void EndWindowManagerMove(user::DisplayWindow window);
  /// The screen takes another size, as when it is set up anew: every top-level window hears of it.
  void ChangeScreen(TRect screen, TRect workArea);
  /// A point given in a window's client coordinates, on the screen.
  static TPoint ScreenPoint(win::HWND hwnd, TPoint client);

  // The keyboard.
  void KeyDown(int vk, const std::string& text = {}, bool repeat = false);
  void KeyUp(int vk);
  /// Down and up of a dead key that puts `accent` on the next character (the layout composes that one).
  void DeadKey(int vk, const std::string& accent);
  /// Down and up, with the text a plain press of the key types.
  void Key(int vk);
  /// Each character as a person types it: letters, digits and space by their
  /// keys (capitals with Shift), anything else as composed text.
  void Type(const std::string& utf8);

  /// Moves the test clock, firing timers as they fall due: the window timers and, through the stepped timer
  /// clock that the driver puts in place while it lives, the multimedia timers and the timer threads.
  void Advance(uint64_t ms);
  /// Runs the message loop until nothing is left to do (timers not yet due wait).
  void Pump();

  uint32_t Pixel(TPoint screen) const { return display_->PixelAt(screen); }
  std::vector<uint32_t> Picture() const { return display_->Picture(); }
  int Beeps() const { return display_->Beeps(); }
  /// The screen's picture as a PNG file; false when it cannot be written.
  bool SavePng(const std::string& path) const;

 private:
  void Inject(user::DisplayEvent e);
  HeadlessDisplay* display_;
};

}  // namespace zyk::display
