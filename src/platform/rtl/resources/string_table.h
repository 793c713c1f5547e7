// String resources: texts numbered by 16-bit ids, fetched from a replaceable
// table at each use. A unit registers its table once at start-up; a
// translation, or a test, replaces single texts.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zyk {

/// A string resource: its id and the text it has when nothing replaces it.
struct ResString {
  uint16_t id;
  std::string_view text;
  /// The current text, fetched from the table.
  operator std::string() const;  // NOLINT: used where a text is wanted
};

struct StringTableEntry {
  uint16_t id;
  std::string_view text;
};

/// Adds a unit's texts. An id that is already in the table keeps its text.
void RegisterStringTable(std::span<const StringTableEntry> entries);
void RegisterStringTable(std::span<const ResString> entries);
/// The text with this id; "" when there is none.
std::string LoadStr(uint16_t id);
/// The current text of a resource string: replaced, registered or its own.
std::string LoadResString(const ResString& resource);
/// Replaces one text until RestoreResString; a translation or a test does this.
void ReplaceResString(uint16_t id, std::string text);
void RestoreResString(uint16_t id);
/// Undoes every replacement.
void RestoreAllResStrings();

}  // namespace zyk
