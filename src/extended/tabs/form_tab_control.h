// A tab control whose pages are whole forms of the application. Each form added gets a tab with its caption;
// selecting a tab shows that form as a frameless child window over the control's display area and hides the one
// shown before. OnChanging may refuse a switch; Ctrl+Tab and Ctrl+Shift+Tab step through the forms without
// going round; with SaveResources a hidden form gives up its window until it is shown again. The control owns only
// the forms that AddFormClass makes; a form freed elsewhere leaves the list with its tab.
#pragma once

#include <string>
#include <vector>

#include <zyk/controls/panels/form_display.h>
#include <zyk/platform/vcl/comctrls/tab_control.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

class TZYKFormTabControl : public TCustomTabControl {
  ZYK_CLASS(TZYKFormTabControl, TCustomTabControl)

 public:
  void Create(TComponent* owner) override;

  /// Appends a form with a tab of its caption, as a hidden child of the control; shown at once with `activate`.
  /// Answers its index. Raises for nil.
  int AddForm(TCustomForm* form, bool activate);
  /// A new form of that class, owned by the control, added.
  int AddFormClass(const ClassInfo* formClass, bool activate);
  /// Takes a form and its tab out (and frees it with `freeIt`); the form that takes its place, or the last one,
  /// is shown. A form taken out stays a hidden child of the control until it is given another parent.
  void RemoveForm(TCustomForm* form, bool freeIt);
  /// Moves a form and its tab; the index shown before is shown again, whichever form it now holds. Raises
  /// EListError for an index outside the list, with no form shown.
  void MoveForm(TCustomForm* form, int newIndex);
  /// Shows the form at `index` (-1: none), once OnChanging allows it; an index outside the list is ignored.
  void SetActiveFormIndex(int index);
  int ActiveFormIndex() const { return activeIndex_; }
  /// A form not in the list is ignored.
  void SetActiveForm(TCustomForm* form);
  TCustomForm* GetActiveForm() const { return GetForms(activeIndex_); }
  int GetCount() const { return static_cast<int>(forms_.size()); }
  /// nil outside 0..Count-1.
  TCustomForm* GetForms(int index) const;
  /// -1 when absent.
  int GetFormIndex(TCustomForm* form) const;
  /// The next form after `current` (or before it), without going round; nil at either end or for a form not in
  /// the list.
  TCustomForm* FindNextForm(TCustomForm* current, bool goForward) const;
  void SelectNextForm(bool goForward);
  /// Hides the form when it is the one shown.
  void HideForm(TCustomForm* form);

  bool SaveResources() const { return saveResources_; }
  void SetSaveResources(bool value) { saveResources_ = value; }

  using TCustomTabControl::TabIndex;
  using TCustomTabControl::Tabs;

  /// Before another form (nil: none) is shown; setting `cancel` keeps the one shown.
  TZYKFormDisplayChangeEvent OnChanging;

 protected:
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  bool CanChange() override { return true; }
  void Change() override;
  void Dispatch(TMessage& message) override;

 private:
  /// Makes the form's window a frameless child of the control's, filling the display area, and shows it.
  void ShowForm(TCustomForm& form);
  /// Takes entry `index` and its tab out of the lists; the form itself is not touched.
  void DropEntry(int index);

  std::string about_;
  bool saveResources_ = false;
  std::vector<TCustomForm*> forms_;
  int activeIndex_ = -1;
};

}  // namespace zyk
