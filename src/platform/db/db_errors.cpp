/*
 * Raises the database errors, holds the shared texts and splits name lists one call at a time,
 * with the caller keeping the position between calls.
 */
#include <zyk/platform/db/db_errors.h>

namespace zyk {

const char* const STextTrue = "True";
const char* const STextFalse = "False";
const char* const SDeleteRecordQuestion = "Delete record?";

void DatabaseError(const std::string& message, std::string_view componentName) {
  if (componentName.empty()) throw EDatabaseError(message);
  throw EDatabaseError(std::string(componentName) + ": " + message);
}

// With "Name; Age" and pos 0 it answers "Name" and sets pos to 5; the next call answers "Age" and
// sets pos to 9, the length, which ends a loop.
std::string ExtractFieldName(std::string_view names, std::size_t& pos) {
  std::size_t end = pos;
  while (end < names.size() && names[end] != ';') ++end;
  std::string_view name = pos < names.size() ? names.substr(pos, end - pos) : std::string_view{};
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  pos = end < names.size() ? end + 1 : end;
  return std::string(name);
}

}  // namespace zyk
