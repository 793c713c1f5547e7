// The one-instance component: one per process, counted back when freed or refused; a first instance is never
// ended. The later start that raises the first and ends runs between real programs (tools/x11-check-instance).
#include <gtest/gtest.h>

#include <zyk/forms/system/one_instance.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/system/process/instance_channel.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// Checks that a process holds one component at a time, that a first or disabled instance runs on
// after loading, and that a channel name has a single listener. The component count and the
// ZYKInstanceExit hook are shared by the whole process, so the tests free their forms and put the
// hook back before they end.
TEST(OneInstance, OnePerProcessAndCountedBackWhenFreedOrRefused) {
  TestUi ui;
  auto* a = New<TForm>(Application);
  auto* b = New<TForm>(Application);
  auto* first = New<TZYKOneInstance>(a);
  EXPECT_TRUE(first->Enabled);
  EXPECT_EQ(first->Mode, oiActivateOnly);
  EXPECT_THROW(New<TZYKOneInstance>(b), ZYKEOneInstError) << "another form of the process";
  EXPECT_THROW(New<TZYKOneInstance>(b), ZYKEOneInstError) << "the refused one was not counted";
  first->Free();
  auto* again = New<TZYKOneInstance>(b);
  EXPECT_NE(again, nullptr);
  a->Free();
  b->Free();
}

TEST(OneInstance, AFirstInstanceOrADisabledOneRunsOn) {
  TestUi ui;
  LibraryApplication library;
  // Static, so that the hook's lambda can count without a capture.
  static int ended = 0;
  const TZYKInstanceExit saved = ZYKInstanceExit;
  ZYKInstanceExit = [] { ++ended; };
  auto* form = New<TForm>(Application);
  auto* one = New<TZYKOneInstance>(form);
  one->Mode = oiCustom;
  int custom = 0;
  one->OnCustom = [&](TObject*) { ++custom; };
  one->Enabled = false;
  // Called by hand, as no form file is read here. The first call meets a disabled component, the
  // second an enabled one in design mode; neither may run the custom handler or the exit hook.
  one->Loaded();
  one->SetDesigning(true);
  one->Enabled = true;
  one->Loaded();
  EXPECT_EQ(custom, 0);
  EXPECT_EQ(ended, 0);
  form->Free();
  ZYKInstanceExit = saved;
}

TEST(InstanceChannel, ARequestReachesTheListenerAndTheNameIsFreeAgainOnceItGoes) {
  static int raised = 0;
  // The seed and an address make the name differ between processes, so that parallel runs are
  // unlikely to meet on one channel.
  const std::string name = "channel-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                           std::to_string(reinterpret_cast<uintptr_t>(&raised));
  EXPECT_FALSE(InstanceChannel::Ask(name)) << "nobody listens yet";
  {
    // The inner block bounds the lifetime of both channels; when it closes, the name is released
    // for the checks after it.
    InstanceChannel first(
        name, [](void*) { ++raised; }, nullptr);
    ASSERT_TRUE(first.Listening());
    InstanceChannel second(
        name, [](void*) {}, nullptr);
    EXPECT_FALSE(second.Listening()) << "the name is taken";
    EXPECT_TRUE(InstanceChannel::Ask(name));
    // The count is read without pumping messages: the listener has already run when Ask returns.
    EXPECT_EQ(raised, 1);
  }
  EXPECT_FALSE(InstanceChannel::Ask(name));
  InstanceChannel next(
      name, [](void*) {}, nullptr);
  EXPECT_TRUE(next.Listening());
}

}  // namespace
}  // namespace zyk
