#include <zyk/platform/rtl/resources/string_table.h>

#include <mutex>
#include <unordered_map>

#include <zyk/platform/rtl/resources/rtl_strings.h>

namespace zyk {

namespace {

struct Table {
  std::mutex lock;
  std::unordered_map<uint16_t, std::string_view> registered;
  std::unordered_map<uint16_t, std::string> replaced;
};

void Register(Table& table, uint16_t id, std::string_view text) { table.registered.emplace(id, text); }

Table& TheTable() {
  static Table* table = [] {
    auto* t = new Table;  // lives to the end: texts are asked for during shutdown too
    for (const ResString& s : RtlStrings()) Register(*t, s.id, s.text);
    return t;
  }();
  return *table;
}

}  // namespace

ResString::operator std::string() const { return LoadResString(*this); }

void RegisterStringTable(std::span<const StringTableEntry> entries) {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  for (const auto& e : entries) Register(t, e.id, e.text);
}

void RegisterStringTable(std::span<const ResString> entries) {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  for (const auto& e : entries) Register(t, e.id, e.text);
}

std::string LoadStr(uint16_t id) {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  if (auto r = t.replaced.find(id); r != t.replaced.end()) return r->second;
  if (auto r = t.registered.find(id); r != t.registered.end()) return std::string(r->second);
  return {};
}

std::string LoadResString(const ResString& resource) {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  if (auto r = t.replaced.find(resource.id); r != t.replaced.end()) return r->second;
  return std::string(resource.text);
}

void ReplaceResString(uint16_t id, std::string text) {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  t.replaced[id] = std::move(text);
}

void RestoreResString(uint16_t id) {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  t.replaced.erase(id);
}

void RestoreAllResStrings() {
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  t.replaced.clear();
}

}  // namespace zyk
