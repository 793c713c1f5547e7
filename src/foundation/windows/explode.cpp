/*
 * Draws an opening effect straight on the screen: a list of rectangles is worked out from a start
 * point and the form's window, then drawn as focus rectangles in two equal passes. Both form
 * functions normalise the step count, pack their settings behind an untyped pointer and give
 * Animate a small function that turns them into the list. Animate works synchronously and returns
 * when the second pass is done, so it can be called before the form is shown.
 */
#include <zyk/foundation/windows/explode.h>

#include <zyk/foundation/application/application.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/painting/window_dc_guard.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

namespace {

int32_t Trunc(double value) { return static_cast<int32_t>(value); }

uint8_t EffectDelay() { return ZYKApplication ? ZYKApplication->DlgEffectDelay : 3; }

// The pause between rectangles: the program sleeps until a message comes or the time is up, and handles none.
void Pause(int32_t delay) {
  win::MsgWaitForMultipleObjects(0, nullptr, win::FALSE, static_cast<win::DWORD>(delay), win::QS_ALLINPUT);
}

// Draws the run twice on the screen: the second pass inverts every outline back.
void Animate(TCustomForm* form, int32_t startX, int32_t startY, int32_t delay,
             std::vector<TRect> (*rects)(TPoint, const TRect&, const void*), const void* extra) {
  if (!form) return;
  TPoint start{startX, startY};
  // A negative X is only a marker, and the Y passed with it is ignored.
  if (startX < 0) win::GetCursorPos(&start);
  // Pause casts the delay to an unsigned DWORD, where -1 would mean an endless wait.
  if (delay <= 0) delay = 1;
  TRect window;
  win::GetWindowRect(form->Handle(), &window);
  // Worked out once for both passes: an inverting outline vanishes only when it is drawn again at
  // exactly the same pixels.
  const std::vector<TRect> run = rects(start, window, extra);
  for (int pass = 0; pass < 2; ++pass) {
    for (const TRect& r : run) {
      Pause(delay);
      // Each outline shows as it is drawn; the screen is read only where it goes.
      const user::TakenDC screen = user::TakenDC::ScreenPart(r);
      win::DrawFocusRect(screen, &r);
    }
  }
}

// Carries the settings through Animate's untyped pointer; it may live on the caller's stack
// because Animate keeps no pointer after it returns.
struct Ext2 {
  int32_t steps;
  TSize size;
  bool approach;
};

}  // namespace

// Position and size grow together in equal parts. From (100, 100) to a 400 x 300 window at (300,
// 200) in 40 steps, rectangle 20 is (200, 150, 400, 300) and rectangle 40 is the window itself.
// Steps of 0 or less give an empty list.
std::vector<TRect> ZYKExplodeRects(TPoint start, const TRect& window, int32_t steps) {
  const double dL = static_cast<double>(window.Left - start.X) / steps;
  const double dT = static_cast<double>(window.Top - start.Y) / steps;
  const double dW = static_cast<double>(window.Width()) / steps;
  const double dH = static_cast<double>(window.Height()) / steps;
  std::vector<TRect> rects;
  for (int32_t i = 1; i <= steps; ++i) {
    const int32_t left = Trunc(start.X + dL * i), top = Trunc(start.Y + dT * i);
    rects.push_back({left, top, Trunc(left + dW * i), Trunc(top + dH * i)});
  }
  return rects;
}

// With approach the list holds 2 * steps rectangles, the first half of constant size; without it
// only the growing half.
std::vector<TRect> ZYKExplodeRects2(TPoint start, const TRect& window, int32_t steps, TSize startSize, bool approach) {
  const int32_t cx = start.X + (window.Left - start.X) / 2, cy = window.Bottom;
  std::vector<TRect> rects;
  if (approach) {
    const double dx = static_cast<double>(cx - start.X) / steps, dy = static_cast<double>(cy - start.Y) / steps;
    for (int32_t i = 1; i <= steps; ++i) {
      const int32_t left = Trunc(start.X + dx * i), top = Trunc(start.Y + dy * i);
      rects.push_back({left, top, left + startSize.cx, top + startSize.cy});
    }
  }
  const double dx = static_cast<double>(window.Left - cx) / steps, dy = static_cast<double>(window.Top - cy) / steps;
  // Only the difference to the start size is spread over the steps: from 20 to 400 wide in 40
  // steps adds 9.5 each, so step 20 is 210 wide.
  const double dW = static_cast<double>(window.Width() - startSize.cx) / steps;
  const double dH = static_cast<double>(window.Height() - startSize.cy) / steps;
  for (int32_t i = 1; i <= steps; ++i) {
    const int32_t left = Trunc(cx + dx * i), top = Trunc(cy + dy * i);
    rects.push_back({left, top, Trunc(left + dW * i + startSize.cx), Trunc(top + dH * i + startSize.cy)});
  }
  return rects;
}

void ZYKExplodeForm(TCustomForm* form) { ZYKExplodeFormExt(form, -1, 0, 40, EffectDelay()); }

void ZYKExplodeFormExt(TCustomForm* form, int32_t startX, int32_t startY, int32_t steps, int32_t delay) {
  const int32_t n = ZYKExplodeSteps(steps);
  Animate(
      form, startX, startY, delay,
      [](TPoint start, const TRect& window, const void* extra) {
        return ZYKExplodeRects(start, window, *static_cast<const int32_t*>(extra));
      },
      &n);
}

void ZYKExplodeForm2(TCustomForm* form) { ZYKExplodeFormExt2(form, -1, 0, 40, 20, 10, EffectDelay(), true); }

void ZYKExplodeFormExt2(TCustomForm* form, int32_t startX, int32_t startY, int32_t steps, int32_t startWidth,
                        int32_t startHeight, int32_t delay, bool approach) {
  const Ext2 extra{ZYKExplodeSteps(steps), {startWidth, startHeight}, approach};
  Animate(
      form, startX, startY, delay,
      [](TPoint start, const TRect& window, const void* e) {
        const auto& x = *static_cast<const Ext2*>(e);
        return ZYKExplodeRects2(start, window, x.steps, x.size, x.approach);
      },
      &extra);
}

}  // namespace zyk
