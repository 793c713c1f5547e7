// Resources compiled into the program (see cmake/ZykResources.cmake), found
// by type and by name or number: bitmaps, cursors, icons, text forms, data.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/streams/stream.h>

namespace zyk {

// Types by number, with their usual values.
constexpr uint16_t RT_CURSOR = 1;
constexpr uint16_t RT_BITMAP = 2;
constexpr uint16_t RT_ICON = 3;
constexpr uint16_t RT_MENU = 4;
constexpr uint16_t RT_DIALOG = 5;
constexpr uint16_t RT_STRING = 6;
constexpr uint16_t RT_FONT = 8;
constexpr uint16_t RT_RCDATA = 10;
constexpr uint16_t RT_GROUP_CURSOR = 12;
constexpr uint16_t RT_GROUP_ICON = 14;
constexpr uint16_t RT_VERSION = 16;

/// A resource's type or name: a 16-bit number, or a text found without regard
/// to case. The text "#123" stands for the number 123.
class ResourceId {
 public:
  ResourceId(uint16_t number) : number_(number), isNumber_(true) {}            // NOLINT: numbers convert
  ResourceId(std::string_view name);                                           // NOLINT: texts convert
  ResourceId(const char* name) : ResourceId(std::string_view(name)) {}         // NOLINT
  ResourceId(const std::string& name) : ResourceId(std::string_view(name)) {}  // NOLINT

  bool IsNumber() const { return isNumber_; }
  uint16_t Number() const { return number_; }
  /// Upper-cased.
  const std::string& Name() const { return name_; }
  /// "#123" for a number.
  std::string ToString() const;
  friend bool operator==(const ResourceId& a, const ResourceId& b) {
    return a.isNumber_ == b.isNumber_ && (a.isNumber_ ? a.number_ == b.number_ : a.name_ == b.name_);
  }

 private:
  std::string name_;
  uint16_t number_ = 0;
  bool isNumber_ = false;
};

/// One compiled-in resource. The bytes live as long as the program.
struct ResourceEntry {
  ResourceId type;
  ResourceId name;
  std::span<const uint8_t> data;
};

/// Adds resources; one of the same type and name as an earlier one replaces it.
void RegisterResources(std::span<const ResourceEntry> entries);
/// Takes them out again (a test that registered its own).
void UnregisterResources(std::span<const ResourceEntry> entries);
/// The resource of that type and name; nullptr when there is none. The entry
/// stays valid until it is unregistered.
const ResourceEntry* FindResource(const ResourceId& name, const ResourceId& type);
/// Its bytes; raises EResNotFound "Resource NAME not found".
std::span<const uint8_t> LoadResource(const ResourceId& name, const ResourceId& type);

/// A read-only stream over a resource's bytes. Raises EResNotFound.
class TResourceStream : public TBytesStream {
  ZYK_CLASS(TResourceStream, TBytesStream)
  void Anchor() override;

 public:
  void Create(const ResourceId& name, const ResourceId& type);
};

}  // namespace zyk
