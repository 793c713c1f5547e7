/*
 * Drives forms on a headless display as a person would, by turning control coordinates into screen
 * points for the test driver. Modal forms and menus run their own loops, so a test queues its
 * answers before it opens one. Two idle hooks take them: the application's OnIdle hands a modal
 * form to its answer, and the display's idle handler works through a menu path one step per call.
 * A menu item that is not found is noted in menuProblem_ rather than raised.
 */
#include <zyk/platform/desktop/testing/ui.h>

#include <zyk/platform/gdi/bitmaps/png.h>
#include <zyk/platform/gdi/dc/surface.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/menus/menus.h>

namespace zyk {

TestUi::TestUi() : driver_(std::make_unique<display::TestDriver>()) {
  InitApplication();
  Application->OnIdle = [this](TObject* sender, bool& done) { OnIdle(sender, done); };
  driver_->Display().SetIdleHandler([this] { OnMenuIdle(); });
}

TestUi::~TestUi() {
  DoneApplication();
  driver_.reset();
}

TPoint TestUi::ScreenPoint(TControl* control, std::optional<TPoint> at) const {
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

bool TestUi::DropFiles(TControl* control, std::vector<std::string> files, std::optional<TPoint> at) {
  return driver_->DropFiles(ScreenPoint(control, at), std::move(files));
}

TColor TestUi::Pixel(TControl* control, TPoint at) const {
  // Red and blue change places and green stays: 0x00FF8000 on the screen becomes 0x000080FF.
  const uint32_t rgb = driver_->Pixel(control->ClientToScreen(at));
  // The screen holds 0x00RRGGBB; colours are 0x00BBGGRR.
  return MakeColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

bool TestUi::SavePicture(const std::string& path) const {
  const TRect screen = driver_->Display().ScreenRect();
  const std::vector<uint32_t> pixels = driver_->Picture();
  gdi::Surface surface(screen.Width(), screen.Height());
  // The picture is one run of pixels, row after row: with a width of 800, row 2 starts at index
  // 1600.
  for (int y = 0; y < screen.Height(); ++y)
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * screen.Width(), screen.Width(), surface.Row(y));
  return gdi::SavePng(surface, path);
}

void TestUi::AnswerModal(std::function<void(TCustomForm& form)> answer) { answers_.push_back(std::move(answer)); }

TNotifyEvent TestUi::Record(std::string what) {
  return [this, what = std::move(what)](TObject*) { journal_.push_back(what); };
}

void TestUi::OnIdle(TObject*, bool& done) {
  done = true;
  if ((answers_.empty() && !standing_) || !Screen) return;
  // The answer goes to the innermost modal form: one shown from inside another's loop leaves the outer disabled.
  TCustomForm* modal = nullptr;
  // A later modal form replaces the one found only if its window is enabled, so a disabled outer
  // form loses to the enabled inner one whether it comes first or last in the list.
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    if (!form->Modal() || !form->Visible()) continue;
    if (!modal || (form->HandleAllocated() && win::IsWindowEnabled(form->Handle()))) modal = form;
  }
  if (!modal) return;
  std::function<void(TCustomForm&)> answer = standing_;
  // The answer leaves the queue before it runs, because it may open another modal form, whose loop
  // comes back here and must find the next answer.
  if (!answers_.empty()) {
    answer = std::move(answers_.front());
    answers_.pop_front();
  }
  answer(*modal);
  // The loop looks at the form again before it waits: the answer may have closed it.
  done = false;
}

void TestUi::AnswerMenu(std::vector<std::string> path) { menuAnswers_.push_back({std::move(path), 0}); }

void TestUi::CancelMenu() { menuAnswers_.push_back({}); }

void TestUi::ChooseMenu(TCustomForm* form, std::vector<std::string> path) {
  if (path.empty() || !form->Menu()) {
    menuProblem_ = "the form has no menu bar";
    return;
  }
  const win::HMENU bar = form->Menu()->Handle();
  const std::string wanted = StripHotkey(path.front());
  for (int i = 0; i < win::GetMenuItemCount(bar); ++i) {
    if (StripHotkey(win::GetMenuString(bar, static_cast<win::UINT>(i), win::MF_BYPOSITION)) != wanted) continue;
    win::RECT r;
    win::GetMenuItemRect(form->Handle(), bar, static_cast<win::UINT>(i), &r);
    // The rest of the path is queued before the press, as the menu loop runs inside Pump below:
    // File, Open leaves Open for OnMenuIdle. A path of one item needs only the click.
    if (path.size() > 1) menuAnswers_.push_back({std::vector<std::string>(path.begin() + 1, path.end()), 0});
    // Press and release both reach the loop that the press starts.
    const TPoint at{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    driver_->MoveTo(at);
    driver_->Display().SetCursorPos(at);
    for (auto kind : {user::DisplayEvent::ButtonDown, user::DisplayEvent::ButtonUp}) {
      user::DisplayEvent e;
      e.kind = kind;
      e.point = at;
      e.button = 1;
      driver_->Display().Inject(e);
    }
    driver_->Pump();
    return;
  }
  menuProblem_ = "no item \"" + path.front() + "\" in the menu bar";
}

void TestUi::OnMenuIdle() {
  if (!user::MenuLoopActive()) return;
  if (menuAnswers_.empty()) {
    if (!standing_) return;
    menuAnswers_.push_back({});
  }
  MenuAnswer& answer = menuAnswers_.front();
  const std::vector<user::OpenMenu> open = user::OpenMenus();
  if (answer.path.empty() || answer.next >= answer.path.size()) {
    // One Esc is sent per idle call, and the answer stays queued while more than one menu is open,
    // so nested menus are closed by the calls that follow.
    if (open.size() <= 1) menuAnswers_.pop_front();  // this Esc ends the loop
    driver_->KeyDown(win::VK_ESCAPE);
    driver_->KeyUp(win::VK_ESCAPE);
    return;
  }
  // The item sits in the menu opened last: for a bar's answer the pop-ups below it.
  const user::OpenMenu& menu = open.back();
  const std::string wanted = StripHotkey(answer.path[answer.next]);
  for (const user::OpenMenuItem& item : menu.items) {
    // Only the text before the tab is compared, so an item Open with a shortcut after the tab
    // matches plain Open.
    if (item.separator || StripHotkey(item.text.substr(0, item.text.find('\t'))) != wanted) continue;
    // With a path of two items, next goes from 0 to 1 and the answer stays for the submenu; from 1
    // to 2 it is finished and removed, before the click can start anything that reads the queue.
    if (++answer.next == answer.path.size()) menuAnswers_.pop_front();
    const TPoint at{(item.screen.Left + item.screen.Right) / 2, (item.screen.Top + item.screen.Bottom) / 2};
    driver_->Display().SetCursorPos(at);
    driver_->MoveTo(at);
    driver_->Press();
    driver_->Release();
    return;
  }
  menuProblem_ = "no item \"" + answer.path[answer.next] + "\" in the open menu";
  answer.path.clear();  // close the menu instead
}

}  // namespace zyk
