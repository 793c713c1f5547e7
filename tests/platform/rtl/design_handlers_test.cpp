// Handler names of a designed form: kept from the form file, written back, and a missing method still an error at
// run time.
#include <gtest/gtest.h>

#include "form_fixture.h"

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/design_handlers.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk::test {
namespace {

// Reads one form text into a designing root and into a running one, and compares what becomes of
// an event name that matches no method. While designing, the DesignHandlers object of the root
// keeps such a name by object and event, and ComponentToText writes it out again. At run time the
// same text raises. Thing1 and Thing3 share a name that does not bind, while Thing2 names a method
// the root has.
const char kDesigned[] = R"(object Form1: TFixtureRoot
  object Thing1: TFixtureThing
    OnClick = Thing1Click
  end
  object Thing2: TFixtureThing
    OnClick = ThingClick
  end
  object Thing3: TFixtureThing
    OnClick = Thing1Click
  end
end
)";

class DesignHandlerNames : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFixtureClasses(); }

  // A root in the designing state, read from `text`.
  static Owned<TComponent> Designed(const char* text) {
    Owned<TComponent> root(New<TFixtureRoot>(nullptr));
    // Must come before the read, since this state decides whether a name that does not bind is
    // kept or raises.
    root->SetDesigning(true);
    TextToComponent(text, root.Get());
    return root;
  }
  static const PropInfo& OnClick() { return *TFixtureThing::StaticClass()->Properties().Find("OnClick"); }
};

TEST_F(DesignHandlerNames, ADesignedFormKeepsTheNamesItCannotBindAndWritesThemBack) {
  Owned<TComponent> root = Designed(kDesigned);
  auto* t1 = Cast<TFixtureThing>(root->FindComponent("Thing1"));
  auto* t2 = Cast<TFixtureThing>(root->FindComponent("Thing2"));
  ASSERT_TRUE(t1 && t2);
  const DesignHandlers* names = DesignHandlers::Of(root.Get());
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->Name(t1, OnClick()), "Thing1Click");
  EXPECT_FALSE(t1->OnClick.Assigned());       // nothing to call at design time
  EXPECT_EQ(names->Name(t2, OnClick()), "");  // a method of the form binds as ever
  EXPECT_TRUE(t2->OnClick.Assigned());
  // Names are found whatever their case, and each carries the signature of the event that it was
  // read for.
  EXPECT_EQ(names->SignatureOf("thing1click"), OnClick().type->signature);

  const std::string written = ComponentToText(root.Get());
  EXPECT_NE(written.find("OnClick = Thing1Click"), std::string::npos) << written;
  EXPECT_NE(written.find("OnClick = ThingClick"), std::string::npos) << written;
  Owned<TComponent> again = Designed(written.c_str());
  EXPECT_EQ(ComponentToText(again.Get()), written);
}

TEST_F(DesignHandlerNames, AtRunTimeANameThatBindsToNothingStillRaises) {
  Owned<TComponent> root(New<TFixtureRoot>(nullptr));
  EXPECT_THROW(TextToComponent(kDesigned, root.Get()), EReadError);
  // Of only looks and may give null, whereas For returns a reference to work with.
  EXPECT_EQ(DesignHandlers::Of(root.Get()), nullptr);
}

TEST_F(DesignHandlerNames, ANameBelongsToOneKindOfEventAndClearing) {
  Owned<TComponent> root = Designed(kDesigned);
  DesignHandlers& names = DesignHandlers::For(root.Get());
  // Only the address matters: it differs from the signature already declared for the name, so the
  // second declaration must fail.
  static const char other = 0;
  EXPECT_THROW(names.Declare("Thing1Click", &other), EPropertyError);
  auto* t1 = Cast<TFixtureThing>(root->FindComponent("Thing1"));
  names.SetName(t1, OnClick(), "");
  const std::string written = ComponentToText(root.Get());
  // Equal first and last positions mean the name is no longer written twice.
  EXPECT_EQ(written.find("Thing1Click"), written.rfind("Thing1Click")) << written;
  std::vector<std::string> declared;
  names.ForEach([&](const std::string& name, const void*) { declared.push_back(name); });
  EXPECT_EQ(declared, (std::vector<std::string>{"Thing1Click"}));  // the handler stays, for Thing3
}

TEST_F(DesignHandlerNames, TheNamesGoWithTheirObjects) {
  Owned<TComponent> root = Designed(kDesigned);
  auto* t1 = root->FindComponent("Thing1");
  t1->Free();
  const std::string written = ComponentToText(root.Get());
  EXPECT_EQ(written.find("Thing1Click"), written.rfind("Thing1Click")) << written;  // Thing3's alone
  // The old root goes first, so the new one may get the same address and must still not inherit
  // its names.
  root.Reset();
  Owned<TComponent> fresh(New<TFixtureRoot>(nullptr));
  EXPECT_EQ(DesignHandlers::Of(fresh.Get()), nullptr);
}

}  // namespace
}  // namespace zyk::test
