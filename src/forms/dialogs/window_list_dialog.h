// The window list: the application's forms by caption; the chosen one is brought to the front (restored when
// minimised). Options and an event choose which forms are listed, a second event may refuse the choice.
#pragma once

#include <string>
#include <vector>

#include <zyk/forms/dialogs/base_dialog.h>

namespace zyk {

class TListBox;

ZYK_ENUM(TZYKWLOption, wlAddInVisible, wlAddDialogForms, wlAddMainForm, wlAddParentForm, wlAddNoCaptionForms)
using TZYKWLOptions = Set<TZYKWLOption>;
using TZYKWLFormEvent = Event<void(TObject* sender, TCustomForm* form, bool& accept)>;

class TZYKWindowListDlg : public TZYKBaseDialog {
  ZYK_CLASS(TZYKWindowListDlg, TZYKBaseDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;
  /// True when a form was chosen, still exists, was accepted by OnShow and is shown.
  bool ExecuteEnh(TControl* target);

  /// The label above the list; blank shows "Available &Windows:".
  const std::string& Description() const { return description_; }
  void SetDescription(const std::string& value) { description_ = value; }
  TZYKWLOptions Options() const { return options_; }
  void SetOptions(TZYKWLOptions value) { options_ = value; }
  /// The form chosen in the last confirmed run; nullptr from the start of each run, and when the chosen form went
  /// while the list was open.
  TCustomForm* SelectedForm() const { return selected_.Get(); }

  /// Asked for every form before the options filter it; the dialog's own form comes with accept false.
  TZYKWLFormEvent OnList;
  /// Asked for the chosen form before it is shown; accept false refuses it.
  TZYKWLFormEvent OnShow;

 private:
  /// Whether the options let the form into the list.
  bool Admitted(TCustomForm* form) const;

  std::string description_;
  Weak<TCustomForm> selected_;
  TZYKWLOptions options_{wlAddInVisible};
  // Of the running form only.
  TButton* ok_ = nullptr;
  TListBox* list_ = nullptr;
  std::vector<Weak<TCustomForm>> listed_;
};

}  // namespace zyk
