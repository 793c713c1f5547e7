/*
 * Holds everything design modules and the host have registered in one process-wide Registry, and
 * picks the editor class for a property or component from it. Each entry carries the module whose
 * Register procedure was running, which is how UnloadDesignModule finds what to remove. Property
 * lookups rank all matching entries and fall back to a default per type kind; component lookups
 * take the nearest class. Palette pages are derived data, rebuilt from the flat list of entries
 * whenever that list changes.
 */
#include <zyk/platform/ide/registration.h>

#include <algorithm>

#include <zyk/platform/ide/component_editor.h>
#include <zyk/platform/ide/detail/host_registry.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

namespace {

// A null componentClass matches every class and an empty name every property. `order` grows with
// each registration and settles ties.
struct PropertyEditorEntry {
  const TypeInfo* type;
  const ClassInfo* componentClass;
  std::string name;
  const ClassInfo* editor;
  std::string module;
  bool host;
  long order;
};

struct ComponentEditorEntry {
  const ClassInfo* componentClass;
  const ClassInfo* editor;
  std::string module;
  long order;
};

struct PaletteEntry {
  std::string page;
  const ClassInfo* cls;
  std::string module;
};

struct Registry {
  std::vector<PropertyEditorEntry> propertyEditors;
  std::vector<ComponentEditorEntry> componentEditors;
  std::vector<PaletteEntry> palette;
  std::vector<PalettePage> pages;  // made again from `palette` after each change
  // Indexed by the kind's numeric value, with slots up to Int64; null where no default is set.
  const ClassInfo* kindDefaults[static_cast<int>(TypeKind::Int64) + 1] = {};
  std::string module;  // of the Register procedure that runs now
  bool host = false;   // the host registers its own editors
  long order = 0;
};

Registry& State() {
  // Made on first use, so units may register during their initialisation in whatever order they
  // run.
  static Registry registry;
  return registry;
}

// Names that differ only in case share a page, which keeps the first spelling. A class registered
// twice on a page shows once, but both entries stay in `palette`: when one of two modules goes,
// the other's entry still keeps the button.
void RebuildPages() {
  Registry& r = State();
  r.pages.clear();
  for (const PaletteEntry& e : r.palette) {
    auto page = std::ranges::find_if(r.pages, [&](const PalettePage& p) { return SameText(p.name, e.page); });
    if (page == r.pages.end()) page = r.pages.insert(r.pages.end(), PalettePage{e.page, {}});
    if (std::ranges::find(page->classes, e.cls) == page->classes.end()) page->classes.push_back(e.cls);
  }
}

// Steps from `cls` up to `ancestor`; -1 when it is no descendant.
int Distance(const ClassInfo* cls, const ClassInfo* ancestor) {
  if (!cls || !ancestor || !cls->InheritsFrom(ancestor)) return -1;
  int steps = 0;
  // InheritsFrom has shown that `ancestor` is on the parent chain, so the walk ends before it runs
  // past the root.
  for (const ClassInfo* c = cls; c != ancestor; c = c->Parent()) ++steps;
  return steps;
}

// How far the registered type is from the property's: 0 for the type itself, the steps up the class tree for an
// ancestor class; -1 when it does not serve the property.
int TypeDistance(const TypeInfo* registered, const TypeInfo* type) {
  if (registered == type) return 0;
  // Only class types are matched through inheritance; other types must be the very same TypeInfo.
  if (registered->kind != TypeKind::Class || type->kind != TypeKind::Class) return -1;
  return Distance(type->classType, registered->classType);
}

// The precedence of a matching registration; the greater wins. A registration for class and name beats one for
// the type alone, whenever either was made; then the nearer type, then the nearer class, a library's over the
// host's own, and the later of equals.
struct Rank {
  // Compared in the order of declaration, so the order of these fields is the rule. An entry with
  // a name but no class (1, 0) beats one with a class but no name (0, 1), however near that class
  // is.
  int named, classed, typeNearness, classNearness, library;
  long order;
  auto operator<=>(const Rank&) const = default;
};

}  // namespace

void RegisterComponents(std::string_view page, std::initializer_list<const ClassInfo*> classes) {
  Registry& r = State();
  for (const ClassInfo* cls : classes)
    if (cls) r.palette.push_back({std::string(page), cls, r.module});
  RebuildPages();
}

const std::vector<PalettePage>& PalettePages() { return State().pages; }

std::string PaletteBitmapName(const ClassInfo* cls) { return UpperCase(std::string(cls->Name())); }

void RegisterPropertyEditor(const TypeInfo* propertyType, const ClassInfo* componentClass,
                            std::string_view propertyName, const ClassInfo* editorClass) {
  if (!propertyType || !editorClass) return;
  Registry& r = State();
  r.propertyEditors.push_back(
      {propertyType, componentClass, std::string(propertyName), editorClass, r.module, r.host, ++r.order});
}

// Scans all entries, drops those whose type, class or name does not fit, and keeps the highest
// rank.
const ClassInfo* FindPropertyEditorClass(const PropInfo* prop, const ClassInfo* componentClass) {
  if (!prop || !prop->type) return nullptr;
  const Registry& r = State();
  const PropertyEditorEntry* best = nullptr;
  Rank bestRank{};
  for (const PropertyEditorEntry& e : r.propertyEditors) {
    const int typeSteps = TypeDistance(e.type, prop->type);
    if (typeSteps < 0) continue;
    int classSteps = 0;
    if (e.componentClass) {
      classSteps = Distance(componentClass, e.componentClass);
      if (classSteps < 0) continue;
    }
    if (!e.name.empty() && !SameText(e.name, prop->name)) continue;
    // Steps are negated because the greater rank wins: an exact type gives 0, a grandparent class
    // -2.
    const Rank rank{!e.name.empty(), e.componentClass != nullptr, -typeSteps, -classSteps, !e.host, e.order};
    // The test of `best` is needed: a rank with negative nearness is below the zeroed bestRank, so
    // a first match could otherwise be lost.
    if (!best || rank > bestRank) {
      best = &e;
      bestRank = rank;
    }
  }
  if (best) return best->editor;
  return r.kindDefaults[static_cast<int>(prop->type->kind)];
}

void RegisterComponentEditor(const ClassInfo* componentClass, const ClassInfo* editorClass) {
  if (!componentClass || !editorClass) return;
  Registry& r = State();
  r.componentEditors.push_back({componentClass, editorClass, r.module, ++r.order});
}

Owned<TComponentEditor> GetComponentEditor(TComponent* component, TFormDesigner* designer) {
  const ClassInfo* editor = TDefaultEditor::StaticClass();
  if (component) {
    int nearest = -1;
    long latest = 0;
    for (const ComponentEditorEntry& e : State().componentEditors) {
      const int steps = Distance(component->ClassType(), e.componentClass);
      if (steps < 0) continue;
      // Fewer steps win; at equal distance the later registration replaces the earlier one.
      if (nearest < 0 || steps < nearest || (steps == nearest && e.order > latest)) {
        nearest = steps;
        latest = e.order;
        editor = e.editor;
      }
    }
  }
  return MakeComponentEditor(editor, component, designer);
}

void LoadDesignModule(std::string_view name, void (*registerProc)()) {
  Registry& r = State();
  // The previous name is kept and put back on both ways out, so a module loaded from within
  // another's Register does not take over the registrations that follow it.
  const std::string previous = std::exchange(r.module, std::string(name));
  try {
    if (registerProc) registerProc();
  } catch (...) {
    r.module = previous;
    UnloadDesignModule(name);  // what a failed Register made goes with it
    throw;
  }
  r.module = previous;
}

void UnloadDesignModule(std::string_view name) {
  Registry& r = State();
  // Entries made outside any module have an empty name and are never removed here, even if `name`
  // is empty.
  const auto ofModule = [name](const auto& e) { return !e.module.empty() && SameText(e.module, name); };
  std::erase_if(r.propertyEditors, ofModule);
  std::erase_if(r.componentEditors, ofModule);
  std::erase_if(r.palette, ofModule);
  RebuildPages();
}

namespace detail {

void RegisterHostEditors(void (*registerProc)()) {
  Registry& r = State();
  // Marks the entries made by registerProc as the host's, which ranks them below otherwise equal
  // library entries and lets ClearHostEditors find them.
  const bool previous = std::exchange(r.host, true);
  try {
    registerProc();
  } catch (...) {
    r.host = previous;
    throw;
  }
  r.host = previous;
}

void SetKindDefault(TypeKind kind, const ClassInfo* editorClass) {
  State().kindDefaults[static_cast<int>(kind)] = editorClass;
}

void ClearHostEditors() {
  Registry& r = State();
  std::erase_if(r.propertyEditors, [](const PropertyEditorEntry& e) { return e.host; });
  for (const ClassInfo*& d : r.kindDefaults) d = nullptr;
}

}  // namespace detail

}  // namespace zyk
