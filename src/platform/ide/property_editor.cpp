/*
 * Builds the editors that show and set one property across a selection, and gives them typed
 * access to its values. GetComponentProperties walks the published properties of the first
 * object's class, keeps those that the whole selection shares under one editor class, and has
 * MakePropertyEditor run Create and then Initialize on each. Reads without an index come from
 * object 0, while writes visit every object and then report to the designer. PropAt finds the
 * accessors that belong to an object's own class, which is what lets a selection mix classes.
 */
#include <zyk/platform/ide/property_editor.h>

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TPropertyEditor)
void TPropertyEditor::Describe(ClassBuilder<TPropertyEditor>&) {}

void TPropertyEditor::Create(TFormDesigner* designer, std::vector<TPersistent*> objects, const PropInfo* prop) {
  // Other methods use objects_[0] and prop_ without a check, so an editor must not come into being
  // without them.
  if (objects.empty() || !prop) throw EPropertyError("A property editor needs a property and an object");
  designer_ = designer;
  objects_ = std::move(objects);
  prop_ = prop;
}

Owned<TPropertyEditor> MakePropertyEditor(const ClassInfo* editorClass, TFormDesigner* designer,
                                          std::vector<TPersistent*> objects, const PropInfo* prop) {
  // The cast below is unchecked, so the class must be proved a TPropertyEditor descendant first.
  if (!editorClass || !editorClass->InheritsFrom(TPropertyEditor::StaticClass()))
    throw EPropertyError("No property editor class");
  auto* editor = static_cast<TPropertyEditor*>(editorClass->Allocate());
  // The callback captures nothing and gets one untyped pointer, so the arguments travel in a
  // struct. The vector goes by pointer so that Create can take it by move.
  struct Arguments {
    TFormDesigner* designer;
    std::vector<TPersistent*>* objects;
    const PropInfo* prop;
  } arguments{designer, &objects, prop};
  detail::RunCreate(
      editor,
      [](TObject* o, void* a) {
        auto* args = static_cast<Arguments*>(a);
        static_cast<TPropertyEditor*>(o)->Create(args->designer, std::move(*args->objects), args->prop);
      },
      &arguments);
  Owned<TPropertyEditor> made(editor);
  // Create has filled in the selection by now, so an Initialize override can already read
  // components and values.
  made->Initialize();
  return made;
}

// Accessors are tied to a class. Object 0 and objects of its class use prop_ directly; for others
// the property is looked up by name in their own class. GetComponent runs first and so rejects an
// index out of range.
const PropInfo& TPropertyEditor::PropAt(int index) const {
  const TPersistent* object = GetComponent(index);
  if (index == 0 || object->ClassType() == objects_[0]->ClassType()) return *prop_;
  const PropInfo* own = object->ClassType()->Properties().Find(prop_->name);
  // Types are compared by the address of their TypeInfo: a property of the same name but another
  // type counts as missing.
  if (!own || own->type != prop_->type) throw EPropertyError(object->ClassName() + " has no property " + prop_->name);
  return *own;
}

const PropInfo& TPropertyEditor::WritablePropAt(int index) const {
  const PropInfo& p = PropAt(index);
  if (p.readOnly) throw EPropertyError("Property " + p.name + " is read-only");
  return p;
}

TPersistent* TPropertyEditor::GetComponent(int index) const {
  if (index < 0 || index >= PropCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return objects_[static_cast<size_t>(index)];
}

const TypeInfo* TPropertyEditor::GetPropType() const { return prop_->type; }

std::string TPropertyEditor::GetName() const { return prop_->name; }

TPropertyAttributes TPropertyEditor::GetAttributes() { return TypedValue({paMultiSelect, paRevertable}); }

TPropertyAttributes TPropertyEditor::TypedValue(TPropertyAttributes attributes) const {
  if (prop_ && prop_->readOnly) attributes.Include(paReadOnly);
  return attributes;
}

std::string TPropertyEditor::GetValue() { return "(unknown)"; }

void TPropertyEditor::SetValue(const std::string&) {
  throw EPropertyError("Property " + prop_->name + " cannot be set as text");
}

// Compares each further object with object 0, so a single object gives true without any value
// being read. The property's kind decides which accessor is used.
bool TPropertyEditor::AllEqual() {
  for (int i = 1; i < PropCount(); ++i) {
    switch (prop_->type->kind) {
      case TypeKind::String:
        if (GetStrValueAt(i) != GetStrValue()) return false;
        break;
      case TypeKind::Float:
        if (PropAt(i).getFloat(GetComponent(i)) != GetFloatValue()) return false;
        break;
      // A method value is a pair: the same method bound to two different targets is two values.
      case TypeKind::Method: {
        const MethodRef a = prop_->getMethod(GetComponent(0)), b = PropAt(i).getMethod(GetComponent(i));
        if (a.method != b.method || a.target != b.target) return false;
        break;
      }
      // Object references end up here too and compare by address, so two distinct objects with
      // equal contents are different values.
      default:
        if (GetOrdValueAt(i) != GetOrdValue()) return false;
    }
  }
  return true;
}

void TPropertyEditor::Modified() {
  if (designer_) designer_->Modified();
}

int64_t TPropertyEditor::GetOrdValue() const { return GetOrdValueAt(0); }

int64_t TPropertyEditor::GetOrdValueAt(int index) const {
  const PropInfo& p = PropAt(index);
  // Class-typed properties are read through getObject, so this test has to come before the one for
  // getOrd.
  if (p.type->kind == TypeKind::Class)
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(p.getObject(GetComponent(index))));
  if (!p.getOrd) throw EPropertyError("Property " + p.name + " has no ordinal value");
  return p.getOrd(GetComponent(index));
}

// Accessors are resolved anew for each object because the classes may differ. With three objects
// selected, the setter runs three times and Modified once, after the last.
void TPropertyEditor::SetOrdValue(int64_t value) {
  for (int i = 0; i < PropCount(); ++i) {
    const PropInfo& p = WritablePropAt(i);
    if (p.type->kind == TypeKind::Class) {
      p.setObject(GetComponent(i), reinterpret_cast<TObject*>(static_cast<intptr_t>(value)));
    } else {
      if (!p.setOrd) throw EPropertyError("Property " + p.name + " has no ordinal value");
      p.setOrd(GetComponent(i), value);
    }
  }
  Modified();
}

std::string TPropertyEditor::GetStrValue() const { return GetStrValueAt(0); }

std::string TPropertyEditor::GetStrValueAt(int index) const {
  const PropInfo& p = PropAt(index);
  if (!p.getString) throw EPropertyError("Property " + p.name + " is no string");
  return p.getString(GetComponent(index));
}

void TPropertyEditor::SetStrValue(const std::string& value) {
  for (int i = 0; i < PropCount(); ++i) {
    const PropInfo& p = WritablePropAt(i);
    if (!p.setString) throw EPropertyError("Property " + p.name + " is no string");
    p.setString(GetComponent(i), value);
  }
  Modified();
}

long double TPropertyEditor::GetFloatValue() const {
  if (!prop_->getFloat) throw EPropertyError("Property " + prop_->name + " is no number");
  return prop_->getFloat(GetComponent(0));
}

void TPropertyEditor::SetFloatValue(long double value) {
  for (int i = 0; i < PropCount(); ++i) {
    const PropInfo& p = WritablePropAt(i);
    if (!p.setFloat) throw EPropertyError("Property " + p.name + " is no number");
    p.setFloat(GetComponent(i), value);
  }
  Modified();
}

TObject* TPropertyEditor::GetObjectValue() const { return GetObjectValueAt(0); }

TObject* TPropertyEditor::GetObjectValueAt(int index) const {
  const PropInfo& p = PropAt(index);
  if (!p.getObject) throw EPropertyError("Property " + p.name + " holds no object");
  return p.getObject(GetComponent(index));
}

void TPropertyEditor::SetObjectValue(TObject* value) {
  for (int i = 0; i < PropCount(); ++i) {
    const PropInfo& p = WritablePropAt(i);
    if (!p.setObject) throw EPropertyError("Property " + p.name + " holds no object");
    p.setObject(GetComponent(i), value);
  }
  Modified();
}

// The first object's class sets the order and the candidates; the other objects can only strike
// properties out.
void GetComponentProperties(const TComponentList& selection, TFormDesigner* designer, TGetPropEditProc add) {
  std::vector<TPersistent*> objects;
  for (int i = 0; i < selection.Count(); ++i)
    if (TPersistent* o = selection.Items(i)) objects.push_back(o);
  if (objects.empty()) return;
  const ClassInfo* firstClass = objects[0]->ClassType();
  for (const PropInfo* prop : firstClass->Properties().Published()) {
    const ClassInfo* editorClass = FindPropertyEditorClass(prop, firstClass);
    // No registration and no default for the kind: the property gets no editor and is not listed.
    if (!editorClass) continue;
    bool common = true;
    for (size_t i = 1; i < objects.size() && common; ++i) {
      const ClassInfo* cls = objects[i]->ClassType();
      const PropInfo* own = cls == firstClass ? prop : cls->Properties().Find(prop->name);
      // The editor class must agree as well as the type, since a registration may apply to one of
      // the selected classes only.
      common = own && own->published && own->type == prop->type && FindPropertyEditorClass(own, cls) == editorClass;
    }
    if (!common) continue;
    // `objects` is copied here, as every editor keeps a selection of its own.
    Owned<TPropertyEditor> editor = MakePropertyEditor(editorClass, designer, objects, prop);
    // Attributes can only be asked of a made editor, so one without paMultiSelect is built and
    // initialised, then dropped here.
    if (objects.size() > 1 && !editor->GetAttributes().Contains(paMultiSelect)) continue;
    add(std::move(editor));
  }
}

}  // namespace zyk
