// The directory dialog: a folder list, a drive box and, on request, a button that makes a new folder in the
// current one. The chosen folder comes back in Path as the file system spells it.
#pragma once

#include <string>

#include <zyk/forms/dialogs/base_dialog.h>

namespace zyk {

class TDirectoryListBox;
class TDriveComboBox;

class TZYKDirDlg : public TZYKBaseDialog {
  ZYK_CLASS(TZYKDirDlg, TZYKBaseDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;
  /// True when the user confirmed with OK; Path is then the list's folder.
  bool ExecuteEnh(TControl* target);
  /// Sets CaptionTitle (it stays set) and Path, runs the dialog and, when confirmed, writes Path back into `path`.
  void GetDir(const std::string& caption, std::string& path);
  /// OnFolderError when assigned, else a warning that the folder could not be made.
  void RaiseError();

  /// Shows the new-folder button.
  bool AllowNewDir() const { return allowNewDir_; }
  void SetAllowNewDir(bool value) { allowNewDir_ = value; }
  /// The folder the list opens at (empty: the current one); after a confirmed run the chosen folder.
  const std::string& Path() const { return path_; }
  void SetPath(const std::string& value) { path_ = value; }
  /// Shows the list's current folder above it.
  bool ShowLabelDir() const { return showLabelDir_; }
  void SetShowLabelDir(bool value) { showLabelDir_ = value; }

  /// Fired in place of the warning when a new folder cannot be made.
  TNotifyEvent OnFolderError;

 private:
  void NewFolder();

  std::string path_;
  bool allowNewDir_ = false;
  bool showLabelDir_ = false;
  // Of the running form only.
  TDirectoryListBox* list_ = nullptr;
  TDriveComboBox* drives_ = nullptr;
};

}  // namespace zyk
