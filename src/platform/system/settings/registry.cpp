/*
 * Gives access to registry keys through an object with one current key, and on top of it a view of
 * a key as an INI file whose sections are subkeys. Opening joins a path, opens it from the root
 * key and makes it current; the value methods then work on that handle. Typed reads and writes
 * pass through GetData and PutData, which turn failures into ERegistryException. In the INI view a
 * SectionScope makes the section's subkey current for one call, so that the TRegistry methods work
 * on it unchanged.
 */
#include <zyk/platform/system/settings/registry.h>

#include <cstring>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/system/settings/ini_file.h>
#include <zyk/platform/system/settings/registry_api.h>
#include <zyk/platform/system/settings/registry_store.h>
#include <zyk/platform/system/settings/setting_text.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TRegistry)
void TRegistry::Describe(ClassBuilder<TRegistry>&) {}
void TRegIniFile::Anchor() {}

ZYK_CLASS_DEFINITION(TRegIniFile)
void TRegIniFile::Describe(ClassBuilder<TRegIniFile>&) {}

namespace {

// Being noreturn, it lets callers go on after a failed check without a return of their own.
[[noreturn]] void Fail(const char* what, const std::string& name) {
  throw ERegistryException(std::string(what) + " '" + name + "'");
}

// A type without a case, such as REG_MULTI_SZ, becomes rdUnknown, which GetDataType also answers
// for a missing value.
TRegDataType DataTypeOf(win::DWORD type) {
  switch (type) {
    case win::REG_SZ:
      return rdString;
    case win::REG_EXPAND_SZ:
      return rdExpandString;
    case win::REG_DWORD:
      return rdInteger;
    case win::REG_BINARY:
      return rdBinary;
    default:
      return rdUnknown;
  }
}

std::string AsText(const std::vector<uint8_t>& data) {
  std::string text(data.begin(), data.end());
  // Stored strings carry their ending zero, which must not become part of the text: the 4 bytes of
  // "abc" and its zero give length 3. Data without a zero is taken whole.
  if (const size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

}  // namespace

void TRegistry::Create() { Create(win::KEY_ALL_ACCESS); }

void TRegistry::Create(win::REGSAM access) {
  rootKey_ = win::HKEY_CURRENT_USER;
  access_ = access;
  lazyWrite_ = true;
}

void TRegistry::Destroy() {
  CloseKey();
  Inherited::Destroy();
}

void TRegistry::SetRootKey(win::HKEY root) {
  // Setting the same root again keeps the current key; another root closes it, since its handle
  // and path belong to the old one.
  if (root == rootKey_) return;
  CloseKey();
  rootKey_ = root;
}

// A zero currentKey_ means that no key is open, so a second call closes nothing. Handle and path
// are cleared together: values go by the handle, relative key names by the path.
void TRegistry::CloseKey() {
  if (currentKey_) win::RegCloseKey(currentKey_);
  currentKey_ = 0;
  currentPath_.clear();
}

std::string TRegistry::AbsolutePath(const std::string& key) const {
  // A leading backslash, or having no open key, makes the name count from the root key.
  const bool fromRoot = key.starts_with('\\') || !currentKey_;
  // The ".." stands for a name that cannot be joined; DeleteKey puts the path through JoinKey once
  // more before using it.
  return registry::JoinKey(fromRoot ? "" : currentPath_, key).value_or("..");
}

bool TRegistry::Open(const std::string& key, bool canCreate, win::REGSAM access) {
  const auto path = registry::JoinKey(key.starts_with('\\') || !currentKey_ ? "" : currentPath_, key);
  if (!path) return false;
  win::HKEY opened = 0;
  // The joined path is opened from the root key even for a relative name: with "Software\App"
  // current, "Fonts" means "Software\App\Fonts".
  const win::LONG result =
      canCreate ? win::RegCreateKeyEx(rootKey_, path->c_str(), 0, nullptr, 0, access, nullptr, &opened, nullptr)
                : win::RegOpenKeyEx(rootKey_, path->c_str(), 0, access, &opened);
  if (result != win::ERROR_SUCCESS) return false;
  // The old key is closed only once the new one is open, so a failed call leaves the current key
  // as it was. CloseKey clears both fields and must therefore run before they are set.
  CloseKey();
  currentKey_ = opened;
  currentPath_ = *path;
  return true;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) { return Open(key, canCreate, access_); }

// KEY_READ holds for this key alone; access_ stays as it is for later calls of OpenKey.
bool TRegistry::OpenKeyReadOnly(const std::string& key) { return Open(key, false, win::KEY_READ); }

bool TRegistry::CreateKey(const std::string& key) {
  const auto path = registry::JoinKey(key.starts_with('\\') || !currentKey_ ? "" : currentPath_, key);
  win::HKEY created = 0;
  // The path is tested first because the call dereferences it. RegCreateKeyEx also succeeds on a
  // key that already exists, so that case does not raise.
  if (!path || win::RegCreateKeyEx(rootKey_, path->c_str(), 0, nullptr, 0, access_, nullptr, &created, nullptr) !=
                   win::ERROR_SUCCESS)
    throw ERegistryException("Failed to create key " + key);
  // The handle served only the creation; the current key does not change.
  win::RegCloseKey(created);
  return true;
}

bool TRegistry::DeleteKey(const std::string& key) {
  const std::string path = AbsolutePath(key);
  // An empty path would mean the root key itself, which is not deleted here.
  if (!registry::JoinKey(path, "") || path.empty()) return false;
  bool found = false;
  try {
    registry::Store::Update(rootKey_, [&](registry::Store& store) {
      // Asked before DeleteTree and within the same update, so that the answer tells of the store
      // as the deletion finds it.
      found = store.KeyExists(path);
      store.DeleteTree(path);
    });
  } catch (const Exception&) {
    // A failed update answers false, just as a missing key does.
    return false;
  }
  return found;
}

// Tries to open the key for reading and gives the handle straight back, leaving the current key
// alone.
bool TRegistry::KeyExists(const std::string& key) {
  const auto path = registry::JoinKey(key.starts_with('\\') || !currentKey_ ? "" : currentPath_, key);
  if (!path) return false;
  win::HKEY opened = 0;
  if (win::RegOpenKeyEx(rootKey_, path->c_str(), 0, win::KEY_READ, &opened) != win::ERROR_SUCCESS) return false;
  win::RegCloseKey(opened);
  return true;
}

bool TRegistry::DeleteValue(const std::string& name) {
  // With no key open, the value is looked for in the root key itself; the other value methods
  // choose their key in the same way.
  return win::RegDeleteValue(currentKey_ ? currentKey_ : rootKey_, name.c_str()) == win::ERROR_SUCCESS;
}

bool TRegistry::GetDataInfo(const std::string& name, TRegDataInfo& info) {
  win::DWORD type = 0, size = 0;
  info = {};
  // The null data pointer asks for type and size alone.
  if (win::RegQueryValueEx(currentKey_ ? currentKey_ : rootKey_, name.c_str(), nullptr, &type, nullptr, &size) !=
      win::ERROR_SUCCESS)
    return false;
  info = {DataTypeOf(type), static_cast<int32_t>(size)};
  return true;
}

bool TRegistry::ValueExists(const std::string& name) {
  TRegDataInfo info;
  return GetDataInfo(name, info);
}

// Counts stored bytes, so "abc" written by WriteString has size 4. The answer -1 tells a missing
// value from an empty one, whose size is 0.
int32_t TRegistry::GetDataSize(const std::string& name) {
  TRegDataInfo info;
  return GetDataInfo(name, info) ? info.DataSize : -1;
}

TRegDataType TRegistry::GetDataType(const std::string& name) {
  TRegDataInfo info;
  return GetDataInfo(name, info) ? info.RegData : rdUnknown;
}

bool TRegistry::GetKeyInfo(TRegKeyInfo& info) {
  info = {};
  win::DWORD keys = 0, keyLength = 0, values = 0, nameLength = 0, dataLength = 0;
  if (win::RegQueryInfoKey(currentKey_ ? currentKey_ : rootKey_, nullptr, nullptr, nullptr, &keys, &keyLength, nullptr,
                           &values, &nameLength, &dataLength, nullptr, &info.FileTime) != win::ERROR_SUCCESS)
    return false;
  info.NumSubKeys = static_cast<int32_t>(keys);
  info.MaxSubKeyLen = static_cast<int32_t>(keyLength);
  info.NumValues = static_cast<int32_t>(values);
  // This is the longest value name; the longest data goes into MaxDataLen.
  info.MaxValueLen = static_cast<int32_t>(nameLength);
  info.MaxDataLen = static_cast<int32_t>(dataLength);
  return true;
}

bool TRegistry::HasSubKeys() {
  TRegKeyInfo info;
  return GetKeyInfo(info) && info.NumSubKeys > 0;
}

void TRegistry::GetKeyNames(std::vector<std::string>& strings) {
  strings.clear();
  // The end of the list and a real error both end the loop, and the names found so far are kept.
  for (win::DWORD i = 0;; ++i) {
    char name[1024];
    // Goes in as the room in the buffer and comes back as the length without the zero, so it is
    // set afresh in each round.
    win::DWORD size = sizeof name;
    const win::LONG result =
        win::RegEnumKeyEx(currentKey_ ? currentKey_ : rootKey_, i, name, &size, nullptr, nullptr, nullptr, nullptr);
    // A name over 1023 bytes does not fit; it is passed over and the next index tried.
    if (result == win::ERROR_MORE_DATA) continue;
    if (result != win::ERROR_SUCCESS) return;
    strings.emplace_back(name, size);
  }
}

// The same walk as in GetKeyNames, over values; the null type and data pointers ask for names
// alone.
void TRegistry::GetValueNames(std::vector<std::string>& strings) {
  strings.clear();
  for (win::DWORD i = 0;; ++i) {
    char name[1024];
    win::DWORD size = sizeof name;
    const win::LONG result =
        win::RegEnumValue(currentKey_ ? currentKey_ : rootKey_, i, name, &size, nullptr, nullptr, nullptr, nullptr);
    if (result == win::ERROR_MORE_DATA) continue;
    if (result != win::ERROR_SUCCESS) return;
    strings.emplace_back(name, size);
  }
}

void TRegistry::GetKeyNames(TStrings& strings) {
  std::vector<std::string> names;
  GetKeyNames(names);
  AssignLines(strings, names);
}

void TRegistry::GetValueNames(TStrings& strings) {
  std::vector<std::string> names;
  GetValueNames(names);
  AssignLines(strings, names);
}

void TRegistry::PutData(const std::string& name, const void* buffer, int32_t size, win::DWORD type) {
  // A negative size would become a huge DWORD in the cast below, so it is turned down before the
  // call.
  if (size < 0 ||
      win::RegSetValueEx(currentKey_ ? currentKey_ : rootKey_, name.c_str(), 0, type,
                         static_cast<const win::BYTE*>(buffer), static_cast<win::DWORD>(size)) != win::ERROR_SUCCESS)
    Fail("Failed to set data for", name);
}

// Asks once for type and size, then for the bytes. Strings may have either of two types; callers
// that accept one type pass it twice.
std::vector<uint8_t> TRegistry::GetData(const std::string& name, win::DWORD type, win::DWORD otherType) {
  const win::HKEY key = currentKey_ ? currentKey_ : rootKey_;
  win::DWORD found = 0, size = 0;
  if (win::RegQueryValueEx(key, name.c_str(), nullptr, &found, nullptr, &size) != win::ERROR_SUCCESS)
    Fail("Failed to get data for", name);
  if (found != type && found != otherType) Fail("Invalid data type for", name);
  std::vector<uint8_t> data(size);
  if (win::RegQueryValueEx(key, name.c_str(), nullptr, &found, data.data(), &size) != win::ERROR_SUCCESS)
    Fail("Failed to get data for", name);
  // The second query sets size to the bytes delivered, which are fewer if the value shrank in
  // between.
  data.resize(size);
  return data;
}

std::string TRegistry::ReadString(const std::string& name) {
  // A missing value reads as empty text, whereas the numeric readers raise. A value that is no
  // string raises here too.
  if (!ValueExists(name)) return "";
  return AsText(GetData(name, win::REG_SZ, win::REG_EXPAND_SZ));
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  // The + 1 stores the ending zero along with the text.
  PutData(name, value.c_str(), static_cast<int32_t>(value.size() + 1), win::REG_SZ);
}

// Differs from WriteString in the type alone; ReadString gives such text back with its variables
// unexpanded.
void TRegistry::WriteExpandString(const std::string& name, const std::string& value) {
  PutData(name, value.c_str(), static_cast<int32_t>(value.size() + 1), win::REG_EXPAND_SZ);
}

int32_t TRegistry::ReadInteger(const std::string& name) {
  const auto data = GetData(name, win::REG_DWORD, win::REG_DWORD);
  // The type says nothing about the length, and the copy below takes exactly 4 bytes.
  if (data.size() != 4) Fail("Invalid data type for", name);
  int32_t value = 0;
  std::memcpy(&value, data.data(), 4);
  return value;
}

void TRegistry::WriteInteger(const std::string& name, int32_t value) { PutData(name, &value, 4, win::REG_DWORD); }

bool TRegistry::ReadBool(const std::string& name) { return ReadInteger(name) != 0; }
void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

double TRegistry::ReadFloat(const std::string& name) {
  const auto data = GetData(name, win::REG_BINARY, win::REG_BINARY);
  // A double has no registry type of its own. It is kept as REG_BINARY, and its size is all that
  // tells it from other binary data.
  if (data.size() != sizeof(double)) Fail("Invalid data type for", name);
  double value = 0;
  std::memcpy(&value, data.data(), sizeof value);
  return value;
}

void TRegistry::WriteFloat(const std::string& name, double value) {
  PutData(name, &value, sizeof value, win::REG_BINARY);
}

// Dates are kept as the bytes of a double, not as text.
TDateTime TRegistry::ReadDateTime(const std::string& name) { return ReadFloat(name); }
void TRegistry::WriteDateTime(const std::string& name, TDateTime value) { WriteFloat(name, value); }

int32_t TRegistry::ReadBinaryData(const std::string& name, void* buffer, int32_t size) {
  TRegDataInfo info;
  if (!GetDataInfo(name, info)) Fail("Failed to get data for", name);
  if (info.DataSize > size) Fail("Invalid data type for", name);
  const auto data = GetData(name, win::REG_BINARY, win::REG_BINARY);
  // An empty vector may have a null data(), which memcpy must not be given.
  if (!data.empty()) std::memcpy(buffer, data.data(), data.size());
  return static_cast<int32_t>(data.size());
}

void TRegistry::WriteBinaryData(const std::string& name, const void* buffer, int32_t size) {
  PutData(name, buffer, size, win::REG_BINARY);
}

// The INI face.

// Makes the section's subkey the current key for one call and puts the
// file's key back afterwards; `Open()` is false when the section is missing.
class TRegIniFile::SectionScope {
 public:
  SectionScope(TRegIniFile& ini, const std::string& section, bool create) : ini_(ini) {
    // An empty section means the file's own key, which is current already. Nothing is swapped, and
    // key_ stays 0 so that the destructor has nothing to undo.
    if (section.empty()) {
      open_ = ini.CurrentKey() != 0;
      return;
    }
    const win::HKEY base = ini.CurrentKey() ? ini.CurrentKey() : ini.RootKey();
    const win::LONG result =
        create ? win::RegCreateKeyEx(base, section.c_str(), 0, nullptr, 0, ini.Access(), nullptr, &key_, nullptr)
               : win::RegOpenKeyEx(base, section.c_str(), 0, ini.Access(), &key_);
    open_ = result == win::ERROR_SUCCESS;
    // On failure the current key stays in place, so callers must ask Open() before they touch
    // values; otherwise they would reach those of the file's own key.
    if (open_) previous_ = ini.SwapCurrentKey(key_);
  }
  ~SectionScope() {
    if (key_ && open_) {
      // Swapped back before closing, so that the current key is never a closed handle. This also
      // happens when a TRegistry method raises within the scope.
      ini_.SwapCurrentKey(previous_);
      win::RegCloseKey(key_);
    }
  }
  bool Open() const { return open_; }

 private:
  TRegIniFile& ini_;
  win::HKEY key_ = 0;
  win::HKEY previous_ = 0;
  bool open_ = false;
};

void TRegIniFile::Create(const std::string& fileName) { Create(fileName, win::KEY_ALL_ACCESS); }

void TRegIniFile::Create(const std::string& fileName, win::REGSAM access) {
  TRegistry::Create(access);
  fileName_ = fileName;
  // Makes the named key current, creating it if need be; sections are then looked up below it.
  OpenKey(fileName, true);
}

std::string TRegIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& fallback) {
  SectionScope scope(*this, section, false);
  // The fallback covers a missing section or value; a value that is no string raises in
  // TRegistry::ReadString.
  if (!scope.Open() || !ValueExists(ident)) return fallback;
  return TRegistry::ReadString(ident);
}

void TRegIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  // The first write creates the section; reads pass false and create nothing.
  SectionScope scope(*this, section, true);
  if (!scope.Open()) throw ERegistryException("Failed to create key " + section);
  TRegistry::WriteString(ident, value);
}

int32_t TRegIniFile::ReadInteger(const std::string& section, const std::string& ident, int32_t fallback) {
  SectionScope scope(*this, section, false);
  if (!scope.Open() || !ValueExists(ident)) return fallback;
  // A number may be a REG_DWORD, as TRegistry writes it, or text, as WriteInteger below stores it.
  // Text that ParseInteger cannot read gives the fallback.
  if (GetDataType(ident) == rdInteger) return TRegistry::ReadInteger(ident);
  return setting_text::ParseInteger(TRegistry::ReadString(ident)).value_or(fallback);
}

void TRegIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  WriteString(section, ident, std::to_string(value));
}

bool TRegIniFile::ReadBool(const std::string& section, const std::string& ident, bool fallback) {
  // The fallback travels as 1 or 0 and comes back as the same bool; a stored "5" reads as true.
  return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void TRegIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

void TRegIniFile::ReadSection(const std::string& section, std::vector<std::string>& strings) {
  strings.clear();
  SectionScope scope(*this, section, false);
  if (scope.Open()) GetValueNames(strings);
}

// Sections are the direct subkeys of the current key, so no scope is needed.
void TRegIniFile::ReadSections(std::vector<std::string>& strings) { GetKeyNames(strings); }

void TRegIniFile::ReadSectionValues(const std::string& section, std::vector<std::string>& strings) {
  strings.clear();
  SectionScope scope(*this, section, false);
  if (!scope.Open()) return;
  std::vector<std::string> names;
  GetValueNames(names);
  for (const std::string& name : names) {
    const TRegDataType type = GetDataType(name);
    // Types other than numbers and strings get an empty value: a REG_DWORD 7 named Size gives
    // "Size=7", binary data named Icon gives "Icon=".
    const std::string value = type == rdInteger ? std::to_string(TRegistry::ReadInteger(name))
                              : type == rdString || type == rdExpandString ? TRegistry::ReadString(name)
                                                                           : std::string();
    strings.push_back(name + "=" + value);
  }
}

// Collects into a vector first, so that the caller's list is changed in a single update; the two
// overloads below do the same.
void TRegIniFile::ReadSection(const std::string& section, TStrings& strings) {
  std::vector<std::string> names;
  ReadSection(section, names);
  AssignLines(strings, names);
}

void TRegIniFile::ReadSections(TStrings& strings) {
  std::vector<std::string> names;
  ReadSections(names);
  AssignLines(strings, names);
}

void TRegIniFile::ReadSectionValues(const std::string& section, TStrings& strings) {
  std::vector<std::string> lines;
  ReadSectionValues(section, lines);
  AssignLines(strings, lines);
}

// Names the base class because DeleteKey in this class removes a single value. The answer is
// dropped, so a missing section is no error.
void TRegIniFile::EraseSection(const std::string& section) { TRegistry::DeleteKey(section); }

void TRegIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  SectionScope scope(*this, section, false);
  // A missing section or value is passed over, and the section is not created just to delete from
  // it.
  if (scope.Open()) DeleteValue(ident);
}

}  // namespace zyk
