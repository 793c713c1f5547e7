// The root of the class tree: two-step life, class information and the class registry.
//
// Constructors of this library call virtual operations and expect the most
// derived one, so a C++ constructor only sets default member values. New<T>()
// allocates and runs the virtual Create; Free() runs the virtual Destroy and
// deletes. If Create throws, Destroy runs on the half-made object. Every class
// names itself with ZYK_CLASS, which also keeps its constructor and destructor
// out of reach of any other way of making or deleting it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <zyk/platform/rtl/exceptions.h>

namespace zyk {

class TObject;
class PropertyTable;
class PropertyTableBuilder;
class PropertyModifiers;
struct PropInfo;

namespace detail {
// Shared by an object and its weak references; outlives the object while referenced.
struct Liveness {
  int references = 1;
  bool alive = true;
};
// Drops one reference, and the record with the last.
void Release(Liveness* live);
}  // namespace detail

/// A class reference: name, parent, factory and published interface.
class ClassInfo {
 public:
  using Factory = TObject* (*)();
  using DescribeFn = void (*)(PropertyTableBuilder&);

  ClassInfo(std::string_view name, const ClassInfo* parent, Factory factory, DescribeFn describe,
            bool declaresNotification = false, bool ignoresInsertions = false);

  std::string_view Name() const { return name_; }
  const ClassInfo* Parent() const { return parent_; }
  /// Constant time: a class is at the depth of its ancestor chain, and the
  /// ancestor at each depth is looked up, not searched for.
  bool InheritsFrom(const ClassInfo* other) const {
    return other && other->depth_ <= depth_ && ancestors_[other->depth_] == other;
  }
  /// False for abstract classes.
  bool CanCreate() const { return factory_ != nullptr; }
  /// Allocates an instance whose Create has not run yet. Raises for an abstract class.
  TObject* Allocate() const;
  /// Properties and published methods, built on first use from the Describe tables.
  const PropertyTable& Properties() const;
  /// Whether this class declares its own Notification (components only).
  bool DeclaresNotification() const { return declaresNotification_; }
  /// Whether that Notification reacts to removals only (ZYK_NOTIFIED_OF_REMOVALS_ONLY).
  bool IgnoresInsertions() const { return ignoresInsertions_; }

 private:
  std::string_view name_;
  const ClassInfo* parent_;
  Factory factory_;
  DescribeFn describe_;
  bool declaresNotification_;
  bool ignoresInsertions_;
  size_t depth_;
  std::vector<const ClassInfo*> ancestors_;  // the root first, this class last
  mutable const PropertyTable* properties_ = nullptr;
};

/// Builds the Describe table of class T. Its members are defined in properties.h, which only the sources that write
/// Describe tables include: the headers of classes name the builder, and never pay for what it is made of.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(PropertyTableBuilder& builder) : b_(builder) {}

  /// A published property with getter and setter (or none: read-only).
  template <class G, class S = std::nullptr_t>
  PropertyModifiers Published(std::string_view name, G getter, S setter = nullptr);
  /// A property that descendants may publish.
  template <class G, class S = std::nullptr_t>
  PropertyModifiers Property(std::string_view name, G getter, S setter = nullptr);
  /// An indexed property: getter(int) and setter(int, value) share the index.
  template <class G, class S>
  PropertyModifiers Indexed(std::string_view name, int index, G getter, S setter, bool published = true);
  /// An event or other field, published directly; it may be declared by an ancestor.
  template <class F, class B>
  requires std::is_base_of_v<B, T> PropertyModifiers Published(std::string_view name, F B::*field);
  template <class F, class B>
  requires std::is_base_of_v<B, T> PropertyModifiers Property(std::string_view name, F B::*field);
  /// A property of a part (a sub-object, found in an object by `part`) that this class publishes as its own.
  PropertyModifiers PublishedOfPart(std::string_view name, const ClassInfo* partClass, std::string_view partProperty,
                                    TObject* (*part)(const TObject*));

  /// Publishes properties that an ancestor declared.
  void Publish(std::initializer_list<std::string_view> names);
  PropertyModifiers Publish(std::string_view name);
  /// Redeclares an inherited property to change its default or stored test.
  PropertyModifiers Redeclare(std::string_view name);

  /// A field that holds the owned component of this name: set when it is named, cleared when it goes.
  template <class F>
  void Field(std::string_view name, F* T::*member);

  /// A method that form files may bind events to by name.
  template <class C, class R, class... A>
  void Method(std::string_view name, R (C::*member)(A...));

 private:
  template <class G, class S>
  PropInfo& AddProperty(std::string_view name, G getter, S setter, bool published);
  template <class F>
  PropInfo& AddField(std::string_view name, F T::*field, bool published);
  static T* Self(const TObject* o) { return const_cast<T*>(static_cast<const T*>(o)); }

  PropertyTableBuilder& b_;
};

namespace detail {
template <class T>
void DescribeThunk(PropertyTableBuilder& builder) {
  ClassBuilder<T> c(builder);
  T::Describe(c);
}

// The one friend of every class's constructor and destructor.
struct Factory {
  template <class T>
  static TObject* Make() {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else {
      return new T();
    }
  }
  template <class T>
  static void Delete(T* object) {
    delete object;
  }
};

template <class T, class Base>
const ClassInfo* ClassInfoOf(std::string_view name, bool declaresNotification, bool ignoresInsertions) {
  static const ClassInfo info(name, Base::StaticClass(), std::is_abstract_v<T> ? nullptr : &Factory::Make<T>,
                              &DescribeThunk<T>, declaresNotification, ignoresInsertions);
  return &info;
}

// The class that declares a member, from the type of a pointer to it.
template <class C, class R, class... A>
C DeclaringClassOf(R (C::*)(A...));

// Runs Create, or Destroy and delete when Create throws.
void RunCreate(TObject* object, void (*create)(TObject*, void*), void* arguments);
// Free, where the object is not null.
void FreeObject(TObject* object);

}  // namespace detail

// A class of a public header: its class information, constructor and destructor are made once, in its source
// file, by ZYK_CLASS_DEFINITION(Self) beside its Describe table, and not again in every file that includes the
// header (they would cost each of them the templates of the whole chain of members and ancestors).
#define ZYK_CLASS_COMMON(Self, Base)                                                         \
 public:                                                                                     \
  using Inherited = Base;                                                                    \
  using ZykSelf = Self;                                                                      \
  template <class S = Self>                                                                  \
  static constexpr bool ZykDeclaresNotification() {                                          \
    if constexpr (requires { &S::Notification; }) {                                          \
      return std::is_same_v<decltype(::zyk::detail::DeclaringClassOf(&S::Notification)), S>; \
    } else {                                                                                 \
      return false;                                                                          \
    }                                                                                        \
  }                                                                                          \
  template <class S = Self>                                                                  \
  static constexpr bool ZykRemovalsOnly() {                                                  \
    if constexpr (requires { typename S::ZykNotifiedOfRemovalsOnly; }) {                     \
      return std::is_same_v<typename S::ZykNotifiedOfRemovalsOnly, S>;                       \
    } else {                                                                                 \
      return false;                                                                          \
    }                                                                                        \
  }                                                                                          \
  const ::zyk::ClassInfo* ClassType() const override { return StaticClass(); }               \
  static void Describe(::zyk::ClassBuilder<Self>& c);                                        \
  friend struct ::zyk::detail::Factory;

#define ZYK_CLASS(Self, Base)                   \
  ZYK_CLASS_COMMON(Self, Base)                  \
  static constexpr const char* ZykName = #Self; \
  static const ::zyk::ClassInfo* StaticClass(); \
                                                \
 protected:                                     \
  Self();                                       \
  ~Self() override;                             \
                                                \
 private:

/// In the source file of a class declared with ZYK_CLASS, in the namespace of the class.
#define ZYK_CLASS_DEFINITION(Self)                                                                     \
  const ::zyk::ClassInfo* Self::StaticClass() {                                                        \
    return ::zyk::detail::ClassInfoOf<Self, Self::Inherited>(Self::ZykName, ZykDeclaresNotification(), \
                                                             ZykRemovalsOnly());                       \
  }                                                                                                    \
  Self::Self() = default;                                                                              \
  Self::~Self() = default;

// A class of one source file, a template or a test: all of it inline, where it is declared.
#define ZYK_LOCAL_CLASS(Self, Base)                                                                     \
  ZYK_CLASS_COMMON(Self, Base)                                                                          \
  static const ::zyk::ClassInfo* StaticClass() {                                                        \
    return ::zyk::detail::ClassInfoOf<Self, Base>(#Self, ZykDeclaresNotification(), ZykRemovalsOnly()); \
  }                                                                                                     \
                                                                                                        \
 protected:                                                                                             \
  Self() = default;                                                                                     \
  ~Self() override = default;                                                                           \
                                                                                                        \
 private:

/// The root class.
class TObject {
 public:
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static const ClassInfo* StaticClass();
  virtual const ClassInfo* ClassType() const;
  static void Describe(ClassBuilder<TObject>& c);

  std::string ClassName() const { return std::string(ClassType()->Name()); }
  bool InheritsFrom(const ClassInfo* cls) const { return ClassType()->InheritsFrom(cls); }
  /// The is-a test against a class reference.
  bool Is(const ClassInfo* cls) const { return InheritsFrom(cls); }

  /// Runs Destroy and deletes the object. Safe on nullptr through FreeAndNil.
  void Free();

  /// The object's first step after allocation. Descendants with arguments add their own.
  virtual void Create() {}

  /// True once Free has begun for this object.
  bool Freeing() const { return freeing_; }

 protected:
  TObject() = default;
  virtual ~TObject();
  /// Runs first in Free, while the whole object still stands; not after a Create that threw. When it raises,
  /// Destroy still runs and the object is deleted, and the exception goes on.
  virtual void BeforeDestruction() {}
  /// Runs before the object is deleted, also after a Create that threw.
  virtual void Destroy() {}
  /// Runs once Create has finished, when the object is whole.
  virtual void AfterConstruction() {}

  friend struct detail::Factory;
  template <class T, class... A>
  friend T* New(A&&... arguments);
  friend void detail::RunCreate(TObject*, void (*)(TObject*, void*), void*);
  template <class T>
  friend class Weak;

 private:
  // A class whose virtual functions are all inline gets its virtual table, destructors and class information
  // compiled again in every file that makes one. Such a class overrides Anchor, privately, in its own source file
  // (`void TFoo::Anchor() {}`), and these are made there once.
  virtual void Anchor();

  detail::Liveness* Liveness() const;
  mutable detail::Liveness* liveness_ = nullptr;
  bool freeing_ = false;
};

/// A reference that turns null when its object is freed: the guard of every
/// dispatch whose handler may free the sender.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : live_(object ? object->Liveness() : nullptr), object_(object) {  // NOLINT
    if (live_) ++live_->references;
  }
  Weak(const Weak& other) : live_(other.live_), object_(other.object_) {
    if (live_) ++live_->references;
  }
  Weak& operator=(const Weak& other) {
    Weak copy(other);
    std::swap(live_, copy.live_);
    std::swap(object_, copy.object_);
    return *this;
  }
  ~Weak() { Drop(); }

  T* Get() const { return live_ && live_->alive ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  void Drop() {
    if (live_) detail::Release(live_);
    live_ = nullptr;
  }
  detail::Liveness* live_ = nullptr;
  T* object_ = nullptr;
};

/// Allocates a T and runs its Create with the arguments.
template <class T, class... A>
T* New(A&&... arguments) {
  static_assert(std::is_base_of_v<TObject, T>);
  T* object = static_cast<T*>(detail::Factory::Make<T>());
  auto create = [&arguments...](TObject* o) { static_cast<T*>(o)->Create(std::forward<A>(arguments)...); };
  detail::RunCreate(
      object, [](TObject* o, void* c) { (*static_cast<decltype(create)*>(c))(o); }, &create);
  return object;
}

/// Frees the object and clears the pointer first, so that handlers see nullptr.
template <class T>
void FreeAndNil(T*& object) {
  T* old = object;
  object = nullptr;
  if (old) old->Free();
}

/// The checked cast: raises EInvalidCast when the object is of another class.
template <class T>
T* As(TObject* object) {
  if (!object) return nullptr;
  if (!object->InheritsFrom(T::StaticClass()))
    throw EInvalidCast("Invalid class typecast: " + object->ClassName() + " is no " +
                       std::string(T::StaticClass()->Name()));
  return static_cast<T*>(object);
}
template <class T>
const T* As(const TObject* object) {
  return As<T>(const_cast<TObject*>(object));
}

/// nullptr unless the object is a T.
template <class T>
T* Cast(TObject* object) {
  return object && object->InheritsFrom(T::StaticClass()) ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* Cast(const TObject* object) {
  return Cast<T>(const_cast<TObject*>(object));
}

/// An object that belongs to its holder: freed with it, never shared.
template <class T>
class Owned {
 public:
  Owned() = default;
  explicit Owned(T* object) : object_(object) {}
  Owned(Owned&& other) noexcept : object_(other.Release()) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  ~Owned() { detail::FreeObject(object_); }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  /// Frees the object held so far (after the holder no longer points at it).
  void Reset(T* object = nullptr) {
    T* old = object_;
    object_ = object;
    detail::FreeObject(old);
  }
  /// Gives the object up without freeing it.
  T* Release() {
    T* object = object_;
    object_ = nullptr;
    return object;
  }

 private:
  T* object_ = nullptr;
};

template <class T, class... A>
Owned<T> MakeOwned(A&&... arguments) {
  return Owned<T>(New<T>(std::forward<A>(arguments)...));
}

// The class registry, used by the form-file reader to create components by name.

/// Registers a class so that form files can name it; registering twice is harmless.
void RegisterClass(const ClassInfo* cls);
template <class... T>
void RegisterClasses() {
  (RegisterClass(T::StaticClass()), ...);
}
void UnRegisterClass(const ClassInfo* cls);
/// nullptr when no class of that name (case-insensitive) is registered.
const ClassInfo* FindClass(std::string_view name);
/// Raises EClassNotFound.
const ClassInfo* GetClass(std::string_view name);
/// "Class T not found", with what makes a class known to form files.
std::string ClassNotFoundMessage(std::string_view name);

}  // namespace zyk

// What the headers of nearly every class name beside it: enumerations and named strings with their type
// information, sets, events. The Describe machinery is in properties.h.
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/set.h>
#include <zyk/platform/rtl/objects/typeinfo.h>
