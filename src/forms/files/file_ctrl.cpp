#include <zyk/forms/files/file_ctrl.h>

#include <limits>

#include <zyk/forms/files/file_times.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/rtl/sysutils/file_names.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/shell/file_icons.h>
#include <zyk/platform/system/shell/file_operations.h>
#include <zyk/platform/system/shell/file_types.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/system/shell/shell_icons.h>
#include <zyk/platform/vcl/graphics/icon.h>
#include <zyk/platform/vcl/graphics/img_list.h>

namespace zyk {

namespace {

constexpr struct {
  TZYKFileCtrlAttribute element;
  win::DWORD bit;
} kAttributes[] = {
    {fcaArchive, win::FILE_ATTRIBUTE_ARCHIVE},       {fcaDirectory, win::FILE_ATTRIBUTE_DIRECTORY},
    {fcaHidden, win::FILE_ATTRIBUTE_HIDDEN},         {fcaNormal, win::FILE_ATTRIBUTE_NORMAL},
    {fcaOffline, win::FILE_ATTRIBUTE_OFFLINE},       {fcaReadonly, win::FILE_ATTRIBUTE_READONLY},
    {fcaSystem, win::FILE_ATTRIBUTE_SYSTEM},         {fcaTemporary, win::FILE_ATTRIBUTE_TEMPORARY},
    {fcaCompressed, win::FILE_ATTRIBUTE_COMPRESSED},
};

constexpr struct {
  TZYKFileOpFlag element;
  win::FILEOP_FLAGS flag;
} kOptions[] = {
    {ffFilesOnly, win::FOF_FILESONLY},           {ffNoActionConfirm, win::FOF_NOCONFIRMATION},
    {ffNoMKDIRConfirm, win::FOF_NOCONFIRMMKDIR}, {ffRenameFileOnCollision, win::FOF_RENAMEONCOLLISION},
    {ffShowNoErrors, win::FOF_NOERRORUI},        {ffShowNoProgress, win::FOF_SILENT},
    {ffSimpleProgress, win::FOF_SIMPLEPROGRESS}, {ffUseRecycleBin, win::FOF_ALLOWUNDO},
};

// A name list ended by two zero characters: a single name made a full path, a list kept as it is but always ended
// so, that the shell never reads past it.
std::string NameList(const std::string& names) {
  if (names.find('\0') == std::string::npos) return ExpandFileName(names) + std::string(2, '\0');
  std::string list = names;
  while (!list.empty() && list.back() == '\0') list.pop_back();
  return list + std::string(2, '\0');
}

// Opened for reading, as the time and size getters do: an invalid handle when that fails.
class OpenedFile {
 public:
  OpenedFile(const std::string& name, win::DWORD access)
      : handle_(win::CreateFile(name.c_str(), access, 0, nullptr, win::OPEN_EXISTING, 0, 0)) {}
  ~OpenedFile() {
    if (handle_ != win::INVALID_HANDLE_VALUE) win::CloseHandle(handle_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  explicit operator bool() const { return handle_ != win::INVALID_HANDLE_VALUE; }
  win::HANDLE Get() const { return handle_; }

 private:
  win::HANDLE handle_;
};

}  // namespace

ZYK_CLASS_DEFINITION(TZYKFileCtrl)
void TZYKFileCtrl::Describe(ClassBuilder<TZYKFileCtrl>& c) {
  using T = TZYKFileCtrl;
  c.Property("About", &T::about_).NotStored();
  c.Published("FileName", &T::FileName, &T::SetFileName);
  c.Published("Attributes", &T::Attributes, &T::SetAttributes).NotStored();
  c.Published("Options", &T::Options, &T::SetOptions).Default(TZYKFileOpFlags{ffFilesOnly, ffUseRecycleBin});
  c.Published("FileSize", &T::FileSize, &T::SetFileSize).NotStored();
  c.Published("FileCreateStamp", &T::FileCreateStamp, &T::SetFileCreateStamp).NotStored();
  c.Published("FileAccessStamp", &T::FileAccessStamp, &T::SetFileAccessStamp).NotStored();
  c.Published("FileWriteStamp", &T::FileWriteStamp, &T::SetFileWriteStamp).NotStored();
  c.Published("FileType", &T::FileType, &T::SetFileType).NotStored();
}

void TZYKFileCtrl::SetFileName(const std::string& value) {
  if (!FileExists(value)) return;
  fileName_ = ExpandFileName(value);
}

TZYKFileCtrlAttributes TZYKFileCtrl::Attributes() const {
  TZYKFileCtrlAttributes result;
  if (!GetFileExist()) return result;
  const win::DWORD bits = win::GetFileAttributes(fileName_.c_str());
  if (bits == win::INVALID_FILE_ATTRIBUTES) return result;
  for (const auto& a : kAttributes)
    if (bits & a.bit) result.Include(a.element);
  return result;
}

void TZYKFileCtrl::SetAttributes(TZYKFileCtrlAttributes value) {
  // Compared with the file itself, so that the same set reaches another file, and a first empty set clears.
  if (!GetFileExist() || value == Attributes()) return;
  written_ = value;
  win::DWORD bits = 0;
  for (const auto& a : kAttributes)
    if (a.element != fcaCompressed && value.Contains(a.element)) bits |= a.bit;
  win::SetFileAttributes(fileName_.c_str(), bits);
}

int32_t TZYKFileCtrl::FileSize() const {
  if (!GetFileExist()) return 0;
  const OpenedFile file(fileName_, win::GENERIC_READ);
  if (!file) return 0;
  win::DWORD high = 0;
  const win::DWORD low = win::GetFileSize(file.Get(), &high);
  const uint64_t size = uint64_t{high} << 32 | low;
  return size > uint64_t{std::numeric_limits<int32_t>::max()} ? std::numeric_limits<int32_t>::max()
                                                              : static_cast<int32_t>(size);
}

std::string TZYKFileCtrl::GetFileTimeb(int index) const {
  if (index < 0 || index > 2 || !GetFileExist()) return {};
  const OpenedFile file(fileName_, win::GENERIC_READ);
  if (!file) return {};
  win::FILETIME times[3];
  if (!win::GetFileTime(file.Get(), &times[0], &times[1], &times[2])) return {};
  win::FILETIME local;
  win::FileTimeToLocalFileTime(&times[index], &local);
  return DateTimeToStr(FileTimeToDateTime(local));
}

void TZYKFileCtrl::SetFileTimeb(int index, const std::string& value) {
  if (index < 0 || index > 2 || !GetFileExist()) return;
  const win::FILETIME local = DateTimeToFileTime(StrToDateTime(value));
  win::FILETIME universal;
  win::LocalFileTimeToFileTime(&local, &universal);
  const OpenedFile file(fileName_, win::GENERIC_READ | win::GENERIC_WRITE);
  if (!file) return;
  win::SetFileTime(file.Get(), index == 0 ? &universal : nullptr, index == 1 ? &universal : nullptr,
                   index == 2 ? &universal : nullptr);
}

std::string TZYKFileCtrl::GetFileType() const {
  if (!GetFileExist()) return {};
  win::SHFILEINFO info;
  win::SHGetFileInfo(fileName_.c_str(), 0, &info, sizeof info, win::SHGFI_TYPENAME);
  if (info.szTypeName[0]) return info.szTypeName;
  return UpperCase(ExtractFileExt(fileName_)) + "-" + LoadResString(IDS_FILE);
}

std::string TZYKFileCtrl::GetExecuteable() const {
  char program[win::MAX_PATH];
  if (win::FindExecutable(fileName_.c_str(), "", program) <= 32) return {};
  return program;
}

std::string TZYKFileCtrl::GetFileIconPath() const {
  win::SHFILEINFO info;
  win::SHGetFileInfo(fileName_.c_str(), 0, &info, sizeof info, win::SHGFI_ICONLOCATION);
  return info.szDisplayName;
}

int TZYKFileCtrl::GetFileIconIndex() const {
  win::SHFILEINFO info;
  win::SHGetFileInfo(fileName_.c_str(), 0, &info, sizeof info, win::SHGFI_SYSICONINDEX);
  if (info.hIcon) win::DestroyIcon(info.hIcon);
  return info.iIcon;
}

win::HANDLE TZYKFileCtrl::GetSmallIconListHandle() const { return ZYKSISystemIconListHandle(false); }
win::HANDLE TZYKFileCtrl::GetLargeIconListHandle() const { return ZYKSISystemIconListHandle(true); }
int TZYKFileCtrl::GetLargeIconHeight() const { return ZYKSIIconHeight(); }
int TZYKFileCtrl::GetLargeIconWidth() const { return ZYKSIIconWidth(); }
int TZYKFileCtrl::GetSmallIconHeight() const { return ZYKSISmallIconHeight(); }
int TZYKFileCtrl::GetSmallIconWidth() const { return ZYKSISmallIconWidth(); }
int TZYKFileCtrl::GetIconNum() const {
  if (!GetFileExist()) return 0;
  return static_cast<int>(win::ExtractIconEx(fileName_.c_str(), -1, nullptr, nullptr, 0));
}

std::string TZYKFileCtrl::GetFileExtension() const { return ExtractFileExt(fileName_); }

std::string TZYKFileCtrl::GetShortAttrib() const {
  const TZYKFileCtrlAttributes a = Attributes();
  std::string text;
  text += a.Contains(fcaArchive) ? 'a' : '-';
  text += a.Contains(fcaHidden) ? 'h' : '-';
  text += a.Contains(fcaReadonly) ? 'r' : '-';
  text += a.Contains(fcaSystem) ? 's' : '-';
  return text;
}

bool TZYKFileCtrl::GetFileExist() const { return !fileName_.empty() && FileExists(fileName_); }
std::string TZYKFileCtrl::GetFilePath() const { return ExtractFilePath(fileName_); }

std::string TZYKFileCtrl::GetFileNameOnly() const {
  const std::string name = ExtractFileName(fileName_);
  return name.substr(0, name.find('.'));
}

bool TZYKFileCtrl::DoFileOperation(const std::string& from, const std::string& to, TZYKFileOperation operation) {
  if (from.empty()) return false;
  const std::string source = NameList(from);
  const std::string target = operation == foDelete ? source : NameList(to);
  static constexpr win::UINT kFunctions[] = {win::FO_COPY, win::FO_RENAME, win::FO_MOVE, win::FO_DELETE};
  win::SHFILEOPSTRUCT op;
  op.wFunc = kFunctions[operation];
  op.pFrom = source.data();
  op.pTo = target.data();
  for (const auto& o : kOptions)
    if (options_.Contains(o.element)) op.fFlags |= o.flag;
  op.lpszProgressTitle = "";
  // Part of it declined is not the whole done.
  return win::SHFileOperation(&op) == 0 && !op.fAnyOperationsAborted;
}

bool TZYKFileCtrl::CopyFiles(const std::string& from, const std::string& to) {
  return DoFileOperation(from, to, foCopy);
}
bool TZYKFileCtrl::MoveFiles(const std::string& from, const std::string& to) {
  return DoFileOperation(from, to, foMove);
}
bool TZYKFileCtrl::RenameFiles(const std::string& from, const std::string& to) {
  return DoFileOperation(from, to, foRename);
}
bool TZYKFileCtrl::DeleteFiles(const std::string& from) { return DoFileOperation(from, from, foDelete); }

void TZYKFileCtrl::FileIcon(TIcon* icon, bool small) const {
  if (!icon) return;
  win::SHFILEINFO info;
  if (win::SHGetFileInfo(fileName_.c_str(), 0, &info, sizeof info,
                         win::SHGFI_ICON | (small ? win::SHGFI_SMALLICON : 0)) &&
      info.hIcon)
    icon->SetHandle(info.hIcon);
}

void TZYKFileCtrl::GetLargeFileIcon(TIcon* icon) const { FileIcon(icon, false); }
void TZYKFileCtrl::GetSmallFileIcon(TIcon* icon) const { FileIcon(icon, true); }

void TZYKFileCtrl::IconFromFile(int index, TIcon* icon, bool large) const {
  if (!icon || index < 0 || index >= GetIconNum()) return;
  win::HICON big = 0, small = 0;
  if (win::ExtractIconEx(fileName_.c_str(), index, &big, &small, 1) != 1) return;
  win::HICON kept = large ? big : small, other = large ? small : big;
  if (other) win::DestroyIcon(other);
  if (kept) icon->SetHandle(kept);
}

void TZYKFileCtrl::GetLargeIconFromFile(int index, TIcon* icon) const { IconFromFile(index, icon, true); }
void TZYKFileCtrl::GetSmallIconFromFile(int index, TIcon* icon) const { IconFromFile(index, icon, false); }

void TZYKFileCtrl::ExtractIconsFromFile(TCustomImageList* imageList, bool large) const {
  if (!imageList || !GetFileExist()) return;
  const int count = GetIconNum();
  for (int index = 0; index < count; ++index) {
    Owned<TIcon> icon(New<TIcon>());
    IconFromFile(index, icon.Get(), large);
    if (!icon->Empty()) imageList->AddIcon(icon.Get());
  }
}

}  // namespace zyk
