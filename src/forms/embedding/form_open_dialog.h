// The open and save dialogs that host the application's form: the standard file controls are laid where the
// component stands on the form (through the child template's placeholder), the form's own controls around them.
// Besides the chosen names they report the live selection, folder and file type, let the program veto the
// choice, hide standard controls and reach the dialog's tool bar.
#pragma once

#include <string>

#include <zyk/forms/embedding/form_common_dialog.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

namespace win {
struct OPENFILENAME;
}

ZYK_ENUM_CLASS(TZYKFormOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp,
               ofNoValidate, ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
               ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames,
               ofNoDereferenceLinks)
using TZYKFormOpenOptions = Set<TZYKFormOpenOption>;
ZYK_ENUM_CLASS(TZYKFileEditStyle, fsEdit, fsComboBox)
ZYK_ENUM(TZYKVisibleControls, ccOkButton, ccCancelButton, ccHelpButton, ccFolderCombo, ccFileNameEdit,
         ccFileTypeComboBox, ccReadOnlyCheckBox, ccLookInLabel, ccFileNameLabel, ccFileTypeLabel)
using TZYKVisibleControlsSet = Set<TZYKVisibleControls>;

/// Every standard control of the file dialogs.
constexpr TZYKVisibleControlsSet kZYKAllVisibleControls{
    ccOkButton,         ccCancelButton,     ccHelpButton,  ccFolderCombo,   ccFileNameEdit,
    ccFileTypeComboBox, ccReadOnlyCheckBox, ccLookInLabel, ccFileNameLabel, ccFileTypeLabel};

/// The names of a file dialog's result buffer (`size` characters, which need not hold a terminator): the folder,
/// then the names, each ended by `separator`. Each name comes back with the folder, unless it is a full path; a
/// buffer that holds only one name is that file.
void ZYKSplitFileNames(const char* buffer, size_t size, char separator, TStrings& into);
/// The names a file name box holds: one name as it stands, or each run between a pair of double quotes.
void ZYKQuotedNames(std::string_view text, TStrings& into);

class TZYKFormOpenDialog : public TZYKFormCommonDialog {
  ZYK_CLASS(TZYKFormOpenDialog, TZYKFormCommonDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;

  TZYKFormOpenOptions Options() const { return options_; }
  void SetOptions(TZYKFormOpenOptions value) { options_ = value; }
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& value) { filter_ = value; }
  /// 1-based; while the dialog runs, the filter chosen in it.
  int FilterIndex() const;
  void SetFilterIndex(int value) { filterIndex_ = value; }
  const std::string& InitialDir() const { return initialDir_; }
  /// One trailing path delimiter is dropped, unless it is the whole name.
  void SetInitialDir(const std::string& value);
  const std::string& DefaultExt() const { return defaultExt_; }
  /// While the dialog runs, it takes the new extension at once.
  void SetDefaultExt(const std::string& value);
  /// While the dialog runs, the first name chosen in it (with its folder); otherwise the stored name.
  std::string FileName() const;
  void SetFileName(const std::string& value) { fileName_ = value; }
  /// The chosen files with their folders: while a multi-select run goes, what the dialog holds at the moment.
  TStrings& Files();
  /// The folder the running dialog shows; empty when none runs.
  std::string Directory() const;
  TStrings& HistoryList() const { return *historyList_; }
  void SetHistoryList(TStrings* value) { historyList_->Assign(value); }
  TZYKVisibleControlsSet VisibleControls() const { return visibleControls_; }
  /// While the dialog runs, each standard control is shown or hidden at once.
  void SetVisibleControls(TZYKVisibleControlsSet value);
  TZYKFileEditStyle FileEditStyle() const { return fileEditStyle_; }

  /// The running dialog's tool bar; 0 when there is none.
  win::HWND GetToolBarHandle() const;
  /// Clicks button `index` (1-based) of the tool bar, taken as four equal buttons.
  void ToolBarButtonClick(int index) const;
  void ShowToolBar(bool show) const;

  TNotifyEvent OnSelectionChange;
  TNotifyEvent OnFolderChange;
  TNotifyEvent OnTypeChange;
  TNotifyEvent OnShareViolation;
  TCloseQueryEvent OnFileOK;

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;
  void ValidateBounds() override;
  void DoShow() override;
  void DialogWndProc(TMessage& message) override;
  void ParentWndMessage(const TMessage& message) override;
  /// Runs `function` with the record filled from the properties; the properties take the result on success.
  bool DoExecute(win::BOOL (*function)(win::OPENFILENAME*));
  void UpdateFiles();
  virtual void DoSelectionChange();
  virtual void DoFolderChange();
  virtual void DoTypeChange();
  virtual void DoShareViolation();
  virtual bool DoFileOk();

 private:
  void ApplyVisibleControls() const;
  void Notice(TMessage& message);

  Owned<TStringList> historyList_;
  TZYKFormOpenOptions options_{TZYKFormOpenOption::ofHideReadOnly};
  std::string filter_;
  int filterIndex_ = 1;
  int currentFilterIndex_ = 1;
  std::string initialDir_;
  std::string defaultExt_;
  std::string fileName_;
  Owned<TStringList> files_;
  TZYKFileEditStyle fileEditStyle_ = TZYKFileEditStyle::fsEdit;
  TZYKVisibleControlsSet visibleControls_ = kZYKAllVisibleControls;
  bool filesStale_ = false;  // the dialog has told of a change since Files was last read
};

class TZYKFormSaveDialog : public TZYKFormOpenDialog {
  ZYK_CLASS(TZYKFormSaveDialog, TZYKFormOpenDialog)

 public:
  bool Execute() override;
};

}  // namespace zyk
