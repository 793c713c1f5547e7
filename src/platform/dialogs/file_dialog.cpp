#include <zyk/platform/dialogs/file_dialog.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include <zyk/platform/dialogs/detail/dialog_layout.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_template.h>
#include <zyk/platform/dialogs/file_toolbar.h>
#include <zyk/platform/dialogs/message_dialog.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/user/messages/clipboard.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

namespace fs = std::filesystem;

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

/// The names of a name box that holds several in double quotes, or the one name it holds.
std::vector<std::string> NamesOf(std::string_view text) {
  text = Trim(text);
  if (text.find('"') == std::string_view::npos)
    return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(text)};
  std::vector<std::string> names;
  size_t at = 0;
  while ((at = text.find('"', at)) != std::string_view::npos) {
    const size_t end = text.find('"', at + 1);
    if (end == std::string_view::npos) break;
    if (end > at + 1) names.emplace_back(text.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return names;
}

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

/// The window property that leads a child dialog to its file dialog.
constexpr const char* kChildProp = "zyk.file.dialog";

/// The names of several quoted in the name box, as CDM_GETFILEPATH gives them: the folder, then the box's text.
bool SeveralNames(std::string_view text) { return text.find('"') != std::string_view::npos; }

void CopyOut(TMessage& message, const std::string& text) {
  // The buffer gets as much as fits, always ended; the answer is what the whole text needs.
  auto* buffer = reinterpret_cast<char*>(message.LParam);
  const auto size = static_cast<size_t>(message.WParam);
  if (buffer && size > 0) {
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  message.Result = static_cast<win::LRESULT>(text.size() + 1);
}

}  // namespace

std::vector<TFileFilter> ParseFilter(std::string_view filter) {
  std::vector<TFileFilter> filters;
  if (filter.empty()) return filters;
  const std::vector<std::string> parts = Split(filter, '|');
  for (size_t i = 0; i < parts.size(); i += 2) {
    TFileFilter f;
    f.description = parts[i];
    for (const std::string& mask : Split(i + 1 < parts.size() ? parts[i + 1] : std::string("*"), ';'))
      if (!Trim(mask).empty()) f.masks.emplace_back(Trim(mask));
    if (f.masks.empty()) f.masks.emplace_back("*");
    filters.push_back(std::move(f));
  }
  return filters;
}

ZYK_CLASS_DEFINITION(TOpenDialog)
void TOpenDialog::Describe(ClassBuilder<TOpenDialog>& c) {
  c.Published("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt);
  c.Published("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName);
  c.Published("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter);
  c.Published("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex).Default(1);
  c.Published("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir);
  c.Published("Options", &TOpenDialog::Options, &TOpenDialog::SetOptions).Default(TOpenOptions{ofHideReadOnly});
  c.Published("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle);
  c.Published("OnCanClose", &TOpenDialog::OnCanClose);
  c.Published("OnFolderChange", &TOpenDialog::OnFolderChange);
  c.Published("OnSelectionChange", &TOpenDialog::OnSelectionChange);
  c.Published("OnTypeChange", &TOpenDialog::OnTypeChange);
}

void TSaveDialog::Anchor() {}

ZYK_CLASS_DEFINITION(TSaveDialog)
void TSaveDialog::Describe(ClassBuilder<TSaveDialog>&) {}

void TOpenDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  files_.Reset(New<TStringList>());
}

void TOpenDialog::Destroy() {
  files_.Reset();
  Inherited::Destroy();
}

void TOpenDialog::SetInitialDir(const std::string& value) {
  initialDir_ = value.size() > 1 && value.back() == '/' ? value.substr(0, value.size() - 1) : value;
}

int TOpenDialog::FilterIndex() const { return DialogForm() ? currentFilter_ + 1 : filterIndex_; }

std::string TOpenDialog::Directory() const { return DialogForm() ? folder_.string() : std::string(); }

std::string TOpenDialog::CurrentPath() const {
  // Several names: the folder and the box's text as it stands, quotes and all.
  if (name_ && SeveralNames(name_->Text())) return (folder_ / "").string() + std::string(name_->Text());
  const std::vector<std::string> names = name_ ? NamesOf(name_->Text()) : std::vector<std::string>{};
  if (names.empty()) return folder_.string();
  const fs::path typed(names.front());
  return (typed.is_absolute() ? typed : folder_ / typed).lexically_normal().string();
}

bool TOpenDialog::Execute() {
  files_->Clear();
  filters_ = useRecordFilters_ ? recordFilters_ : ParseFilter(filter_);
  back_.clear();
  listNames_.clear();
  listText_.clear();
  tooSmall_ = false;
  currentFilter_ = filters_.empty() ? 0 : std::clamp(filterIndex_ - 1, 0, static_cast<int>(filters_.size()) - 1);
  // A mask given as the name lists by it from the start.
  typedMask_ = HasWildcard(fs::path(fileName_).filename().string()) ? fs::path(fileName_).filename().string() : "";
  result_.clear();
  // Where to start: the folder of the file name given, else InitialDir, else the current folder.
  std::error_code error;
  const fs::path given(fileName_);
  fs::path start;
  if (given.has_parent_path() && fs::is_directory(given.parent_path(), error))
    start = given.parent_path();
  else if (!initialDir_.empty() && fs::is_directory(initialDir_, error))
    start = initialDir_;
  else
    start = fs::current_path(error);
  folder_ = fs::absolute(start, error).lexically_normal();
  const std::string caption = !title_.empty() ? title_ : Saving() ? "Save As" : "Open";
  const bool confirmed = RunDialog(caption);
  list_ = types_ = nullptr;
  name_ = folderBox_ = nullptr;
  readOnly_ = nullptr;
  toolbar_ = nullptr;
  child_ = 0;
  if (!confirmed || result_.empty() || tooSmall_) return false;
  fileName_ = result_.front();
  for (const std::string& f : result_) files_->Add(f);
  filterIndex_ = currentFilter_ + 1;
  if (!options_.Contains(ofNoChangeDir)) fs::current_path(folder_, error);
  return true;
}

void TOpenDialog::BuildDialog(TForm& form) {
  ReadLayout(form, "ZYKFILEDIALOG",
             {{"LookInLabel", win::stc4},
              {"FolderBox", win::cmb2},
              {"FileList", win::lst1},
              {"NameLabel", win::stc3},
              {"FileName", win::edt1},
              {"TypeLabel", win::stc2},
              {"FileTypes", win::cmb1},
              {"ReadOnly", win::chx1}});
  folderBox_ = LayoutPart<TEdit>(form, "FolderBox");
  toolbar_ = LayoutPart<TFileToolbar>(form, "ToolBar");
  list_ = LayoutPart<TDialogList>(form, "FileList");
  name_ = LayoutPart<TEdit>(form, "FileName");
  types_ = LayoutPart<TDialogList>(form, "FileTypes");
  readOnly_ = LayoutPart<TCheckBox>(form, "ReadOnly");
  TakeButtons(form, options_.Contains(ofShowHelp));
  Cast<TButton>(DlgItem(win::IDOK))->SetCaption(Saving() ? "&Save" : "&Open");
  toolbar_->OnButton = [this](TObject*, TFileToolButton button) { ToolClicked(button); };
  list_->SetMultiSelect(options_.Contains(ofAllowMultiSelect));
  list_->OnSelect = [this](TObject*) { ListClicked(); };
  list_->OnDblClick = [this](TObject*) { ListDoubleClicked(); };
  name_->SetText(fs::path(fileName_).filename().string());
  std::vector<TDialogListItem> kinds;
  for (const TFileFilter& f : filters_) kinds.push_back({f.description});
  types_->SetItems(std::move(kinds));
  types_->SetItemIndex(filters_.empty() ? -1 : currentFilter_);
  types_->OnSelect = [this](TObject*) { TypeChosen(); };
  readOnly_->SetChecked(options_.Contains(ofReadOnly));
  readOnly_->SetVisible(!options_.Contains(ofHideReadOnly) && !Saving());
  form.SetActiveControl(name_);
  ShowFolder(folder_, false);
  if (childMode_ && !MakeChild(form)) throw EInvalidOperation("The dialog's template has an item of an unknown class");
}

bool TOpenDialog::MakeChild(TForm& form) {
  // The controls made so far are the dialog's own: they move as one block to where stc32 lies.
  std::vector<TControl*> own;
  int blockWidth = form.ClientWidth(), blockHeight = form.ClientHeight();
  for (int i = 0; i < form.ControlCount(); ++i) own.push_back(form.Controls(i));
  TDialogTemplate empty;
  child_ = CreateChildDialog(template_ ? *template_ : empty, form.Handle(), &TOpenDialog::ChildProc);
  if (!child_) return false;
  win::SetProp(child_, kChildProp, reinterpret_cast<win::HANDLE>(this));
  win::RECT childRect;
  win::GetClientRect(child_, &childRect);
  const int childWidth = childRect.Right, childHeight = childRect.Bottom;
  win::RECT place{0, 0, blockWidth, blockHeight};
  if (const win::HWND stc32 = win::GetDlgItem(child_, win::stc32)) {
    win::GetWindowRect(stc32, &place);
    win::MapWindowPoints(0, child_, reinterpret_cast<win::POINT*>(&place), 2);
  }
  for (TControl* c : own) c->SetBounds(c->Left() + place.Left, c->Top() + place.Top, c->Width(), c->Height());
  // What of the child lies right of and below stc32 stays there; the dialog takes in both.
  const int width =
      std::max(childWidth, place.Left + blockWidth + std::max(0, childWidth - static_cast<int>(place.Right)));
  const int height =
      std::max(childHeight, place.Top + blockHeight + std::max(0, childHeight - static_cast<int>(place.Bottom)));
  form.SetClientSize(width, height);
  win::SetWindowPos(child_, win::HWND_BOTTOM, 0, 0, width, height, win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
  return true;
}

win::INT_PTR TOpenDialog::ChildProc(win::HWND dialog, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  auto* self = reinterpret_cast<TOpenDialog*>(win::GetProp(dialog, kChildProp));
  if (!self || !self->Hook()) return 0;
  const win::INT_PTR answer = static_cast<win::INT_PTR>(self->Hook()(dialog, msg, wParam, lParam));
  if (msg == win::WM_NCDESTROY) win::RemoveProp(dialog, kChildProp);
  return answer;
}

win::HWND TOpenDialog::HookWindow() const { return child_ ? child_ : Handle(); }

win::UINT_PTR TOpenDialog::NotifyFile(win::UINT code, const char* file) {
  if (!DialogForm() || !Handle()) return 0;
  win::OFNOTIFY notice;
  notice.hdr.hwndFrom = Handle();
  notice.hdr.idFrom = 0;
  notice.hdr.code = code;
  notice.lpOFN = record_;
  notice.pszFile = file;
  return static_cast<win::UINT_PTR>(
      win::SendMessage(HookWindow(), win::WM_NOTIFY, 0, reinterpret_cast<win::LPARAM>(&notice)));
}

void TOpenDialog::HelpPressed() {
  if (childMode_) NotifyFile(win::CDN_HELP);
  Inherited::HelpPressed();
}

void TOpenDialog::ToolClicked(int button) {
  std::error_code error;
  switch (button) {
    case tbBack:
      if (back_.empty()) return;
      goingBack_ = true;
      ShowFolder(back_.back());
      goingBack_ = false;
      back_.pop_back();
      break;
    case tbUp:
      if (folder_.has_parent_path() && folder_ != folder_.root_path()) ShowFolder(folder_.parent_path());
      break;
    case tbNewFolder: {
      // "New Folder", else the first "New Folder (n)" that is free; it is made at once and focused in the list.
      fs::path made;
      for (int n = 1; n < 1000 && made.empty(); ++n) {
        const fs::path candidate =
            folder_ / (n == 1 ? std::string("New Folder") : "New Folder (" + std::to_string(n) + ")");
        if (fs::create_directory(candidate, error))
          made = candidate;
        else if (error)
          break;
      }
      if (made.empty()) {
        MessageDlg("The folder could not be made in\r" + folder_.string() + (error ? "\r" + error.message() : ""),
                   mtError, {mbOK});
        return;
      }
      Refill();
      for (int i = 0; i < list_->Count(); ++i)
        if (list_->Items()[static_cast<size_t>(i)].text == made.filename().string()) list_->SetItemIndex(i);
      break;
    }
    default:
      if (const char* home = std::getenv("HOME"); home && *home) ShowFolder(home);
      break;
  }
}

bool TOpenDialog::ShareViolation(const std::string& path) {
  if (options_.Contains(ofShareAware)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A write lock that another process or another open of the file holds.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  const bool locked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  ::close(fd);
  if (!locked) return false;
  const win::UINT_PTR answer = NotifyFile(win::CDN_SHAREVIOLATION, path.c_str());
  if (answer == win::OFN_SHAREFALLTHROUGH) return false;
  if (answer == win::OFN_SHAREWARN)
    MessageDlg(path + "\rThis file is in use.\rEnter a new name or close the file that is open in another program.",
               mtWarning, {mbOK});
  return true;
}

void TOpenDialog::DialogShown() {
  NotifyFile(win::CDN_INITDONE);
  NotifyFile(win::CDN_FOLDERCHANGE);
  OnFolderChange(this);
}

void TOpenDialog::ShowFolder(const fs::path& folder, bool notify) {
  std::error_code error;
  const fs::path before = folder_;
  folder_ = fs::absolute(folder, error).lexically_normal();
  if (folder_.has_filename() == false && folder_ != folder_.root_path()) folder_ = folder_.parent_path();
  if (notify && !goingBack_ && folder_ != before) back_.push_back(before);
  if (toolbar_) toolbar_->SetButtonEnabled(tbBack, !back_.empty());
  if (folderBox_) folderBox_->SetText(folder_.string());
  listNames_.clear();
  listText_.clear();
  Refill();
  if (!notify) return;
  NotifyFile(win::CDN_FOLDERCHANGE);
  OnFolderChange(this);
}

void TOpenDialog::Refill() {
  if (!list_) return;
  std::vector<std::string> masks;
  if (!typedMask_.empty())
    masks.push_back(typedMask_);
  else if (!filters_.empty())
    masks = filters_[static_cast<size_t>(currentFilter_)].masks;
  else
    masks.emplace_back("*");
  std::vector<std::string> folders, files;
  std::error_code error;
  // A folder that cannot be read lists nothing; the dialog stays usable.
  for (fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;  // hidden, as the desktop hides them
    std::error_code kindError;
    if (it->is_directory(kindError)) {
      folders.push_back(name);
    } else if (std::any_of(masks.begin(), masks.end(), [&](const std::string& m) { return MatchesMask(name, m); })) {
      files.push_back(name);
    }
  }
  auto byName = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
  };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  std::vector<TDialogListItem> items;
  for (std::string& f : folders) items.push_back({std::move(f), dgFolder});
  for (std::string& f : files) items.push_back({std::move(f), dgFile});
  list_->SetItems(std::move(items));
}

std::vector<std::string> TOpenDialog::SelectedNames() const {
  std::vector<std::string> names;
  for (const TDialogListItem& item : list_->Items())
    if (item.selected && item.glyph == dgFile) names.push_back(item.text);
  return names;
}

void TOpenDialog::ListClicked() {
  const std::vector<std::string> names = SelectedNames();
  if (names.size() == 1) {
    name_->SetText(names.front());
  } else if (names.size() > 1) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "\"" : " \"") + n + "\"";
    name_->SetText(text);
  }
  // Names picked here are taken as they are listed, whatever quotes they hold, should the box still show them.
  listNames_ = names;
  listText_ = std::string(name_->Text());
  NotifyFile(win::CDN_SELCHANGE);
  OnSelectionChange(this);
}

void TOpenDialog::ListDoubleClicked() {
  const int index = list_->ItemIndex();
  if (index < 0) return;
  const TDialogListItem& item = list_->Items()[static_cast<size_t>(index)];
  if (item.glyph == dgFolder) {
    ShowFolder(folder_ / item.text);
  } else {
    name_->SetText(item.text);
    Confirm();
  }
}

void TOpenDialog::TypeChosen() {
  const int index = types_->ItemIndex();
  if (index < 0 || index == currentFilter_) return;
  currentFilter_ = index;
  typedMask_.clear();
  Refill();
  if (record_) record_->nFilterIndex = static_cast<win::DWORD>(currentFilter_ + 1);
  NotifyFile(win::CDN_TYPECHANGE);
  OnTypeChange(this);
}

std::vector<std::string> TOpenDialog::ResolveInput() {
  if (!listNames_.empty() && name_->Text() == listText_) {
    // Files of the folder as the list shows them: each one lies in this folder, and nothing in a name (quotes,
    // a leading "~/", wildcards) is read as anything else.
    std::vector<std::string> paths;
    bool extensionDifferent = false;
    for (const std::string& name : listNames_) {
      const fs::path path = folder_ / fs::path(name).filename();
      if (!defaultExt_.empty() && !SameNoCase(path.extension().string(), "." + defaultExt_)) extensionDifferent = true;
      paths.push_back(path.string());
      if (!options_.Contains(ofAllowMultiSelect)) break;
    }
    if (extensionDifferent)
      options_ += ofExtensionDifferent;
    else
      options_ -= ofExtensionDifferent;
    return paths;
  }
  std::vector<std::string> names = NamesOf(name_->Text());
  if (names.empty()) {
    // Nothing typed: a focused folder opens.
    const int index = list_->ItemIndex();
    if (index >= 0 && list_->Items()[static_cast<size_t>(index)].glyph == dgFolder)
      ShowFolder(folder_ / list_->Items()[static_cast<size_t>(index)].text);
    return {};
  }
  if (names.size() > 1 && !options_.Contains(ofAllowMultiSelect)) names.resize(1);
  std::vector<std::string> paths;
  bool extensionDifferent = false;
  for (const std::string& name : names) {
    fs::path typed(name);
    if (name.starts_with("~/"))
      if (const char* home = std::getenv("HOME")) typed = fs::path(home) / name.substr(2);
    fs::path path = (typed.is_absolute() ? typed : folder_ / typed).lexically_normal();
    std::error_code error;
    if (names.size() == 1 && fs::is_directory(path, error)) {
      ShowFolder(path);
      name_->SetText("");
      return {};
    }
    if (names.size() == 1 && HasWildcard(path.filename().string())) {
      // A typed mask lists what matches it, in the folder it names.
      typedMask_ = path.filename().string();
      if (path.parent_path() != folder_ && fs::is_directory(path.parent_path(), error))
        ShowFolder(path.parent_path());
      else
        Refill();
      return {};
    }
    if (!path.has_extension() && !defaultExt_.empty()) path += "." + defaultExt_;
    if (!defaultExt_.empty() && !SameNoCase(path.extension().string(), "." + defaultExt_)) extensionDifferent = true;
    paths.push_back(path.string());
  }
  if (extensionDifferent)
    options_ += ofExtensionDifferent;
  else
    options_ -= ofExtensionDifferent;
  return paths;
}

bool TOpenDialog::CheckFile(const std::string& path) {
  std::error_code error;
  const fs::path p(path);
  const bool exists = fs::exists(p, error);
  if (options_.Contains(ofNoValidate)) return true;
  if ((options_.Contains(ofPathMustExist) || options_.Contains(ofFileMustExist)) &&
      !fs::is_directory(p.parent_path(), error)) {
    MessageDlg(path + "\rThe path does not exist.\rCheck that the correct path was given.", mtWarning, {mbOK});
    return false;
  }
  if (!Saving()) {
    if (!exists && options_.Contains(ofFileMustExist)) {
      MessageDlg(path + "\rFile not found.\rCheck that the correct file name was given.", mtWarning, {mbOK});
      return false;
    }
    if (!exists && options_.Contains(ofCreatePrompt))
      return MessageDlg(path + "\rThis file does not exist.\rCreate the file?", mtConfirmation, {mbYes, mbNo}) == mrYes;
    return true;
  }
  if (exists && options_.Contains(ofOverwritePrompt))
    return MessageDlg(path + " already exists.\rDo you want to replace it?", mtWarning, {mbYes, mbNo}) == mrYes;
  if (!exists && options_.Contains(ofCreatePrompt))
    return MessageDlg(path + "\rThis file does not exist.\rCreate the file?", mtConfirmation, {mbYes, mbNo}) == mrYes;
  return true;
}

bool TOpenDialog::AcceptResult() {
  std::vector<std::string> paths = ResolveInput();
  if (paths.empty()) return false;
  for (const std::string& p : paths)
    if (!CheckFile(p) || ShareViolation(p)) return false;
  result_ = paths;
  if (readOnly_) {
    if (readOnly_->Checked())
      options_ += ofReadOnly;
    else
      options_ -= ofReadOnly;
  }
  // The record holds the choice before the program is asked, so that it can look at it.
  if (record_ && !FillRecord()) {
    tooSmall_ = true;
    return true;
  }
  // The program may still refuse the choice.
  bool canClose = true;
  OnCanClose(this, canClose);
  if (!canClose || NotifyFile(win::CDN_FILEOK) != 0) {
    result_.clear();
    return false;
  }
  return true;
}

bool TOpenDialog::DialogMessage(TMessage& message) {
  switch (message.Msg) {
    case win::CDM_GETFILEPATH:
      CopyOut(message, CurrentPath());
      return true;
    case win::CDM_GETFOLDERPATH:
      CopyOut(message, folder_.string());
      return true;
    case win::CDM_GETSPEC:
      CopyOut(message, name_ ? std::string(name_->Text()) : std::string());
      return true;
    case win::CDM_SETDEFEXT:
      defaultExt_ = message.LParam ? reinterpret_cast<const char*>(message.LParam) : "";
      message.Result = 1;
      return true;
    case win::CDM_SETCONTROLTEXT:
      if (TControl* control = DlgItem(static_cast<int>(message.WParam)))
        control->SetCaption(message.LParam ? reinterpret_cast<const char*>(message.LParam) : "");
      message.Result = 1;
      return true;
    case win::CDM_HIDECONTROL:
      if (TControl* control = DlgItem(static_cast<int>(message.WParam))) control->Hide();
      message.Result = 1;
      return true;
    default:
      return false;
  }
}

}  // namespace zyk
