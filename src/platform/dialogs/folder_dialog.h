// The folder browser: a tree of the shell's folders to pick one from, with a text above it, an optional status
// line and an optional box to type a name. A program follows it through a callback and steers it with messages
// sent to its window.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/system/shell/item_lists.h>

namespace zyk {

class TDialogList;
class TDialogStatic;
class TCustomEdit;

namespace win {
/// The browser's callback: BFFM_INITIALIZED (lParam 0) once the controls exist, before it shows;
/// BFFM_SELCHANGED (lParam the new item's list, the dialog's own, valid until the next change);
/// BFFM_VALIDATEFAILED (lParam the typed text, UTF-8), where 1 keeps the dialog open. `data` is the record's lParam.
using BFFCALLBACK = int (*)(HWND dialog, UINT msg, LPARAM lParam, LPARAM data);

struct BROWSEINFO {
  HWND hwndOwner = 0;
  /// The root of the tree (copied); nullptr or the desktop's empty list for the whole name space.
  LPCITEMIDLIST pidlRoot = nullptr;
  /// MAX_PATH bytes for the chosen item's display name, cut at a whole character; may be nullptr.
  char* pszDisplayName = nullptr;
  /// The text above the tree.
  const char* lpszTitle = nullptr;
  UINT ulFlags = 0;
  BFFCALLBACK lpfn = nullptr;
  LPARAM lParam = 0;
  /// The chosen item's index in the shell's image list; -1 for an item it has no picture of.
  int iImage = 0;
};

constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001, BIF_DONTGOBELOWDOMAIN = 0x0002, BIF_STATUSTEXT = 0x0004,
               BIF_RETURNFSANCESTORS = 0x0008, BIF_EDITBOX = 0x0010, BIF_VALIDATE = 0x0020,
               BIF_BROWSEFORCOMPUTER = 0x1000, BIF_BROWSEFORPRINTER = 0x2000, BIF_BROWSEINCLUDEFILES = 0x4000;
/// Callback messages.
constexpr UINT BFFM_INITIALIZED = 1, BFFM_SELCHANGED = 2, BFFM_VALIDATEFAILED = 3;
/// Messages to the running browser: the status line's text (lParam UTF-8), OK enabled (lParam non-zero) or not,
/// a selection (wParam TRUE: lParam a path; FALSE: an item list), which the callback hears of at once.
constexpr UINT BFFM_SETSTATUSTEXT = 0x0400 + 100, BFFM_ENABLEOK = 0x0400 + 101, BFFM_SETSELECTION = 0x0400 + 102;
/// The browser's controls: the tree, the text above it, the status line and the name box.
constexpr int IDC_BROWSE_TREE = 0x3741, IDC_BROWSE_TITLE = 0x3742, IDC_BROWSE_STATUS = 0x3743,
              IDC_BROWSE_EDIT = 0x3744;

/// Runs the folder browser modally; the chosen item's new list (the caller frees it with CoTaskMemFree), or
/// nullptr when the user cancelled. Computers and printers are not browsed here: with BIF_BROWSEFORCOMPUTER or
/// BIF_BROWSEFORPRINTER the tree is empty and nothing can be chosen.
LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* bi);
}  // namespace win

/// The dialog behind SHBrowseForFolder.
class TFolderBrowser : public TCommonDialog {
  ZYK_CLASS(TFolderBrowser, TCommonDialog)

 public:
  /// Runs the dialog as SHBrowseForFolder asks.
  static win::LPITEMIDLIST RunRecord(win::BROWSEINFO* bi);

 protected:
  void Destroy() override;
  void BuildDialog(TForm& form) override;
  void DialogShown() override;
  bool DialogMessage(TMessage& message) override;
  bool AcceptResult() override;

 private:
  struct Node {
    std::string path;  ///< empty for the desktop
    std::string name;
    int level = 0;
    bool open = false;
    bool leaf = false;  ///< a file, or a folder seen to hold nothing to show
    bool file = false;
  };
  /// The rows under `path` (folders, and files when asked), by name.
  std::vector<Node> ChildrenOf(const Node& parent) const;
  void Open(size_t row);
  void Close(size_t row);
  void Refresh();
  /// Selects a row and tells of it (OK's state first, then the callback).
  void Select(int row);
  /// Opens the tree down to `path` and selects it; false when the path is not in the tree.
  bool SelectPath(const std::string& path);
  void Toggled();
  int Callback(win::UINT msg, win::LPARAM lParam);
  /// Whether OK may take the row.
  bool Acceptable(const Node& node) const;

  win::BROWSEINFO* record_ = nullptr;
  win::LPITEMIDLIST root_ = nullptr;
  win::LPITEMIDLIST reported_ = nullptr;  // the list the callback was last given
  std::vector<Node> nodes_;
  int selected_ = -1;
  std::string chosen_;
  bool chose_ = false;
  TDialogList* tree_ = nullptr;
  TDialogStatic* status_ = nullptr;
  TCustomEdit* edit_ = nullptr;
};

}  // namespace zyk
