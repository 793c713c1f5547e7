// Run-time type information of property types: what the form files, the object
// inspector and class-wide tests read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zyk {

class ClassInfo;

enum class TypeKind : uint8_t { Integer, Char, Enumeration, Float, String, Set, Class, Method, Int64 };

/// How an ordinal is stored; decides the range a form file may give it.
enum class OrdType : uint8_t { SByte, UByte, SWord, UWord, SLong, ULong };

enum class FloatType : uint8_t { Single, Double, Extended, Comp, Currency };

/// Converts an integer to an identifier and back, for colours, cursors and the like.
struct IdentMap {
  bool (*toIdent)(int64_t value, std::string& ident) = nullptr;
  bool (*fromIdent)(std::string_view ident, int64_t& value) = nullptr;
};

struct TypeInfo {
  TypeKind kind = TypeKind::Integer;
  std::string name;  ///< "Integer", "TCaption", "TBevelCut", ...
  OrdType ordType = OrdType::SLong;
  int64_t minValue = INT32_MIN;
  int64_t maxValue = INT32_MAX;
  std::vector<std::string> names;     ///< enumeration value names, in order
  const TypeInfo* element = nullptr;  ///< the element type of a set
  FloatType floatType = FloatType::Double;
  const ClassInfo* classType = nullptr;  ///< of a class-typed property
  const void* signature = nullptr;       ///< identity of a method type's parameter list
  IdentMap idents;

  /// -1 when the name (case-insensitive) is no value of this enumeration.
  int64_t ValueOf(std::string_view valueName) const;
  /// The name of an enumeration value; empty when out of range.
  std::string NameOf(int64_t value) const;
};

namespace detail {
const TypeInfo* MakeEnumInfo(const char* typeName, const char* valueList, bool isClass);
const TypeInfo* OrdinalInfo(const char* name, OrdType ord, int64_t min, int64_t max);
const TypeInfo* FloatInfo(const char* name, FloatType type);
const TypeInfo* BoolInfo();
const TypeInfo* CharInfo();
const TypeInfo* StringInfo();
const TypeInfo* SetInfo(const TypeInfo* element);
const TypeInfo* ClassTypeInfo(const ClassInfo* cls);
const TypeInfo* MethodTypeInfo(const char* name, const void* signature);
const TypeInfo* NamedStringInfo(const char* name);

template <class T>
concept HasZykTypeInfo = requires {
  ZykTypeInfo(static_cast<T*>(nullptr));
};
}  // namespace detail

/// Defines an enumeration whose values are numbered 0, 1, ... and known by name.
#define ZYK_ENUM(Name, ...)                                                                       \
  enum Name : uint8_t { __VA_ARGS__ };                                                            \
  inline const ::zyk::TypeInfo* ZykTypeInfo(Name*) {                                              \
    static const ::zyk::TypeInfo* info = ::zyk::detail::MakeEnumInfo(#Name, #__VA_ARGS__, false); \
    return info;                                                                                  \
  }
/// The same for an enumeration whose value names clash with another's.
#define ZYK_ENUM_CLASS(Name, ...)                                                                \
  enum class Name : uint8_t { __VA_ARGS__ };                                                     \
  inline const ::zyk::TypeInfo* ZykTypeInfo(Name*) {                                             \
    static const ::zyk::TypeInfo* info = ::zyk::detail::MakeEnumInfo(#Name, #__VA_ARGS__, true); \
    return info;                                                                                 \
  }

/// A string type that keeps its own name in the type information (TCaption and kin).
template <class Tag>
class NamedString : public std::string {
 public:
  using std::string::string;
  NamedString() = default;
  NamedString(const std::string& s) : std::string(s) {}        // NOLINT: converts like the string it is
  NamedString(std::string&& s) : std::string(std::move(s)) {}  // NOLINT
  NamedString(std::string_view s) : std::string(s) {}          // NOLINT
};
#define ZYK_NAMED_STRING(Name)                                                  \
  struct Name##Tag;                                                             \
  using Name = ::zyk::NamedString<Name##Tag>;                                   \
  inline const ::zyk::TypeInfo* ZykTypeInfo(Name*) {                            \
    static const ::zyk::TypeInfo* info = ::zyk::detail::NamedStringInfo(#Name); \
    return info;                                                                \
  }

template <class E>
class Set;
template <class Sig>
class Event;

/// The type information of a property type.
template <class T>
const TypeInfo* TypeInfoOf();

namespace detail {
template <class T>
struct TypeOf {
  static const TypeInfo* Get() {
    if constexpr (HasZykTypeInfo<T>) {
      return ZykTypeInfo(static_cast<T*>(nullptr));
    } else if constexpr (std::is_same_v<T, bool>) {
      return BoolInfo();
    } else if constexpr (std::is_same_v<T, char32_t>) {
      return CharInfo();
    } else if constexpr (std::is_same_v<T, int8_t>) {
      return OrdinalInfo("ShortInt", OrdType::SByte, INT8_MIN, INT8_MAX);
    } else if constexpr (std::is_same_v<T, uint8_t>) {
      return OrdinalInfo("Byte", OrdType::UByte, 0, UINT8_MAX);
    } else if constexpr (std::is_same_v<T, int16_t>) {
      return OrdinalInfo("SmallInt", OrdType::SWord, INT16_MIN, INT16_MAX);
    } else if constexpr (std::is_same_v<T, uint16_t>) {
      return OrdinalInfo("Word", OrdType::UWord, 0, UINT16_MAX);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      return OrdinalInfo("Integer", OrdType::SLong, INT32_MIN, INT32_MAX);
    } else if constexpr (std::is_same_v<T, uint32_t>) {
      return OrdinalInfo("Cardinal", OrdType::ULong, 0, UINT32_MAX);
    } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, intptr_t>) {
      static const TypeInfo* info = [] {
        auto* i = const_cast<TypeInfo*>(OrdinalInfo("Int64", OrdType::SLong, INT64_MIN, INT64_MAX));
        i->kind = TypeKind::Int64;
        return i;
      }();
      return info;
    } else if constexpr (std::is_same_v<T, float>) {
      return FloatInfo("Single", FloatType::Single);
    } else if constexpr (std::is_same_v<T, double>) {
      return FloatInfo("Double", FloatType::Double);
    } else if constexpr (std::is_same_v<T, long double>) {
      return FloatInfo("Extended", FloatType::Extended);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return StringInfo();
    } else {
      static_assert(sizeof(T) == 0, "no type information for this property type");
    }
  }
};
template <class E>
struct TypeOf<Set<E>> {
  static const TypeInfo* Get() { return SetInfo(TypeInfoOf<E>()); }
};
}  // namespace detail

template <class T>
const TypeInfo* TypeInfoOf() {
  return detail::TypeOf<std::remove_cvref_t<T>>::Get();
}

}  // namespace zyk
