#include "form_open_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>

namespace zyk {

namespace {

/// The record's flag of each option, in the options' order.
constexpr win::DWORD kOptionFlags[] = {win::OFN_READONLY,         win::OFN_OVERWRITEPROMPT,    win::OFN_HIDEREADONLY,
                                       win::OFN_NOCHANGEDIR,      win::OFN_SHOWHELP,           win::OFN_NOVALIDATE,
                                       win::OFN_ALLOWMULTISELECT, win::OFN_EXTENSIONDIFFERENT, win::OFN_PATHMUSTEXIST,
                                       win::OFN_FILEMUSTEXIST,    win::OFN_CREATEPROMPT,       win::OFN_SHAREAWARE,
                                       win::OFN_NOREADONLYRETURN, win::OFN_NOTESTFILECREATE,   win::OFN_NONETWORKBUTTON,
                                       win::OFN_NOLONGNAMES,      win::OFN_NODEREFERENCELINKS};
static_assert(std::size(kOptionFlags) == static_cast<size_t>(TZYKFormOpenOption::ofNoDereferenceLinks) + 1);

/// The dialog's control of each standard control, in the set's order.
constexpr int kControlIds[] = {win::IDOK, win::IDCANCEL, win::pshHelp, win::cmb2, win::edt1,
                               win::cmb1, win::chx1,     win::stc4,    win::stc3, win::stc2};
static_assert(std::size(kControlIds) == static_cast<size_t>(ccFileTypeLabel) + 1);

/// The text a window answers `msg` with into a buffer of `size` characters, up to its terminator.
std::string AskText(win::HWND hwnd, win::UINT msg, size_t size) {
  std::string buffer(size + 1, '\0');
  win::SendMessage(hwnd, msg, static_cast<win::WPARAM>(size), reinterpret_cast<win::LPARAM>(buffer.data()));
  buffer.resize(strnlen(buffer.data(), size));
  return buffer;
}

std::string WithDelimiter(const std::string& folder) {
  return !folder.empty() && folder.back() == PathDelim ? folder : folder + PathDelim;
}

win::BOOL FindToolbar(win::HWND hwnd, win::LPARAM param) {
  std::string name = win::GetClassName(hwnd);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (name != "TOOLBARWINDOW32") return win::TRUE;
  *reinterpret_cast<win::HWND*>(param) = hwnd;
  return win::FALSE;
}

}  // namespace

void ZYKSplitFileNames(const char* buffer, size_t size, char separator, TStrings& into) {
  // Each name ends at the separator or at the end of the buffer; an empty one ends the list.
  std::vector<std::string> names;
  size_t at = 0;
  while (at < size) {
    size_t end = at;
    while (end < size && buffer[end] != separator && buffer[end] != '\0') ++end;
    if (end == at) break;
    names.emplace_back(buffer + at, end - at);
    if (end < size && buffer[end] == '\0' && separator != '\0') break;
    at = end + 1;
  }
  if (names.empty()) return;
  if (names.size() == 1) {
    into.Add(names.front());
    return;
  }
  const std::string folder = WithDelimiter(names.front());
  for (size_t i = 1; i < names.size(); ++i) into.Add(names[i].front() == PathDelim ? names[i] : folder + names[i]);
}

void ZYKQuotedNames(std::string_view text, TStrings& into) {
  if (text.find('"') == std::string_view::npos) {
    if (!text.empty()) into.Add(std::string(text));
    return;
  }
  // Each run between a pair of quotes is a name, one character long or more; an unpaired quote ends the list.
  size_t at = 0;
  while ((at = text.find('"', at)) != std::string_view::npos) {
    const size_t end = text.find('"', at + 1);
    if (end == std::string_view::npos) break;
    if (end > at + 1) into.Add(std::string(text.substr(at + 1, end - at - 1)));
    at = end + 1;
  }
}

void TZYKFormOpenDialog::Describe(ClassBuilder<TZYKFormOpenDialog>& c) {
  c.Published("Ctl3D", &TZYKFormCommonDialog::Ctl3D, &TZYKFormCommonDialog::SetCtl3D).Default(true);
  c.Published("DefaultExt", &TZYKFormOpenDialog::DefaultExt, &TZYKFormOpenDialog::SetDefaultExt);
  c.Published("FileName", &TZYKFormOpenDialog::FileName, &TZYKFormOpenDialog::SetFileName);
  c.Published("Filter", &TZYKFormOpenDialog::Filter, &TZYKFormOpenDialog::SetFilter);
  c.Published("FilterIndex", &TZYKFormOpenDialog::FilterIndex, &TZYKFormOpenDialog::SetFilterIndex).Default(1);
  c.Published("InitialDir", &TZYKFormOpenDialog::InitialDir, &TZYKFormOpenDialog::SetInitialDir);
  c.Published("Options", &TZYKFormOpenDialog::Options, &TZYKFormOpenDialog::SetOptions)
      .Default(TZYKFormOpenOptions{TZYKFormOpenOption::ofHideReadOnly});
  c.Published("VisibleControls", &TZYKFormOpenDialog::VisibleControls, &TZYKFormOpenDialog::SetVisibleControls)
      .Default(kZYKAllVisibleControls);
  // Form files have always spelt it so.
  c.Published("helpContext", &TZYKFormCommonDialog::HelpContext, &TZYKFormCommonDialog::SetHelpContext).Default(0);
  c.Published("OnFolderChange", &TZYKFormOpenDialog::OnFolderChange);
  c.Published("OnSelectionChange", &TZYKFormOpenDialog::OnSelectionChange);
  c.Published("OnTypeChange", &TZYKFormOpenDialog::OnTypeChange);
  c.Published("OnFileOK", &TZYKFormOpenDialog::OnFileOK);
  c.Published("OnHelp", &TZYKFormCommonDialog::OnHelp);
  c.Published("OnShareViolation", &TZYKFormOpenDialog::OnShareViolation);
}

void TZYKFormOpenDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  historyList_.Reset(New<TStringList>());
  files_.Reset(New<TStringList>());
  options_ = TZYKFormOpenOptions{TZYKFormOpenOption::ofHideReadOnly};
  filterIndex_ = 1;
  fileEditStyle_ = TZYKFileEditStyle::fsEdit;
  const TSize size = ZYKDefaultDialogSize(TZYKDialogKind::Open);
  SetWidth(size.cx);
  SetHeight(size.cy);
  SetDialogWidth(size.cx + 235);
  SetDialogHeight(size.cy);
  visibleControls_ = kZYKAllVisibleControls;
  SetOkButtonCaption("&Open");
  SetHelpButtonCaption("&Help");
  SetCancelButtonCaption("Cancel");
  SetDesignBitmapName("TZYKFORMCOMMONDIALOG.DESIGN.BITMAP");
  SetDesignText(DesignText() + "\r\n\r\nDrag the component to any place\r\n  on the form you see fit.\r\n");
}

void TZYKFormOpenDialog::Destroy() {
  files_.Reset();
  historyList_.Reset();
  Inherited::Destroy();
}

void TZYKFormOpenDialog::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  // Older form files hold the edit style of the name box, which no longer exists: read and dropped.
  filer.DefineProperty(
      "FileEditStyle", [](TReader& reader) { reader.ReadIdent(); }, nullptr, false);
}

void TZYKFormOpenDialog::ValidateBounds() {
  const TSize size = ZYKDefaultDialogSize(TZYKDialogKind::Open);
  if (Width() != size.cx || Height() != size.cy) SetBounds(Left(), Top(), size.cx, size.cy);
}

// ---- Properties that follow the running dialog ----

int TZYKFormOpenDialog::FilterIndex() const { return DialogHandle() ? currentFilterIndex_ : filterIndex_; }

std::string TZYKFormOpenDialog::FileName() const {
  if (!DialogHandle() || !ParentWnd()) return fileName_;
  std::string path = AskText(ParentWnd(), win::CDM_GETFILEPATH, 261);
  // Several names: the first one, with its folder.
  if (const size_t quote = path.find('"'); quote != std::string::npos) {
    path.erase(quote, 1);
    if (const size_t next = path.find('"', quote); next != std::string::npos) path.resize(next);
  }
  return path;
}

std::string TZYKFormOpenDialog::Directory() const {
  return DialogHandle() && ParentWnd() ? AskText(ParentWnd(), win::CDM_GETFOLDERPATH, 255) : std::string();
}

TStrings& TZYKFormOpenDialog::Files() {
  // Read again only after the dialog has told of a change, so that an indexed loop over the list stays linear.
  if (filesStale_) UpdateFiles();
  return *files_;
}

void TZYKFormOpenDialog::ParentWndMessage(const TMessage& message) {
  if (message.Msg == win::WM_COMMAND) filesStale_ = true;
}

void TZYKFormOpenDialog::UpdateFiles() {
  filesStale_ = false;
  if (!options_.Contains(TZYKFormOpenOption::ofAllowMultiSelect) || !DialogHandle() || !ParentWnd()) return;
  const std::string folder = ExtractFileDir(AskText(ParentWnd(), win::CDM_GETFILEPATH, 260));
  const std::string text = AskText(win::GetDlgItem(ParentWnd(), win::edt1), win::WM_GETTEXT, 65535);
  UpdateBatch batch(*files_);
  files_->Clear();
  ZYKQuotedNames(text, *files_);
  if (folder.empty()) return;
  const std::string prefix = WithDelimiter(folder);
  for (int i = 0; i < files_->Count(); ++i) files_->SetStrings(i, prefix + files_->Strings(i));
}

void TZYKFormOpenDialog::SetInitialDir(const std::string& value) {
  // A drive's root keeps its delimiter; so does a lone one.
  const bool trailing = value.size() > 1 && value.back() == PathDelim && value[value.size() - 2] != ':';
  initialDir_ = trailing ? value.substr(0, value.size() - 1) : value;
}

void TZYKFormOpenDialog::SetDefaultExt(const std::string& value) {
  if (DialogHandle() && ParentWnd() && value != defaultExt_)
    win::SendMessage(ParentWnd(), win::CDM_SETDEFEXT, 0, reinterpret_cast<win::LPARAM>(value.c_str()));
  defaultExt_ = value;
}

void TZYKFormOpenDialog::SetVisibleControls(TZYKVisibleControlsSet value) {
  visibleControls_ = value;
  if (DialogHandle()) ApplyVisibleControls();
}

void TZYKFormOpenDialog::ApplyVisibleControls() const {
  if (!ParentWnd()) return;
  for (size_t i = 0; i < std::size(kControlIds); ++i)
    if (const win::HWND item = win::GetDlgItem(ParentWnd(), kControlIds[i]))
      win::ShowWindow(item,
                      visibleControls_.Contains(static_cast<TZYKVisibleControls>(i)) ? win::SW_SHOW : win::SW_HIDE);
}

// ---- The tool bar ----

win::HWND TZYKFormOpenDialog::GetToolBarHandle() const {
  if (!DialogHandle() || !ParentWnd()) return 0;
  win::HWND found = 0;
  win::EnumChildWindows(ParentWnd(), &FindToolbar, reinterpret_cast<win::LPARAM>(&found));
  return found;
}

void TZYKFormOpenDialog::ToolBarButtonClick(int index) const {
  const win::HWND toolbar = GetToolBarHandle();
  if (!toolbar) return;
  TRect r;
  win::GetClientRect(toolbar, &r);
  // Halves go to the even neighbour; the index is held to what a tool bar can have before it is multiplied.
  const double button = (r.Right - r.Left) / 4;
  const double at = (std::clamp(index, -1000000, 1000000) - 0.5) * button;
  const int x = static_cast<int>(std::nearbyint(at)) + r.Left;
  const int y = (r.Top + r.Bottom) / 2;
  const win::LPARAM where = win::MAKELPARAM(static_cast<win::WORD>(x), static_cast<win::WORD>(y));
  win::PostMessage(toolbar, win::WM_MOUSEMOVE, 0, where);
  win::PostMessage(toolbar, win::WM_LBUTTONDOWN, win::MK_LBUTTON, where);
  win::PostMessage(toolbar, win::WM_LBUTTONUP, 0, where);
}

void TZYKFormOpenDialog::ShowToolBar(bool show) const {
  if (const win::HWND toolbar = GetToolBarHandle()) win::ShowWindow(toolbar, show ? win::SW_SHOW : win::SW_HIDE);
}

// ---- Running ----

bool TZYKFormOpenDialog::DoExecute(win::BOOL (*function)(win::OPENFILENAME*)) {
  SetForm(GetParentForm(this));
  RescaleParent();
  const bool multi = options_.Contains(TZYKFormOpenOption::ofAllowMultiSelect);
  files_->Clear();
  win::OPENFILENAME ofn;
  ofn.hInstance = static_cast<win::HINSTANCE>(BuildChildTemplate());
  std::string filter;
  if (!filter_.empty()) {
    filter = filter_ + '\0';
    for (char& ch : filter)
      if (ch == '|') ch = '\0';
    ofn.lpstrFilter = filter.c_str();
  }
  ofn.nFilterIndex = static_cast<win::DWORD>(filterIndex_);
  currentFilterIndex_ = filterIndex_;
  ofn.nMaxFile = multi ? 8192 : 260;
  std::string buffer(ofn.nMaxFile + 2, '\0');
  buffer.replace(0, std::min<size_t>(fileName_.size(), ofn.nMaxFile), fileName_, 0, ofn.nMaxFile);
  buffer.resize(ofn.nMaxFile + 2, '\0');
  ofn.lpstrFile = buffer.data();
  ofn.lpstrInitialDir = initialDir_.c_str();
  ofn.lpstrTitle = Title().c_str();
  Ctl3DFlag() = Ctl3D();
  ofn.Flags = win::OFN_ENABLEHOOK | win::OFN_EXPLORER | win::OFN_ENABLETEMPLATEHANDLE;
  for (size_t i = 0; i < std::size(kOptionFlags); ++i)
    if (options_.Contains(static_cast<TZYKFormOpenOption>(i))) ofn.Flags |= kOptionFlags[i];
  if (!defaultExt_.empty()) ofn.lpstrDefExt = defaultExt_.c_str();
  ofn.lpfnHook = &ExplorerHookProc;
  ofn.hwndOwner = Application ? Application->Handle() : 0;
  filesStale_ = true;
  Weak<TZYKFormOpenDialog> self(this);
  const win::BOOL result = TaskModalDialog(function, ofn);
  if (!self) return false;  // freed during the run, with its form
  filesStale_ = false;
  // What the live selection held during the run goes; a confirmed run fills the list afresh.
  files_->Clear();
  if (!result) return false;
  if (multi) {
    ZYKSplitFileNames(buffer.data(), buffer.size(), '\0', *files_);
    fileName_ = files_->Count() > 0 ? files_->Strings(0) : std::string();
  } else {
    fileName_ = std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
    files_->Add(fileName_);
  }
  const auto take = [&](TZYKFormOpenOption option, win::DWORD flag) {
    if (ofn.Flags & flag)
      options_ += option;
    else
      options_ -= option;
  };
  take(TZYKFormOpenOption::ofExtensionDifferent, win::OFN_EXTENSIONDIFFERENT);
  take(TZYKFormOpenOption::ofReadOnly, win::OFN_READONLY);
  filterIndex_ = static_cast<int>(ofn.nFilterIndex);
  return true;
}

bool TZYKFormOpenDialog::Execute() { return DoExecute(&win::GetOpenFileName); }

bool TZYKFormSaveDialog::Execute() { return DoExecute(&win::GetSaveFileName); }

void TZYKFormOpenDialog::DoShow() {
  Inherited::DoShow();
  ApplyVisibleControls();
}

void TZYKFormOpenDialog::DialogWndProc(TMessage& message) {
  if (message.Msg == win::WM_INITDIALOG) {
    // The explorer dialog's CDN_INITDONE embeds the form, once its own controls stand.
    message.Result = 0;
    return;
  }
  if (message.Msg == win::WM_NOTIFY && message.LParam) {
    filesStale_ = true;
    const auto* notice = reinterpret_cast<const win::OFNOTIFY*>(message.LParam);
    const win::UINT code = notice->hdr.code;
    if (code == win::CDN_FILEOK) {
      message.Result = DoFileOk() ? 0 : 1;
      return;
    }
    Notice(message);
  }
  Inherited::DialogWndProc(message);
}

void TZYKFormOpenDialog::Notice(TMessage& message) {
  const auto* notice = reinterpret_cast<const win::OFNOTIFY*>(message.LParam);
  switch (notice->hdr.code) {
    case win::CDN_SELCHANGE:
      DoSelectionChange();
      break;
    case win::CDN_FOLDERCHANGE:
      DoFolderChange();
      break;
    case win::CDN_SHAREVIOLATION:
      DoShareViolation();
      break;
    case win::CDN_HELP:
      DoHelp();
      break;
    case win::CDN_TYPECHANGE:
      if (notice->lpOFN && static_cast<int>(notice->lpOFN->nFilterIndex) != currentFilterIndex_) {
        currentFilterIndex_ = static_cast<int>(notice->lpOFN->nFilterIndex);
        DoTypeChange();
      }
      break;
    default:
      break;
  }
}

void TZYKFormOpenDialog::DoSelectionChange() {
  UpdateFiles();
  if (OnSelectionChange) OnSelectionChange(this);
}

void TZYKFormOpenDialog::DoFolderChange() {
  if (OnFolderChange) OnFolderChange(this);
}

void TZYKFormOpenDialog::DoTypeChange() {
  if (OnTypeChange) OnTypeChange(this);
}

void TZYKFormOpenDialog::DoShareViolation() {
  if (OnShareViolation) OnShareViolation(this);
}

bool TZYKFormOpenDialog::DoFileOk() {
  bool canClose = true;
  if (OnFileOK) OnFileOK(this, canClose);
  return canClose;
}

ZYK_CLASS_DEFINITION(TZYKFormOpenDialog)

void TZYKFormSaveDialog::Describe(ClassBuilder<TZYKFormSaveDialog>&) {}

ZYK_CLASS_DEFINITION(TZYKFormSaveDialog)

}  // namespace zyk
