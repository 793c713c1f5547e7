// Published properties and methods. One Describe table per class is the single
// source for form files, the object inspector and class-wide tests.
//
// The templates here only turn member pointers into small type-erased accessors;
// the tables themselves are plain data built once per class.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

struct MethodInfo;

/// An event's handler as the form file sees it: which object, which published method.
struct MethodRef {
  TObject* target = nullptr;
  const MethodInfo* method = nullptr;
};

/// One property of a class.
struct PropInfo {
  std::string name;
  const TypeInfo* type = nullptr;
  const ClassInfo* declaredIn = nullptr;
  bool published = false;
  bool readOnly = false;                ///< no setter; read-only published properties are not written
  std::optional<int64_t> defaultValue;  ///< ordinals and sets; none = always written
  enum class Stored : uint8_t { Always, Never, ByFunction } stored = Stored::Always;
  std::function<bool(const TObject*)> storedFn;

  std::function<int64_t(const TObject*)> getOrd;
  std::function<void(TObject*, int64_t)> setOrd;
  std::function<long double(const TObject*)> getFloat;
  std::function<void(TObject*, long double)> setFloat;
  std::function<std::string(const TObject*)> getString;
  std::function<void(TObject*, const std::string&)> setString;
  std::function<TObject*(const TObject*)> getObject;
  std::function<void(TObject*, TObject*)> setObject;
  std::function<MethodRef(const TObject*)> getMethod;
  std::function<void(TObject*, TObject* target, const MethodInfo*)> setMethod;

  /// Whether the writer stores the property of this object (stored test and default).
  bool IsStored(const TObject* object) const;
  /// True when the current value equals the declared default.
  bool IsDefault(const TObject* object) const;
};

/// A published method that form files bind events to by name.
struct MethodInfo {
  std::string name;
  const void* signature = nullptr;
  MethodIdentity identity;  ///< member bytes; the object part is empty
  /// Stores an event bound to this method of `target` into `event` (an Event<Sig>*).
  std::function<void(void* event, TObject* target)> bindInto;
};

/// A field of a root (a form) that holds the owned component of its name, bound when the component is named.
struct FieldInfo {
  std::string name;
  const ClassInfo* cls = nullptr;  ///< the class of what the field holds
  std::function<void(TObject* owner, TObject* component)> set;
};

/// The properties and published methods of one class, its ancestors' included.
class PropertyTable {
 public:
  /// Every property in declaration order, ancestors' first.
  const std::vector<const PropInfo*>& All() const { return ordered_; }
  /// Only the published ones, in the order that form files use.
  const std::vector<const PropInfo*>& Published() const { return published_; }
  /// Case-insensitive; nullptr when there is none.
  const PropInfo* Find(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  const MethodInfo* FindMethod(const MethodIdentity& identity) const;
  /// Every published method, ancestors' first; of two of one name (compared without case) only the later, which
  /// is the one FindMethod finds.
  std::vector<const MethodInfo*> Methods() const;
  const FieldInfo* FindField(std::string_view name) const;

 private:
  friend class PropertyTableBuilder;
  std::vector<std::shared_ptr<PropInfo>> props_;
  std::vector<std::shared_ptr<MethodInfo>> methods_;
  std::vector<std::shared_ptr<FieldInfo>> fields_;
  std::vector<const PropInfo*> ordered_;
  std::vector<const PropInfo*> published_;
};

/// The untyped half of ClassBuilder: owns the table being built.
class PropertyTableBuilder {
 public:
  PropertyTableBuilder(const ClassInfo* cls, const PropertyTable* parent);
  PropertyTable* Finish();

  /// Adds or, for a name declared before, replaces a property. Returns it for the modifiers.
  PropInfo& Add(PropInfo info);
  /// Publishes a property declared by an ancestor. Raises when there is none of that name.
  PropInfo& Publish(std::string_view name);
  /// Publishes it again with a copy of its accessors that this class may change.
  PropInfo& Redeclare(std::string_view name);
  /// Publishes property `partProperty` of the part that `part` finds in an object (an instance of `partClass`)
  /// as this class's own `name`: it is read and written on the part. Raises when the part class has none.
  PropInfo& AddOfPart(std::string_view name, const ClassInfo* partClass, std::string_view partProperty,
                      TObject* (*part)(const TObject*));
  void AddMethod(MethodInfo info);
  void AddComponentField(FieldInfo info);
  const ClassInfo* Class() const { return cls_; }

 private:
  const ClassInfo* cls_;
  std::unique_ptr<PropertyTable> table_;
};

/// Modifiers of one property in a Describe table.
class PropertyModifiers {
 public:
  explicit PropertyModifiers(PropInfo& info) : info_(&info) {}
  /// The value not written to form files. Enumerations and sets too.
  template <class V>
  PropertyModifiers& Default(V value) {
    info_->defaultValue = ToOrdinal(value);
    return *this;
  }
  /// Always written, whatever the value.
  PropertyModifiers& NoDefault() {
    info_->defaultValue.reset();
    return *this;
  }
  /// Never written.
  PropertyModifiers& NotStored() {
    info_->stored = PropInfo::Stored::Never;
    return *this;
  }
  /// Written when the function answers true.
  template <class T>
  PropertyModifiers& StoredIf(bool (T::*test)() const) {
    info_->stored = PropInfo::Stored::ByFunction;
    info_->storedFn = [test](const TObject* o) { return (static_cast<const T*>(o)->*test)(); };
    return *this;
  }
  PropertyModifiers& Stored(bool stored) {
    info_->stored = stored ? PropInfo::Stored::Always : PropInfo::Stored::Never;
    return *this;
  }
  /// Gives the property a named type (TDateTime, TColor, TCaption...) other than its C++ type.
  PropertyModifiers& Type(const TypeInfo* type) {
    info_->type = type;
    return *this;
  }
  PropInfo& Info() { return *info_; }

 private:
  template <class V>
  static int64_t ToOrdinal(V value) {
    if constexpr (requires { value.Bits(); }) {
      return static_cast<int64_t>(value.Bits());
    } else {
      return static_cast<int64_t>(value);
    }
  }
  PropInfo* info_;
};

namespace detail {

template <class T>
struct IsEvent : std::false_type {};
template <class Sig>
struct IsEvent<Event<Sig>> : std::true_type {};

template <class Sig>
const void* SignatureTag() {
  static const char tag = 0;
  return &tag;
}

// Which accessor family a C++ value type uses.
template <class V>
constexpr bool IsObjectPointer = std::is_pointer_v<V>&& std::is_base_of_v<TObject, std::remove_pointer_t<V>>;

template <class V>
void FillAccessors(PropInfo& p, std::function<V(const TObject*)> get, std::function<void(TObject*, V)> set);

template <class V>
const TypeInfo* ValueTypeInfo() {
  if constexpr (IsObjectPointer<V>) {
    return ClassTypeInfo(std::remove_pointer_t<V>::StaticClass());
  } else {
    return TypeInfoOf<V>();
  }
}

template <class V>
int64_t OrdOf(const V& v) {
  if constexpr (requires { v.Bits(); }) {
    return static_cast<int64_t>(v.Bits());
  } else {
    return static_cast<int64_t>(v);
  }
}
template <class V>
V OrdTo(int64_t v) {
  if constexpr (requires { V::FromBits(0); }) {
    return V::FromBits(static_cast<uint64_t>(v));
  } else {
    return static_cast<V>(v);
  }
}

template <class V>
void FillAccessors(PropInfo& p, std::function<V(const TObject*)> get, std::function<void(TObject*, V)> set) {
  p.type = ValueTypeInfo<V>();
  p.readOnly = !set;
  if constexpr (IsObjectPointer<V>) {
    p.getObject = [get](const TObject* o) -> TObject* { return get(o); };
    if (set) p.setObject = [set](TObject* o, TObject* v) { set(o, Cast<std::remove_pointer_t<V>>(v)); };
  } else if constexpr (std::is_floating_point_v<V>) {
    p.getFloat = [get](const TObject* o) { return static_cast<long double>(get(o)); };
    if (set) p.setFloat = [set](TObject* o, long double v) { set(o, static_cast<V>(v)); };
  } else if constexpr (std::is_convertible_v<V, std::string> && std::is_class_v<V>) {
    p.getString = [get](const TObject* o) { return std::string(get(o)); };
    if (set) p.setString = [set](TObject* o, const std::string& v) { set(o, V(v)); };
  } else {
    p.getOrd = [get](const TObject* o) { return OrdOf<V>(get(o)); };
    if (set) p.setOrd = [set](TObject* o, int64_t v) { set(o, OrdTo<V>(v)); };
  }
}

}  // namespace detail

// The members of ClassBuilder (declared in object.h).

template <class T>
template <class G, class S>
PropertyModifiers ClassBuilder<T>::Published(std::string_view name, G getter, S setter) {
  return PropertyModifiers(AddProperty(name, getter, setter, true));
}

template <class T>
template <class G, class S>
PropertyModifiers ClassBuilder<T>::Property(std::string_view name, G getter, S setter) {
  return PropertyModifiers(AddProperty(name, getter, setter, false));
}

template <class T>
template <class G, class S>
PropertyModifiers ClassBuilder<T>::Indexed(std::string_view name, int index, G getter, S setter, bool published) {
  using V = std::remove_cvref_t<std::invoke_result_t<G, T*, int>>;
  PropInfo p;
  p.name = name;
  p.published = published;
  std::function<V(const TObject*)> get = [getter, index](const TObject* o) {
    return std::invoke(getter, Self(o), index);
  };
  std::function<void(TObject*, V)> set = [setter, index](TObject* o, V v) {
    (static_cast<T*>(o)->*setter)(index, std::move(v));
  };
  detail::FillAccessors<V>(p, get, set);
  return PropertyModifiers(b_.Add(std::move(p)));
}

template <class T>
template <class F, class B>
requires std::is_base_of_v<B, T> PropertyModifiers ClassBuilder<T>::Published(std::string_view name, F B::*field) {
  return PropertyModifiers(AddField(name, static_cast<F T::*>(field), true));
}

template <class T>
template <class F, class B>
requires std::is_base_of_v<B, T> PropertyModifiers ClassBuilder<T>::Property(std::string_view name, F B::*field) {
  return PropertyModifiers(AddField(name, static_cast<F T::*>(field), false));
}

template <class T>
PropertyModifiers ClassBuilder<T>::PublishedOfPart(std::string_view name, const ClassInfo* partClass,
                                                   std::string_view partProperty, TObject* (*part)(const TObject*)) {
  return PropertyModifiers(b_.AddOfPart(name, partClass, partProperty, part));
}

template <class T>
void ClassBuilder<T>::Publish(std::initializer_list<std::string_view> names) {
  for (auto n : names) b_.Publish(n);
}

template <class T>
PropertyModifiers ClassBuilder<T>::Publish(std::string_view name) {
  return PropertyModifiers(b_.Publish(name));
}

template <class T>
PropertyModifiers ClassBuilder<T>::Redeclare(std::string_view name) {
  return PropertyModifiers(b_.Redeclare(name));
}

template <class T>
template <class F>
void ClassBuilder<T>::Field(std::string_view name, F* T::*member) {
  FieldInfo f;
  f.name = name;
  f.cls = F::StaticClass();
  f.set = [member](TObject* owner, TObject* component) {
    static_cast<T*>(owner)->*member = component ? Cast<F>(component) : nullptr;
  };
  b_.AddComponentField(std::move(f));
}

template <class T>
template <class C, class R, class... A>
void ClassBuilder<T>::Method(std::string_view name, R (C::*member)(A...)) {
  MethodInfo m;
  m.name = name;
  m.signature = detail::SignatureTag<R(A...)>();
  m.identity = MethodIdentity::Of<C>(nullptr, member);
  m.bindInto = [member](void* event, TObject* target) {
    *static_cast<Event<R(A...)>*>(event) = Event<R(A...)>::Bind(static_cast<T*>(target), member);
  };
  b_.AddMethod(std::move(m));
}

template <class T>
template <class G, class S>
PropInfo& ClassBuilder<T>::AddProperty(std::string_view name, G getter, S setter, bool published) {
  using R = std::invoke_result_t<G, T*>;
  using V = std::remove_cvref_t<R>;
  PropInfo p;
  p.name = name;
  p.published = published;
  if constexpr (std::is_base_of_v<TObject, V>) {
    // A sub-object reached by reference: read and written in place.
    using P = V*;
    std::function<P(const TObject*)> get = [getter](const TObject* o) -> P {
      return const_cast<P>(&std::invoke(getter, Self(o)));
    };
    std::function<void(TObject*, P)> set;
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      set = [setter](TObject* o, P v) {
        if constexpr (std::is_invocable_v<S, T*, P>) {
          std::invoke(setter, static_cast<T*>(o), v);
        } else {
          if (v) std::invoke(setter, static_cast<T*>(o), *v);
        }
      };
    }
    detail::FillAccessors<P>(p, get, set);
  } else {
    std::function<V(const TObject*)> get = [getter](const TObject* o) -> V { return std::invoke(getter, Self(o)); };
    std::function<void(TObject*, V)> set;
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      set = [setter](TObject* o, V v) { std::invoke(setter, static_cast<T*>(o), std::move(v)); };
    }
    detail::FillAccessors<V>(p, get, set);
  }
  return b_.Add(std::move(p));
}

template <class T>
template <class F>
PropInfo& ClassBuilder<T>::AddField(std::string_view name, F T::*field, bool published) {
  PropInfo p;
  p.name = name;
  p.published = published;
  if constexpr (detail::IsEvent<F>::value) {
    p.type = detail::MethodTypeInfo("event", detail::SignatureTag<typename F::Signature>());
    p.getMethod = [field](const TObject* o) -> MethodRef {
      const F& e = static_cast<const T*>(o)->*field;
      MethodRef ref;
      if (!e.Identity().bound) return ref;
      ref.target = static_cast<TObject*>(const_cast<void*>(e.Identity().object));
      MethodIdentity id = e.Identity();
      id.object = nullptr;
      ref.method = ref.target ? ref.target->ClassType()->Properties().FindMethod(id) : nullptr;
      return ref;
    };
    p.setMethod = [field, event = std::string(name)](TObject* o, TObject* target, const MethodInfo* m) {
      F& e = static_cast<T*>(o)->*field;
      if (!m || !target) {
        e.Clear();
        return;
      }
      if (m->signature != detail::SignatureTag<typename F::Signature>())
        throw EPropertyError("Method " + m->name + " does not fit event " + event + ": its parameters differ");
      m->bindInto(&e, target);
    };
  } else {
    std::function<F(const TObject*)> get = [field](const TObject* o) { return static_cast<const T*>(o)->*field; };
    std::function<void(TObject*, F)> set = [field](TObject* o, F v) { static_cast<T*>(o)->*field = std::move(v); };
    detail::FillAccessors<F>(p, get, set);
  }
  return b_.Add(std::move(p));
}

/// The value of an ordinal property by name, for tests and tools. Raises EPropertyError.
int64_t GetOrdProp(const TObject* object, std::string_view name);
void SetOrdProp(TObject* object, std::string_view name, int64_t value);
std::string GetStrProp(const TObject* object, std::string_view name);
void SetStrProp(TObject* object, std::string_view name, const std::string& value);
/// Enumerations and sets by value names ("bvLowered", "[fsBold,fsItalic]").
std::string GetEnumProp(const TObject* object, std::string_view name);
void SetEnumProp(TObject* object, std::string_view name, std::string_view value);

}  // namespace zyk
