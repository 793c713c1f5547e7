// One value of a record: null, or a number, a text, a date-time or bytes.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/platform/rtl/datetime/datetime.h>

namespace zyk {

enum class TValueKind : uint8_t { Null, Integer, Float, Text, Blob };

/// What a record holds for one field. Booleans and integers are Integer, date-times Float (TDateTime), texts Text
/// (UTF-8) and bytes Blob.
struct TFieldValue {
  TValueKind kind = TValueKind::Null;
  int64_t integer = 0;
  double number = 0;
  std::string bytes;

  bool IsNull() const { return kind == TValueKind::Null; }
  static TFieldValue Integer(int64_t value) { return {TValueKind::Integer, value, 0, {}}; }
  static TFieldValue Float(double value) { return {TValueKind::Float, 0, value, {}}; }
  static TFieldValue Text(std::string value) { return {TValueKind::Text, 0, 0, std::move(value)}; }
  static TFieldValue Blob(std::string value) { return {TValueKind::Blob, 0, 0, std::move(value)}; }
  friend bool operator==(const TFieldValue&, const TFieldValue&) = default;
};

}  // namespace zyk
