// The property editor framework: one editor per common property of the selection, values read from the first
// object and set on all of them, sub-properties to any depth.
#include <gtest/gtest.h>

#include <zyk/platform/ide/editors/set_editors.h>
#include <zyk/platform/ide/editors/string_editors.h>
#include <zyk/platform/ide/registration.h>

#include "ide_fixture.h"

namespace zyk {
namespace {

using namespace ide_test;

/// Another class that shares some of the fixture's property names.
class TOther : public TComponent {
  // Count matches the fixture's in name and type, while Shape matches in name alone, so a mixed
  // selection can show that both have to agree.
  ZYK_LOCAL_CLASS(TOther, TComponent)

 public:
  int Count() const { return count_; }
  void SetCount(int value) { count_ = value; }
  std::string Shape() const { return shape_; }
  void SetShape(std::string value) { shape_ = std::move(value); }

 private:
  int count_ = 0;
  std::string shape_;
};
inline void TOther::Describe(ClassBuilder<TOther>& c) {
  c.Published("Count", &TOther::Count, &TOther::SetCount).Default(0);
  c.Published("Shape", &TOther::Shape, &TOther::SetShape);  // another type than the fixture's
}

// Each test gets two fixtures under one root. a_ and b_ are borrowed pointers: root_ owns both and
// frees them when it goes.
class PropertyEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host's editor classes must be registered before a test asks for editors, since the
    // choice is made among registered classes.
    UseHostEditors();
    root_.Reset(New<TComponent>(nullptr));
    root_->SetName("Form1");
    // The designer member is built with a null root, so it has to be pointed at the new one before
    // editors use it.
    designer_.SetRoot(root_.Get());
    a_ = New<TFixture>(root_.Get());
    a_->SetName("A");
    b_ = New<TFixture>(root_.Get());
    b_->SetName("B");
  }

  // The editors of the selection, by name.
  std::vector<Owned<TPropertyEditor>> EditorsOf(std::initializer_list<TPersistent*> objects) {
    // The list is freed on return, while the editors live on with the caller. Null entries are
    // added like the others.
    Owned<TComponentList> list(New<TComponentList>());
    for (TPersistent* o : objects) list->Add(o);
    std::vector<Owned<TPropertyEditor>> editors;
    GetComponentProperties(*list, &designer_, [&](Owned<TPropertyEditor> e) { editors.push_back(std::move(e)); });
    return editors;
  }
  static std::vector<std::string> Names(const std::vector<Owned<TPropertyEditor>>& editors) {
    std::vector<std::string> names;
    for (const auto& e : editors) names.push_back(e->GetName());
    return names;
  }
  // Lends a pointer that is good as long as the vector keeps the editor. The comparison is exact
  // in case, and null means no editor has that name.
  static TPropertyEditor* Find(const std::vector<Owned<TPropertyEditor>>& editors, std::string_view name) {
    for (const auto& e : editors)
      if (e->GetName() == name) return e.Get();
    return nullptr;
  }

  // Declared before designer_, so it is destroyed after it: the designer's root pointer does not
  // outlive the root.
  Owned<TComponent> root_;
  TFixture* a_ = nullptr;
  TFixture* b_ = nullptr;
  FakeDesigner designer_{nullptr};
};

TEST_F(PropertyEditors, OneEditorForEachPublishedPropertyInDeclarationOrder) {
  const auto editors = EditorsOf({a_});
  EXPECT_EQ(Names(editors),
            (std::vector<std::string>{"Name",  "Tag",   "Count",   "Small",   "Letter",   "Shape",  "Active",
                                      "Ratio", "Text",  "Caption", "Options", "Color",    "Inner",  "Lines",
                                      "Items", "Buddy", "Fixed",   "OnClick", "OnChange", "OnCount"}));
  EXPECT_EQ(Find(editors, "Count")->GetComponent(0), a_);
  // PropCount is the number of objects the editor serves, not of properties: one fixture selected
  // gives 1.
  EXPECT_EQ(Find(editors, "Count")->PropCount(), 1);
}

TEST_F(PropertyEditors, ASelectionOfSeveralShowsWhatTheyHaveInCommonAndNilEntriesAreSkipped) {
  Owned<TOther> other(New<TOther>(nullptr));
  const auto editors = EditorsOf({a_, nullptr, other.Get()});
  // Shape is a string there and an enumeration here; no two components share a name.
  EXPECT_EQ(Names(editors), (std::vector<std::string>{"Tag", "Count"}));
  // Three entries went in and one was null, so the editor serves two objects.
  EXPECT_EQ(Find(editors, "Count")->PropCount(), 2);
  EXPECT_TRUE(EditorsOf({nullptr}).empty());
}

TEST_F(PropertyEditors, SettingSetsEveryObjectThroughItsSetterAndTellsTheDesignerEvenWhenUnchanged) {
  a_->SetCount(5);
  b_->SetCount(9);
  // The two calls above have already raised the counters; from zero, the counts below belong to
  // the editor alone.
  a_->countSets = b_->countSets = 0;
  const auto editors = EditorsOf({a_, b_});
  TPropertyEditor* count = Find(editors, "Count");
  EXPECT_EQ(count->GetValue(), "5");  // the first object's
  EXPECT_FALSE(count->AllEqual());
  // Writes back the value already shown. a_ holds 5 before and after, so its counter alone proves
  // the write, while b_ goes from 9 to 5.
  count->SetValue("5");
  EXPECT_EQ(a_->countSets, 1);
  EXPECT_EQ(b_->countSets, 1);
  EXPECT_EQ(b_->Count(), 5);
  // Two objects were set but the designer is told once: one notice for each edit, whatever the
  // size of the selection.
  EXPECT_EQ(designer_.modified, 1);
  EXPECT_TRUE(count->AllEqual());
  // The ordinal route behaves like the text route: both objects already hold 5, yet the setter
  // runs and the designer is told again.
  count->SetOrdValue(5);
  EXPECT_EQ(designer_.modified, 2);
  EXPECT_EQ(a_->countSets, 2);
}

TEST_F(PropertyEditors, AReadOnlyPropertyRefusesAndChangesNothing) {
  const auto editors = EditorsOf({a_});
  TPropertyEditor* fixed = Find(editors, "Fixed");
  EXPECT_EQ(fixed->GetValue(), "7");
  EXPECT_THROW(fixed->SetValue("8"), EPropertyError);
  // The refusal comes before the designer is told, so a failed edit does not mark the form as
  // changed.
  EXPECT_EQ(designer_.modified, 0);
}

TEST_F(PropertyEditors, SubPropertiesReachAnyDepthWithTheSubObjectsAsTheirComponents) {
  a_->Inner().Font().SetStyle({fsBold});
  b_->Inner().Font().SetStyle({fsItalic});
  const auto editors = EditorsOf({a_, b_});
  TPropertyEditor* inner = Find(editors, "Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->GetValue(), "(TFixtureInner)");
  EXPECT_TRUE(inner->GetAttributes().Contains(paSubProperties));
  std::vector<Owned<TPropertyEditor>> level1;
  inner->GetProperties([&](Owned<TPropertyEditor> e) { level1.push_back(std::move(e)); });
  EXPECT_EQ(Names(level1), (std::vector<std::string>{"Size", "Font"}));
  TPropertyEditor* font = Find(level1, "Font");
  // One level down, the components of an editor are the sub-objects, in the order of the
  // selection, and no longer the fixtures.
  EXPECT_EQ(font->GetComponent(0), &a_->Inner());
  EXPECT_EQ(font->GetComponent(1), &b_->Inner());
  std::vector<Owned<TPropertyEditor>> level2;
  font->GetProperties([&](Owned<TPropertyEditor> e) { level2.push_back(std::move(e)); });
  TPropertyEditor* style = Find(level2, "Style");
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->GetComponent(1), &b_->Inner().Font());
  // Shows the first font's set although the second holds fsItalic.
  EXPECT_EQ(style->GetValue(), "[fsBold]");
  std::vector<Owned<TPropertyEditor>> elements;
  style->GetProperties([&](Owned<TPropertyEditor> e) { elements.push_back(std::move(e)); });
  // One editor for each element in declaration order, so elements[2] below is fsUnderline. The
  // check is an ASSERT because that index depends on it.
  ASSERT_EQ(Names(elements), (std::vector<std::string>{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}));
  // One element set on both fonts: each keeps its other elements.
  elements[2]->SetValue("True");
  EXPECT_EQ(a_->Inner().Font().Style(), (TFontStyles{fsBold, fsUnderline}));
  // Writing the first font's whole set to both would have given fsBold and fsUnderline here; the
  // element editor works on each object's own set instead.
  EXPECT_EQ(b_->Inner().Font().Style(), (TFontStyles{fsItalic, fsUnderline}));
  EXPECT_EQ(designer_.modified, 1);
}

TEST_F(PropertyEditors, AClassPropertyWhoseObjectIsNilHasNoSubProperties) {
  const auto editors = EditorsOf({a_});
  TPropertyEditor* buddy = Find(editors, "Buddy");
  // The host would choose TComponentProperty for Buddy, so the class editor is made directly on
  // the same property.
  Owned<TPropertyEditor> asClass =
      MakePropertyEditor(TClassProperty::StaticClass(), &designer_, {a_}, buddy->GetPropInfo());
  // There is no object to ask, so the text comes from the property's declared type.
  EXPECT_EQ(asClass->GetValue(), "(TComponent)");
  int count = 0;
  asClass->GetProperties([&](Owned<TPropertyEditor>) { ++count; });
  EXPECT_EQ(count, 0);
  // On a string property it shows the string type's name.
  Owned<TPropertyEditor> onString =
      MakePropertyEditor(TClassProperty::StaticClass(), &designer_, {a_}, Find(editors, "Caption")->GetPropInfo());
  EXPECT_EQ(onString->GetValue(), "(TFixtureCaption)");
}

}  // namespace
}  // namespace zyk
