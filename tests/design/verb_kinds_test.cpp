// The kinds of component-editor verbs and when each tells the form designer that the form changed, shown on a
// small editor of the kind the library's editors are: a toggle, a dialog on a value object, a value dialog, a
// preset, and a leading verb that only some classes have.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <zyk/design/editors/verb_captions.h>
#include <zyk/design/editors/verb_kinds.h>
#include <zyk/platform/ide/component_editor.h>
#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

/// A component with a Boolean, a value object's stand-in and a colour.
class TVerbTarget : public TComponent {
  ZYK_LOCAL_CLASS(TVerbTarget, TComponent)

 public:
  bool transparent = false;
  int bevelWidth = 1;
  int color = 0;
  int width = 10;
  int height = 10;
};
void TVerbTarget::Describe(ClassBuilder<TVerbTarget>&) {}

/// Its descendant, which has one verb more in front.
class TVerbTargetWithFont : public TVerbTarget {
  ZYK_LOCAL_CLASS(TVerbTargetWithFont, TVerbTarget)
};
void TVerbTargetWithFont::Describe(ClassBuilder<TVerbTargetWithFont>&) {}

namespace {

/// A designer that counts what it is told.
class CountingDesigner : public TFormDesigner {
 public:
  int modified = 0;
  void Modified() override { ++modified; }
  bool IsDesignMsg(TControl*, TMessage&) override { return false; }
  void Notification(TComponent*, TOperation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
  std::string UniqueName(const std::string& base) override { return base + "1"; }
  TComponent* GetRoot() override { return nullptr; }
  TCustomForm* Form() override { return nullptr; }
  void SelectComponent(TPersistent*) override {}
  void SetSelections(const TComponentList&) override {}
  void GetSelections(TComponentList&) override {}
  void GetComponentNames(const ClassInfo*, FunctionRef<void(const std::string&)>) override {}
  TComponent* GetComponent(std::string_view) override { return nullptr; }
  std::string GetComponentName(TComponent*) override { return {}; }
};

/// What the launchers answer in this test: confirmed or cancelled, or raising.
enum class Answer { ok, cancel, raise };
Answer answer = Answer::ok;

bool LaunchBevel(int& width) {
  if (answer == Answer::raise) throw std::runtime_error("the dialog failed");
  if (answer == Answer::cancel) return false;
  width = 5;
  return true;
}
int LaunchColor(int old) { return answer == Answer::ok ? 0xFF : old; }

/// Verbs, by case: 0 "Font" (only the descendant), 1 the toggle, 2 the bevel dialog, 3 the colour, 4 the preset.
class TVerbTargetEditor : public TComponentEditor {
  ZYK_LOCAL_CLASS(TVerbTargetEditor, TComponentEditor)

 public:
  int GetVerbCount() override { return HasFont() ? 5 : 4; }
  std::string GetVerb(int index) override {
    switch (VerbCase(index, HasFont())) {
      case 0:
        return PeCaption(TZYKPeCst::Font);
      case 1:
        return BoolCaption(PeCaption(TZYKPeCst::Transparent), Target().transparent);
      case 2:
        return PeCaption(TZYKPeCst::Bevel);
      case 3:
        return PeCaption(TZYKPeCst::Color);
      default:
        return PeCaption(TZYKPeCst::Reset);
    }
  }
  void ExecuteVerb(int index) override {
    TVerbTarget& t = Target();
    TFormDesigner& designer = *Designer();
    switch (VerbCase(index, HasFont())) {
      case 0:
        break;
      case 1:
        ToggleVerb(designer, t.transparent, [&](bool value) { t.transparent = value; });
        break;
      case 2:
        DialogVerb(designer, [&] { return LaunchBevel(t.bevelWidth); });
        break;
      case 3:
        ChangeVerb(designer, [&] { t.color = LaunchColor(t.color); });
        break;
      default:
        ChangeVerb(designer, [&] { t.width = t.height = 24; });
        break;
    }
  }

 private:
  bool HasFont() const { return Component()->Is(TVerbTargetWithFont::StaticClass()); }
  TVerbTarget& Target() const { return *static_cast<TVerbTarget*>(Component()); }
};
void TVerbTargetEditor::Describe(ClassBuilder<TVerbTargetEditor>&) {}

class VerbKindsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitializeUnit(VerbCaptionsUnit); }
  void SetUp() override { answer = Answer::ok; }
  Owned<TComponentEditor> EditorFor(TComponent* component) {
    return MakeComponentEditor(TVerbTargetEditor::StaticClass(), component, &designer);
  }
  CountingDesigner designer;
};

TEST_F(VerbKindsTest, AToggleTwiceRestoresTheValueAndItsCaption) {
  Owned<TVerbTarget> target(New<TVerbTarget>(nullptr));
  Owned<TComponentEditor> editor = EditorFor(target.Get());
  ASSERT_EQ(editor->GetVerbCount(), 4);
  EXPECT_EQ(editor->GetVerb(0), "Transparent [False]");
  editor->ExecuteVerb(0);
  EXPECT_TRUE(target->transparent);
  EXPECT_EQ(editor->GetVerb(0), "Transparent [True]");
  editor->ExecuteVerb(0);
  EXPECT_FALSE(target->transparent);
  EXPECT_EQ(editor->GetVerb(0), "Transparent [False]");
  EXPECT_EQ(designer.modified, 2);
}

TEST_F(VerbKindsTest, ADialogTellsOnlyWhenConfirmedAValueDialogAlways) {
  struct Case {
    Answer answer;
    int bevelWidth;
    int dialogTold;
    int color;
    int valueTold;
  };
  const Case cases[] = {
      {Answer::ok, 5, 1, 0xFF, 1},
      {Answer::cancel, 1, 0, 0x12, 1},  // the old colour is written back, and the designer told
  };
  for (const Case& c : cases) {
    Owned<TVerbTarget> target(New<TVerbTarget>(nullptr));
    target->color = 0x12;
    Owned<TComponentEditor> editor = EditorFor(target.Get());
    answer = c.answer;
    designer.modified = 0;
    editor->ExecuteVerb(1);
    EXPECT_EQ(target->bevelWidth, c.bevelWidth);
    EXPECT_EQ(designer.modified, c.dialogTold);
    designer.modified = 0;
    editor->ExecuteVerb(2);
    EXPECT_EQ(target->color, c.color);
    EXPECT_EQ(designer.modified, c.valueTold);
  }
}

TEST_F(VerbKindsTest, WhatALauncherRaisesReachesTheHostAndTheDesignerIsNotTold) {
  Owned<TVerbTarget> target(New<TVerbTarget>(nullptr));
  Owned<TComponentEditor> editor = EditorFor(target.Get());
  answer = Answer::raise;
  EXPECT_THROW(editor->ExecuteVerb(1), std::runtime_error);
  EXPECT_EQ(designer.modified, 0);
}

TEST_F(VerbKindsTest, ALeadingVerbOfSomeClassesShiftsTheOthersByOne) {
  Owned<TVerbTarget> plain(New<TVerbTarget>(nullptr));
  Owned<TVerbTarget> withFont(New<TVerbTargetWithFont>(nullptr));
  Owned<TComponentEditor> plainEditor = EditorFor(plain.Get());
  Owned<TComponentEditor> fontEditor = EditorFor(withFont.Get());
  ASSERT_EQ(fontEditor->GetVerbCount(), 5);
  EXPECT_EQ(fontEditor->GetVerb(0), "Font");
  EXPECT_EQ(fontEditor->GetVerb(4), "Reset");
  EXPECT_EQ(plainEditor->GetVerb(3), "Reset");
  fontEditor->ExecuteVerb(4);  // the preset, both ways
  plainEditor->ExecuteVerb(3);
  EXPECT_EQ(withFont->width, 24);
  EXPECT_EQ(plain->height, 24);
  EXPECT_EQ(designer.modified, 2);
}

}  // namespace
}  // namespace zyk
