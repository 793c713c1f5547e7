/*
 * Lets a test act as the user: points within a control become screen points and go to a display
 * driver, and pixels are read back the same way. Modal forms are answered from the idle handler,
 * since the test's own code is waiting inside the modal loop by then.
 */
#include <zyk/platform/vcl/testing/ui.h>

#include <zyk/platform/gdi/png.h>
#include <zyk/platform/gdi/surface.h>

namespace zyk {

// The driver exists before the application starts and outlives it; the destructor keeps the same
// nesting.
TestUi::TestUi() : driver_(std::make_unique<display::TestDriver>()) {
  InitApplication();
  Application->OnIdle = [this](TObject* sender, bool& done) { OnIdle(sender, done); };
}

TestUi::~TestUi() {
  DoneApplication();
  driver_.reset();
}

TPoint TestUi::ScreenPoint(TControl* control, std::optional<TPoint> at) const {
  // Without a point the centre is used: 8, 8 for a control of 16 by 16.
  const TPoint local = at ? *at : TPoint{control->Width() / 2, control->Height() / 2};
  return control->ClientToScreen(local);
}

void TestUi::Click(TControl* control, std::optional<TPoint> at, int button) {
  driver_->Click(ScreenPoint(control, at), button);
}

void TestUi::DoubleClick(TControl* control, std::optional<TPoint> at) {
  driver_->DoubleClick(ScreenPoint(control, at));
}

void TestUi::MoveTo(TControl* control, std::optional<TPoint> at) { driver_->MoveTo(ScreenPoint(control, at)); }

void TestUi::Drag(TControl* control, TPoint from, TPoint to, int steps) {
  driver_->Drag(control->ClientToScreen(from), control->ClientToScreen(to), steps);
}

void TestUi::Wheel(TControl* control, int notches) {
  driver_->MoveTo(ScreenPoint(control, {}));
  driver_->Wheel(notches);
}

TColor TestUi::Pixel(TControl* control, TPoint at) const {
  // Red reads as 0x00FF0000 and leaves as 0x000000FF.
  const uint32_t rgb = driver_->Pixel(control->ClientToScreen(at));
  // The screen holds 0x00RRGGBB; colours are 0x00BBGGRR.
  return MakeColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

bool TestUi::SavePicture(const std::string& path) const {
  const TRect screen = driver_->Display().ScreenRect();
  const std::vector<uint32_t> pixels = driver_->Picture();
  gdi::Surface surface(screen.Width(), screen.Height());
  for (int y = 0; y < screen.Height(); ++y)
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * screen.Width(), screen.Width(), surface.Row(y));
  return gdi::SavePng(surface, path);
}

void TestUi::AnswerModal(std::function<void(TCustomForm& form)> answer) { answers_.push_back(std::move(answer)); }

TNotifyEvent TestUi::Record(std::string what) {
  // The handler writes to this object's journal, so it must not be called after the TestUi is
  // gone.
  return [this, what = std::move(what)](TObject*) { journal_.push_back(what); };
}

void TestUi::OnIdle(TObject*, bool& done) {
  done = true;
  if (answers_.empty() || !Screen) return;
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    if (form->Modal() && form->Visible()) {
      // Taken off the queue before it runs, so a modal loop opened by the answer gets the next
      // one. One idle pass gives one answer.
      auto answer = std::move(answers_.front());
      answers_.pop_front();
      answer(*form);
      // The loop looks at the form again before it waits: the answer may have closed it.
      done = false;
      return;
    }
  }
}

}  // namespace zyk
