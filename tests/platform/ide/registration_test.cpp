// What design modules register: the editor that wins for a property, palette pages, component editors, unloading.
#include <gtest/gtest.h>

#include <zyk/platform/ide/component_editor.h>
#include <zyk/platform/ide/editors/graphics_editors.h>
#include <zyk/platform/ide/editors/list_editors.h>
#include <zyk/platform/ide/editors/method_editor.h>
#include <zyk/platform/ide/editors/ordinal_editors.h>
#include <zyk/platform/ide/editors/set_editors.h>
#include <zyk/platform/ide/editors/string_editors.h>
#include <zyk/platform/ide/registration.h>

#include "ide_fixture.h"

namespace zyk {
namespace {

using namespace ide_test;

// Editors without behaviour of their own: the tests compare the class that was chosen, so all they
// need is a distinct ClassInfo.
#define EDITOR(Name)                       \
  class Name : public TPropertyEditor {    \
    ZYK_LOCAL_CLASS(Name, TPropertyEditor) \
  };                                       \
  inline void Name::Describe(ClassBuilder<Name>&) {}
EDITOR(TEditorA)
EDITOR(TEditorB)
EDITOR(TEditorC)
#undef EDITOR

class TComponentEditorA : public TComponentEditor {
  // Like the property editors above, told apart from TComponentEditorB by class alone.
  ZYK_LOCAL_CLASS(TComponentEditorA, TComponentEditor)
};
inline void TComponentEditorA::Describe(ClassBuilder<TComponentEditorA>&) {}
class TComponentEditorB : public TComponentEditor {
  ZYK_LOCAL_CLASS(TComponentEditorB, TComponentEditor)
};
inline void TComponentEditorB::Describe(ClassBuilder<TComponentEditorB>&) {}

// The arguments of one RegisterPropertyEditor call. A null cls leaves the registration open to any
// component class; type narrows it to a property type and, for class types, its descendants.
struct Registration {
  const TypeInfo* type;
  const ClassInfo* cls;
  const char* name;
  const ClassInfo* editor;
};

// The registrations of the case now loaded as the module "case".
std::vector<Registration> pending;
// The tests hand this to LoadDesignModule as a plain function without arguments, so it takes its
// work from the global. It registers in vector order, which matters because the later of two equal
// registrations wins.
void RegisterPending() {
  for (const Registration& r : pending) RegisterPropertyEditor(r.type, r.cls, r.name, r.editor);
}

// Finds inherited properties too: asked for "Count" on TFixtureChild it returns the one published
// by TFixture.
const PropInfo* Prop(const ClassInfo* cls, std::string_view name) { return cls->Properties().Find(name); }

// One row of the table. componentClass serves twice, to find the property and as the class of the
// selected object, so a row can ask for an inherited property on a descendant.
struct PrecedenceCase {
  const char* what;
  std::vector<Registration> registrations;
  const ClassInfo* componentClass;
  const char* property;
  const ClassInfo* expected;
};

// Specific beats recent, and recency decides between equals. In the row on the nearer component
// class, a and c are registered for TComponent and b for TFixture; for a TFixtureChild b wins,
// though c came last, because TFixture is the closer ancestor.
TEST(PropertyEditorRegistration, TheMostSpecificRegistrationWins) {
  UseHostEditors();
  const TypeInfo* integer = TypeInfoOf<int32_t>();
  const TypeInfo* strings = detail::ClassTypeInfo(TStrings::StaticClass());
  // Lines is declared as TStrings, although the object behind it is a TStringList. The lookup goes
  // by the declared type, so a registration for TStringList does not serve it.
  const TypeInfo* stringList = detail::ClassTypeInfo(TStringList::StaticClass());
  // An ancestor of the types of both Inner and Lines. It wins for Inner, where the host has just
  // its general class editor, and loses for Lines, where the host registers one for TStrings
  // itself.
  const TypeInfo* persistent = detail::ClassTypeInfo(TPersistent::StaticClass());
  const ClassInfo* fixture = TFixture::StaticClass();
  const ClassInfo* child = TFixtureChild::StaticClass();
  const ClassInfo *a = TEditorA::StaticClass(), *b = TEditorB::StaticClass(), *c = TEditorC::StaticClass();
  // Each row stands alone on top of the host's registrations; where nothing in the row fits, the
  // expected class is the host's editor.
  const std::vector<PrecedenceCase> cases = {
      {"nothing registered: the host's editor of the kind", {}, fixture, "Count", TIntegerProperty::StaticClass()},
      {"a type-wide registration", {{integer, nullptr, "", a}}, fixture, "Count", a},
      {"of equal ones the later", {{integer, nullptr, "", a}, {integer, nullptr, "", b}}, fixture, "Count", b},
      {"class and name beat a later type-wide one",
       {{integer, fixture, "Count", a}, {integer, nullptr, "", b}},
       fixture,
       "Count",
       a},
      {"class and name hold for descendants",
       {{integer, fixture, "Count", a}, {integer, nullptr, "", b}},
       child,
       "Count",
       a},
      {"names compare without case", {{integer, fixture, "cOUNT", a}}, fixture, "Count", a},
      {"another name does not serve",
       {{integer, fixture, "Small", a}},
       fixture,
       "Count",
       TIntegerProperty::StaticClass()},
      {"another type does not serve",
       {{TypeInfoOf<bool>(), nullptr, "", a}},
       fixture,
       "Count",
       TIntegerProperty::StaticClass()},
      {"a class registration does not serve an ancestor's objects",
       {{integer, child, "", a}},
       fixture,
       "Count",
       TIntegerProperty::StaticClass()},
      {"the nearer component class",
       {{integer, TComponent::StaticClass(), "", a},
        {integer, fixture, "", b},
        {integer, TComponent::StaticClass(), "", c}},
       child,
       "Count",
       b},
      {"a class type serves descendant types", {{persistent, nullptr, "", a}}, fixture, "Inner", a},
      {"the host's own for a nearer type beats it",
       {{persistent, nullptr, "", a}},
       fixture,
       "Lines",
       TStringsProperty::StaticClass()},
      {"the nearest class type", {{strings, nullptr, "", a}, {persistent, nullptr, "", b}}, fixture, "Lines", a},
      {"a descendant type does not serve its ancestor",
       {{stringList, nullptr, "", a}},
       fixture,
       "Lines",
       TStringsProperty::StaticClass()},
      {"a library's replaces the host's own", {{TypeInfoOf<TColor>(), nullptr, "", a}}, fixture, "Color", a},
      {"a named string type is a type of its own",
       {{TypeInfoOf<std::string>(), nullptr, "", a}},
       fixture,
       "Caption",
       TStringProperty::StaticClass()},
      {"and may have its own editor", {{TypeInfoOf<TFixtureCaption>(), nullptr, "", a}}, fixture, "Caption", a},
  };
  for (const PrecedenceCase& test : cases) {
    // Must come before the load, which runs RegisterPending and reads this vector.
    pending = test.registrations;
    LoadDesignModule("case", &RegisterPending);
    // An EXPECT, so that a wrong row neither skips the unload below nor hides the rows after it.
    EXPECT_EQ(FindPropertyEditorClass(Prop(test.componentClass, test.property), test.componentClass), test.expected)
        << test.what;
    // Without this the registrations would pile up: the type-wide a of the second row would still
    // serve Count in "another name does not serve", where the host's editor is expected.
    UnloadDesignModule("case");
  }
}

// Loads no module, so it depends on the other tests having unloaded theirs; a type-wide integer
// editor left behind would change the result for Count.
TEST(PropertyEditorRegistration, TheHostHasAnEditorForEachKind) {
  UseHostEditors();
  const ClassInfo* fixture = TFixture::StaticClass();
  const std::vector<std::pair<const char*, const ClassInfo*>> expected = {
      {"Count", TIntegerProperty::StaticClass()},   {"Letter", TCharProperty::StaticClass()},
      {"Shape", TEnumProperty::StaticClass()},      {"Active", TBoolProperty::StaticClass()},
      {"Ratio", TFloatProperty::StaticClass()},     {"Text", TStringProperty::StaticClass()},
      {"Options", TSetProperty::StaticClass()},     {"Color", TColorProperty::StaticClass()},
      {"Inner", TClassProperty::StaticClass()},     {"Lines", TStringsProperty::StaticClass()},
      {"Buddy", TComponentProperty::StaticClass()}, {"OnClick", TMethodProperty::StaticClass()},
  };
  for (const auto& [name, editor] : expected)
    EXPECT_EQ(FindPropertyEditorClass(Prop(fixture, name), fixture), editor) << name;
  // Font is published by the sub-object, so the lookup starts from a class that is not a
  // component.
  const ClassInfo* inner = TFixtureInner::StaticClass();
  // Inner falls to the general class editor, but a TFont property has an editor of its own that is
  // nearer.
  EXPECT_EQ(FindPropertyEditorClass(Prop(inner, "Font"), inner), TFontProperty::StaticClass());
}

// Registers components, a property editor and a component editor together, so that unloading this
// one module has each kind to take back.
void RegisterTwoPages() {
  RegisterComponents("Standard", {TFixture::StaticClass()});
  RegisterComponents("Extra", {TFixtureChild::StaticClass()});
  // Differs from the first page in case only, with another page in between: it must extend
  // "Standard" rather than open a third page.
  RegisterComponents("standard", {TFixtureInner::StaticClass()});
  RegisterPropertyEditor(TypeInfoOf<int32_t>(), nullptr, "", TEditorA::StaticClass());
  RegisterComponentEditor(TFixture::StaticClass(), TComponentEditorA::StaticClass());
}

TEST(Palette, PagesComeInTheOrderOfFirstUseAndLaterCallsAppend) {
  LoadDesignModule("pages", &RegisterTwoPages);
  // Three calls, two pages. This counts the whole palette, so no other module may be loaded at
  // this point.
  ASSERT_EQ(PalettePages().size(), 2u);
  // The page keeps the spelling of the call that opened it.
  EXPECT_EQ(PalettePages()[0].name, "Standard");
  EXPECT_EQ(PalettePages()[0].classes,
            (std::vector<const ClassInfo*>{TFixture::StaticClass(), TFixtureInner::StaticClass()}));
  EXPECT_EQ(PalettePages()[1].name, "Extra");
  // The bitmap is named after the class, in upper case.
  EXPECT_EQ(PaletteBitmapName(TFixtureChild::StaticClass()), "TFIXTURECHILD");
  UnloadDesignModule("pages");
}

TEST(DesignModule, UnloadingTakesEveryRegistrationOfTheModuleBack) {
  UseHostEditors();
  // A second module that stays loaded, to show that unloading "pages" removes that module's
  // registrations and not the whole palette.
  LoadDesignModule("kept", [] { RegisterComponents("Kept", {TFixtureInner::StaticClass()}); });
  LoadDesignModule("pages", &RegisterTwoPages);
  TComponent* fixture = New<TFixture>(nullptr);
  Owned<TComponent> freed(fixture);
  // A null designer is enough here, as just the class of the editor is looked at. The editor
  // itself is freed at the end of the statement.
  EXPECT_EQ(GetComponentEditor(fixture, nullptr)->ClassType(), TComponentEditorA::StaticClass());
  // Loaded as "pages": module names are matched without regard to case.
  UnloadDesignModule("PAGES");
  ASSERT_EQ(PalettePages().size(), 1u);
  EXPECT_EQ(PalettePages()[0].name, "Kept");
  // TEditorA served integers while the module was loaded; with it gone, the host's own editor
  // applies again.
  EXPECT_EQ(FindPropertyEditorClass(Prop(TFixture::StaticClass(), "Count"), TFixture::StaticClass()),
            TIntegerProperty::StaticClass());
  EXPECT_EQ(GetComponentEditor(fixture, nullptr)->ClassType(), TDefaultEditor::StaticClass());
  // Leaves the palette empty, which other tests count on when they check its size.
  UnloadDesignModule("kept");
  EXPECT_TRUE(PalettePages().empty());
}

TEST(DesignModule, ARegisterThatRaisesLeavesNothingBehind) {
  EXPECT_THROW(LoadDesignModule("broken",
                                [] {
                                  // Registers a page before raising, so there is something to take
                                  // back. The exception still reaches the caller of
                                  // LoadDesignModule.
                                  RegisterComponents("Broken", {TFixture::StaticClass()});
                                  throw EComponentError("no");
                                }),
               EComponentError);
  EXPECT_TRUE(PalettePages().empty());
}

TEST(ComponentEditorRegistration, TheNearestRegisteredAncestorElseTheDefault) {
  LoadDesignModule("editors", [] {
    // The general class comes first and the nearer one second; each object below gets the editor
    // of its closest registered ancestor.
    RegisterComponentEditor(TComponent::StaticClass(), TComponentEditorB::StaticClass());
    RegisterComponentEditor(TFixture::StaticClass(), TComponentEditorA::StaticClass());
  });
  Owned<TComponent> root(New<TComponent>(nullptr));
  auto* fixture = New<TFixture>(root.Get());
  auto* child = New<TFixtureChild>(root.Get());
  FakeDesigner designer(root.Get());
  // TFixtureChild has no registration. Going up, TFixture is reached before TComponent, so A is
  // chosen over B.
  Owned<TComponentEditor> editor = GetComponentEditor(child, &designer);
  EXPECT_EQ(editor->ClassType(), TComponentEditorA::StaticClass());
  EXPECT_EQ(editor->Component(), child);
  EXPECT_EQ(editor->Designer(), &designer);
  EXPECT_EQ(GetComponentEditor(fixture, &designer)->ClassType(), TComponentEditorA::StaticClass());
  EXPECT_EQ(GetComponentEditor(root.Get(), &designer)->ClassType(), TComponentEditorB::StaticClass());
  UnloadDesignModule("editors");
  // With both registrations gone the search finds no ancestor, and the default editor steps in.
  EXPECT_EQ(GetComponentEditor(fixture, &designer)->ClassType(), TDefaultEditor::StaticClass());
}

}  // namespace
}  // namespace zyk
