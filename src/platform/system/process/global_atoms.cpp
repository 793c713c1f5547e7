/*
 * Keeps counted names under 16-bit numbers in one table for the process, whose mutex is held for
 * the whole of each search or change. Each successful GlobalAddAtom needs its own GlobalDeleteAtom
 * before the number is free again. Searches by name walk every entry, as the map is ordered by
 * number.
 */
#include <zyk/platform/system/process/global_atoms.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include <zyk/platform/rtl/text_compare.h>
#include <zyk/platform/system/process/last_error.h>

namespace zyk::win {

namespace {

constexpr ATOM kFirstAtom = 0xC000;
// 0x10000 - 0xC000 = 16384 numbers.
constexpr size_t kAtomCount = 0x10000 - kFirstAtom;
constexpr size_t kLongestName = 255;

struct Entry {
  std::string text;
  int count = 0;
};

struct Table {
  std::mutex mutex;
  std::map<ATOM, Entry> entries;
};

Table& TheTable() {
  static Table table;
  return table;
}

bool SameName(const std::string& a, const char* b) { return SameIdent(a, b); }

}  // namespace

ATOM GlobalAddAtom(const char* text) {
  if (!text || !*text || std::strlen(text) > kLongestName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  for (auto& [atom, entry] : t.entries)
    if (SameName(entry.text, text)) {
      // The entry keeps the spelling it was first added with.
      ++entry.count;
      return atom;
    }
  if (t.entries.size() >= kAtomCount) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  // The map iterates in rising order, so the first mismatch is a gap: with 0xC000, 0xC001 and
  // 0xC003 used, the answer is 0xC002. The check for a full table above keeps the number from
  // wrapping to 0.
  ATOM atom = kFirstAtom;
  for (const auto& [used, entry] : t.entries) {  // the lowest free number
    if (used != atom) break;
    ++atom;
  }
  t.entries[atom] = {text, 1};
  return atom;
}

ATOM GlobalDeleteAtom(ATOM atom) {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  const auto found = t.entries.find(atom);
  if (found == t.entries.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return atom;
  }
  if (--found->second.count == 0) t.entries.erase(found);
  return 0;
}

ATOM GlobalFindAtom(const char* text) {
  if (!text) return 0;
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  for (const auto& [atom, entry] : t.entries)
    if (SameName(entry.text, text)) return atom;
  return 0;
}

UINT GlobalGetAtomName(ATOM atom, char* buffer, int size) {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  const auto found = t.entries.find(atom);
  if (found == t.entries.end() || !buffer || size <= 0) return 0;
  // One byte is left for the ending zero: "hello" with size 4 gives "hel" and returns 3.
  const size_t n = std::min(found->second.text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, found->second.text.data(), n);
  buffer[n] = 0;
  return static_cast<UINT>(n);
}

}  // namespace zyk::win
