/*
 * Plays the part of a screen in memory: windows are records with pixels, input is injected and
 * time is a counter. `windows_` holds the records and `order_` their ids from top to bottom; the
 * two must hold the same ids, since the lookups along `order_` use `at`. Present copies a
 * program's pixels in, and Picture and PixelAt read the composed screen back. Events queue up in
 * `events_` through Inject and a few other calls, Poll empties the queue, and Wait decides what
 * happens when there is nothing in it.
 */
#include <zyk/platform/display/headless/headless_display.h>

#include <algorithm>

namespace zyk::display {

using namespace zyk::user;

HeadlessDisplay::HeadlessDisplay() = default;

DisplayWindow HeadlessDisplay::CreateWindow(const DisplayWindowParams& params) {
  // Ids count upwards and are not given out again after a window is destroyed, so an old id cannot
  // reach a new window.
  DisplayWindow id = nextId_++;
  WindowInfo& w = windows_[id];
  w.bounds = params.bounds;
  w.title = params.title;
  w.kind = params.kind;
  w.owner = params.owner;
  w.topmost = params.topmost;
  // The front of `order_` is the top of the stack.
  order_.insert(order_.begin(), id);
  return id;
}

// Both containers are cleared together; an id left in `order_` would make WindowAt, Picture and
// PixelAt throw.
void HeadlessDisplay::DestroyWindow(DisplayWindow window) {
  windows_.erase(window);
  std::erase(order_, window);
}

// Moves the window only: the pixels and their size change with the next Present.
void HeadlessDisplay::SetBounds(DisplayWindow window, TRect bounds) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.bounds = bounds;
}

void HeadlessDisplay::SetVisible(DisplayWindow window, bool visible, bool activate) {
  if (auto it = windows_.find(window); it != windows_.end()) {
    it->second.visible = visible;
    // Showing without activation, or hiding, leaves the place in the stack alone.
    if (visible && activate) Restack(window, true);
  }
}

void HeadlessDisplay::SetTitle(DisplayWindow window, const std::string& title) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.title = title;
}

void HeadlessDisplay::SetState(DisplayWindow window, ShowState state) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.state = state;
}

void HeadlessDisplay::SetTopmost(DisplayWindow window, bool topmost) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.topmost = topmost;
}

void HeadlessDisplay::SetOwner(DisplayWindow window, DisplayWindow owner) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.owner = owner;
}

void HeadlessDisplay::Restack(DisplayWindow window, bool top) {
  // Without this check an unknown id would enter `order_`, and the `windows_[id]` below would
  // create an empty record for it.
  if (!windows_.count(window)) return;
  // Taken out first so that the id is not listed twice. With T kept on top and the order T, A, B,
  // raising B gives B, T, A, and the partition turns that into T, B, A: B passes A but not T.
  std::erase(order_, window);
  if (top)
    order_.insert(order_.begin(), window);
  else
    order_.push_back(window);
  // Windows kept on top stay above the others.
  std::stable_partition(order_.begin(), order_.end(), [&](DisplayWindow id) { return windows_[id].topmost; });
}

void HeadlessDisplay::Activate(DisplayWindow window) { Restack(window, true); }

// The rectangles are relative to the window's corner; an empty list means the whole window shows.
void HeadlessDisplay::SetShape(DisplayWindow window, std::span<const TRect> rects) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.shape.assign(rects.begin(), rects.end());
}

void HeadlessDisplay::Present(DisplayWindow window, PixelView buffer, std::span<const TRect> damage) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  WindowInfo& w = it->second;
  // Also true for the first non-empty buffer, as the stored size starts from the record's initial
  // one. The stored pixels no longer fit, so everything is copied, whatever the damage says.
  if (w.width != buffer.width || w.height != buffer.height) {
    w.width = buffer.width;
    w.height = buffer.height;
    w.pixels.assign(static_cast<size_t>(w.width) * static_cast<size_t>(w.height), 0);
    // The full copy covers the damage; emptying it keeps the loop below from copying and counting
    // it again.
    damage = {};
    for (int y = 0; y < w.height; ++y)
      std::copy_n(buffer.pixels + static_cast<ptrdiff_t>(y) * buffer.stride, w.width,
                  w.pixels.begin() + static_cast<ptrdiff_t>(y) * w.width);
    presentedArea_ += int64_t{w.width} * w.height;
  }
  for (const TRect& r : damage) {
    // Clips to the buffer: in a window 16 wide, damage from -5 to 20 becomes 0 to 16.
    int left = std::max(0, r.Left), right = std::min(w.width, r.Right);
    int top = std::max(0, r.Top), bottom = std::min(w.height, r.Bottom);
    if (left >= right) continue;
    for (int y = top; y < bottom; ++y)
      std::copy_n(buffer.pixels + static_cast<ptrdiff_t>(y) * buffer.stride + left, right - left,
                  w.pixels.begin() + static_cast<ptrdiff_t>(y) * w.width + left);
    // Counts pixels copied, so overlapping rectangles count twice. The `max` keeps a rectangle
    // clipped to nothing in height from lowering the sum.
    presentedArea_ += int64_t{right - left} * std::max(0, bottom - top);
  }
  // Counts the call even when no pixel was copied, but not one for an unknown window.
  ++presents_;
}

// Resets the sum, so each call tells the area presented since the one before.
int64_t HeadlessDisplay::TakePresentedArea() {
  int64_t a = presentedArea_;
  presentedArea_ = 0;
  return a;
}

// Appends to `out` in the order of arrival and leaves what is already there.
void HeadlessDisplay::Poll(std::vector<DisplayEvent>& out) {
  while (!events_.empty()) {
    out.push_back(std::move(events_.front()));
    events_.pop_front();
  }
}

// Returns at once if an event is queued. Otherwise the idle callback gets a chance to supply one,
// and only then does time pass or the wait fail.
void HeadlessDisplay::Wait(int64_t timeoutMs) {
  if (!events_.empty()) return;
  if (idle_) {
    // Marks the time the callback is running.
    inIdle_ = true;
    idle_();
    inIdle_ = false;
    if (!events_.empty()) return;
  }
  if (timeoutMs >= 0) {
    // Time passes at once for a program that waits for a timer.
    now_ += static_cast<uint64_t>(timeoutMs);
    return;
  }
  // A negative timeout means waiting without end. With no event queued and none from the callback,
  // nothing could end it, so the program is told that the connection is lost instead of hanging.
  DisplayEvent lost;
  lost.kind = DisplayEvent::ConnectionLost;
  lost.text = "headless display: the program waits for input that nobody will give";
  events_.push_back(lost);
}

void HeadlessDisplay::ClipboardSetText(const std::string& text) {
  clipboard_ = text;
  // Remembered so that SetForeignClipboard knows whether there is an owner to notify.
  owned_ = true;
}

std::optional<std::string> HeadlessDisplay::ClipboardText() { return clipboard_; }

// Acts as another program taking the clipboard. The loss is reported once: a second foreign text
// finds `owned_` false and queues nothing.
void HeadlessDisplay::SetForeignClipboard(std::optional<std::string> text) {
  clipboard_ = std::move(text);
  if (owned_) {
    owned_ = false;
    DisplayEvent e;
    e.kind = DisplayEvent::ClipboardLost;
    events_.push_back(e);
  }
}

void HeadlessDisplay::Inject(DisplayEvent event) {
  // Replaces any time the caller set, so events carry the simulated clock, cut to 32 bits.
  event.time = static_cast<uint32_t>(now_);
  if (event.kind == DisplayEvent::MouseMove || event.kind == DisplayEvent::ButtonDown ||
      event.kind == DisplayEvent::ButtonUp || event.kind == DisplayEvent::Wheel)
    cursorPos_ = event.point;
  events_.push_back(std::move(event));
}

bool HeadlessDisplay::AcceptDroppedFiles(DisplayWindow window, bool accept) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return false;
  it->second.acceptsFiles = accept;
  return true;
}

// Goes from the top down, so the first hit is the uppermost window. Right and bottom edges are
// outside: bounds from 0 to 10 contain 9 but not 10. 0 means no window.
DisplayWindow HeadlessDisplay::WindowAt(TPoint screen) const {
  for (DisplayWindow id : order_) {
    const WindowInfo& info = windows_.at(id);
    if (info.visible && info.state != user::ShowState::Minimized && screen.X >= info.bounds.Left &&
        screen.X < info.bounds.Right && screen.Y >= info.bounds.Top && screen.Y < info.bounds.Bottom)
      return id;
  }
  return 0;
}

// Points into `windows_`, so the result must not be kept beyond the window's destruction.
const HeadlessDisplay::WindowInfo* HeadlessDisplay::Info(DisplayWindow window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

std::vector<uint32_t> HeadlessDisplay::Picture() const {
  int width = screen_.Width(), height = screen_.Height();
  std::vector<uint32_t> screen(static_cast<size_t>(width) * static_cast<size_t>(height), 0x3A6EA5);
  // Paints from the bottom up, so that higher windows overwrite lower ones.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const WindowInfo& w = windows_.at(*it);
    if (!w.visible || w.state == ShowState::Minimized) continue;
    for (int y = 0; y < w.height; ++y) {
      // Turns window rows into rows of the picture, whose origin is the screen's corner: with the
      // screen's top at -100 and a window at 20, its first row lands in row 120.
      int sy = w.bounds.Top + y - screen_.Top;
      if (sy < 0 || sy >= height) continue;
      for (int x = 0; x < w.width; ++x) {
        int sx = w.bounds.Left + x - screen_.Left;
        if (sx < 0 || sx >= width) continue;
        // Pixels outside the shape are left out, so what lies beneath shows through.
        if (!w.shape.empty() && std::none_of(w.shape.begin(), w.shape.end(), [&](const TRect& r) {
              return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
            }))
          continue;
        screen[static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)] =
            w.pixels[static_cast<size_t>(y) * static_cast<size_t>(w.width) + static_cast<size_t>(x)];
      }
    }
  }
  return screen;
}

// Searches from the top down and stops at the first window that covers the point, which gives the
// same value as Picture without composing it all.
uint32_t HeadlessDisplay::PixelAt(TPoint p) const {
  for (DisplayWindow id : order_) {
    const WindowInfo& w = windows_.at(id);
    if (!w.visible || w.state == ShowState::Minimized) continue;
    int x = p.X - w.bounds.Left, y = p.Y - w.bounds.Top;
    // Tested against the presented pixels, not the bounds, so a window that has presented nothing
    // is looked through.
    if (x < 0 || y < 0 || x >= w.width || y >= w.height) continue;
    if (!w.shape.empty() && std::none_of(w.shape.begin(), w.shape.end(), [&](const TRect& r) {
          return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
        }))
      continue;
    return w.pixels[static_cast<size_t>(y) * static_cast<size_t>(w.width) + static_cast<size_t>(x)];
  }
  // Must stay equal to the fill value in Picture, or the two would disagree where no window is.
  return 0x3A6EA5;
}

}  // namespace zyk::display
