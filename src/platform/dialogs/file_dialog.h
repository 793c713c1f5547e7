// Open and save dialogs: a folder of the real file system listed under a filter, a file name to type or pick.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/sysutils/file_names.h>

namespace zyk {

class TDialogList;
class TCustomEdit;
class TCheckBox;
class TLabel;

namespace win {
/// Messages a program sends a running file dialog: wParam the buffer's size, lParam the buffer; the answer
/// is the length the whole text needs, its terminating zero included.
constexpr UINT CDM_FIRST = 0x0400 + 100, CDM_GETSPEC = CDM_FIRST, CDM_GETFILEPATH = CDM_FIRST + 1,
               CDM_GETFOLDERPATH = CDM_FIRST + 2, CDM_SETCONTROLTEXT = CDM_FIRST + 4, CDM_HIDECONTROL = CDM_FIRST + 5,
               CDM_SETDEFEXT = CDM_FIRST + 6, CDM_LAST = CDM_FIRST + 100;
}  // namespace win

ZYK_ENUM(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
         ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware,
         ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofNoDereferenceLinks)
using TOpenOptions = Set<TOpenOption>;

/// One entry of a filter: "Text files (*.txt)" and its masks "*.txt;*.log".
struct TFileFilter {
  std::string description;
  std::vector<std::string> masks;
};
/// The pairs of a filter text "Text files|*.txt;*.log|All files|*.*"; a missing mask half matches every file.
std::vector<TFileFilter> ParseFilter(std::string_view filter);

class TOpenDialog : public TCommonDialog {
  ZYK_CLASS(TOpenDialog, TCommonDialog)

 public:
  void Create(TComponent* owner) override;

  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions value) { options_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }
  /// The folder shown first (the current one when empty); one trailing "/" is dropped.
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& value);
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& value) { filter_ = value; }
  /// 1-based; while the dialog runs, the filter chosen in it.
  int FilterIndex() const;
  void SetFilterIndex(int value) { filterIndex_ = value; }
  /// Given to a typed name without an extension (without its dot).
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& value) { defaultExt_ = value; }
  /// The chosen file with its folder; before a run, a name or path to start from.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& value) { fileName_ = value; }
  /// The chosen files, with their folders; emptied as each run starts.
  TStrings& Files() const { return *files_; }
  /// The folder shown while the dialog runs; empty otherwise.
  std::string Directory() const;

  bool Execute() override;

  TNotifyEvent OnSelectionChange;
  TNotifyEvent OnFolderChange;
  TNotifyEvent OnTypeChange;
  /// Asked before a choice closes the dialog; canClose false keeps it open.
  TCloseQueryEvent OnCanClose;

 protected:
  void Destroy() override;
  void BuildDialog(TForm& form) override;
  bool DialogMessage(TMessage& message) override;
  bool AcceptResult() override;
  /// CDN_INITDONE, then the first folder's CDN_FOLDERCHANGE.
  void DialogShown() override;
  /// The caption of the OK button and of the dialog when Title is empty.
  virtual bool Saving() const { return false; }

 private:
  void ShowFolder(const std::filesystem::path& folder, bool notify = true);
  void Refill();
  void ListClicked();
  void ListDoubleClicked();
  void TypeChosen();
  std::vector<std::string> SelectedNames() const;
  /// The typed or picked names as full paths, the default extension given; empty when the input only moved.
  std::vector<std::string> ResolveInput();
  bool CheckFile(const std::string& path);
  std::string CurrentPath() const;

  TOpenOptions options_{ofHideReadOnly};
  std::string title_;
  std::string initialDir_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string defaultExt_;
  std::string fileName_;
  Owned<TStringList> files_;
  // While running:
  std::filesystem::path folder_;
  std::vector<TFileFilter> filters_;
  int currentFilter_ = 0;  // 0-based
  std::string typedMask_;  // a mask typed into the name box, in place of the filter's
  std::vector<std::string> result_;
  TDialogList* list_ = nullptr;
  TDialogList* types_ = nullptr;
  TCustomEdit* name_ = nullptr;
  TCustomEdit* folderBox_ = nullptr;
  TCheckBox* readOnly_ = nullptr;
};

class TSaveDialog : public TOpenDialog {
  ZYK_CLASS(TSaveDialog, TOpenDialog)
  void Anchor() override;

 protected:
  bool Saving() const override { return true; }
};

}  // namespace zyk
