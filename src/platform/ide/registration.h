// What a design module registers with the host: palette pages, property editors and component editors.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/rtl/objects/object.h>

namespace zyk {

struct PropInfo;
struct TypeInfo;
class TComponent;
class TComponentEditor;
class TFormDesigner;

/// One page of the component palette.
struct PalettePage {
  std::string name;
  std::vector<const ClassInfo*> classes;  ///< in registration order
};

/// Puts the classes on the page: pages come in the order of their first use, a later call appends. The button's
/// picture is the 24 x 24 bitmap resource named by the class name in upper case.
void RegisterComponents(std::string_view page, std::initializer_list<const ClassInfo*> classes);
/// The palette as registered so far.
const std::vector<PalettePage>& PalettePages();
/// The name of the bitmap resource of the class's button: its name in upper case.
std::string PaletteBitmapName(const ClassInfo* cls);

/// Registers `editorClass` (a TPropertyEditor descendant) for properties of type `propertyType`, only of
/// `componentClass` and its descendants when that is given, and only of that name (compared without case) when
/// `propertyName` is not empty. The most specific registration wins; of equals, the later one.
void RegisterPropertyEditor(const TypeInfo* propertyType, const ClassInfo* componentClass,
                            std::string_view propertyName, const ClassInfo* editorClass);
/// The editor class for the property of an object of class `componentClass`: a registered one, else the default
/// editor of the property's kind.
const ClassInfo* FindPropertyEditorClass(const PropInfo* prop, const ClassInfo* componentClass);

/// Registers `editorClass` (a TComponentEditor descendant) for `componentClass` and its descendants.
void RegisterComponentEditor(const ClassInfo* componentClass, const ClassInfo* editorClass);
/// The editor of the nearest registered ancestor of the component's class, else a TDefaultEditor. The caller
/// owns it.
Owned<TComponentEditor> GetComponentEditor(TComponent* component, TFormDesigner* designer);

/// Runs a design module's `Register` procedure: every registration it makes belongs to the module named `name`.
void LoadDesignModule(std::string_view name, void (*registerProc)());
/// Takes every registration of that module back.
void UnloadDesignModule(std::string_view name);

}  // namespace zyk
