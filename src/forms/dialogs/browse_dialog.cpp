/*
 * Wraps the shell's modal folder browser. ExecuteEnh turns the settings into a BROWSEINFO, enters
 * the component in the list of open browsers and blocks in SHBrowseForFolder. Meanwhile the shell
 * calls Callback, which finds the component through the pointer passed along and leads to DoInit,
 * DoSelectionChange or OnValidate. The shared state is handle_: it is set when the browser reports
 * itself ready and cleared when the run ends, and the setters send messages only while it is not
 * 0.
 */
#include <zyk/forms/dialogs/browse_dialog.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <zyk/foundation/files/path_routines.h>
#include <zyk/platform/dialogs/folder_dialog.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

// The shell gets a bare pointer to this buffer and no size, and may write up to MAX_PATH
// characters, so it must not be made smaller than that.
constexpr size_t kDisplayNameSize = 261;
constexpr int32_t kStatusPathLength = 40;

struct OptionFlag {
  TZYKBrowseDlgOption option;
  win::UINT flags;
};
// doShowPath and doEnableOK have no row because the shell knows no such flags; DoSelectionChange
// and DoInit act on them. doAllowEdit needs both its flags: without BIF_VALIDATE the shell would
// not report a refused name, and OnValidate would not fire.
const OptionFlag kOptionFlags[] = {
    {doBrowseForComputer, win::BIF_BROWSEFORCOMPUTER},
    {doBrowseForPrinter, win::BIF_BROWSEFORPRINTER},
    {doDontGoBelowDomain, win::BIF_DONTGOBELOWDOMAIN},
    {doReturnFileSysAncestors, win::BIF_RETURNFSANCESTORS},
    {doReturnFileSysDirs, win::BIF_RETURNONLYFSDIRS},
    {doStatusText, win::BIF_STATUSTEXT},
    {doShowFiles, win::BIF_BROWSEINCLUDEFILES},
    {doAllowEdit, win::BIF_EDITBOX | win::BIF_VALIDATE},
};

// In the order of TZYKSystemFolders; -1 for the whole name space.
constexpr int kSpecialFolders[] = {
    win::CSIDL_DESKTOP,        -1,
    win::CSIDL_PROGRAMS,       win::CSIDL_CONTROLS,
    win::CSIDL_PRINTERS,       win::CSIDL_PERSONAL,
    win::CSIDL_FAVORITES,      win::CSIDL_STARTUP,
    win::CSIDL_RECENT,         win::CSIDL_SENDTO,
    win::CSIDL_BITBUCKET,      win::CSIDL_STARTMENU,
    win::CSIDL_DESKTOPDIRECTORY, win::CSIDL_DRIVES,
    win::CSIDL_NETWORK,        win::CSIDL_NETHOOD,
    win::CSIDL_INTERNET,       win::CSIDL_FONTS,
    win::CSIDL_TEMPLATES,      win::CSIDL_COMMON_STARTMENU,
    win::CSIDL_COMMON_PROGRAMS, win::CSIDL_COMMON_STARTUP,
    win::CSIDL_COMMON_DESKTOPDIRECTORY, win::CSIDL_APPDATA,
    win::CSIDL_PRINTHOOD,
};

/// The browsers now open: the callback answers only for one of them.
std::vector<TZYKBrowseDlg*>& OpenBrowsers() {
  static std::vector<TZYKBrowseDlg*> open;
  return open;
}

// Gives an empty string for a null item and for one with no place in the file system, such as a
// purely virtual folder.
std::string PathOf(win::LPCITEMIDLIST item) {
  char path[win::MAX_PATH] = {};
  return item && win::SHGetPathFromIDList(item, path) ? std::string(path) : std::string();
}

}  // namespace

// The default options, doReturnFileSysDirs and doShowPath, give BIF_RETURNONLYFSDIRS alone.
win::UINT ZYKBrowseFlags(TZYKBrowseDlgOptions options) {
  win::UINT flags = 0;
  for (const OptionFlag& f : kOptionFlags)
    if (options.Contains(f.option)) flags |= f.flags;
  return flags;
}

// The enum value is the index into the table, with no range check, so both lists must keep the
// same order and length: bfoPrograms, at index 2, gives CSIDL_PROGRAMS.
int ZYKSpecialFolderOf(TZYKSystemFolders folder) { return kSpecialFolders[static_cast<size_t>(folder)]; }

ZYK_CLASS_DEFINITION(TZYKBrowseDlg)
void TZYKBrowseDlg::Describe(ClassBuilder<TZYKBrowseDlg>& c) {
  using T = TZYKBrowseDlg;
  c.Property("About", &T::about_).NotStored();
  c.Published("Caption", &T::Caption, &T::SetCaption);
  c.Published("CaptionTitle", &T::CaptionTitle, &T::SetCaptionTitle);
  c.Published("Options", &T::Options, &T::SetOptions).Default(TZYKBrowseDlgOptions{doReturnFileSysDirs, doShowPath});
  c.Published("Position", &T::Position, &T::SetPosition).Default(bpCenter);
  c.Published("RelatePos", &T::RelatePos, &T::SetRelatePos).Default(brActiveWindow);
  c.Published("SelectedFolder", &T::SelectedFolder, &T::SetSelectedFolder);
  c.Published("StartFolder", &T::StartFolder, &T::SetStartFolder).Default(bfoDesktopExpanded);
  c.Published("StatusText", &T::StatusText, &T::SetStatusText);
  c.Published("OnInit", &T::OnInit);
  c.Published("OnSelectionChanged", &T::OnSelectionChanged);
  c.Published("OnValidate", &T::OnValidate);
}

void TZYKBrowseDlg::Create(TComponent* owner) { Inherited::Create(owner); }

// With neither a windowed owner nor an application the parent is null, and the browser opens
// without an owner window.
bool TZYKBrowseDlg::Execute() {
  if (auto* parent = Cast<TWinControl>(Owner())) return ExecuteEnh(parent);
  return ExecuteEnh(Application ? Application->MainForm() : nullptr);
}

bool TZYKBrowseDlg::ExecuteEnh(TWinControl* parent) {
  win::LPITEMIDLIST root = nullptr;
  // The test is for 0 and above because CSIDL_DESKTOP is itself 0; only -1 means no root.
  if (const int special = ZYKSpecialFolderOf(startFolder_); special >= 0)
    win::SHGetSpecialFolderLocation(0, special, &root);  // failing leaves no root: the whole name space
  // Copies the pointer, so it has to follow the lookup that fills it. CoTaskMemFree accepts null,
  // which covers a run without a root.
  ScopeExit freeRoot([root] { win::CoTaskMemFree(root); });
  char displayName[kDisplayNameSize] = {};
  win::BROWSEINFO info;
  info.hwndOwner = parent ? parent->Handle() : 0;
  info.pidlRoot = root;
  info.pszDisplayName = displayName;
  info.lpszTitle = caption_.c_str();
  info.ulFlags = ZYKBrowseFlags(options_);
  info.lpfn = &TZYKBrowseDlg::Callback;
  // Comes back as the last argument of each Callback call, the static function's only way to the
  // component.
  info.lParam = reinterpret_cast<win::LPARAM>(this);

  // Has to come before SHBrowseForFolder, which calls back while it runs; an unlisted component
  // gets no events.
  OpenBrowsers().push_back(this);
  // Takes the component off the list on every way out, an exception included, so that Callback
  // stops answering for it.
  ScopeExit closed([this] {
    handle_ = 0;
    auto& open = OpenBrowsers();
    open.erase(std::find(open.begin(), open.end(), this));
  });
  win::LPITEMIDLIST chosen = win::SHBrowseForFolder(&info);
  ScopeExit freeChosen([chosen] { win::CoTaskMemFree(chosen); });
  handle_ = 0;
  // A cancelled browser gives null, and neither the selected folder nor the display name is
  // written here.
  if (!chosen) return false;
  selectedFolder_ = PathOf(chosen);
  displayName_ = displayName;
  return true;
}

int TZYKBrowseDlg::Callback(win::HWND dialog, win::UINT msg, win::LPARAM lParam, win::LPARAM data) {
  auto* self = reinterpret_cast<TZYKBrowseDlg*>(data);
  const auto& open = OpenBrowsers();
  // The pointer is only compared until it is found in the list, and is not followed before that.
  if (std::find(open.begin(), open.end(), self) == open.end()) return 0;
  switch (msg) {
    case win::BFFM_INITIALIZED:
      // Stored before DoInit, since DoInit and the methods an OnInit handler may call send their
      // messages to this window.
      self->handle_ = dialog;
      self->DoInit();
      return 0;
    case win::BFFM_SELCHANGED:
      self->DoSelectionChange(reinterpret_cast<win::LPCITEMIDLIST>(lParam));
      return 0;
    // The answer decides what the shell does next: 1 keeps the browser open, 0 lets it close. With
    // no OnValidate handler the answer is 0.
    case win::BFFM_VALIDATEFAILED: {
      bool cancel = false;
      const char* typed = reinterpret_cast<const char*>(lParam);
      if (self->OnValidate) self->OnValidate(self, typed ? std::string(typed) : std::string(), cancel);
      return cancel ? 1 : 0;
    }
    default:
      return 0;
  }
}

// Sends the held texts straight to the window: SetStatusText and SetSelectedFolder return early
// when given the value they already hold, so they would send nothing here.
void TZYKBrowseDlg::DoInit() {
  TRect target;
  ZYKDlgGetTargetRect(ComponentState().Contains(csDesigning) ? brScreenWorkArea : relatePos_, target);
  ZYKPositionWindow(handle_, target, position_, false);
  if (!captionTitle_.empty())
    win::SendMessage(handle_, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(captionTitle_.c_str()));
  if (!statusText_.empty())
    win::SendMessage(handle_, win::BFFM_SETSTATUSTEXT, 0, reinterpret_cast<win::LPARAM>(statusText_.c_str()));
  if (!selectedFolder_.empty()) {
    const std::string path = selectedFolder_;  // the selection change may set it anew
    win::SendMessage(handle_, win::BFFM_SETSELECTION, win::TRUE, reinterpret_cast<win::LPARAM>(path.c_str()));
  }
  // Follows the selection above, which can change the button's state, so that the option has the
  // last word before OnInit.
  EnableOKButton(options_.Contains(doEnableOK));
  if (OnInit) OnInit(this);
}

void TZYKBrowseDlg::DoSelectionChange(win::LPCITEMIDLIST item) {
  // Skips the path lookup when nobody would use the result.
  if (!options_.Contains(doShowPath) && !OnSelectionChanged) return;
  const std::string path = PathOf(item);
  // Going through the setter also replaces the StatusText property, which afterwards holds the
  // shortened path.
  if (options_.Contains(doShowPath)) SetStatusText(ZYKShrunkFileName(path, kStatusPathLength));
  if (OnSelectionChanged) OnSelectionChanged(this, handle_, path, item);
}

void TZYKBrowseDlg::SetSelected(win::LPCITEMIDLIST item) {
  // FALSE tells the browser that the last argument is an item list; the calls that pass a path
  // text send TRUE.
  if (handle_) win::SendMessage(handle_, win::BFFM_SETSELECTION, win::FALSE, reinterpret_cast<win::LPARAM>(item));
}

void TZYKBrowseDlg::EnableOKButton(bool enabled) {
  if (handle_) win::SendMessage(handle_, win::BFFM_ENABLEOK, 0, enabled ? 1 : 0);
}

void TZYKBrowseDlg::SetSelectedFolder(const std::string& value) {
  // A handler of OnSelectionChanged that sets the same folder again causes no further selection
  // message.
  if (value == selectedFolder_) return;
  selectedFolder_ = value;
  if (handle_)
    win::SendMessage(handle_, win::BFFM_SETSELECTION, win::TRUE, reinterpret_cast<win::LPARAM>(value.c_str()));
}

void TZYKBrowseDlg::SetStatusText(const std::string& value) {
  if (value == statusText_) return;
  statusText_ = value;
  if (handle_) win::SendMessage(handle_, win::BFFM_SETSTATUSTEXT, 0, reinterpret_cast<win::LPARAM>(value.c_str()));
}

bool TZYKBrowseDlg::ConvertPathToItemIDList(const std::string& path, win::LPITEMIDLIST& item) const {
  item = nullptr;
  win::IShellFolder* desktop = nullptr;
  if (win::FAILED(win::SHGetDesktopFolder(&desktop)) || !desktop) return false;
  // Declared once the interface is known to be there, so each return below gives it back.
  ScopeExit release([desktop] { desktop->Release(); });
  std::error_code error;
  // The overload with an error code reports a bad or unreachable path as false instead of
  // throwing.
  if (!std::filesystem::is_directory(path, error)) return false;
  win::ULONG eaten = 0;
  if (win::FAILED(desktop->ParseDisplayName(0, nullptr, path.c_str(), &eaten, &item, nullptr))) item = nullptr;
  return true;
}

}  // namespace zyk
