// Window-procedure hooks on a real form: messages seen and passed on, hooks
// removed in any order, the end of a window, and removal that makes no window.
#include <zyk/foundation/windows/wnd_proc_component.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {
namespace {

constexpr win::UINT kProbe = win::WM_USER + 77;

/// A hook that notes what it sees, and may keep kProbe to itself.
class TRecordingHook : public TZYKWndProcComponent {
  ZYK_LOCAL_CLASS(TRecordingHook, TZYKWndProcComponent)

 public:
  std::vector<win::UINT> seen;
  std::vector<win::UINT> appSeen;
  bool consumeProbe = false;
  void Design() { SetState(csDesigning, true); }
  void Load(bool on) { SetState(csLoading, on); }

 protected:
  void WndProc(TMessage& message) override {
    seen.push_back(message.Msg);
    if (message.Msg == kProbe && consumeProbe) {
      message.Result = 1234;
      return;
    }
    Inherited::WndProc(message);
  }
  bool AppWndProc(TMessage& message) override {
    appSeen.push_back(message.Msg);
    return message.Msg == kProbe;
  }
};
void TRecordingHook::Describe(ClassBuilder<TRecordingHook>&) {}

/// Windows made for counting forms so far.
int windowsMade = 0;

/// A form that counts the windows made for it.
class TCountingForm : public TForm {
  ZYK_LOCAL_CLASS(TCountingForm, TForm)

 protected:
  void CreateWnd() override {
    ++windowsMade;
    Inherited::CreateWnd();
  }
};
void TCountingForm::Describe(ClassBuilder<TCountingForm>&) {}

// What reaches the form's own procedure, below every hook.
std::vector<win::UINT>* ownSeen = nullptr;
win::WNDPROC ownProc = nullptr;
win::LRESULT CALLBACK_Own(win::HWND hwnd, win::UINT msg, win::WPARAM w, win::LPARAM l) {
  if (ownSeen) ownSeen->push_back(msg);
  return win::CallWindowProc(ownProc, hwnd, msg, w, l);
}

class WndProcHook : public ::testing::Test {
 protected:
  void SetUp() override {
    windowsMade = 0;
    form = ui.Show(New<TCountingForm>(Application));
    ownSeen = &own;
    ownProc = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtr(form->Handle(), win::GWLP_WNDPROC));
    win::SetWindowLongPtr(form->Handle(), win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&CALLBACK_Own));
  }
  void TearDown() override { ownSeen = nullptr; }
  TRecordingHook* Hook() {
    auto* hook = New<TRecordingHook>(form);
    hook->Loaded();
    return hook;
  }
  win::LRESULT Probe() { return win::SendMessage(form->Handle(), kProbe, 0, 0); }
  static int Count(const std::vector<win::UINT>& v, win::UINT msg) {
    return static_cast<int>(std::count(v.begin(), v.end(), msg));
  }
  TestUi ui;
  TCountingForm* form = nullptr;
  std::vector<win::UINT> own;
};

TEST_F(WndProcHook, SeesTheFormsMessagesFirstAndPassesThemOn) {
  TRecordingHook* hook = Hook();
  EXPECT_TRUE(hook->Hooked());
  EXPECT_EQ(hook->HookedWindow(), form->Handle());
  win::SetWindowText(form->Handle(), "Renamed");
  EXPECT_EQ(Count(hook->seen, win::WM_SETTEXT), 1);
  EXPECT_EQ(form->Caption(), "Renamed");  // the form handled it too
  Probe();
  EXPECT_EQ(Count(own, kProbe), 1);
  hook->consumeProbe = true;
  EXPECT_EQ(Probe(), 1234);
  EXPECT_EQ(Count(own, kProbe), 1);
  hook->Free();
  EXPECT_EQ(win::GetWindowLongPtr(form->Handle(), win::GWLP_WNDPROC), reinterpret_cast<win::LONG_PTR>(&CALLBACK_Own));
}

TEST_F(WndProcHook, EnabledSwitchesInstallOnceAndSwitchingOffKeepsTheHook) {
  auto* hook = New<TRecordingHook>(form);
  hook->SetEnabled(false);
  hook->Loaded();
  EXPECT_FALSE(hook->Hooked());
  hook->SetEnabled(true);
  EXPECT_TRUE(hook->Hooked());
  hook->SetEnabled(false);
  EXPECT_TRUE(hook->Hooked());
  hook->SetEnabled(true);
  Probe();
  EXPECT_EQ(Count(hook->seen, kProbe), 1);  // one hook, not two
  EXPECT_EQ(Count(own, kProbe), 1);
  hook->SetHandleApp(true);  // at run time: no effect
  EXPECT_FALSE(hook->HandleApp());
  hook->SilentRemove();
  EXPECT_FALSE(hook->Hooked());
  EXPECT_FALSE(hook->Enabled());
}

TEST_F(WndProcHook, HooksMayBeRemovedInAnyOrder) {
  const win::LONG_PTR first = win::GetWindowLongPtr(form->Handle(), win::GWLP_WNDPROC);
  struct Order {
    const char* what;
    std::vector<int> removal;
  };
  for (const Order& order :
       {Order{"reverse", {2, 1, 0}}, Order{"installation", {0, 1, 2}}, Order{"middle", {1, 0, 2}}}) {
    SCOPED_TRACE(order.what);
    std::vector<TRecordingHook*> hooks{Hook(), Hook(), Hook()};
    std::vector<bool> gone(3, false);
    for (int index : order.removal) {
      hooks[static_cast<size_t>(index)]->Free();
      gone[static_cast<size_t>(index)] = true;
      own.clear();
      for (size_t i = 0; i < hooks.size(); ++i) {
        if (!gone[i]) hooks[i]->seen.clear();
      }
      Probe();
      // Every remaining hook saw the message once, and it still reached the form.
      for (size_t i = 0; i < hooks.size(); ++i) {
        if (!gone[i]) {
          EXPECT_EQ(Count(hooks[i]->seen, kProbe), 1) << i;
        }
      }
      EXPECT_EQ(Count(own, kProbe), 1);
    }
    EXPECT_EQ(win::GetWindowLongPtr(form->Handle(), win::GWLP_WNDPROC), first);
  }
}

TEST_F(WndProcHook, AfterDestroyNothingMoreIsPassedOnAndNoWindowIsMade) {
  Hook();
  form->Free();  // frees the hook too, after the window has gone
  EXPECT_EQ(Count(own, win::WM_DESTROY), 1);
  EXPECT_EQ(Count(own, win::WM_NCDESTROY), 0);
  EXPECT_EQ(windowsMade, 1);
}

TEST_F(WndProcHook, OnAnMdiChildTheHookLeavesAtDestroy) {
  // An MDI child lives in the client window of the application's MDI frame form.
  auto* frame = New<TForm>(Application);
  frame->SetFormStyle(fsMDIForm);
  Application->SetMainForm(frame);
  ui.Show(frame);
  auto* child = New<TCountingForm>(Application);
  child->SetFormStyle(fsMDIChild);
  ui.Show(child);
  std::vector<win::UINT> childOwn;
  ownSeen = &childOwn;
  ownProc = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtr(child->Handle(), win::GWLP_WNDPROC));
  win::SetWindowLongPtr(child->Handle(), win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&CALLBACK_Own));
  auto* hook = New<TRecordingHook>(child);
  EXPECT_EQ(hook->OwnerKind(), TZYKOwnerKind::okMDIChild);
  hook->Loaded();
  ASSERT_TRUE(hook->Hooked());
  child->Free();
  EXPECT_EQ(Count(childOwn, win::WM_DESTROY), 0);
  EXPECT_EQ(Count(childOwn, win::WM_NCDESTROY), 1);
}

TEST_F(WndProcHook, RemovingAHookNeverMakesAWindow) {
  auto* bare = New<TCountingForm>(Application);
  auto* hook = New<TRecordingHook>(bare);
  EXPECT_FALSE(hook->ValidOwner());
  EXPECT_TRUE(hook->RestoreWndProc());
  hook->Free();
  EXPECT_FALSE(bare->HandleAllocated());
  bare->Free();
  EXPECT_EQ(windowsMade, 1);  // the shown form's only
}

TEST_F(WndProcHook, WithHandleAppTheApplicationWindowIsHookedTooUntilTheHookIsRemoved) {
  auto* hook = New<TRecordingHook>(form);
  hook->Load(true);
  hook->SetHandleApp(true);  // taken while loading
  hook->Load(false);
  hook->Loaded();
  ASSERT_TRUE(hook->Hooked());
  EXPECT_TRUE(hook->AppHooked());
  const win::HWND app = Application->Handle();
  EXPECT_EQ(win::SendMessage(app, kProbe, 0, 0), 0);
  EXPECT_EQ(std::count(hook->appSeen.begin(), hook->appSeen.end(), kProbe), 1);
  hook->Free();  // the application window is let go with the form's
  win::SendMessage(app, kProbe, 0, 0);
}

TEST_F(WndProcHook, NothingIsHookedAtDesignTime) {
  const win::LONG_PTR before = win::GetWindowLongPtr(form->Handle(), win::GWLP_WNDPROC);
  auto* hook = New<TRecordingHook>(form);
  hook->Design();
  hook->Loaded();
  hook->SetEnabled(false);
  hook->SetEnabled(true);
  EXPECT_FALSE(hook->Hooked());
  EXPECT_EQ(win::GetWindowLongPtr(form->Handle(), win::GWLP_WNDPROC), before);
  hook->SetHandleApp(true);
  EXPECT_TRUE(hook->HandleApp());
}

}  // namespace
}  // namespace zyk
