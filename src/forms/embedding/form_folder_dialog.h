// The folder browser with the application's form inside it: the tree's root chosen among the special folders,
// the chosen item kept as an item list and as a path, the path shown in the status line on request, OK enabled
// only for file-system folders when asked, and a folder selected while the dialog is open.
#pragma once

#include <string>

#include <zyk/forms/embedding/form_common_dialog.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/system/shell/item_lists.h>

namespace zyk {

ZYK_ENUM(TZYKFormFolderDialogOption, bfFileSysDirsOnly, bfDontGoBelowDomain, bfStatusText, bfFileSysAncestors,
         bfBrowseForComputer, bfBrowseForPrinter, bfShowPathInStatusArea)
using TZYKFormFolderDialogOptions = Set<TZYKFormFolderDialogOption>;
ZYK_ENUM(TZYKFormShellFolder, sfoDesktopExpanded, sfoDesktop, sfoPrograms, sfoControlPanel, sfoPrinters, sfoPersonal,
         sfoFavorites, sfoStartup, sfoRecent, sfoSendto, sfoRecycleBin, sfoStartMenu, sfoDesktopDirectory,
         sfoMyComputer, sfoNetwork, sfoNetworkNeighborhood, sfoFonts, sfoTemplates, sfoCommonStartMenu,
         sfoCommonPrograms, sfoCommonStartup, sfoCommonDesktopDirectory, sfoAppData, sfoPrintHood)

/// The browser's flags for the options (bfShowPathInStatusArea has none).
win::UINT ZYKFolderDialogFlags(TZYKFormFolderDialogOptions options);

class TZYKFormFolderDialog : public TZYKFormCommonDialog {
  ZYK_CLASS(TZYKFormFolderDialog, TZYKFormCommonDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;

  const std::string& Title() const { return title_; }
  /// Also retitles the text above the tree while the dialog runs.
  void SetTitle(const std::string& value);
  TZYKFormShellFolder RootFolder() const { return rootFolder_; }
  void SetRootFolder(TZYKFormShellFolder value);
  TZYKFormFolderDialogOptions Options() const { return options_; }
  void SetOptions(TZYKFormFolderDialogOptions value);
  /// The current selection's path while the dialog runs, else the folder chosen (or to select on entry).
  std::string Directory() const;
  void SetDirectory(const std::string& value);
  win::LPCITEMIDLIST RootPIDL() const { return rootPIDL_; }
  win::LPCITEMIDLIST SelectionPIDL() const { return selectionPIDL_; }
  void SetSelectionPIDL(win::LPCITEMIDLIST value);
  const std::string& SelectionPath() const { return selectionPath_; }
  void SetSelectionPath(const std::string& value);
  const std::string& StatusText() const { return statusText_; }
  void SetStatusText(const std::string& value);
  const std::string& DisplayName() const { return displayName_; }
  int ImageIndex() const { return imageIndex_; }

  void EnableOK(bool value);
  void BFFMInitialized();
  void BFFMSelChanged(win::LPCITEMIDLIST item);
  void ReplaceSelection(win::LPITEMIDLIST item);

  TNotifyEvent OnChange;

 protected:
  void Destroy() override;
  void ValidateBounds() override;
  void DoShow() override;

 private:
  static int BrowseCallbackProc(win::HWND hwnd, win::UINT msg, win::LPARAM lParam, win::LPARAM data);
  win::LRESULT Send(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) const;
  void FreeSelection();

  TZYKFormFolderDialogOptions options_{bfFileSysDirsOnly, bfStatusText, bfShowPathInStatusArea};
  win::LPITEMIDLIST rootPIDL_ = nullptr;
  win::LPITEMIDLIST selectionPIDL_ = nullptr;
  bool ownsSelection_ = false;
  std::string directory_;
  std::string selectionPath_;
  TZYKFormShellFolder rootFolder_ = sfoDesktopExpanded;
  int imageIndex_ = -1;
  std::string displayName_;
  std::string statusText_;
  std::string title_;
};

}  // namespace zyk
