// Component editors: verbs asked for through one editor object, and the default editor's double click.
#include <gtest/gtest.h>

#include <zyk/platform/ide/component_editor.h>
#include <zyk/platform/ide/editors/method_editor.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/rtl/streams/design_handlers.h>

#include "ide_fixture.h"

namespace zyk {
namespace {

using namespace ide_test;

// Exercises component editors without a screen. A stub editor writes each request it gets into
// this log, and the default editor is run over three components and judged by the handler names it
// leaves. The log is shared at namespace level, so it is cleared just before each action that is
// measured. The default editor's results are read back from the DesignHandlers of the root, not
// from the events of the components.
std::vector<std::string> calls;

class TVerbEditor : public TComponentEditor {
  ZYK_LOCAL_CLASS(TVerbEditor, TComponentEditor)

 public:
  int GetVerbCount() override {
    calls.push_back("count");
    return verbs;
  }
  std::string GetVerb(int index) override { return "Verb" + std::to_string(index); }
  void ExecuteVerb(int index) override { calls.push_back("verb" + std::to_string(index)); }
  int verbs = 2;
};
inline void TVerbEditor::Describe(ClassBuilder<TVerbEditor>&) {}

TEST(ComponentEditor, EditRunsTheFirstVerbAfterAskingHowManyThereAre) {
  Owned<TComponent> component(New<TFixture>(nullptr));
  Owned<TComponentEditor> editor = MakeComponentEditor(TVerbEditor::StaticClass(), component.Get(), nullptr);
  calls.clear();
  editor->Edit();
  EXPECT_EQ(calls, (std::vector<std::string>{"count", "verb0"}));
  // With no verbs the same Edit asks for the count and stops, so index 0 is not executed on an
  // editor that has nothing there.
  static_cast<TVerbEditor*>(editor.Get())->verbs = 0;
  calls.clear();
  editor->Edit();
  EXPECT_EQ(calls, (std::vector<std::string>{"count"}));
}

/// A component with OnCreate among its events.
class TCreating : public TComponent {
  ZYK_LOCAL_CLASS(TCreating, TComponent)

 public:
  TNotifyEvent OnClick;
  TNotifyEvent OnCreate;
};
inline void TCreating::Describe(ClassBuilder<TCreating>& c) {
  c.Published("OnClick", &TCreating::OnClick);
  c.Published("OnCreate", &TCreating::OnCreate);
}

/// Only an event that none of the preferred names has.
class TCounting : public TComponent {
  ZYK_LOCAL_CLASS(TCounting, TComponent)

 public:
  TNotifyEvent OnLimit;
  TNotifyEvent OnStep;
};
inline void TCounting::Describe(ClassBuilder<TCounting>& c) {
  c.Published("OnLimit", &TCounting::OnLimit);
  c.Published("OnStep", &TCounting::OnStep);
}

/// A default editor that stops at the first event it is given.
class TFirstEventEditor : public TDefaultEditor {
  ZYK_LOCAL_CLASS(TFirstEventEditor, TDefaultEditor)

 protected:
  void EditProperty(TPropertyEditor& editor, bool& continueEditing) override {
    // Other kinds of property return with continueEditing untouched, so the walk goes on until an
    // event comes; that event is chosen and ends it.
    if (editor.GetPropInfo()->type->kind != TypeKind::Method) return;
    Choose(editor);
    continueEditing = false;
  }
};
inline void TFirstEventEditor::Describe(ClassBuilder<TFirstEventEditor>&) {}

TEST(DefaultEditor, ADoubleClickNamesAHandlerForTheMainEvent) {
  UseHostEditors();
  Owned<TComponent> root(New<TComponent>(nullptr));
  root->SetName("Form1");
  root->SetDesigning(true);
  FakeDesigner designer(root.Get());
  // The root owns these components, so the plain pointers in the table stay valid until the test
  // ends.
  const std::vector<std::tuple<TComponent*, const char*, const char*>> cases = {
      {New<TFixture>(root.Get()), "Fixture1", "OnChange"},  // OnChange over OnClick
      {New<TCreating>(root.Get()), "Creating1", "OnCreate"},
      {New<TCounting>(root.Get()), "Counting1", "OnLimit"},  // else the first event
  };
  for (const auto& [component, name, event] : cases) {
    component->SetName(name);
    GetComponentEditor(component, &designer)->Edit();
    const PropInfo* prop = component->ClassType()->Properties().Find(event);
    // The expected name is the component's name plus the event's name without its first two
    // letters: "Fixture1" and "OnChange" give "Fixture1Change".
    std::string expected = std::string(name) + (std::string(event).substr(2));
    EXPECT_EQ(DesignHandlers::Of(root.Get())->Name(component, *prop), expected) << name;
  }
  TComponent* counting = std::get<0>(cases[2]);
  // Counting1 has its OnLimit handler from the loop already. Stopping at the first event reaches
  // OnLimit again, and the name must come out unchanged, without a number added.
  Owned<TComponentEditor> first = MakeComponentEditor(TFirstEventEditor::StaticClass(), counting, &designer);
  first->Edit();
  EXPECT_EQ(DesignHandlers::Of(root.Get())->Name(counting, *counting->ClassType()->Properties().Find("OnLimit")),
            "Counting1Limit");
  // The loop accounts for three modifications, one for each new handler. The bound leaves open
  // whether choosing an existing handler counts as another.
  EXPECT_GE(designer.modified, 3);
}

}  // namespace
}  // namespace zyk
