// Format: a text with directives filled from a list of arguments.
//
//   %[index:][-][width][.precision]type     width and precision may be '*'
//   d  integer; the precision is the least number of digits ("%.5d": 00012)
//   u  unsigned; x (and X) upper-case hexadecimal: -1 as a 32-bit value is FFFFFFFF
//   e  scientific, f fixed, g general, n with thousands, m currency (floats only)
//   p  pointer, upper-case hexadecimal of at least 8 digits
//   s  text (or one character); the precision is the most characters shown
//   %% a percent sign
// Width and precision count characters, not bytes. Arguments left over are
// ignored; a missing or mismatched one, or a bad directive, raises EConvertError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <zyk/platform/rtl/resources/string_table.h>

namespace zyk {

/// One argument of Format: an integer, float, text, character or pointer.
/// It copies text, so a list built at run time may outlive its sources.
class TVarRec {
 public:
  enum class Kind : uint8_t { Integer, Float, String, Pointer };

  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
           !std::is_same_v<T, char32_t>) TVarRec(T value)  // NOLINT: arguments convert
      : kind_(Kind::Integer),
        integer_(static_cast<int64_t>(value)),
        wide_(sizeof(T) > 4),
        unsigned_(std::is_unsigned_v<T>) {}
  template <class T>
  requires std::is_enum_v<T> TVarRec(T value) : TVarRec(static_cast<std::underlying_type_t<T>>(value)) {}  // NOLINT
  TVarRec(bool value) : kind_(Kind::Integer), integer_(value ? 1 : 0) {}                                   // NOLINT
  TVarRec(float value) : kind_(Kind::Float), float_(value) {}                                              // NOLINT
  TVarRec(double value) : kind_(Kind::Float), float_(value) {}                                             // NOLINT
  TVarRec(long double value) : kind_(Kind::Float), float_(value) {}                                        // NOLINT
  TVarRec(char value) : kind_(Kind::String), string_(1, value) {}                                          // NOLINT
  TVarRec(char32_t value);                                                                                 // NOLINT
  TVarRec(const char* value) : kind_(Kind::String), string_(value ? value : "") {}                         // NOLINT
  TVarRec(std::string_view value) : kind_(Kind::String), string_(value) {}                                 // NOLINT
  TVarRec(const std::string& value) : kind_(Kind::String), string_(value) {}                               // NOLINT
  TVarRec(const ResString& value) : kind_(Kind::String), string_(value) {}                                 // NOLINT
  TVarRec(const void* value) : kind_(Kind::Pointer), pointer_(value) {}                                    // NOLINT
  TVarRec(std::nullptr_t) : kind_(Kind::Pointer) {}                                                        // NOLINT

  Kind GetKind() const { return kind_; }
  int64_t Integer() const { return integer_; }
  /// The value as the unsigned integer of its width (32 bits unless it came from a 64-bit type).
  uint64_t Unsigned() const;
  /// Came from an unsigned type: %d shows it without a sign.
  bool IsUnsigned() const { return unsigned_; }
  long double Float() const { return float_; }
  const std::string& String() const { return string_; }
  const void* Pointer() const { return pointer_; }

 private:
  Kind kind_;
  int64_t integer_ = 0;
  bool wide_ = false;
  bool unsigned_ = false;
  long double float_ = 0;
  std::string string_;
  const void* pointer_ = nullptr;
};

std::string Format(std::string_view format, std::span<const TVarRec> args);
std::string Format(std::string_view format, std::initializer_list<TVarRec> args = {});
inline std::string Format(const ResString& format, std::initializer_list<TVarRec> args = {}) {
  return Format(std::string(format), args);
}

}  // namespace zyk
