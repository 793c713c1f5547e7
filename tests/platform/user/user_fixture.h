// A headless screen for each test, a class whose procedure records what it
// receives, and helpers to make windows of it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <zyk/platform/display/headless/test_driver.h>
#include <zyk/platform/user/user.h>

namespace zyk::test {

struct Received {
  win::HWND hwnd;
  win::UINT msg;
  win::WPARAM wParam;
  win::LPARAM lParam;
};

class UserTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// A window of the recording class; `parent` 0 makes a top-level one.
  win::HWND Make(win::DWORD style, TRect bounds, win::HWND parent = 0, win::DWORD exStyle = 0,
                 const char* cls = "Recorder");
  /// The messages received, in order, of the given numbers (all when empty).
  std::vector<win::UINT> Messages(std::initializer_list<win::UINT> only = {}, win::HWND from = 0) const;
  /// As "hwnd:msg" strings, names given by the test.
  std::vector<std::string> Trace(std::initializer_list<win::UINT> only) const;
  void Clear() { log.clear(); }
  std::string Name(win::HWND h) const;

  display::TestDriver* ui = nullptr;
  std::vector<std::pair<win::HWND, std::string>> names;

 public:
  static std::vector<Received> log;
  /// Runs before the default for every recorded message; return true to answer with `answer`.
  static std::function<bool(win::HWND, win::UINT, win::WPARAM, win::LPARAM, win::LRESULT& answer)> hook;

 private:
  std::unique_ptr<display::TestDriver> driver_;
};

win::LRESULT RecordingProc(win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l);

}  // namespace zyk::test
