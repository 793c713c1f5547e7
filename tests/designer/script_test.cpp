// The designer run by a script: every command, and errors told by line while the other lines run.
#include <fstream>
#include <sstream>

#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

#include "designer_fixture.h"
#include "script/script.h"

namespace zyk::designer {
namespace {

// Runs the text as a script in the given session, which keeps its form afterwards, so a test can
// look at what the script left.
ScriptResult RunText(Session& session, const std::string& text) {
  std::istringstream input(text);
  return RunScript(session, input);
}

// A parent's name may stand before the coordinates, as in the button placed on Panel1. The value
// of "set" is the rest of the line, spaces included.
TEST_F(DesignerTest, AScriptPlacesSelectsSetsRunsVerbsDeletesAndSaves) {
  const std::string path = TempFile("scripted.txt");
  const ScriptResult result = RunText(session,
                                      "new\n"
                                      "# a panel with a button on it\n"
                                      "place TPanel 10 10\n"
                                      "place TButton Panel1 4 4\n"
                                      "set Button1.Caption Press me now\n"
                                      "set Panel1.Font.Size 12\n"
                                      "get Button1.Caption\n"
                                      "get Panel1.Font.Size\n"
                                      "place TVerbComponent 50 60\n"
                                      "verb VerbComponent1 1\n"
                                      "place TButton 100 100\n"
                                      "select Button1 Button2\n"
                                      "delete Button2\n"
                                      "save " +
                                          path + "\n");
  EXPECT_TRUE(result.Ok()) << result.errors.front();
  // Only the two "get" lines produce output, in the order in which they ran.
  EXPECT_EQ(result.output, (std::vector<std::string>{"Press me now", "12"}));
  EXPECT_EQ(TVerbEditor::Journal().back(), "execute 1 on VerbComponent1");
  auto* button = Cast<TButton>(Designer().GetComponent("Button1"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Parent(), Designer().GetComponent("Panel1"));
  EXPECT_EQ(Designer().GetComponent("Button2"), nullptr);
  // A second session reads the saved file, so the caption must have passed through it and cannot
  // come from the first session's form.
  Session reopened;
  const ScriptResult again = RunText(reopened, "open " + path + "\nget Button1.Caption\nclose\n");
  EXPECT_TRUE(again.Ok());
  EXPECT_EQ(again.output, std::vector<std::string>{"Press me now"});
  EXPECT_FALSE(reopened.HasForm());
}

TEST_F(DesignerTest, EachFailingLineIsToldWithItsNumberAndTheOthersRun) {
  const ScriptResult result = RunText(session,
                                      "place TNoSuchClass 1 1\n"
                                      "place TButton ten 1\n"
                                      "place TRefusingComponent 1 1\n"
                                      "place TButton 5 5\n"
                                      "set Button1.NoSuchProperty 3\n"
                                      "set Button9.Caption x\n"
                                      "verb Button1 0\n"
                                      "frobnicate\n"
                                      "get Button1.Left\n");
  EXPECT_EQ(result.output, std::vector<std::string>{"5"});
  // The loop below indexes the errors by position, so their number is settled first.
  ASSERT_EQ(result.errors.size(), 7u);
  const std::vector<std::pair<int, std::string>> expected = {{1, "TNoSuchClass"},   {2, "ten"},     {3, "No licence"},
                                                             {5, "NoSuchProperty"}, {6, "Button9"}, {7, "verb 0"},
                                                             {8, "frobnicate"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(result.errors[i].rfind("line " + std::to_string(expected[i].first) + ": ", 0), 0u) << result.errors[i];
    EXPECT_NE(result.errors[i].find(expected[i].second), std::string::npos) << result.errors[i];
  }
}

}  // namespace
}  // namespace zyk::designer
