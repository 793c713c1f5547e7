#include <zyk/platform/rtl/objects/typeinfo.h>

#include <map>
#include <memory>
#include <mutex>

#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

int64_t TypeInfo::ValueOf(std::string_view valueName) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (SameIdent(names[i], valueName)) return static_cast<int64_t>(i);
  return -1;
}

std::string TypeInfo::NameOf(int64_t value) const {
  if (value < 0 || value >= static_cast<int64_t>(names.size())) return {};
  return names[static_cast<size_t>(value)];
}

namespace detail {
namespace {

// Type records live as long as the program: pointers to them are the identities.
TypeInfo* Keep(TypeInfo info) {
  static std::mutex lock;
  static std::vector<std::unique_ptr<TypeInfo>> all;
  std::lock_guard guard(lock);
  all.push_back(std::make_unique<TypeInfo>(std::move(info)));
  return all.back().get();
}

// One record per key, made on first request and kept for good.
template <class Key, class Make>
const TypeInfo* Cached(const Key& key, Make make) {
  static std::mutex lock;
  static std::map<Key, const TypeInfo*> cache;
  std::lock_guard guard(lock);
  auto& slot = cache[key];
  if (!slot) slot = Keep(make());
  return slot;
}

std::vector<std::string> SplitValueList(const char* list) {
  std::vector<std::string> names;
  std::string current;
  auto flush = [&] {
    if (!current.empty()) names.push_back(current);
    current.clear();
  };
  for (const char* p = list; *p; ++p) {
    if (*p == ',') {
      flush();
    } else if (*p == '=') {
      // An explicit value: the list must still be 0, 1, ...; skip to the next comma.
      while (p[1] && p[1] != ',') ++p;
    } else if (*p != ' ' && *p != '\n' && *p != '\t') {
      current += *p;
    }
  }
  flush();
  return names;
}

}  // namespace

const TypeInfo* MakeEnumInfo(const char* typeName, const char* valueList, bool) {
  TypeInfo info;
  info.kind = TypeKind::Enumeration;
  info.name = typeName;
  info.names = SplitValueList(valueList);
  info.ordType = OrdType::UByte;
  info.minValue = 0;
  info.maxValue = static_cast<int64_t>(info.names.size()) - 1;
  return Keep(std::move(info));
}

const TypeInfo* OrdinalInfo(const char* name, OrdType ord, int64_t min, int64_t max) {
  return Cached(std::string(name), [&] {
    TypeInfo info;
    info.kind = TypeKind::Integer;
    info.name = name;
    info.ordType = ord;
    info.minValue = min;
    info.maxValue = max;
    return info;
  });
}

const TypeInfo* FloatInfo(const char* name, FloatType type) {
  return Cached(std::string(name) + "/float", [&] {
    TypeInfo info;
    info.kind = TypeKind::Float;
    info.name = name;
    info.floatType = type;
    return info;
  });
}

const TypeInfo* BoolInfo() {
  static const TypeInfo* info = [] {
    TypeInfo i;
    i.kind = TypeKind::Enumeration;
    i.name = "Boolean";
    i.names = {"False", "True"};
    i.ordType = OrdType::UByte;
    i.minValue = 0;
    i.maxValue = 1;
    return Keep(std::move(i));
  }();
  return info;
}

const TypeInfo* CharInfo() {
  static const TypeInfo* info = [] {
    TypeInfo i;
    i.kind = TypeKind::Char;
    i.name = "Char";
    i.ordType = OrdType::ULong;
    i.minValue = 0;
    i.maxValue = 0x10FFFF;
    return Keep(std::move(i));
  }();
  return info;
}

const TypeInfo* StringInfo() { return NamedStringInfo("string"); }

const TypeInfo* NamedStringInfo(const char* name) {
  return Cached(std::string(name) + "/string", [&] {
    TypeInfo i;
    i.kind = TypeKind::String;
    i.name = name;
    return i;
  });
}

const TypeInfo* SetInfo(const TypeInfo* element) {
  return Cached(element, [&] {
    TypeInfo i;
    i.kind = TypeKind::Set;
    i.name = "set of " + element->name;
    i.element = element;
    i.ordType = OrdType::ULong;
    return i;
  });
}

const TypeInfo* ClassTypeInfo(const ClassInfo* cls) {
  return Cached(cls, [&] {
    TypeInfo i;
    i.kind = TypeKind::Class;
    i.name = std::string(cls->Name());
    i.classType = cls;
    return i;
  });
}

const TypeInfo* MethodTypeInfo(const char* name, const void* signature) {
  return Cached(signature, [&] {
    TypeInfo i;
    i.kind = TypeKind::Method;
    i.name = name;
    i.signature = signature;
    return i;
  });
}

}  // namespace detail
}  // namespace zyk
