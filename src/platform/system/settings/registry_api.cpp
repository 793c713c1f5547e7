#include <zyk/platform/system/settings/registry_api.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/settings/registry_store.h>

namespace zyk::win {

namespace {

struct OpenKey {
  HKEY root = 0;
  std::string path;
  REGSAM access = 0;
  uint32_t generation = 0;
  bool used = false;
};

// Handles below the root keys: index + 1 in the low 20 bits, generation above.
constexpr uint32_t kIndexBits = 20;

class KeyTable {
 public:
  HKEY Add(HKEY root, std::string path, REGSAM access) {
    std::lock_guard lock(mutex_);
    size_t index = 0;
    while (index < keys_.size() && keys_[index].used) ++index;
    if (index == keys_.size()) keys_.emplace_back();
    OpenKey& key = keys_[index];
    key = {root, std::move(path), access, (key.generation + 1) & 0x7FF, true};
    return (HKEY{key.generation} << kIndexBits) | (index + 1);
  }
  bool Find(HKEY handle, OpenKey& out) {
    if (registry::IsRootKey(handle)) {
      out = {handle, "", KEY_ALL_ACCESS, 0, true};
      return true;
    }
    std::lock_guard lock(mutex_);
    const size_t index = (handle & ((1u << kIndexBits) - 1)) - 1;
    if (handle == 0 || index >= keys_.size() || !keys_[index].used || keys_[index].generation != (handle >> kIndexBits))
      return false;
    out = keys_[index];
    return true;
  }
  bool Remove(HKEY handle) {
    std::lock_guard lock(mutex_);
    const size_t index = (handle & ((1u << kIndexBits) - 1)) - 1;
    if (handle == 0 || index >= keys_.size() || !keys_[index].used || keys_[index].generation != (handle >> kIndexBits))
      return false;
    keys_[index].used = false;
    return true;
  }

 private:
  std::mutex mutex_;
  std::vector<OpenKey> keys_;
};

KeyTable& Keys() {
  static KeyTable table;
  return table;
}

// Runs `body` on the key's store view; maps store failures to codes.
template <class Body>
LONG WithKey(HKEY handle, REGSAM needed, Body body) {
  OpenKey key;
  if (!Keys().Find(handle, key)) return ERROR_INVALID_HANDLE;
  if ((key.access & needed & 0xFFFF) != (needed & 0xFFFF)) return ERROR_ACCESS_DENIED;
  try {
    return body(key);
  } catch (const Exception&) {
    return ERROR_CANTWRITE;
  }
}

LONG CopyName(const std::string& name, char* buffer, DWORD* size) {
  if (!size) return ERROR_INVALID_PARAMETER;
  if (!buffer || name.size() + 1 > *size) {
    *size = static_cast<DWORD>(name.size());
    return ERROR_MORE_DATA;
  }
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  *size = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

LONG CopyData(const registry::Value& value, DWORD* type, BYTE* data, DWORD* size) {
  if (type) *type = value.type;
  if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  const auto needed = static_cast<DWORD>(value.data.size());
  if (data && *size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (data && needed) std::memcpy(data, value.data.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

const char* OrEmpty(const char* text) { return text ? text : ""; }

LONG Open(HKEY parent, const char* subKey, REGSAM access, HKEY* result, bool create, DWORD* disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = 0;
  return WithKey(parent, 0, [&](const OpenKey& key) -> LONG {
    const auto path = registry::JoinKey(key.path, OrEmpty(subKey));
    if (!path) return ERROR_BADKEY;
    const registry::Store store = registry::Store::Load(key.root);
    if (!store.KeyExists(key.path)) return ERROR_KEY_DELETED;
    bool created = false;
    if (!store.KeyExists(*path)) {
      if (!create) return ERROR_FILE_NOT_FOUND;
      registry::Store::Update(key.root, [&](registry::Store& changing) { created = changing.CreateKey(*path); });
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = Keys().Add(key.root, *path, access);
    return ERROR_SUCCESS;
  });
}

}  // namespace

LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result) {
  return Open(key, subKey, access, result, false, nullptr);
}

LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM access, void*, HKEY* result,
                    DWORD* disposition) {
  return Open(key, subKey, access, result, true, disposition);
}

LONG RegCloseKey(HKEY key) {
  if (registry::IsRootKey(key)) return ERROR_SUCCESS;
  return Keys().Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueEx(HKEY handle, const char* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  return WithKey(handle, KEY_QUERY_VALUE, [&](const OpenKey& key) -> LONG {
    const registry::Store store = registry::Store::Load(key.root);
    if (!store.KeyExists(key.path)) return ERROR_KEY_DELETED;
    const auto value = store.GetValue(key.path, OrEmpty(name));
    if (!value) return ERROR_FILE_NOT_FOUND;
    return CopyData(*value, type, data, size);
  });
}

LONG RegSetValueEx(HKEY handle, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  if (!data && size) return ERROR_INVALID_PARAMETER;
  return WithKey(handle, KEY_SET_VALUE, [&](const OpenKey& key) -> LONG {
    LONG result = ERROR_SUCCESS;
    registry::Store::Update(key.root, [&](registry::Store& store) {
      if (!store.KeyExists(key.path)) {
        result = ERROR_KEY_DELETED;
        return;
      }
      store.SetValue(key.path, OrEmpty(name), {type, std::vector<uint8_t>(data, data + size)});
    });
    return result;
  });
}

LONG RegDeleteValue(HKEY handle, const char* name) {
  return WithKey(handle, KEY_SET_VALUE, [&](const OpenKey& key) -> LONG {
    bool found = false;
    registry::Store::Update(key.root,
                            [&](registry::Store& store) { found = store.DeleteValue(key.path, OrEmpty(name)); });
    return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
}

LONG RegDeleteKey(HKEY handle, const char* subKey) {
  return WithKey(handle, 0, [&](const OpenKey& key) -> LONG {
    const auto path = registry::JoinKey(key.path, OrEmpty(subKey));
    if (!path) return ERROR_BADKEY;
    if (path->empty()) return ERROR_ACCESS_DENIED;  // a root stays
    LONG result = ERROR_SUCCESS;
    registry::Store::Update(key.root, [&](registry::Store& store) {
      if (!store.KeyExists(*path))
        result = ERROR_FILE_NOT_FOUND;
      else if (!store.SubKeys(*path).empty())
        result = ERROR_ACCESS_DENIED;
      else
        store.DeleteTree(*path);
    });
    return result;
  });
}

LONG RegEnumKeyEx(HKEY handle, DWORD index, char* name, DWORD* nameSize, DWORD*, char*, DWORD* classSize,
                  FILETIME* lastWrite) {
  return WithKey(handle, KEY_ENUMERATE_SUB_KEYS, [&](const OpenKey& key) -> LONG {
    const auto keys = registry::Store::Load(key.root).SubKeys(key.path);
    if (index >= keys.size()) return ERROR_NO_MORE_ITEMS;
    if (classSize) *classSize = 0;
    if (lastWrite) *lastWrite = {};
    return CopyName(keys[index], name, nameSize);
  });
}

LONG RegEnumValue(HKEY handle, DWORD index, char* name, DWORD* nameSize, DWORD*, DWORD* type, BYTE* data,
                  DWORD* dataSize) {
  return WithKey(handle, KEY_QUERY_VALUE, [&](const OpenKey& key) -> LONG {
    const registry::Store store = registry::Store::Load(key.root);
    const auto names = store.ValueNames(key.path);
    if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
    if (const LONG copied = CopyName(names[index], name, nameSize); copied != ERROR_SUCCESS) return copied;
    const auto value = store.GetValue(key.path, names[index]);
    return CopyData(value.value_or(registry::Value{}), type, data, dataSize);
  });
}

LONG RegQueryInfoKey(HKEY handle, char*, DWORD* classSize, DWORD*, DWORD* subKeys, DWORD* maxSubKeyLength,
                     DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength, DWORD*,
                     FILETIME* lastWrite) {
  return WithKey(handle, KEY_QUERY_VALUE, [&](const OpenKey& key) -> LONG {
    const registry::Store store = registry::Store::Load(key.root);
    if (!store.KeyExists(key.path)) return ERROR_KEY_DELETED;
    const auto keys = store.SubKeys(key.path);
    const auto names = store.ValueNames(key.path);
    DWORD longestKey = 0, longestName = 0, largest = 0;
    for (const auto& k : keys) longestKey = std::max(longestKey, static_cast<DWORD>(k.size()));
    for (const auto& n : names) {
      longestName = std::max(longestName, static_cast<DWORD>(n.size()));
      if (auto v = store.GetValue(key.path, n)) largest = std::max(largest, static_cast<DWORD>(v->data.size()));
    }
    if (classSize) *classSize = 0;
    if (subKeys) *subKeys = static_cast<DWORD>(keys.size());
    if (maxSubKeyLength) *maxSubKeyLength = longestKey;
    if (maxClassLength) *maxClassLength = 0;
    if (values) *values = static_cast<DWORD>(names.size());
    if (maxValueNameLength) *maxValueNameLength = longestName;
    if (maxValueLength) *maxValueLength = largest;
    if (lastWrite) *lastWrite = {};
    return ERROR_SUCCESS;
  });
}

LONG RegFlushKey(HKEY key) {
  OpenKey found;
  return Keys().Find(key, found) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // namespace zyk::win
