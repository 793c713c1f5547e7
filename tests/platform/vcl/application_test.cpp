// A program that uses the application or the screen before making them hears what to call, instead of crashing.
#include <gtest/gtest.h>

#include <string>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {
namespace {

template <class F>
std::string Raised(F&& use) {
  try {
    use();
  } catch (const EInvalidOperation& e) {
    return e.Message();
  }
  return "(nothing raised)";
}

TEST(ProgramStart, UsingTheApplicationOrScreenBeforeTheyAreMadeSaysWhatToCall) {
  ASSERT_FALSE(Application);
  const std::string call = "call InitLibrary() (or InitApplication()) first";
  EXPECT_EQ(Raised([] { Application->Initialize(); }), "The application is not made yet: " + call);
  EXPECT_EQ(Raised([] { Application->CreateForm<TForm>(); }), "The application is not made yet: " + call);
  EXPECT_EQ(Raised([] { Application->Run(); }), "The application is not made yet: " + call);
  EXPECT_EQ(Raised([] { (void)Screen->Width(); }), "The screen is not made yet: " + call);
  // Made, they are the plain objects again; freed, the tests see them gone.
  InitApplication();
  EXPECT_TRUE(Application && Screen);
  EXPECT_EQ(static_cast<TApplication*>(Application), &*Application);
  EXPECT_EQ(Application->Terminated(), false);
  DoneApplication();
  EXPECT_TRUE(Application == nullptr && Screen == nullptr);
}

}  // namespace
}  // namespace zyk
