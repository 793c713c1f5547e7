// The registry's store: one file for each root key in the user's configuration
// folder ("zyk-registry/HKEY_CURRENT_USER.ini", ...). Each key is a section
// named by its full path, each value an entry "name=type:data" (see
// ini_document.h for the safe encoding). The store is read fresh for every call
// and changed under a lock with an atomic replacement, like an INI file.
//
// Keys are names, never file-system paths: a path is split at '\', empty
// parts (leading, trailing or doubled separators) are dropped, and "." and ".."
// are refused, so no key reaches outside its store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/settings/ini_document.h>

namespace zyk::registry {

struct Value {
  win::DWORD type = 0;
  std::vector<uint8_t> data;
};

/// Joins a key path and a subkey path; nullopt for a part "." or "..".
std::optional<std::string> JoinKey(std::string_view base, std::string_view sub);
/// The parent of a key path ("" for a top-level key).
std::string ParentKey(std::string_view path);

/// The store's file for a root key; "" for a value that is no root key.
std::string StoreFile(win::HKEY root);
bool IsRootKey(win::HKEY key);

/// A view of one store, as read at one moment.
class Store {
 public:
  /// A view that can be changed (Update's).
  explicit Store(IniDocument document) : owned_(std::move(document)), view_(&owned_) {}
  /// A view for reading that shares the document read.
  explicit Store(std::shared_ptr<const IniDocument> document) : shared_(std::move(document)), view_(shared_.get()) {}
  Store(const Store&) = delete;
  Store(Store&& other) noexcept
      : owned_(std::move(other.owned_)),
        shared_(std::move(other.shared_)),
        view_(other.view_ == &other.owned_ ? &owned_ : shared_.get()) {}
  /// Reads the store of `root`; raises EIniFileException when unreadable.
  static Store Load(win::HKEY root);
  /// Locks the store, runs `edit` on it and replaces the file; raises EIniFileException.
  static void Update(win::HKEY root, const std::function<void(Store&)>& edit);

  bool KeyExists(std::string_view path) const;
  /// Creates the key and its missing parents; answers whether it was new. The
  /// changes are for views that Update hands out.
  bool CreateKey(std::string_view path);
  /// Removes the key, its values and every key below it.
  void DeleteTree(std::string_view path);
  std::vector<std::string> SubKeys(std::string_view path) const;

  std::optional<Value> GetValue(std::string_view path, std::string_view name) const;
  void SetValue(std::string_view path, std::string_view name, const Value& value);
  bool DeleteValue(std::string_view path, std::string_view name);
  std::vector<std::string> ValueNames(std::string_view path) const;

  static std::string EncodeValue(const Value& value);
  static std::optional<Value> DecodeValue(std::string_view text);

 private:
  IniDocument& Edit();

  IniDocument owned_;
  std::shared_ptr<const IniDocument> shared_;
  const IniDocument* view_;
};

}  // namespace zyk::registry
