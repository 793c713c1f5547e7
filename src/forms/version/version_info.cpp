/*
 * Reads the version resource, times and attribute bits of one file into fields that are published
 * as properties whose setters ignore what is written. Create, Loaded and a changed file name all
 * lead to GetInfos, which clears the old results, settles the attributes and then runs ReadTimes
 * and ReadVersion. Each of these two gives up on its own when its source cannot be read, so one
 * part may be filled while another stays at its cleared value. The small mapping functions turn
 * the numbers of the fixed file information into enum values and text.
 */
#include <zyk/forms/version/version_info.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <zyk/forms/files/file_times.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/files.h>
#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/shell/version_info.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKVersionInfo)
void TZYKVersionInfo::Describe(ClassBuilder<TZYKVersionInfo>& c) {
  using T = TZYKVersionInfo;
  c.Property("About", &T::about_);
  c.Published("RetrieveFilename", &T::RetrieveFilename, &T::SetRetrieveFile);
  // Both helpers pair a getter with a setter that drops its argument and mark the property as not
  // stored, so what was read from a file on one machine does not travel in the form file.
  auto text = [&](const char* name, const std::string& (T::*get)() const) {
    c.Published(name, get, &T::SetDummyString).NotStored();
  };
  auto flag = [&](const char* name, bool (T::*get)() const) { c.Published(name, get, &T::SetDummyBool).NotStored(); };
  text("FileSubTyp", &T::FileSubTyp);
  text("CompanyName", &T::CompanyName);
  text("ProductVersion", &T::ProductVersion);
  text("FileVersion", &T::FileVersion);
  text("InternalFilename", &T::InternalFilename);
  text("OriginalFilename", &T::OriginalFilename);
  text("ProductName", &T::ProductName);
  text("Comments", &T::Comments);
  text("LegalCopyright", &T::LegalCopyright);
  text("LegalTrademarks", &T::LegalTrademarks);
  text("FileDescription", &T::FileDescription);
  flag("Debug", &T::Debug);
  flag("PreRelease", &T::PreRelease);
  flag("Patched", &T::Patched);
  flag("PrivateBuild", &T::PrivateBuild);
  flag("InfoInferred", &T::InfoInferred);
  flag("SpecialBuild", &T::SpecialBuild);
  text("LastModified", &T::LastModified);
  text("LastAccess", &T::LastAccess);
  text("Created", &T::Created);
  flag("Archive", &T::Archive);
  flag("ReadOnly", &T::ReadOnly);
  flag("System", &T::System);
  flag("Hidden", &T::Hidden);
  flag("VolumeId", &T::VolumeId);
  flag("AnyFile", &T::AnyFile);
  flag("Directory", &T::Directory);
  flag("Compressed", &T::Compressed);
  c.Published("FileOs", &T::FileOs, &T::SetDummyFileOs).NotStored();
  c.Published("FileTyp", &T::FileTyp, &T::SetDummyFileTyp).NotStored();
}

void TZYKVersionInfo::Create(TComponent* owner) {
  Inherited::Create(owner);
  GetInfos();
}

// Create has already read a file by now; this second pass works with the properties as the form
// file left them.
void TZYKVersionInfo::Loaded() {
  Inherited::Loaded();
  GetInfos();
}

void TZYKVersionInfo::SetRetrieveFile(const std::string& value) {
  if (value == retrieveFilename_) return;
  retrieveFilename_ = value;
  GetInfos();
}

// Clears the results but keeps retrieveFilename_, so that nothing of a file read earlier survives
// when the next one is missing or lacks a resource.
void TZYKVersionInfo::Reset() {
  fileSubTyp_.clear();
  for (std::string& text : texts_) text.clear();
  fileFlags_ = 0;
  lastModified_.clear();
  lastAccess_.clear();
  created_.clear();
  attributes_ = 0;
  volumeId_ = false;
  fileOs_ = foUNKNOWN;
  fileTyp_ = ftUNKNOWN;
}

void TZYKVersionInfo::GetInfos() {
  // While the component is being written or destroyed the values stay as they are, and no file is
  // touched.
  if (ComponentState().Contains(csWriting) || ComponentState().Contains(csDestroying)) return;
  std::string name = retrieveFilename_;
  if (name.empty()) {
    char self[4096];
    const win::DWORD length = win::GetModuleFileName(0, self, sizeof self);
    // A path that does not fit is cut and reported with the full buffer size, so only a length
    // below 4096 is a whole path.
    if (length > 0 && length < sizeof self) name.assign(self, length);
  }
  Reset();
  if (!FileExists(name)) return;
  const win::DWORD attributes = win::GetFileAttributes(name.c_str());
  if (attributes == win::INVALID_FILE_ATTRIBUTES) return;
  attributes_ = attributes;
  const int attr = FileGetAttr(name);
  // The failure value -1 has every bit set and would read as a volume label without the first
  // test.
  volumeId_ = attr != -1 && (attr & faVolumeID);
  ReadTimes(name);
  ReadVersion(name);
}

// Needs the file to open for reading; if it does not, the three texts stay cleared while the
// attributes already read remain.
void TZYKVersionInfo::ReadTimes(const std::string& name) {
  const win::HANDLE file =
      win::CreateFile(name.c_str(), win::GENERIC_READ, win::FILE_SHARE_READ, nullptr, win::OPEN_EXISTING, 0, 0);
  if (file == win::INVALID_HANDLE_VALUE) return;
  win::FILETIME times[3];
  if (win::GetFileTime(file, &times[0], &times[1], &times[2])) {
    // GetFileTime delivers creation, last access and last write in this order, and the pointers
    // must follow it.
    std::string* texts[3] = {&created_, &lastAccess_, &lastModified_};
    for (int i = 0; i < 3; ++i) {
      win::FILETIME local;
      win::FileTimeToLocalFileTime(&times[i], &local);
      *texts[i] = DateTimeToStr(FileTimeToDateTime(local));
    }
  }
  win::CloseHandle(file);
}

namespace {

TZYKFileOs OsOf(win::DWORD value) {
  // Only the high word counts: 0x00040004 gives 4 and so foNT, while 0x00000004 gives 0 and so
  // foUNKNOWN.
  switch (value >> 16) {
    case 1:
      return foDOS;
    case 2:
      return foOS216;
    case 3:
      return foOS232;
    case 4:
      return foNT;
    default:
      return foUNKNOWN;
  }
}

TZYKFileTyp TypeOf(win::DWORD value) {
  // Values without a case, such as 6, end as ftUNKNOWN.
  switch (value) {
    case 1:
      return ftAPP;
    case 2:
      return ftDLL;
    case 3:
      return ftDRV;
    case 4:
      return ftFONT;
    case 5:
      return ftVXD;
    case 7:
      return ftSTATIC_LIB;
    default:
      return ftUNKNOWN;
  }
}

std::string SubtypeText(TZYKFileTyp type, win::DWORD subtype) {
  // The driver subtype 0 reads as it always has.
  static const char* const kDrivers[] = {"UNKNWON", "Printer", "Keyboard",    "Language", "Display", "Mouse",
                                         "Network", "System",  "Installable", "Sound",    "Comm"};
  static const char* const kFonts[] = {nullptr, "Raster", "Vector", "TrueType"};
  // The table has eleven entries, 0 to 10, so this bound keeps the index inside it; a driver
  // subtype of 12 falls through and reads "12".
  if (type == ftDRV && subtype <= 10) return kDrivers[subtype];
  // Font subtype 0 has no name, and its null entry must not become a string, so it reads "0".
  if (type == ftFONT && subtype >= 1 && subtype <= 3) return kFonts[subtype];
  return std::to_string(subtype);
}

}  // namespace

void TZYKVersionInfo::ReadVersion(const std::string& name) {
  win::DWORD handle = 0;
  const win::DWORD size = win::GetFileVersionInfoSize(name.c_str(), &handle);
  if (size == 0) return;
  std::vector<uint8_t> block(size);
  if (!win::GetFileVersionInfo(name.c_str(), handle, size, block.data())) return;
  void* value = nullptr;
  win::UINT length = 0;
  // Used when the file names no translation of its own.
  std::string table = "\\StringFileInfo\\040904E4\\";
  if (win::VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length) && length >= 4) {
    uint32_t translation;
    // The first word is the language and the second the code page. Bytes 09 04 B0 04 load as
    // 0x04B00409 and give "\StringFileInfo\040904B0\". Further translations in the list are not
    // looked at.
    std::memcpy(&translation, value, 4);
    char key[32];
    std::snprintf(key, sizeof key, "\\StringFileInfo\\%04X%04X\\", translation & 0xFFFF, translation >> 16);
    table = key;
  }
  // The order must match the Text enum in the header, because the same index picks the key here
  // and the slot in texts_.
  static const char* const kKeys[kTextCount] = {"ProductName",     "CompanyName", "ProductVersion",   "LegalCopyright",
                                                "LegalTrademarks", "Comments",    "OriginalFilename", "InternalName",
                                                "FileDescription", "FileVersion"};
  for (int i = 0; i < kTextCount; ++i) {
    // The value points into block, which dies with this call, so the text is copied; a key that is
    // absent leaves its slot empty.
    if (win::VerQueryValue(block.data(), (table + kKeys[i]).c_str(), &value, &length) && value)
      texts_[i] = static_cast<const char*>(value);  // up to its final zero
  }
  if (win::VerQueryValue(block.data(), "\\", &value, &length) && length >= sizeof(win::VS_FIXEDFILEINFO)) {
    win::VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, value, sizeof fixed);
    fileFlags_ = fixed.dwFileFlags;
    fileOs_ = OsOf(fixed.dwFileOS);
    fileTyp_ = TypeOf(fixed.dwFileType);
    // Depends on fileTyp_ being set just before, since the same subtype number means different
    // things for drivers and fonts.
    fileSubTyp_ = SubtypeText(fileTyp_, fixed.dwFileSubtype);
  }
}

}  // namespace zyk
