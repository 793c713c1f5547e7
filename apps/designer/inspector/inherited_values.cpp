#include "inherited_values.h"

#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

/// A new object of the class of `object`, as its class makes it: a component without an owner, a collection
/// item in no collection. Nothing for other objects, and for a class whose making raises.
Owned<TPersistent> MakeLike(const TPersistent& object) {
  const ClassInfo* cls = object.ClassType();
  try {
    if (cls->InheritsFrom(TComponent::StaticClass())) return Owned<TPersistent>(CreateComponent(cls, nullptr));
    if (cls->InheritsFrom(TCollectionItem::StaticClass())) {
      TObject* made = cls->Allocate();
      detail::RunCreate(
          made, [](TObject* o, void*) { static_cast<TCollectionItem*>(o)->Create(nullptr); }, nullptr);
      return Owned<TPersistent>(static_cast<TPersistent*>(made));
    }
  } catch (const std::exception&) {
  }
  return {};
}

/// The object that the property chain `path` (the rows above, outermost first) reaches from `object`.
TPersistent* Follow(TPersistent* object, const std::vector<const PropInfo*>& path) {
  for (const PropInfo* step : path) {
    if (!object) return nullptr;
    const PropInfo* own = object->ClassType()->Properties().Find(step->name);
    if (!own || own->type != step->type || !own->getObject) return nullptr;
    object = Cast<TPersistent>(own->getObject(object));
  }
  return object;
}

}  // namespace

bool InheritedValue(const InspectorRows& rows, int index, TFormDesigner* designer, std::string& value) {
  if (index < 0 || index >= rows.Count()) return false;
  const InspectorRow& row = rows[index];
  const PropInfo* prop = row.editor->GetPropInfo();
  if (!row.attributes.Contains(paRevertable) || !prop || prop->readOnly) return false;
  // The rows above it, up to the selected objects' own property.
  std::vector<const PropInfo*> path;
  int top = index;
  for (int depth = row.depth - 1; depth >= 0; --depth) {
    while (top > 0 && rows[top].depth != depth) --top;
    if (rows[top].depth != depth || !rows[top].editor->GetPropInfo()) return false;
    path.insert(path.begin(), rows[top].editor->GetPropInfo());
  }
  TPropertyEditor& selected = *rows[top].editor;
  bool found = false;
  try {
    for (int i = 0; i < selected.PropCount(); ++i) {
      Owned<TPersistent> fresh = MakeLike(*selected.GetComponent(i));
      TPersistent* holder = Follow(fresh.Get(), path);
      if (!holder) return false;
      const PropInfo* own = holder->ClassType()->Properties().Find(prop->name);
      if (!own || own->type != prop->type) return false;
      Owned<TPropertyEditor> editor = MakePropertyEditor(row.editor->ClassType(), designer, {holder}, own);
      const std::string shown = editor->GetValue();
      if (found && shown != value) return false;
      value = shown;
      found = true;
    }
  } catch (const std::exception&) {
    return false;
  }
  return found;
}

}  // namespace zyk
