#include <zyk/platform/rtl/resources/resources.h>

#include <mutex>
#include <unordered_map>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

namespace {

// Keyed by type and name; a node keeps its place, so a found entry stays valid
// while others are registered.
struct Registry {
  std::mutex lock;
  std::unordered_map<std::string, ResourceEntry> entries;
};

std::string KeyOf(const ResourceId& type, const ResourceId& name) { return type.ToString() + '\0' + name.ToString(); }

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // asked for during shutdown too
  return *registry;
}

}  // namespace

ResourceId::ResourceId(std::string_view name) {
  if (name.size() > 1 && name.size() <= 6 && name[0] == '#') {
    uint32_t number = 0;
    bool digits = true;
    for (char c : name.substr(1)) {
      digits = digits && c >= '0' && c <= '9';
      number = number * 10 + static_cast<uint32_t>(c - '0');
    }
    if (digits && number <= 0xFFFF) {
      number_ = static_cast<uint16_t>(number);
      isNumber_ = true;
      return;
    }
  }
  name_ = AsciiUpper(name);
}

std::string ResourceId::ToString() const { return isNumber_ ? "#" + std::to_string(number_) : name_; }

void RegisterResources(std::span<const ResourceEntry> entries) {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  for (const ResourceEntry& entry : entries) r.entries.insert_or_assign(KeyOf(entry.type, entry.name), entry);
}

void UnregisterResources(std::span<const ResourceEntry> entries) {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  for (const ResourceEntry& entry : entries) r.entries.erase(KeyOf(entry.type, entry.name));
}

const ResourceEntry* FindResource(const ResourceId& name, const ResourceId& type) {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  const auto found = r.entries.find(KeyOf(type, name));
  return found == r.entries.end() ? nullptr : &found->second;
}

std::span<const uint8_t> LoadResource(const ResourceId& name, const ResourceId& type) {
  const ResourceEntry* entry = FindResource(name, type);
  if (!entry) throw EResNotFound(Format(SResNotFound, {name.ToString()}));
  return entry->data;
}

void TResourceStream::Anchor() {}

ZYK_CLASS_DEFINITION(TResourceStream)
void TResourceStream::Describe(ClassBuilder<TResourceStream>&) {}

void TResourceStream::Create(const ResourceId& name, const ResourceId& type) {
  Inherited::Create(LoadResource(name, type));
}

}  // namespace zyk
