// A bevel panel that shows other forms of the application inside itself, as frameless child windows: one
// embedded form, or a list of pages of which one at a time is shown and which the application switches with a
// veto. Hidden forms can give up their windows until they are shown again.
#pragma once

#include <string>
#include <vector>

#include <zyk/controls/base/panels.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

ZYK_ENUM(TZYKFormDisplayPosition, fdpTopLeft, fdpTopCenter, fdpTopRight, fdpCenterLeft, fdpCenter, fdpCenterRight,
         fdpBottomLeft, fdpBottomCenter, fdpBottomRight, fdpClient)

/// Before a page switch; `newForm` is nil when no page is to be shown. Setting `cancel` keeps the current page.
using TZYKFormDisplayChangeEvent = Event<void(TObject* sender, TCustomForm* newForm, bool& cancel)>;

class TZYKFormDisplay : public TZYKCustomBevelPanel {
  ZYK_CLASS(TZYKFormDisplay, TZYKCustomBevelPanel)

 public:
  void Create(TComponent* owner) override;

  // The single embedded form.

  TCustomForm* Form() const { return form_; }
  void SetForm(TCustomForm* value) { Execute(value); }
  const std::string& FormName() const { return formName_; }
  /// At run time embeds the application's form of that name (an empty name unloads); a name no form has changes
  /// nothing. While designed or read, only stores it.
  void SetFormName(const std::string& value);
  /// Frees the form embedded before and embeds this one over the area inside the bevel. False when it is the
  /// embedded one already or the display is being destroyed; raises for nil.
  bool Execute(TCustomForm* form);
  /// A new form of that class, owned by the display, embedded; nil when it could not be.
  TCustomForm* ExecuteEnh(const ClassInfo* formClass);
  /// Takes the embedded form out again; it stays alive.
  void Hide();
  /// Frees the embedded form.
  void UnLoad();

  // Pages.

  /// Appends a page and returns its index; shown at once with `activate`.
  int AddForm(TCustomForm* form, bool activate);
  /// A new page of that class, owned by the display.
  int AddFormClass(const ClassInfo* formClass, bool activate);
  void RemoveForm(TCustomForm* form, bool freeIt);
  /// Moves a page in the list; the index that was shown is shown again, whichever page it now holds.
  void MoveForm(TCustomForm* form, int newIndex);
  /// Hides the page when it is the one shown; no event.
  void HideForm(TCustomForm* form);
  /// The next page after `current` (or before it), with no wrap-around; nil at either end.
  TCustomForm* FindNextForm(TCustomForm* current, bool goForward) const;
  void SelectNextForm(bool goForward);
  int GetFormIndex(TCustomForm* form) const;

  int Count() const { return static_cast<int>(forms_.size()); }
  /// The page at `index`; nil outside the list.
  TCustomForm* Forms(int index) const;
  TCustomForm* ActiveForm() const { return Forms(activeFormIndex_); }
  void SetActiveForm(TCustomForm* form);
  /// -1 for none. Asks OnChanging first; an index outside the list is ignored.
  int ActiveFormIndex() const { return activeFormIndex_; }
  void SetActiveFormIndex(int value);

  bool UseResForms() const { return useResForms_; }
  void SetUseResForms(bool value) { useResForms_ = value; }
  bool SaveResources() const { return saveResources_; }
  void SetSaveResources(bool value) { saveResources_ = value; }
  TZYKFormDisplayPosition Position() const { return position_; }
  void SetPosition(TZYKFormDisplayPosition value);

  /// After a page was shown.
  TNotifyEvent OnChange;
  TZYKFormDisplayChangeEvent OnChanging;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void GetChange(TObject* sender) override;
  void Resize() override;
  void Dispatch(TMessage& message) override;

 private:
  bool RunTime() const { return !ComponentState().Contains(csDesigning); }
  /// Makes the form's window a frameless child of the display's, places it and shows it.
  void EmbedWindow(TCustomForm& form, bool asPage);
  /// The shown page's place: filling the inside of the bevel, or its client size at Position.
  void PlacePage(TCustomForm& form);
  /// Out of sight, and without windows when SaveResources asks for that.
  void PutAway(TCustomForm& form);
  /// The single form or the shown page in its place again.
  void Replace();

  TCustomForm* form_ = nullptr;
  std::string formName_;
  bool useResForms_ = false;
  bool saveResources_ = false;
  std::vector<TCustomForm*> forms_;
  int activeFormIndex_ = -1;
  TZYKFormDisplayPosition position_ = fdpClient;
};

}  // namespace zyk
