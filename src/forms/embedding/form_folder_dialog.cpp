#include "form_folder_dialog.h"

#include <zyk/forms/embedding/default_bounds.h>
#include <zyk/platform/dialogs/folder_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

constexpr int kNoFolder = -1;
// The special folder of each root, in the order of TZYKFormShellFolder.
constexpr int kFolderIds[] = {kNoFolder,
                              win::CSIDL_DESKTOP,
                              win::CSIDL_PROGRAMS,
                              win::CSIDL_CONTROLS,
                              win::CSIDL_PRINTERS,
                              win::CSIDL_PERSONAL,
                              win::CSIDL_FAVORITES,
                              win::CSIDL_STARTUP,
                              win::CSIDL_RECENT,
                              win::CSIDL_SENDTO,
                              win::CSIDL_BITBUCKET,
                              win::CSIDL_STARTMENU,
                              win::CSIDL_DESKTOPDIRECTORY,
                              win::CSIDL_DRIVES,
                              win::CSIDL_NETWORK,
                              win::CSIDL_NETHOOD,
                              win::CSIDL_FONTS,
                              win::CSIDL_TEMPLATES,
                              win::CSIDL_COMMON_STARTMENU,
                              win::CSIDL_COMMON_PROGRAMS,
                              win::CSIDL_COMMON_STARTUP,
                              win::CSIDL_COMMON_DESKTOPDIRECTORY,
                              win::CSIDL_APPDATA,
                              win::CSIDL_PRINTHOOD};

}  // namespace

win::UINT ZYKFolderDialogFlags(TZYKFormFolderDialogOptions options) {
  static constexpr struct {
    TZYKFormFolderDialogOption option;
    win::UINT flag;
  } kFlags[] = {{bfFileSysDirsOnly, win::BIF_RETURNONLYFSDIRS},
                {bfDontGoBelowDomain, win::BIF_DONTGOBELOWDOMAIN},
                {bfStatusText, win::BIF_STATUSTEXT},
                {bfFileSysAncestors, win::BIF_RETURNFSANCESTORS},
                {bfBrowseForComputer, win::BIF_BROWSEFORCOMPUTER},
                {bfBrowseForPrinter, win::BIF_BROWSEFORPRINTER}};
  win::UINT flags = 0;
  for (const auto& f : kFlags)
    if (options.Contains(f.option)) flags |= f.flag;
  return flags;
}

void TZYKFormFolderDialog::Describe(ClassBuilder<TZYKFormFolderDialog>& c) {
  using T = TZYKFormFolderDialog;
  c.Published("Title", &T::Title, &T::SetTitle);
  c.Published("RootFolder", &T::RootFolder, &T::SetRootFolder).Default(sfoDesktopExpanded);
  c.Published("Options", &T::Options, &T::SetOptions)
      .Default(TZYKFormFolderDialogOptions{bfFileSysDirsOnly, bfStatusText, bfShowPathInStatusArea});
  c.Published("OnChange", &T::OnChange);
}

void TZYKFormFolderDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  ValidateBounds();
  SetRootFolder(sfoDesktopExpanded);
  options_ = {bfFileSysDirsOnly, bfStatusText, bfShowPathInStatusArea};
  SetDesignBitmapName("TZYKFORMFOLDERDIALOG.DESIGN.BITMAP");
}

void TZYKFormFolderDialog::Destroy() {
  FreeSelection();
  if (rootPIDL_) win::CoTaskMemFree(rootPIDL_);
  rootPIDL_ = nullptr;
  Inherited::Destroy();
}

void TZYKFormFolderDialog::ValidateBounds() { ZYKForceDialogBounds(*this, TZYKDialogKind::Folder, false); }

void TZYKFormFolderDialog::DoShow() {
  SetParentWnd(DialogHandle());
  Inherited::DoShow();
}

void TZYKFormFolderDialog::FreeSelection() {
  if (ownsSelection_ && selectionPIDL_) win::CoTaskMemFree(selectionPIDL_);
  selectionPIDL_ = nullptr;
  ownsSelection_ = false;
}

win::LRESULT TZYKFormFolderDialog::Send(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) const {
  return DialogHandle() ? win::SendMessage(DialogHandle(), msg, wParam, lParam) : 0;
}

void TZYKFormFolderDialog::SetTitle(const std::string& value) {
  title_ = value;
  if (DialogHandle()) win::SetWindowText(win::GetDlgItem(DialogHandle(), win::IDC_BROWSE_TITLE), title_.c_str());
}

void TZYKFormFolderDialog::SetRootFolder(TZYKFormShellFolder value) {
  FreeSelection();
  if (rootPIDL_) win::CoTaskMemFree(rootPIDL_);
  rootPIDL_ = nullptr;
  rootFolder_ = value;
  const int id = kFolderIds[value];
  if (id == kNoFolder) return;
  win::LPITEMIDLIST pidl = nullptr;
  if (win::SHGetSpecialFolderLocation(Application->Handle(), id, &pidl) == win::S_OK)
    rootPIDL_ = pidl;
  else if (pidl)
    win::CoTaskMemFree(pidl);
}

void TZYKFormFolderDialog::SetOptions(TZYKFormFolderDialogOptions value) {
  if (value.Contains(bfBrowseForComputer) && !options_.Contains(bfBrowseForComputer)) {
    SetRootFolder(sfoNetwork);
    value -= TZYKFormFolderDialogOptions{bfFileSysDirsOnly, bfFileSysAncestors, bfBrowseForPrinter};
  } else if (value.Contains(bfBrowseForPrinter) && !options_.Contains(bfBrowseForPrinter)) {
    value -=
        TZYKFormFolderDialogOptions{bfFileSysDirsOnly, bfDontGoBelowDomain, bfFileSysAncestors, bfBrowseForComputer};
  }
  if (value.Contains(bfShowPathInStatusArea)) value += bfStatusText;
  options_ = value;
}

std::string TZYKFormFolderDialog::Directory() const { return DialogHandle() ? selectionPath_ : directory_; }

void TZYKFormFolderDialog::SetDirectory(const std::string& value) {
  if (DialogHandle())
    SetSelectionPath(value);
  else
    directory_ = value;
}

void TZYKFormFolderDialog::SetSelectionPath(const std::string& value) {
  Send(win::BFFM_SETSELECTION, 1, reinterpret_cast<win::LPARAM>(value.c_str()));
}

void TZYKFormFolderDialog::SetSelectionPIDL(win::LPCITEMIDLIST value) {
  Send(win::BFFM_SETSELECTION, 0, reinterpret_cast<win::LPARAM>(value));
}

void TZYKFormFolderDialog::EnableOK(bool value) { Send(win::BFFM_ENABLEOK, 0, value ? 1 : 0); }

void TZYKFormFolderDialog::SetStatusText(const std::string& value) {
  statusText_ = value;
  Send(win::BFFM_SETSTATUSTEXT, 0, reinterpret_cast<win::LPARAM>(statusText_.c_str()));
}

void TZYKFormFolderDialog::BFFMInitialized() { SetSelectionPath(directory_); }

void TZYKFormFolderDialog::ReplaceSelection(win::LPITEMIDLIST item) {
  selectionPIDL_ = item;
  selectionPath_.clear();
  char path[win::MAX_PATH] = {};
  if (item && win::SHGetPathFromIDList(item, path)) selectionPath_ = path;
}

void TZYKFormFolderDialog::BFFMSelChanged(win::LPCITEMIDLIST item) {
  // The dialog's own list, valid until the next change: not the component's to free.
  FreeSelection();
  ReplaceSelection(const_cast<win::LPITEMIDLIST>(item));
  const bool hasPath = !selectionPath_.empty();
  if (options_.Contains(bfFileSysDirsOnly)) EnableOK(hasPath);
  if (hasPath) {
    if (options_.Contains(bfShowPathInStatusArea)) SetStatusText(selectionPath_);
    try {
      if (OnChange) OnChange(this);
    } catch (...) {
    }
  } else if (options_.Contains(bfFileSysDirsOnly) || options_.Contains(bfShowPathInStatusArea)) {
    Send(win::BFFM_SETSTATUSTEXT, 0, reinterpret_cast<win::LPARAM>(""));
  }
}

int TZYKFormFolderDialog::BrowseCallbackProc(win::HWND hwnd, win::UINT msg, win::LPARAM lParam, win::LPARAM data) {
  // The component is the record's own data: a run without a form has no property on the window to find it by.
  auto* self = reinterpret_cast<TZYKFormFolderDialog*>(data);
  if (!self) return 0;
  if (msg == win::BFFM_INITIALIZED) {
    DialogHookProc(hwnd, win::WM_INITDIALOG, 0, 0);
    CenterDialogWindow(hwnd);
    win::ShowWindow(hwnd, win::SW_SHOW);
    self->BFFMInitialized();
  } else if (msg == win::BFFM_SELCHANGED) {
    self->BFFMSelChanged(reinterpret_cast<win::LPCITEMIDLIST>(lParam));
  }
  return 0;
}

bool TZYKFormFolderDialog::Execute() {
  SetForm(GetParentForm(this));
  RescaleParent();
  win::BROWSEINFO bi;
  char displayName[win::MAX_PATH] = {};
  bi.hwndOwner = Application->Handle();
  bi.pszDisplayName = displayName;
  if (!title_.empty()) bi.lpszTitle = title_.c_str();
  bi.ulFlags = ZYKFolderDialogFlags(options_);
  bi.lpfn = &BrowseCallbackProc;
  bi.lParam = reinterpret_cast<win::LPARAM>(this);
  bi.pidlRoot = rootPIDL_;
  FreeSelection();
  selectionPath_.clear();
  const Weak<TZYKFormFolderDialog> alive(this);
  const win::LPITEMIDLIST chosen = TaskModalDialog(&win::SHBrowseForFolder, bi);
  if (!alive) {
    if (chosen) win::CoTaskMemFree(chosen);
    return false;
  }
  ReplaceSelection(chosen);
  ownsSelection_ = selectionPIDL_ != nullptr;
  if (!selectionPIDL_) return false;
  imageIndex_ = bi.iImage;
  displayName_ = displayName;
  directory_ = selectionPath_;
  return true;
}

ZYK_CLASS_DEFINITION(TZYKFormFolderDialog)

}  // namespace zyk
