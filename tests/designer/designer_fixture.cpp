/*
 * Gives each designer test a running library, a palette of its own and an empty form, and takes
 * them down again afterwards. The fixture's constructor registers the two test components, loads
 * the palette module and opens a new form; the destructor undoes this in reverse. The verb editor
 * answers the designer with fixed texts and notes each request in a static journal, which the
 * constructor clears because it outlives a test.
 */
#include "designer_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <zyk/platform/ide/ide_classes.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/panel.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

namespace zyk::designer {

ZYK_CLASS_DEFINITION(TRefusingComponent)
void TRefusingComponent::Describe(ClassBuilder<TRefusingComponent>& c) {}
void TRefusingComponent::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Raised after the inherited constructor has run with the owner, so a caller has a half-made
  // component to get rid of.
  throw EComponentError("No licence for this component");
}

ZYK_CLASS_DEFINITION(TVerbComponent)
void TVerbComponent::Describe(ClassBuilder<TVerbComponent>& c) {}

ZYK_CLASS_DEFINITION(TVerbEditor)
void TVerbEditor::Describe(ClassBuilder<TVerbEditor>& c) {}

// Static, because the designer makes the editors itself and a test has no instance to ask.
std::vector<std::string>& TVerbEditor::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

int TVerbEditor::GetVerbCount() {
  Journal().push_back("count");
  // Must agree with GetVerb, which answers every index but 0 with the second caption.
  return 2;
}

std::string TVerbEditor::GetVerb(int index) {
  Journal().push_back("verb " + std::to_string(index));
  return index == 0 ? "First verb" : "Second verb";
}

void TVerbEditor::ExecuteVerb(int index) {
  Journal().push_back("execute " + std::to_string(index) + " on " + Component()->Name());
}

void RegisterTestPalette() {
  RegisterComponents("Standard", {TLabel::StaticClass(), TButton::StaticClass(), TEdit::StaticClass()});
  RegisterComponents("System", {TTimer::StaticClass(), TVerbComponent::StaticClass()});
  // Comes back to a page named before, so the panel joins the label, button and edit.
  RegisterComponents("Standard", {TPanel::StaticClass()});
  RegisterComponents("System", {TRefusingComponent::StaticClass()});
  RegisterComponentEditor(TVerbComponent::StaticClass(), TVerbEditor::StaticClass());
}

DesignerTest::DesignerTest() {
  InitLibrary();
  RegisterClass(TRefusingComponent::StaticClass());
  RegisterClass(TVerbComponent::StaticClass());
  InitializeUnit(IdeClassesUnit);
  LoadDesignModule("designer-tests", &RegisterTestPalette);
  TVerbEditor::Journal().clear();
  session.New();
  ui.Pump();
}

DesignerTest::~DesignerTest() {
  // The form goes before the module that registered its components' editor and palette pages.
  session.Close();
  UnloadDesignModule("designer-tests");
  FinalizeUnits();
}

std::vector<std::string> ObjectLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find("object ") != std::string::npos) lines.push_back(line);
  // Lines keep their indentation, so comparing two results compares the nesting as well.
  return lines;
}

// The folder bears the running test's name, so two tests may use the same file name. HOME must be
// set, and a test must be running.
std::string DesignerTest::TempFile(const std::string& name) const {
  // The test program's home is a folder of its own (see test_main.cpp).
  const std::filesystem::path dir =
      std::filesystem::path(std::getenv("HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

}  // namespace zyk::designer
