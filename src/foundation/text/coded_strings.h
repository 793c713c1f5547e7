// Coded strings: several values kept in one string, separated by a delimiter
// character. Fields count from 0 and are never quoted, so a field cannot hold
// the delimiter. An empty string has no field; every delimiter adds one, so
// "a," has two fields, the second empty.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zyk {

/// The delimiter of the texts that settings are stored as.
constexpr char IDS_DEFAULTDELIMITER = ',';

/// The values joined by the delimiter.
std::string ZYKCodeString(std::span<const std::string_view> values, char delimiter);
std::string ZYKCodeString(std::span<const std::string> values, char delimiter);
inline std::string ZYKCodeString(std::initializer_list<std::string_view> values, char delimiter) {
  return ZYKCodeString(std::span(values.begin(), values.size()), delimiter);
}
/// The values as decimal text joined by the delimiter.
std::string ZYKCodeInt(std::span<const int32_t> values, char delimiter);
inline std::string ZYKCodeInt(std::initializer_list<int32_t> values, char delimiter) {
  return ZYKCodeInt(std::span(values.begin(), values.size()), delimiter);
}

/// 0 for an empty string, otherwise the number of delimiters + 1.
int32_t ZYKGetCodedCount(std::string_view s, char delimiter);
/// Field `index`; empty when there is no such field.
std::string ZYKGetCodedString(std::string_view s, char delimiter, int32_t index);
/// Field `index` as a decimal integer, -1 when it is empty or missing.
/// Raises EConvertError when the field is no integer.
int32_t ZYKGetCodedInt(std::string_view s, char delimiter, int32_t index);
/// Replaces field `index` of `s` by `value`, adding empty fields up to it when
/// `s` has fewer. A negative index changes nothing.
void ZYKSetCodedString(std::string& s, std::string_view value, char delimiter, int32_t index);

}  // namespace zyk
