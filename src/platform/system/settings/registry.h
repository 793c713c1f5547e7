// The registry as objects: TRegistry works on one open key below a root key;
// TRegIniFile shows a key as an INI file whose sections are its subkeys.
// Failures to read or write data raise ERegistryException.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/system/settings/registry_types.h>
#include <zyk/platform/system/system_types.h>

namespace zyk {

enum TRegDataType : uint8_t { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

struct TRegKeyInfo {
  int32_t NumSubKeys = 0;
  int32_t MaxSubKeyLen = 0;
  int32_t NumValues = 0;
  int32_t MaxValueLen = 0;
  int32_t MaxDataLen = 0;
  win::FILETIME FileTime;
};

struct TRegDataInfo {
  TRegDataType RegData = rdUnknown;
  int32_t DataSize = 0;
};

class TRegistry : public TObject {
  ZYK_CLASS(TRegistry, TObject)

 public:
  /// Below HKEY_CURRENT_USER, with all access.
  void Create() override;
  void Create(win::REGSAM access);

  win::HKEY RootKey() const { return rootKey_; }
  /// Closes the open key first.
  void SetRootKey(win::HKEY root);
  win::HKEY CurrentKey() const { return currentKey_; }
  /// The open key's path below the root, without leading backslash.
  const std::string& CurrentPath() const { return currentPath_; }
  bool LazyWrite() const { return lazyWrite_; }
  void SetLazyWrite(bool value) { lazyWrite_ = value; }
  win::REGSAM Access() const { return access_; }
  void SetAccess(win::REGSAM value) { access_ = value; }

  /// A key starting with '\' is taken from the root, any other from the open
  /// key. On success the key becomes the open one. False when it is missing
  /// (and not to be created) or cannot be opened.
  bool OpenKey(const std::string& key, bool canCreate);
  bool OpenKeyReadOnly(const std::string& key);
  void CloseKey();
  bool CreateKey(const std::string& key);
  /// Deletes the key with everything below it.
  bool DeleteKey(const std::string& key);
  bool KeyExists(const std::string& key);
  bool DeleteValue(const std::string& name);
  bool ValueExists(const std::string& name);
  bool HasSubKeys();
  void GetKeyNames(std::vector<std::string>& strings);
  void GetValueNames(std::vector<std::string>& strings);
  void GetKeyNames(TStrings& strings);
  void GetValueNames(TStrings& strings);
  bool GetKeyInfo(TRegKeyInfo& info);
  bool GetDataInfo(const std::string& name, TRegDataInfo& info);
  /// The size in bytes, or -1 when the value is missing.
  int32_t GetDataSize(const std::string& name);
  TRegDataType GetDataType(const std::string& name);

  /// "" for a missing value; raises for a value that is no string.
  std::string ReadString(const std::string& name);
  void WriteString(const std::string& name, const std::string& value);
  void WriteExpandString(const std::string& name, const std::string& value);
  int32_t ReadInteger(const std::string& name);
  void WriteInteger(const std::string& name, int32_t value);
  bool ReadBool(const std::string& name);
  void WriteBool(const std::string& name, bool value);
  /// Floats and dates are stored as the 8 bytes of a double.
  double ReadFloat(const std::string& name);
  void WriteFloat(const std::string& name, double value);
  TDateTime ReadDateTime(const std::string& name);
  void WriteDateTime(const std::string& name, TDateTime value);
  /// Copies up to `size` bytes; answers the bytes copied. Raises when the value
  /// is missing or larger than the buffer.
  int32_t ReadBinaryData(const std::string& name, void* buffer, int32_t size);
  void WriteBinaryData(const std::string& name, const void* buffer, int32_t size);

 protected:
  void Destroy() override;
  void PutData(const std::string& name, const void* buffer, int32_t size, win::DWORD type);
  /// Raises unless the value exists with one of the two types.
  std::vector<uint8_t> GetData(const std::string& name, win::DWORD type, win::DWORD otherType);
  /// Makes `key` the one the value operations work on; answers the one before.
  win::HKEY SwapCurrentKey(win::HKEY key) { return std::exchange(currentKey_, key); }

 private:
  bool Open(const std::string& key, bool canCreate, win::REGSAM access);
  std::string AbsolutePath(const std::string& key) const;

  win::HKEY rootKey_ = win::HKEY_CURRENT_USER;
  win::HKEY currentKey_ = 0;
  std::string currentPath_;
  win::REGSAM access_ = win::KEY_ALL_ACCESS;
  bool lazyWrite_ = true;
};

/// A key seen as an INI file: each section is a subkey of the key opened at
/// creation (created when missing, also for reading), each ident a value; an
/// empty section is the key itself. Numbers and flags are stored as text.
class TRegIniFile : public TRegistry {
  ZYK_CLASS(TRegIniFile, TRegistry)
  void Anchor() override;

 public:
  /// Opens (and creates) `fileName` below HKEY_CURRENT_USER.
  void Create(const std::string& fileName);
  void Create(const std::string& fileName, win::REGSAM access);

  const std::string& FileName() const { return fileName_; }

  using TRegistry::DeleteKey;
  using TRegistry::ReadBool;
  using TRegistry::ReadInteger;
  using TRegistry::ReadString;
  using TRegistry::WriteBool;
  using TRegistry::WriteInteger;
  using TRegistry::WriteString;

  std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback);
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t fallback);
  void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
  bool ReadBool(const std::string& section, const std::string& ident, bool fallback);
  void WriteBool(const std::string& section, const std::string& ident, bool value);
  void ReadSection(const std::string& section, std::vector<std::string>& strings);
  void ReadSections(std::vector<std::string>& strings);
  void ReadSectionValues(const std::string& section, std::vector<std::string>& strings);
  void ReadSection(const std::string& section, TStrings& strings);
  void ReadSections(TStrings& strings);
  void ReadSectionValues(const std::string& section, TStrings& strings);
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& ident);

 protected:
  /// For a descendant that opens its key itself.
  void SetFileName(const std::string& value) { fileName_ = value; }

 private:
  class SectionScope;

  std::string fileName_;
};

}  // namespace zyk
