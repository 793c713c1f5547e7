/*
 * Makes component editors from a class reference and settles what a double click does.
 * MakeComponentEditor allocates the object and runs its virtual Create, which stores the component
 * and designer that Edit later relies on. The base Edit runs verb 0, while the default editor
 * walks the component's property editors, lets EditProperty pick one event among them and opens
 * that one at the end.
 */
#include <zyk/platform/ide/component_editor.h>

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/property_editor.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TComponentEditor)
void TComponentEditor::Describe(ClassBuilder<TComponentEditor>&) {}

void TComponentEditor::Create(TComponent* component, TFormDesigner* designer) {
  component_ = component;
  designer_ = designer;
}

void TComponentEditor::Edit() {
  if (GetVerbCount() > 0) ExecuteVerb(0);
}

Owned<TComponentEditor> MakeComponentEditor(const ClassInfo* editorClass, TComponent* component,
                                            TFormDesigner* designer) {
  if (!editorClass || !editorClass->InheritsFrom(TComponentEditor::StaticClass()))
    throw EComponentError("No component editor class");
  // The class is known only at run time, so allocation and construction are separate steps; the
  // virtual Create reaches a descendant's override.
  auto* editor = static_cast<TComponentEditor*>(editorClass->Allocate());
  struct Arguments {
    TComponent* component;
    TFormDesigner* designer;
  } arguments{component, designer};
  detail::RunCreate(
      editor,
      [](TObject* o, void* a) {
        auto* args = static_cast<Arguments*>(a);
        static_cast<TComponentEditor*>(o)->Create(args->component, args->designer);
      },
      &arguments);
  return Owned<TComponentEditor>(editor);
}

ZYK_CLASS_DEFINITION(TDefaultEditor)
void TDefaultEditor::Describe(ClassBuilder<TDefaultEditor>&) {}

namespace {

// The preference of an event for a double click: OnCreate over OnChange over OnClick over any other.
int EventPreference(const std::string& name) {
  if (SameText(name, "OnCreate")) return 3;
  if (SameText(name, "OnChange")) return 2;
  if (SameText(name, "OnClick")) return 1;
  return 0;
}

}  // namespace

void TDefaultEditor::Edit() {
  if (!Component()) return;
  Owned<TComponentList> selection(New<TComponentList>());
  selection->Add(Component());
  bool continueEditing = true;
  GetComponentProperties(*selection, Designer(), [&](Owned<TPropertyEditor> editor) {
    if (!continueEditing) return;
    TPropertyEditor* before = chosen_;
    EditProperty(*editor, continueEditing);
    // An editor not kept here ends with this callback. Moving the newly chosen one into best_
    // releases the previous choice and keeps chosen_ pointing at a live object.
    if (chosen_ == editor.Get() && chosen_ != before) best_ = std::move(editor);
  });
  Owned<TPropertyEditor> best = std::move(best_);
  // chosenPreference_ may keep its old value, as EditProperty looks at it only while chosen_ is
  // set.
  chosen_ = nullptr;
  if (best) best->Edit();
}

void TDefaultEditor::EditProperty(TPropertyEditor& editor, bool& continueEditing) {
  const PropInfo* prop = editor.GetPropInfo();
  if (!prop || prop->type->kind != TypeKind::Method) return;
  const int preference = EventPreference(prop->name);
  // Only a higher rank replaces a choice, so the first of equals stays: OnClick (1), OnChange (2),
  // OnExit (0) in turn end with OnChange.
  if (chosen_ && preference <= chosenPreference_) return;
  chosen_ = &editor;
  chosenPreference_ = preference;
  (void)continueEditing;
}

}  // namespace zyk
