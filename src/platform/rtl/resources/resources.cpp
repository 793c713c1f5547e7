#include <zyk/platform/rtl/resources/resources.h>

#include <mutex>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/rtl/sysutils/format.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

namespace {

struct Registry {
  std::mutex lock;
  std::vector<ResourceEntry> entries;
};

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
  for (const ResourceEntry& entry : entries) {
    std::erase_if(r.entries, [&](const ResourceEntry& e) { return e.type == entry.type && e.name == entry.name; });
    r.entries.push_back(entry);
  }
}

void UnregisterResources(std::span<const ResourceEntry> entries) {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  for (const ResourceEntry& entry : entries)
    std::erase_if(r.entries, [&](const ResourceEntry& e) { return e.type == entry.type && e.name == entry.name; });
}

const ResourceEntry* FindResource(const ResourceId& name, const ResourceId& type) {
  Registry& r = TheRegistry();
  std::lock_guard guard(r.lock);
  for (const ResourceEntry& e : r.entries)
    if (e.type == type && e.name == name) return &e;
  return nullptr;
}

std::span<const uint8_t> LoadResource(const ResourceId& name, const ResourceId& type) {
  const ResourceEntry* entry = FindResource(name, type);
  if (!entry) throw EResNotFound(Format(SResNotFound, {name.ToString()}));
  return entry->data;
}

void TResourceStream::Describe(ClassBuilder<TResourceStream>&) {}

void TResourceStream::Create(const ResourceId& name, const ResourceId& type) {
  Inherited::Create(LoadResource(name, type));
}

}  // namespace zyk
