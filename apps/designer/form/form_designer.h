// The designer of one form: the form is real and alive, its components are in the designing state, and the mouse
// and the keys that reach them go to the designer first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/ide/form_designer.h>
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/shift_state.h>
#include <zyk/platform/vcl/forms/form.h>

#include "form/grab_handles.h"
#include "form/icon_windows.h"

namespace zyk {
class TComponentEditor;
class TPopupMenu;
}  // namespace zyk

namespace zyk::designer {

/// What the designer does with a press on the form: pick, or place the chosen palette class.
struct DragState {
  enum Kind { None, Moving, Sizing, Placing } kind = None;
  TPoint start;     ///< screen point of the press
  TPoint last;      ///< screen point of the last move
  int handle = -1;  ///< the grab handle being dragged, when sizing
};

class FormDesigner final : public TFormDesigner {
 public:
  /// Makes an empty designed form, without a name.
  FormDesigner();
  ~FormDesigner() override;
  FormDesigner(const FormDesigner&) = delete;
  FormDesigner& operator=(const FormDesigner&) = delete;

  TForm& DesignedForm() const { return *form_; }

  // TFormDesigner
  TCustomForm* Form() override;
  void SelectComponent(TPersistent* instance) override;
  void SetSelections(const TComponentList& list) override;
  void GetSelections(TComponentList& list) override;
  void GetComponentNames(const ClassInfo* cls, FunctionRef<void(const std::string&)> add) override;
  TComponent* GetComponent(std::string_view name) override;
  std::string GetComponentName(TComponent* component) override;

  // IDesignerHook
  bool IsDesignMsg(TControl* sender, TMessage& message) override;
  void Modified() override;
  void Notification(TComponent* component, TOperation operation) override;
  void PaintGrid() override;
  void ValidateRename(TComponent* component, const std::string& current, const std::string& next) override;
  std::string UniqueName(const std::string& base) override;
  TComponent* GetRoot() override;

  // What the host and the scripts do with the form.
  /// The selection now, freed objects left out.
  std::vector<TPersistent*> Selection() const;
  /// Makes a component of the class at a point of `parent` (the form when nullptr), with a unique name, and
  /// selects it. A constructor or a setter that raises refuses it: the form stays as it was and the error goes on.
  TComponent* Place(const ClassInfo* cls, TWinControl* parent, TPoint at);
  /// Frees the selected components (not the form); references that others hold are cleared.
  void DeleteSelection();
  /// Selects every component of the form (not the form itself).
  void SelectAll();
  /// Selects the parent of the first selected control (the form for a non-visual component).
  void SelectParent();
  /// Moves the selected controls by (dx, dy), or sizes them when `size`.
  void NudgeSelection(int dx, int dy, bool size);
  /// The palette class that the next press on the form places; nullptr picks.
  void SetPlacingClass(const ClassInfo* cls) { placing_ = cls; }
  const ClassInfo* PlacingClass() const { return placing_; }
  /// Runs the component editor's verb `index` (from one editor object, its verb count asked first).
  void RunVerb(TComponent* component, int index);
  /// The verbs of the component's editor, in order.
  std::vector<std::string> Verbs(TComponent* component);
  /// A double click: the component editor's Edit.
  void EditComponent(TComponent* component);
  /// Shows the verbs as a pop-up menu at a screen point and runs the chosen one.
  void PopupVerbs(TComponent* component, TPoint screen);

  /// The class name that the form file's root had; saving writes it back ("TForm" for a new form).
  const std::string& StoredClassName() const { return storedClass_; }
  void SetStoredClassName(std::string name) { storedClass_ = std::move(name); }

  bool IsModified() const { return modified_; }
  void SetModified(bool value);
  /// The form is being read or replaced: no notifications, no modified mark.
  void BeginLoading() { ++loading_; }
  void EndLoading();

  /// The modified mark, the selection or the components changed: for the host's caption and windows.
  Event<void()> OnChanged;
  /// The designed form's window was asked to close (its close box); unset, it hides as forms do.
  Event<void()> OnCloseRequest;
  /// A key with Ctrl or Alt that the designer does not use: the host's menu shortcuts. True when taken.
  Event<bool(uint16_t key, TShiftState shift)> OnShortCut;
  /// An error that the designer caught and showed (a verb, an editor); the host writes it down.
  Event<void(const std::string& message)> OnError;

  IconWindows& Icons() { return icons_; }
  GrabHandles& Handles() { return handles_; }

  // The mouse, from the designed controls, their icons and the grab handles; points are on the screen.
  /// A left press on a component: selects it (Shift adds or takes it out) and starts moving the selection.
  void Press(TComponent* target, TPoint screen, bool shift);
  /// A left press on grab handle `handle` (0 top left, clockwise) of the selected control: starts sizing it.
  void PressHandle(int handle, TPoint screen);
  void DragTo(TPoint screen);
  void Release(TPoint screen);

 private:
  void NotifySelection();
  void ForgetObject(TPersistent* object);
  /// The component of the form that a press on `control` stands for: itself, or the nearest parent that the
  /// form owns (the inner parts of a component belong to it), or the form.
  TComponent* DesignedComponent(TControl* control) const;
  bool MouseMessage(TControl* sender, TMessage& message);
  bool KeyMessage(TMessage& message);
  /// The container that a placement at a screen point goes into.
  TWinControl* DropTarget(TComponent* under) const;
  void Report(const std::exception& e);

  Owned<TForm> form_;
  Owned<TComponentEditor> verbEditor_;  ///< of the last verb menu
  Owned<TPopupMenu> verbMenu_;
  std::vector<Weak<TPersistent>> selection_;
  const ClassInfo* placing_ = nullptr;
  DragState drag_;
  IconWindows icons_;
  GrabHandles handles_;
  std::string storedClass_;
  bool modified_ = false;
  int loading_ = 0;
};

}  // namespace zyk::designer
