/*
 * Runs a modal folder tree for a BROWSEINFO record and returns the choice as a new item list.
 * RunRecord hands the record to a dialog object, BuildDialog makes the controls and first rows,
 * and DialogShown then tells the callback. The tree is held flat in nodes_, one entry per row in
 * display order, with the level giving the depth. Open and Close change that vector and shift
 * selected_ with it, so Refresh has to follow before the control matches again. Clicks and the
 * program's messages meet in Select, and AcceptResult turns the selected row or the typed name
 * into chosen_.
 */
#include <zyk/platform/dialogs/folder_dialog.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <zyk/platform/dialogs/detail/dialog_layout.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_static.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {

namespace fs = std::filesystem;

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ByName(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

// The desktop and "/" need names of their own, as filename() of either is empty; "/usr/share"
// gives "share".
std::string DisplayNameOf(const std::string& path) {
  if (path.empty()) return "Desktop";
  if (path == "/") return "Computer";
  return fs::path(path).filename().string();
}

/// Whether `path` is `folder` or lies inside it; the desktop holds everything.
bool Holds(const std::string& folder, const std::string& path) {
  if (folder.empty() || folder == path) return true;
  if (folder == "/") return !path.empty() && path.front() == '/';
  // The slash test keeps a sibling out: "/usr" holds "/usr/lib" but not "/usrlocal", though both
  // start with it.
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// Works on the text alone and resolves no symbolic link: "/usr/./lib/../share/" becomes
// "/usr/share". SelectPath compares paths as strings, so a trailing slash would spoil a match.
std::string Normal(std::string_view text) {
  std::string path = fs::path(text).lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

ZYK_CLASS_DEFINITION(TFolderBrowser)
void TFolderBrowser::Describe(ClassBuilder<TFolderBrowser>&) {}

void TFolderBrowser::Destroy() {
  win::CoTaskMemFree(root_);
  win::CoTaskMemFree(reported_);
  root_ = reported_ = nullptr;
  Inherited::Destroy();
}

// The record stays the caller's and is used through record_ while the dialog runs. A null result
// covers a null record, a cancelled dialog and one that AcceptResult closed with chose_ false.
win::LPITEMIDLIST TFolderBrowser::RunRecord(win::BROWSEINFO* bi) {
  if (!bi) return nullptr;
  Owned<TFolderBrowser> dialog(New<TFolderBrowser>(nullptr));
  dialog->record_ = bi;
  // The root is the dialog's own copy: the caller may free its list while the dialog runs.
  dialog->root_ = bi->pidlRoot ? CopyItemList(bi->pidlRoot) : nullptr;
  dialog->SetOwnerWindow(bi->hwndOwner);
  if (!dialog->RunDialog("Browse for Folder") || !dialog->chose_) return nullptr;
  if (bi->pszDisplayName) {
    const std::string name = DisplayNameOf(dialog->chosen_);
    // One byte of MAX_PATH is kept for the terminator, and CharBoundary draws the cut back so that
    // no UTF-8 character is split.
    const size_t n = CharBoundary(name, std::min(name.size(), static_cast<size_t>(win::MAX_PATH - 1)));
    std::memcpy(bi->pszDisplayName, name.data(), n);
    bi->pszDisplayName[n] = '\0';
  }
  bi->iImage = -1;
  return ItemListOfPath(dialog->chosen_);
}

void TFolderBrowser::BuildDialog(TForm& form) {
  ReadLayout(form, "ZYKFOLDERDIALOG",
             {{"FolderTree", win::IDC_BROWSE_TREE},
              {"TitleText", win::IDC_BROWSE_TITLE},
              {"StatusText", win::IDC_BROWSE_STATUS},
              {"FolderEdit", win::IDC_BROWSE_EDIT}});
  // The record asks for no Help button: it is there hidden, for a program that shows it.
  TakeButtons(form, true);
  DlgItem(win::pshHelp)->SetVisible(false);
  const win::UINT flags = record_->ulFlags;
  tree_ = LayoutPart<TDialogList>(form, "FolderTree");
  status_ = LayoutPart<TDialogStatic>(form, "StatusText");
  edit_ = LayoutPart<TEdit>(form, "FolderEdit");
  LayoutPart<TDialogStatic>(form, "TitleText")->SetCaption(record_->lpszTitle ? record_->lpszTitle : "");
  status_->SetVisible(flags & win::BIF_STATUSTEXT);
  const bool editBox = flags & win::BIF_EDITBOX;
  edit_->SetVisible(editBox);
  LayoutPart<TDialogStatic>(form, "EditLabel")->SetVisible(editBox);
  if (!editBox) tree_->SetHeight(tree_->Height() + 30);
  tree_->OnSelect = [this](TObject*) { Select(tree_->ItemIndex()); };
  tree_->OnToggle = [this](TObject*) { Toggled(); };
  form.SetActiveControl(tree_);
  nodes_.clear();
  selected_ = -1;
  // Computers and printers have no tree here.
  if (!(flags & (win::BIF_BROWSEFORCOMPUTER | win::BIF_BROWSEFORPRINTER))) {
    std::string rootPath;
    PathOfItemList(root_, rootPath);
    nodes_.push_back({rootPath, DisplayNameOf(rootPath), 0, false, false, false});
    Open(0);
  }
  // The first selection is the root's, made before the program hears of the dialog.
  Refresh();
  if (!nodes_.empty()) {
    // Set by hand, since Select would send BFFM_SELCHANGED ahead of the BFFM_INITIALIZED that
    // DialogShown sends.
    selected_ = 0;
    tree_->SetItemIndex(0);
    edit_->SetText(nodes_[0].name);
  }
  Cast<TButton>(DlgItem(win::IDOK))->SetEnabled(!nodes_.empty() && Acceptable(nodes_[0]));
}

void TFolderBrowser::DialogShown() { Callback(win::BFFM_INITIALIZED, 0); }

// Zero also stands for a record without a callback, so AcceptResult then closes the dialog on a
// failed validation.
int TFolderBrowser::Callback(win::UINT msg, win::LPARAM lParam) {
  if (!record_ || !record_->lpfn) return 0;
  return record_->lpfn(Handle(), msg, lParam, record_->lParam);
}

std::vector<TFolderBrowser::Node> TFolderBrowser::ChildrenOf(const Node& parent) const {
  std::vector<Node> children;
  if (parent.leaf) return children;
  if (parent.path.empty()) {
    for (const std::string& path : {HomeFolder(), std::string("/")})
      children.push_back({path, path == "/" ? DisplayNameOf(path) : "Home", parent.level + 1, false, false, false});
    return children;
  }
  const bool files = record_->ulFlags & win::BIF_BROWSEINCLUDEFILES;
  std::vector<std::string> folders, others;
  std::error_code error;
  // A folder that cannot be read, or that has gone, holds nothing.
  for (fs::directory_iterator it(parent.path, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;  // hidden, as the desktop hides them
    // A separate error, because a failed kind test on one entry must not end the loop, whose
    // condition reads `error`. Such an entry counts as a file.
    std::error_code kindError;
    if (it->is_directory(kindError))
      folders.push_back(name);
    else if (files)
      others.push_back(name);
  }
  std::sort(folders.begin(), folders.end(), ByName);
  std::sort(others.begin(), others.end(), ByName);
  // Without this a child of "/" would become "//usr", which SelectPath would not match with
  // "/usr".
  const std::string base = parent.path == "/" ? "" : parent.path;
  for (const std::string& name : folders)
    children.push_back({base + "/" + name, name, parent.level + 1, false, false, false});
  for (const std::string& name : others)
    children.push_back({base + "/" + name, name, parent.level + 1, false, true, true});
  return children;
}

void TFolderBrowser::Open(size_t row) {
  Node& node = nodes_[row];
  if (node.open || node.leaf) return;
  std::vector<Node> children = ChildrenOf(node);
  nodes_[row].open = true;
  if (children.empty()) nodes_[row].leaf = true;
  // Inserting can move the vector's storage, so `node` must not be used past this line.
  nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(row + 1), children.begin(), children.end());
  // Rows below the opened one move down: when row 1 gains 4 children, a selection at 3 goes to 7.
  if (selected_ > static_cast<int>(row)) selected_ += static_cast<int>(children.size());
}

// The subtree is the run of deeper rows that follows. For rows 1 to 5 with levels 1, 2, 3, 2, 1,
// closing row 1 gives end 5 and removes 3 rows: a selection at 3 falls back to row 1, and one at 5
// becomes 2.
void TFolderBrowser::Close(size_t row) {
  size_t end = row + 1;
  while (end < nodes_.size() && nodes_[end].level > nodes_[row].level) ++end;
  const int removed = static_cast<int>(end - row - 1);
  nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(row + 1),
               nodes_.begin() + static_cast<std::ptrdiff_t>(end));
  nodes_[row].open = false;
  if (selected_ > static_cast<int>(row) && selected_ < static_cast<int>(end))
    selected_ = static_cast<int>(row);
  else if (selected_ >= static_cast<int>(end))
    selected_ -= removed;
}

void TFolderBrowser::Refresh() {
  if (!tree_) return;
  std::vector<TDialogListItem> items;
  items.reserve(nodes_.size());
  for (const Node& node : nodes_) {
    TDialogListItem item;
    item.text = node.name;
    item.glyph = node.file ? dgFile : dgFolder;
    item.level = node.level;
    item.branch = node.leaf ? dbNone : node.open ? dbOpen : dbClosed;
    items.push_back(std::move(item));
  }
  const int top = tree_->TopIndex();
  tree_->SetItems(std::move(items));
  tree_->SetTopIndex(top);
  tree_->SetItemIndex(selected_);
}

bool TFolderBrowser::Acceptable(const Node& node) const {
  const win::UINT flags = record_->ulFlags;
  std::error_code error;
  if (node.path.empty()) {
    char path[win::MAX_PATH];
    // The desktop's node has no path, so its item list is asked for one; without one it is
    // accepted if neither flag asks for file system items.
    const win::LPITEMIDLIST desktop = ItemListOfPath({});
    const bool hasPath = win::SHGetPathFromIDList(desktop, path);
    win::CoTaskMemFree(desktop);
    return hasPath || !(flags & (win::BIF_RETURNONLYFSDIRS | win::BIF_RETURNFSANCESTORS));
  }
  if (flags & win::BIF_RETURNONLYFSDIRS) return fs::is_directory(node.path, error);
  return fs::exists(node.path, error);
}

void TFolderBrowser::Select(int row) {
  if (row < 0 || row >= static_cast<int>(nodes_.size())) return;
  selected_ = row;
  if (tree_ && tree_->ItemIndex() != row) tree_->SetItemIndex(row);
  const Node& node = nodes_[static_cast<size_t>(row)];
  if (edit_) edit_->SetText(node.name);
  // The list told before goes: a program keeps only the latest.
  win::CoTaskMemFree(reported_);
  reported_ = ItemListOfPath(node.path);
  if (auto* ok = Cast<TButton>(DlgItem(win::IDOK))) ok->SetEnabled(Acceptable(node));
  // Comes last because the callback may send BFFM_ENABLEOK, which has to outlast the state set
  // above, or BFFM_SETSELECTION, which re-enters Select and can change nodes_ under `node`.
  Callback(win::BFFM_SELCHANGED, reinterpret_cast<win::LPARAM>(reported_));
}

bool TFolderBrowser::SelectPath(const std::string& target) {
  if (nodes_.empty()) return false;
  size_t current = 0;
  if (!Holds(nodes_[0].path, target)) return false;
  while (nodes_[current].path != target) {
    Open(current);
    // The child that holds the target most closely.
    size_t best = 0;
    // The longest path wins, since both desktop rows can hold the target: with a home of
    // "/home/u", "/home/u/docs" lies in it and in "/", and Home is taken. Row 0 is never a child,
    // so a best of 0 means none.
    for (size_t i = current + 1; i < nodes_.size() && nodes_[i].level > nodes_[current].level; ++i)
      if (nodes_[i].level == nodes_[current].level + 1 && Holds(nodes_[i].path, target) &&
          (best == 0 || nodes_[i].path.size() > nodes_[best].path.size()))
        best = i;
    if (best == 0) {
      Refresh();
      return false;
    }
    current = best;
  }
  Refresh();
  Select(static_cast<int>(current));
  return true;
}

void TFolderBrowser::Toggled() {
  const int row = tree_->ItemIndex();
  if (row < 0 || row >= static_cast<int>(nodes_.size())) return;
  if (nodes_[static_cast<size_t>(row)].open)
    Close(static_cast<size_t>(row));
  else
    Open(static_cast<size_t>(row));
  Refresh();
}

bool TFolderBrowser::DialogMessage(TMessage& message) {
  switch (message.Msg) {
    case win::BFFM_SETSTATUSTEXT:
      if (status_) status_->SetCaption(message.LParam ? reinterpret_cast<const char*>(message.LParam) : "");
      message.Result = 0;
      return true;
    case win::BFFM_ENABLEOK:
      if (auto* ok = Cast<TButton>(DlgItem(win::IDOK))) ok->SetEnabled(message.LParam != 0);
      message.Result = 0;
      return true;
    case win::BFFM_SETSELECTION: {
      std::string path;
      bool named = false;
      if (message.WParam) {
        const char* text = reinterpret_cast<const char*>(message.LParam);
        // Null, empty or relative text leaves the result FALSE and the selection as it was.
        named = text && *text == '/';
        if (named) path = Normal(text);
      } else {
        named = PathOfItemList(reinterpret_cast<win::LPCITEMIDLIST>(message.LParam), path);
      }
      message.Result = named && SelectPath(path) ? win::TRUE : win::FALSE;
      return true;
    }
    default:
      return false;
  }
}

// Returning false keeps the dialog up; true closes it, with chose_ telling whether there is a
// choice.
bool TFolderBrowser::AcceptResult() {
  if (selected_ < 0 || selected_ >= static_cast<int>(nodes_.size())) return false;
  // A copy, because Close and Open below rebuild the vector.
  const Node node = nodes_[static_cast<size_t>(selected_)];
  std::error_code error;
  // A folder that went while it was shown: its branch is read again and nothing is chosen.
  if (!node.path.empty() && !fs::exists(node.path, error)) {
    // Walks up to the nearest row of a lower level: with levels 0, 1, 2, 2 and row 3 gone, it
    // stops at row 1. The root stays its own parent.
    size_t parent = static_cast<size_t>(selected_);
    while (parent > 0 && nodes_[parent].level >= node.level) --parent;
    Close(parent);
    // Open passes over a leaf, so the mark must go for the branch to be read again.
    nodes_[parent].leaf = false;
    Open(parent);
    Refresh();
    Select(static_cast<int>(parent));
    return false;
  }
  const std::string typed = edit_ && edit_->Visible() ? std::string(edit_->Text()) : std::string();
  // Select writes the row's name into the box, so equal text means there is no other name to look
  // up.
  if (!typed.empty() && typed != node.name) {
    const fs::path name(typed);
    // A relative name starts from the selected folder, or from home on the desktop: in
    // "/srv/data", "../logs" gives "/srv/logs".
    const std::string base = node.path.empty() ? HomeFolder() : node.path;
    const std::string path = Normal(name.is_absolute() ? typed : (fs::path(base) / name).string());
    const bool files = record_->ulFlags & win::BIF_BROWSEINCLUDEFILES;
    if (files ? fs::exists(path, error) : fs::is_directory(path, error)) {
      chosen_ = path;
      chose_ = true;
      return true;
    }
    if (record_->ulFlags & win::BIF_VALIDATE) {
      if (Callback(win::BFFM_VALIDATEFAILED, reinterpret_cast<win::LPARAM>(typed.c_str())) != 0) return false;
      chose_ = false;  // the dialog closes without a choice
      return true;
    }
  }
  // Also reached when a typed name was not found and BIF_VALIDATE is not set: the selected row is
  // then the choice.
  chosen_ = node.path;
  chose_ = true;
  return true;
}

}  // namespace zyk

namespace zyk::win {
LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* bi) { return TFolderBrowser::RunRecord(bi); }
}  // namespace zyk::win
