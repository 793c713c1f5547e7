// Every published component of the library on one designed form: placed, each of its published properties set
// again through its property editor to the text that the editor shows, the form saved, read again and compared.
#include <functional>
#include <sstream>

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/property_editor.h>
#include <zyk/platform/rtl/objects/properties.h>

#include "designer_fixture.h"
#include "files/form_files.h"
#include "support/life_lists.h"

namespace zyk::designer {
namespace {

std::vector<std::string> PublishedComponents() {
  std::vector<std::string> names;
  for (const char* room : {ZYK_CONTROLS_LIFE, ZYK_EXTENDED_LIFE, ZYK_FORMS_LIFE, ZYK_EDIT_LIFE, ZYK_DATA_LIFE}) {
    const std::vector<std::string> more = LifeList(room);
    names.insert(names.end(), more.begin(), more.end());
  }
  return names;
}

bool Writable(const PropInfo& p) { return p.setOrd || p.setFloat || p.setString || p.setObject || p.setMethod; }

/// Sets each property that its editor can take as text to the text it shows, and so each sub-property to any depth
/// (a font's name, a set's elements, a caption object's text); the failures, as NAME.PROP.SUB = VALUE: why.
void SetEveryProperty(FormDesigner& designer, TComponent* component, std::vector<std::string>& failures) {
  Owned<TComponentList> list(New<TComponentList>());
  list->Add(component);
  std::function<void(Owned<TPropertyEditor>, const std::string&, int)> set = [&](Owned<TPropertyEditor> editor,
                                                                                 const std::string& path, int depth) {
    const std::string name = path + "." + editor->GetName();
    const TPropertyAttributes attributes = editor->GetAttributes();
    if (attributes.Contains(paSubProperties) && depth < 8)
      editor->GetProperties([&](Owned<TPropertyEditor> sub) { set(std::move(sub), name, depth + 1); });
    if (attributes.Contains(paReadOnly) || attributes.Contains(paSubProperties) || !Writable(*editor->GetPropInfo()))
      return;
    const std::string value = editor->GetValue();
    try {
      editor->SetValue(value);
    } catch (const std::exception& e) {
      failures.push_back(name + " = " + value + ": " + e.what());
    }
  };
  GetComponentProperties(*list, &designer,
                         [&](Owned<TPropertyEditor> editor) { set(std::move(editor), component->Name(), 0); });
}

TEST_F(DesignerTest, EveryComponentIsPlacedSetThroughItsEditorsSavedAndReadAgainAlike) {
  const std::vector<std::string> names = PublishedComponents();
  ASSERT_GT(names.size(), 100u);
  Form().SetBounds(0, 0, 1000, 700);
  std::vector<std::string> failures;
  int placed = 0;
  for (const std::string& name : names) {
    const ClassInfo* cls = FindClass(name);
    if (!cls) {
      failures.push_back(name + " is not registered");
      continue;
    }
    const TPoint at{placed % 12 * 80, placed / 12 * 50};
    try {
      TComponent* c = Designer().Place(cls, nullptr, at);
      ASSERT_TRUE(c->ComponentState().Contains(csDesigning)) << name;
      SetEveryProperty(Designer(), c, failures);
      ++placed;
    } catch (const std::exception& e) {
      failures.push_back(name + " refused: " + e.what());
    }
  }
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_EQ(placed, static_cast<int>(names.size()));
  // Saved and read again, every component comes back of its class with every value as it was set; a second round
  // changes nothing either.
  std::vector<std::string> texts{FormText(Designer())};
  const std::string path = TempFile("every.txt");
  for (int round = 0; round < 2; ++round) {
    session.Save(path);
    session.Close();
    EXPECT_TRUE(session.Open(path).empty());
    texts.push_back(FormText(Designer()));
  }
  EXPECT_EQ(ObjectLines(texts[1]), ObjectLines(texts[0]));
  // Line by line, so that a difference shows where it is.
  for (int round = 0; round < 2; ++round) {
    std::istringstream before(texts[round]), after(texts[round + 1]);
    int line = 1;
    for (std::string a, b; std::getline(before, a) && std::getline(after, b); ++line)
      ASSERT_EQ(b, a) << "round " << round << ", line " << line;
    EXPECT_EQ(texts[round + 1].size(), texts[round].size()) << "round " << round;
  }
}

}  // namespace
}  // namespace zyk::designer
