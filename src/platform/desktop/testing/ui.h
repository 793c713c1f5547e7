// The test driver of the class library: a case reads as what a person does.
//
//   TestUi ui;
//   auto* form = ui.Show(New<TMyForm>(Application));
//   ui.Click(form->OkButton);
//   ui.Type("12");
//   ui.Advance(500);
//   EXPECT_EQ(ui.Pixel(form->Gauge, {3, 3}), clNavy);
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <zyk/platform/display/headless/test_driver.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

class TestUi {
 public:
  /// A fresh headless display and a fresh application and screen.
  TestUi();
  /// Frees the application (and so its forms) before the display goes.
  ~TestUi();
  TestUi(const TestUi&) = delete;
  TestUi& operator=(const TestUi&) = delete;

  /// Shows the form and lets it paint.
  template <class F>
  F* Show(F* form) {
    form->Show();
    Pump();
    return form;
  }

  /// Points are in the control's client coordinates; the default is its centre.
  void Click(TControl* control, std::optional<TPoint> at = {}, int button = 1);
  void DoubleClick(TControl* control, std::optional<TPoint> at = {});
  void MoveTo(TControl* control, std::optional<TPoint> at = {});
  void Press(int button = 1) { driver_->Press(button); }
  void Release(int button = 1) { driver_->Release(button); }
  void Drag(TControl* control, TPoint from, TPoint to, int steps = 4);
  void Wheel(TControl* control, int notches);
  /// Another program drops files on the control at a point of it; false when its window does not take them.
  bool DropFiles(TControl* control, std::vector<std::string> files, std::optional<TPoint> at = {});
  /// Each character as a person types it.
  void Type(const std::string& utf8) { driver_->Type(utf8); }
  void Key(int vk) { driver_->Key(vk); }
  void KeyDown(int vk) { driver_->KeyDown(vk); }
  void KeyUp(int vk) { driver_->KeyUp(vk); }
  /// Moves the test clock; timers fire as they fall due.
  void Advance(uint64_t ms) { driver_->Advance(ms); }
  void Pump() { driver_->Pump(); }

  /// The colour shown at a point of the control, as the screen has it.
  TColor Pixel(TControl* control, TPoint at) const;
  /// Writes the whole screen as a PNG file.
  bool SavePicture(const std::string& path) const;
  int Beeps() const { return driver_->Beeps(); }

  /// The next modal form to show is handed to `answer` from inside its own loop.
  void AnswerModal(std::function<void(TCustomForm& form)> answer);

  /// From now on a modal form that no answer is queued for goes to `answer`, and a menu loop that none is queued
  /// for is closed with Esc: for drivers of random input, which cannot know what their clicks open.
  void AnswerAlways(std::function<void(TCustomForm& form)> answer) { standing_ = std::move(answer); }

  /// Inside the next menu loop, clicks the items of the path in turn: the pop-up's item, or a
  /// bar item then the items of the menus it opens. Captions match without their "&".
  void AnswerMenu(std::vector<std::string> path);
  /// Opens the form's menu bar at the path's first item and chooses the rest, as a person would.
  void ChooseMenu(TCustomForm* form, std::vector<std::string> path);
  /// Inside the next menu loop, presses Esc until the menu closes.
  void CancelMenu();
  /// What a menu answer could not find, for the test to check; empty when all went well.
  const std::string& MenuProblem() const { return menuProblem_; }

  /// A journal of events: `control->OnClick = ui.Record("ok clicked");`.
  TNotifyEvent Record(std::string what);
  std::vector<std::string>& Journal() { return journal_; }

  display::TestDriver& Driver() { return *driver_; }

 private:
  TPoint ScreenPoint(TControl* control, std::optional<TPoint> at) const;
  void OnIdle(TObject* sender, bool& done);
  void OnMenuIdle();

  struct MenuAnswer {
    std::vector<std::string> path;  // empty: Esc until closed
    size_t next = 0;
  };
  std::deque<MenuAnswer> menuAnswers_;
  std::string menuProblem_;

  std::unique_ptr<display::TestDriver> driver_;
  std::deque<std::function<void(TCustomForm&)>> answers_;
  std::function<void(TCustomForm&)> standing_;
  std::vector<std::string> journal_;
};

}  // namespace zyk
