// The browse-for-folder component: runs the shell's folder browser, placed by Position and RelatePos, with its
// title, status text, first selection and OK state set from the component, the selected path in the status line,
// and selection changes and refused typed names handed to events.
#pragma once

#include <string>

#include <zyk/foundation/base/change_object.h>
#include <zyk/foundation/windows/positioning.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/system/shell/item_lists.h>

namespace zyk {

class TWinControl;

ZYK_ENUM(TZYKBrowseDlgOption, doBrowseForComputer, doBrowseForPrinter, doDontGoBelowDomain, doReturnFileSysAncestors,
         doReturnFileSysDirs, doStatusText, doShowFiles, doAllowEdit, doShowPath, doEnableOK)
using TZYKBrowseDlgOptions = Set<TZYKBrowseDlgOption>;
ZYK_ENUM(TZYKSystemFolders, bfoDesktop, bfoDesktopExpanded, bfoPrograms, bfoControlPanel, bfoPrinters, bfoPersonal,
         bfoFavorites, bfoStartup, bfoRecent, bfoSendto, bfoRecycleBin, bfoStartMenu, bfoDesktopDirectory,
         bfoMyComputer, bfoNetwork, bfoNetworkNeighborhood, bfoInternet, bfoFonts, bfoTemplates, bfoCommonStartMenu,
         bfoCommonPrograms, bfoCommonStartup, bfoCommonDesktopDirectory, bfoAppData, bfoPrintHood)

/// The item list is the browser's own, valid during the call.
using TZYKBrowseDlgSelectionChangeEvent =
    Event<void(TObject* sender, win::HWND dialog, const std::string& path, win::LPCITEMIDLIST item)>;
/// `cancel` true keeps the browser open.
using TZYKBrowseDlgEditValidateEvent = Event<void(TObject* sender, const std::string& path, bool& cancel)>;

/// The browser's flags for the options.
win::UINT ZYKBrowseFlags(TZYKBrowseDlgOptions options);
/// The special folder a start folder asks for; -1 for bfoDesktopExpanded (no root).
int ZYKSpecialFolderOf(TZYKSystemFolders folder);

class TZYKBrowseDlg : public TZYKComponent {
  ZYK_CLASS(TZYKBrowseDlg, TZYKComponent)

 public:
  void Create(TComponent* owner) override;
  /// Over the owner when it is a windowed control, else over the application's main form (or none).
  bool Execute();
  /// True when the user chose an item; SelectedFolder and DisplayName then tell which.
  bool ExecuteEnh(TWinControl* parent);

  // While the browser is open (from OnInit and OnSelectionChanged).
  /// Selects the item in the browser.
  void SetSelected(win::LPCITEMIDLIST item);
  void EnableOKButton(bool enabled);
  /// An item list of an existing folder, which the caller frees with CoTaskMemFree; false without one.
  bool ConvertPathToItemIDList(const std::string& path, win::LPITEMIDLIST& item) const;

  /// The text above the folder tree.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { caption_ = value; }
  /// The browser window's title; empty keeps its own.
  const std::string& CaptionTitle() const { return captionTitle_; }
  void SetCaptionTitle(const std::string& value) { captionTitle_ = value; }
  TZYKBrowseDlgOptions Options() const { return options_; }
  void SetOptions(TZYKBrowseDlgOptions value) { options_ = value; }
  TZYKDlgPosition Position() const { return position_; }
  void SetPosition(TZYKDlgPosition value) { position_ = value; }
  TZYKDlgPosRel RelatePos() const { return relatePos_; }
  void SetRelatePos(TZYKDlgPosRel value) { relatePos_ = value; }
  /// The first selection, and after a confirmed run the chosen folder's path (empty for an item without one).
  /// Set while the browser is open, it selects that path.
  const std::string& SelectedFolder() const { return selectedFolder_; }
  void SetSelectedFolder(const std::string& value);
  /// The root of the tree.
  TZYKSystemFolders StartFolder() const { return startFolder_; }
  void SetStartFolder(TZYKSystemFolders value) { startFolder_ = value; }
  /// The status line's text; set while the browser is open, it shows.
  const std::string& StatusText() const { return statusText_; }
  void SetStatusText(const std::string& value);
  /// The display name of the item chosen in the last confirmed run.
  const std::string& DisplayName() const { return displayName_; }
  /// The open browser's window; 0 while closed.
  win::HWND Handle() const { return handle_; }

  TNotifyEvent OnInit;
  TZYKBrowseDlgSelectionChangeEvent OnSelectionChanged;
  TZYKBrowseDlgEditValidateEvent OnValidate;

 protected:
  void DoInit();
  void DoSelectionChange(win::LPCITEMIDLIST item);

 private:
  static int Callback(win::HWND dialog, win::UINT msg, win::LPARAM lParam, win::LPARAM data);

  std::string selectedFolder_;
  std::string displayName_;
  std::string caption_;
  std::string captionTitle_;
  std::string statusText_;
  win::HWND handle_ = 0;
  TZYKDlgPosRel relatePos_ = brActiveWindow;
  TZYKBrowseDlgOptions options_{doReturnFileSysDirs, doShowPath};
  TZYKDlgPosition position_ = bpCenter;
  TZYKSystemFolders startFolder_ = bfoDesktopExpanded;
};

}  // namespace zyk
