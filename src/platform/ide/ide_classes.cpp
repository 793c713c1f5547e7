/*
 * Connects the host's property editors to the types they serve. Each type kind gets a fallback
 * editor, and narrower registrations then cover particular types, classes and property names. The
 * unit's Initialize hands this setup to the host registry as a function pointer, and Finalize
 * clears the host's editors again.
 */
#include <zyk/platform/ide/ide_classes.h>

#include <zyk/platform/ide/detail/host_registry.h>
#include <zyk/platform/ide/editors/graphics_editors.h>
#include <zyk/platform/ide/editors/list_editors.h>
#include <zyk/platform/ide/editors/method_editor.h>
#include <zyk/platform/ide/editors/set_editors.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/vcl/controls/control.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/font.h>
#include <zyk/platform/vcl/graphics/picture.h>

namespace zyk {

namespace {

void RegisterHostDefaults() {
  using detail::SetKindDefault;
  // Both integer kinds can share one editor, because it works in 64 bits and reads its limits from
  // the property's type.
  SetKindDefault(TypeKind::Integer, TIntegerProperty::StaticClass());
  SetKindDefault(TypeKind::Int64, TIntegerProperty::StaticClass());
  SetKindDefault(TypeKind::Char, TCharProperty::StaticClass());
  SetKindDefault(TypeKind::Enumeration, TEnumProperty::StaticClass());
  SetKindDefault(TypeKind::Float, TFloatProperty::StaticClass());
  SetKindDefault(TypeKind::String, TStringProperty::StaticClass());
  SetKindDefault(TypeKind::Set, TSetProperty::StaticClass());
  SetKindDefault(TypeKind::Class, TClassProperty::StaticClass());
  SetKindDefault(TypeKind::Method, TMethodProperty::StaticClass());

  // Registration is keyed by TypeInfo, so a class must first be turned into its type information.
  const auto classType = [](const ClassInfo* cls) { return detail::ClassTypeInfo(cls); };
  RegisterPropertyEditor(TypeInfoOf<bool>(), nullptr, "", TBoolProperty::StaticClass());
  // Limited to the "Name" property of components, so other strings keep TStringProperty from the
  // defaults above.
  RegisterPropertyEditor(TypeInfoOf<std::string>(), TComponent::StaticClass(), "Name",
                         TComponentNameProperty::StaticClass());
  RegisterPropertyEditor(TypeInfoOf<TColor>(), nullptr, "", TColorProperty::StaticClass());
  RegisterPropertyEditor(classType(TComponent::StaticClass()), nullptr, "", TComponentProperty::StaticClass());
  RegisterPropertyEditor(classType(TFont::StaticClass()), nullptr, "", TFontProperty::StaticClass());
  RegisterPropertyEditor(classType(TStrings::StaticClass()), nullptr, "", TStringsProperty::StaticClass());
  RegisterPropertyEditor(classType(TCollection::StaticClass()), nullptr, "", TCollectionProperty::StaticClass());
  // Pictures and single graphics are registered separately but share one editor.
  RegisterPropertyEditor(classType(TPicture::StaticClass()), nullptr, "", TGraphicProperty::StaticClass());
  RegisterPropertyEditor(classType(TGraphic::StaticClass()), nullptr, "", TGraphicProperty::StaticClass());
  // These registrations go by property name as well as type, so a TCursor property under another
  // name isn't covered by them and needs its own entry.
  for (const char* cursor : {"Cursor", "DragCursor"})
    RegisterPropertyEditor(TypeInfoOf<TCursor>(), TControl::StaticClass(), cursor, TCursorProperty::StaticClass());
}

// Passes the address of the function and doesn't call it here; the registry decides when the
// defaults are set up.
void Initialize() { detail::RegisterHostEditors(&RegisterHostDefaults); }

void Finalize() { detail::ClearHostEditors(); }

}  // namespace

const TUnit IdeClassesUnit{"ide_classes", &Initialize, &Finalize, {}};

}  // namespace zyk
