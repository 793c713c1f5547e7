// The open and save dialogs run from a record: the record's flags, filters and template read in, the chosen
// names written back into its buffers.
#include <zyk/platform/dialogs/file_dialog.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/dialogs/dialog_template.h>
#include <zyk/platform/user/messages/clipboard.h>

namespace zyk {

namespace fs = std::filesystem;

namespace {

/// The record's flag of each option, in the options' order.
constexpr win::DWORD kOptionFlags[] = {win::OFN_READONLY,         win::OFN_OVERWRITEPROMPT,    win::OFN_HIDEREADONLY,
                                       win::OFN_NOCHANGEDIR,      win::OFN_SHOWHELP,           win::OFN_NOVALIDATE,
                                       win::OFN_ALLOWMULTISELECT, win::OFN_EXTENSIONDIFFERENT, win::OFN_PATHMUSTEXIST,
                                       win::OFN_FILEMUSTEXIST,    win::OFN_CREATEPROMPT,       win::OFN_SHAREAWARE,
                                       win::OFN_NOREADONLYRETURN, win::OFN_NOTESTFILECREATE,   win::OFN_NONETWORKBUTTON,
                                       win::OFN_NOLONGNAMES,      win::OFN_NODEREFERENCELINKS};
static_assert(std::size(kOptionFlags) == static_cast<size_t>(ofNoDereferenceLinks) + 1);

/// The pairs of a zero-separated filter list; the list ends at an empty description.
std::vector<TFileFilter> RecordFilters(const char* list) {
  std::vector<TFileFilter> filters;
  if (!list) return filters;
  while (*list) {
    TFileFilter f;
    f.description = list;
    list += f.description.size() + 1;
    const std::string masks = list;
    list += masks.size() + (*list || !masks.empty() ? 1 : 0);
    const auto parsed = ParseFilter("x|" + masks);
    f.masks = parsed.empty() ? std::vector<std::string>{"*"} : parsed.front().masks;
    filters.push_back(std::move(f));
    if (masks.empty()) break;
  }
  return filters;
}

}  // namespace

bool TOpenDialog::FillRecord() {
  win::OPENFILENAME& ofn = *record_;
  const bool explorer = ofn.Flags & win::OFN_EXPLORER;
  std::string text;
  size_t nameAt = 0, extensionAt = 0;
  if (options_.Contains(ofAllowMultiSelect) && result_.size() > 1) {
    // The folder, then each name (in full when it lies elsewhere), ended by zeros or, without the explorer
    // style, apart by spaces.
    const char separator = explorer ? '\0' : ' ';
    text = folder_.string();
    nameAt = text.size() + 1;
    for (const std::string& p : result_) {
      const fs::path path(p);
      text += separator;
      text += path.parent_path() == folder_ ? path.filename().string() : p;
    }
    text += '\0';
    if (explorer) text += '\0';
  } else {
    text = result_.front();
    const size_t slash = text.rfind('/');
    nameAt = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = text.rfind('.');
    extensionAt = dot != std::string::npos && dot >= nameAt ? dot + 1 : text.size();
    text += '\0';
  }
  if (!ofn.lpstrFile || text.size() > ofn.nMaxFile) {
    // The size needed goes into the first two bytes, when there is room for them.
    if (ofn.lpstrFile && ofn.nMaxFile >= 2) {
      const auto need = static_cast<uint16_t>(std::min<size_t>(text.size(), 0xFFFF));
      ofn.lpstrFile[0] = static_cast<char>(need & 0xFF);
      ofn.lpstrFile[1] = static_cast<char>(need >> 8);
    }
    return false;
  }
  std::memcpy(ofn.lpstrFile, text.data(), text.size());
  ofn.nFileOffset = static_cast<win::WORD>(std::min<size_t>(nameAt, 0xFFFF));
  ofn.nFileExtension = static_cast<win::WORD>(std::min<size_t>(extensionAt, 0xFFFF));
  if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
    const std::string title = fs::path(result_.front()).filename().string();
    const size_t n = std::min<size_t>(title.size(), ofn.nMaxFileTitle - 1);
    std::memcpy(ofn.lpstrFileTitle, title.data(), n);
    ofn.lpstrFileTitle[n] = '\0';
  }
  auto flag = [&](win::DWORD bit, bool on) { ofn.Flags = on ? ofn.Flags | bit : ofn.Flags & ~bit; };
  flag(win::OFN_READONLY, options_.Contains(ofReadOnly));
  flag(win::OFN_EXTENSIONDIFFERENT, options_.Contains(ofExtensionDifferent));
  ofn.nFilterIndex = static_cast<win::DWORD>(currentFilter_ + 1);
  return true;
}

win::BOOL TOpenDialog::RunRecord(win::OPENFILENAME* ofn, bool save) {
  if (!CheckDialogRecord(
          ofn, [](const win::OPENFILENAME& r) { return r.lpstrFile && r.nMaxFile != 0; }, win::FNERR_INVALIDFILENAME,
          win::OFN_ENABLEHOOK, 0))
    return win::FALSE;
  // A child template: from the block the program made. Named templates would come from resources, which
  // programs here do not carry dialogs in.
  TDialogTemplate tmpl;
  const bool hasTemplate = ofn->Flags & (win::OFN_ENABLETEMPLATE | win::OFN_ENABLETEMPLATEHANDLE);
  if (ofn->Flags & win::OFN_ENABLETEMPLATEHANDLE) {
    const void* block = win::GlobalLock(ofn->hInstance);
    const bool read = block && ParseDialogTemplate(block, win::GlobalSize(ofn->hInstance), tmpl);
    if (block) win::GlobalUnlock(ofn->hInstance);
    if (!read) {
      SetDialogError(block ? win::CDERR_LOADRESFAILURE : win::CDERR_NOTEMPLATE);
      return win::FALSE;
    }
  } else if (ofn->Flags & win::OFN_ENABLETEMPLATE) {
    SetDialogError(win::CDERR_FINDRESFAILURE);
    return win::FALSE;
  }
  Owned<TOpenDialog> dialog(save ? New<TSaveDialog>(nullptr) : New<TOpenDialog>(nullptr));
  TOpenOptions options;
  for (size_t i = 0; i < std::size(kOptionFlags); ++i)
    if (ofn->Flags & kOptionFlags[i]) options += static_cast<TOpenOption>(i);
  dialog->SetOptions(options);
  dialog->recordFilters_ = RecordFilters(ofn->lpstrFilter);
  dialog->useRecordFilters_ = true;
  dialog->SetFilterIndex(ofn->nFilterIndex ? static_cast<int>(ofn->nFilterIndex) : 1);
  dialog->SetFileName(std::string(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile)));
  if (ofn->lpstrInitialDir) dialog->SetInitialDir(ofn->lpstrInitialDir);
  if (ofn->lpstrTitle) dialog->SetTitle(ofn->lpstrTitle);
  if (ofn->lpstrDefExt) dialog->SetDefaultExt(ofn->lpstrDefExt);
  if (ofn->Flags & win::OFN_ENABLEHOOK) dialog->SetHook(ofn->lpfnHook);
  dialog->record_ = ofn;
  dialog->template_ = hasTemplate ? &tmpl : nullptr;
  dialog->childMode_ = (ofn->Flags & win::OFN_EXPLORER) && ((ofn->Flags & win::OFN_ENABLEHOOK) || hasTemplate);
  dialog->SetInitParam(reinterpret_cast<win::LPARAM>(ofn));
  dialog->SetOwnerWindow(ofn->hwndOwner);
  bool confirmed = false;
  try {
    confirmed = dialog->Execute();
  } catch (const EInvalidOperation&) {
    SetDialogError(win::CDERR_LOADRESFAILURE);
    return win::FALSE;
  }
  if (dialog->tooSmall_) {
    SetDialogError(win::FNERR_BUFFERTOOSMALL);
    return win::FALSE;
  }
  return confirmed ? win::TRUE : win::FALSE;
}

}  // namespace zyk

namespace zyk::win {

BOOL GetOpenFileName(OPENFILENAME* ofn) { return TOpenDialog::RunRecord(ofn, false); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return TOpenDialog::RunRecord(ofn, true); }

}  // namespace zyk::win
