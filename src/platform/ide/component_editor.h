// Component editors: the verbs of a selected component's context menu, and what a double click does.
#pragma once

#include <string>

#include <zyk/platform/rtl/objects/component.h>

namespace zyk {

class TFormDesigner;
class TPropertyEditor;

/// The base of every component editor. One editor object serves a whole menu: the designer calls `GetVerbCount`
/// on it before `GetVerb` and `ExecuteVerb`.
class TComponentEditor : public TObject {
  ZYK_CLASS(TComponentEditor, TObject)

 public:
  TComponent* Component() const { return component_; }
  TFormDesigner* Designer() const { return designer_; }

  // In slot order.
  /// A double click on the component: runs verb 0 when there is one (after asking `GetVerbCount`).
  virtual void Edit();
  virtual void ExecuteVerb(int index) {}
  virtual std::string GetVerb(int index) { return {}; }
  virtual int GetVerbCount() { return 0; }
  /// Puts what the component shows on the clipboard in other formats; the base does nothing.
  virtual void Copy() {}

 protected:
  virtual void Create(TComponent* component, TFormDesigner* designer);

 private:
  friend Owned<TComponentEditor> MakeComponentEditor(const ClassInfo*, TComponent*, TFormDesigner*);
  TComponent* component_ = nullptr;
  TFormDesigner* designer_ = nullptr;
};

/// The editor of components without one of their own: a double click edits the main event (`OnChange`, else
/// `OnClick`, else the first event).
class TDefaultEditor : public TComponentEditor {
  ZYK_CLASS(TDefaultEditor, TComponentEditor)

 public:
  /// Hands each property editor of the component to `EditProperty` until it clears `continueEditing`, then
  /// edits the event it chose.
  void Edit() override;

 protected:
  /// Chooses the event to edit; the base takes OnCreate, OnChange, OnClick, in that order of preference.
  virtual void EditProperty(TPropertyEditor& editor, bool& continueEditing);
  /// Called by `EditProperty` to make `editor` the one that `Edit` edits at the end.
  void Choose(TPropertyEditor& editor) { chosen_ = &editor; }

 private:
  Owned<TPropertyEditor> best_;
  TPropertyEditor* chosen_ = nullptr;
  int chosenPreference_ = -1;
};

/// Makes an editor of class `editorClass` (a TComponentEditor descendant) for the component.
Owned<TComponentEditor> MakeComponentEditor(const ClassInfo* editorClass, TComponent* component,
                                            TFormDesigner* designer);

}  // namespace zyk
