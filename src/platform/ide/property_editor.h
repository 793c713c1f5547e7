// Property editors: how the object inspector shows, edits and sets one property of the selected objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/platform/rtl/function_ref.h>
#include <zyk/platform/rtl/objects/persistent.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

struct PropInfo;
class TComponentList;
class TFormDesigner;

/// Bits 0 to 7 of an editor's attributes, in this order.
ZYK_ENUM(TPropertyAttribute, paValueList, paSubProperties, paDialog, paMultiSelect, paAutoUpdate, paSortList,
         paReadOnly, paRevertable)
using TPropertyAttributes = Set<TPropertyAttribute>;

class TPropertyEditor;
/// Receives each editor made for a property list; the receiver owns it.
using TGetPropEditProc = FunctionRef<void(Owned<TPropertyEditor> editor)>;
/// Receives each value of a value list.
using TGetStrProc = FunctionRef<void(const std::string& value)>;

/// Edits one property of every selected object. The framework makes one for each property that the selected
/// objects have in common (`GetComponentProperties`), of the class that the registrations choose.
class TPropertyEditor : public TObject {
  ZYK_CLASS(TPropertyEditor, TObject)

 public:
  // The operations the inspector calls, in their slot order.
  /// The inspector's row of this property got the focus.
  virtual void Activate() {}
  /// True when every selected object has the same value.
  virtual bool AllEqual();
  /// The ellipsis button or a double click (paDialog): the base does nothing.
  virtual void Edit() {}
  virtual TPropertyAttributes GetAttributes();
  /// How many characters the inspector's edit takes; 0 is no limit.
  virtual int GetEditLimit() { return 255; }
  /// The property's name as the inspector shows it.
  virtual std::string GetName() const;
  /// One editor for each sub-property (paSubProperties).
  virtual void GetProperties(TGetPropEditProc add) {}
  /// The value's text for the first selected object.
  virtual std::string GetValue();
  /// The entries of the drop-down list (paValueList).
  virtual void GetValues(TGetStrProc add) {}
  /// Runs once the editor is made for its selection, before any other call.
  virtual void Initialize() {}
  /// Sets the text typed into the inspector on every selected object; the base raises EPropertyError.
  virtual void SetValue(const std::string& value);

  // What the editor works on.
  TFormDesigner* Designer() const { return designer_; }
  /// Tells the designer that the form changed.
  void Modified();
  /// The number of selected objects and each of them; for a sub-property, the sub-objects.
  int PropCount() const { return static_cast<int>(objects_.size()); }
  TPersistent* GetComponent(int index) const;
  const PropInfo* GetPropInfo() const { return prop_; }
  const TypeInfo* GetPropType() const;

  // The value, read from the first selected object and set on every one through the property's setter; each
  // setter ends with `Modified`, also when the value did not change. An ordinal value of a class-typed property is
  // the object's address.
  int64_t GetOrdValue() const;
  int64_t GetOrdValueAt(int index) const;
  void SetOrdValue(int64_t value);
  std::string GetStrValue() const;
  std::string GetStrValueAt(int index) const;
  void SetStrValue(const std::string& value);
  long double GetFloatValue() const;
  void SetFloatValue(long double value);
  TObject* GetObjectValue() const;
  TObject* GetObjectValueAt(int index) const;
  void SetObjectValue(TObject* value);

 protected:
  /// Made by the framework for `prop` of `objects` (at least one).
  virtual void Create(TFormDesigner* designer, std::vector<TPersistent*> objects, const PropInfo* prop);
  /// The property as object `index`'s own class declares it: classes that publish the same property may each
  /// reach it through accessors of their own.
  const PropInfo& PropAt(int index) const;
  /// The same, raising EPropertyError when the property cannot be set.
  const PropInfo& WritablePropAt(int index) const;
  /// The attributes of a value typed into the inspector, with paReadOnly added when the property has no setter.
  TPropertyAttributes TypedValue(TPropertyAttributes attributes) const;

 private:
  friend Owned<TPropertyEditor> MakePropertyEditor(const ClassInfo*, TFormDesigner*, std::vector<TPersistent*>,
                                                   const PropInfo*);
  TFormDesigner* designer_ = nullptr;
  std::vector<TPersistent*> objects_;
  const PropInfo* prop_ = nullptr;
};

/// Makes an editor of class `editorClass` (a TPropertyEditor descendant) and runs its Initialize.
Owned<TPropertyEditor> MakePropertyEditor(const ClassInfo* editorClass, TFormDesigner* designer,
                                          std::vector<TPersistent*> objects, const PropInfo* prop);

/// The editor of each published property that every object of `selection` has (more than one object: only
/// those whose editors have paMultiSelect), in the order of the first object's class; skips nil entries.
void GetComponentProperties(const TComponentList& selection, TFormDesigner* designer, TGetPropEditProc add);

}  // namespace zyk
