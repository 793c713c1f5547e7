/*
 * Keeps a list of values in one string, joined by a delimiter and addressed by a zero-based index.
 * The readers share FindField, while ZYKSetCodedString walks the delimiters itself because it must
 * know how many fields are absent. Values are not escaped, so one that contains the delimiter
 * reads back as several fields.
 */
#include <zyk/foundation/text/coded_strings.h>

#include <algorithm>

#include <zyk/platform/rtl/sysutils/conversions.h>

namespace zyk {

namespace {

/// The byte range of field `index`, or npos as its start when there is none.
struct Field {
  // A start of npos sets a missing field apart from one that exists but is empty.
  size_t start = std::string_view::npos;
  size_t end = 0;
};

// In "a;b;c" index 1 skips one delimiter and gives the range 2 to 3. In "a;" index 1 is an empty
// field at the end.
Field FindField(std::string_view s, char delimiter, int32_t index) {
  if (s.empty() || index < 0) return {};
  size_t start = 0;
  for (int32_t i = 0; i < index; ++i) {
    const size_t next = s.find(delimiter, start);
    if (next == std::string_view::npos) return {};
    start = next + 1;
  }
  const size_t end = s.find(delimiter, start);
  return {start, end == std::string_view::npos ? s.size() : end};
}

}  // namespace

// A single empty value encodes to "", which ZYKGetCodedCount counts as 0 fields.
std::string ZYKCodeString(std::span<const std::string_view> values, char delimiter) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += delimiter;
    out += values[i];
  }
  return out;
}

std::string ZYKCodeInt(std::span<const int32_t> values, char delimiter) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += delimiter;
    out += IntToStr(values[i]);
  }
  return out;
}

int32_t ZYKGetCodedCount(std::string_view s, char delimiter) {
  if (s.empty()) return 0;
  return static_cast<int32_t>(std::count(s.begin(), s.end(), delimiter)) + 1;
}

std::string ZYKGetCodedString(std::string_view s, char delimiter, int32_t index) {
  const Field field = FindField(s, delimiter, index);
  if (field.start == std::string_view::npos) return {};
  return std::string(s.substr(field.start, field.end - field.start));
}

// A missing and an empty field both give -1, the same as a stored -1.
int32_t ZYKGetCodedInt(std::string_view s, char delimiter, int32_t index) {
  const std::string field = ZYKGetCodedString(s, delimiter, index);
  return field.empty() ? -1 : StrToInt(field);
}

// Replaces an existing field, or pads with delimiters up to the index: setting index 3 of "a;b" to
// "x" gives "a;b;;x".
void ZYKSetCodedString(std::string& s, std::string_view value, char delimiter, int32_t index) {
  if (index < 0) return;
  size_t start = 0;
  int32_t found = 0;
  while (found < index) {
    const size_t next = s.find(delimiter, start);
    if (next == std::string::npos) break;
    start = next + 1;
    ++found;
  }
  if (found < index) {
    s.append(static_cast<size_t>(index - found), delimiter);
    s += value;
    return;
  }
  // For the last field find returns npos, which min turns into the string's length.
  const size_t end = std::min(s.find(delimiter, start), s.size());
  s.replace(start, end - start, value);
}

}  // namespace zyk
