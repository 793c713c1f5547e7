/*
 * Checks that the child test climbs through more than one parent, counts the control itself and
 * answers false for a null control.
 */
#include <zyk/foundation/controls/is_child.h>

#include <gtest/gtest.h>

#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {
namespace {

TEST(IsChild, WalksTheParentChain) {
  Owned<TWinControl> outer(New<TWinControl>(nullptr));
  auto* middle = New<TWinControl>(outer.Get());
  middle->SetParent(outer.Get());
  auto* inner = New<TControl>(outer.Get());
  inner->SetParent(middle);
  // Owned by outer but never given a parent: ownership alone must not count.
  auto* stranger = New<TControl>(outer.Get());

  EXPECT_TRUE(ZYKIsChild(inner, middle));
  EXPECT_TRUE(ZYKIsChild(inner, outer.Get()));
  EXPECT_TRUE(ZYKIsChild(middle, middle)) << "a control is its own child";
  EXPECT_FALSE(ZYKIsChild(middle, inner));
  EXPECT_FALSE(ZYKIsChild(stranger, outer.Get()));
  EXPECT_FALSE(ZYKIsChild(nullptr, outer.Get()));
}

}  // namespace
}  // namespace zyk
