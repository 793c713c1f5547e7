#include <zyk/platform/rtl/objects/object.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

void Abort() { throw EAbort("Operation aborted"); }

ClassInfo::ClassInfo(std::string_view name, const ClassInfo* parent, Factory factory, DescribeFn describe,
                     bool declaresNotification, bool ignoresInsertions)
    : name_(name),
      parent_(parent),
      factory_(factory),
      describe_(describe),
      declaresNotification_(declaresNotification),
      ignoresInsertions_(ignoresInsertions),
      depth_(parent ? parent->depth_ + 1 : 0),
      ancestors_(parent ? parent->ancestors_ : std::vector<const ClassInfo*>{}) {
  ancestors_.push_back(this);
}

TObject* ClassInfo::Allocate() const {
  if (!factory_) throw EInvalidOperation("Cannot create an instance of the abstract class " + std::string(name_));
  return factory_();
}

const PropertyTable& ClassInfo::Properties() const {
  // Built once; classes are described from the main thread before any reader runs,
  // but a lock keeps a late first use from another thread safe.
  static std::recursive_mutex lock;
  std::lock_guard guard(lock);
  if (!properties_) {
    const PropertyTable* parentTable = parent_ ? &parent_->Properties() : nullptr;
    PropertyTableBuilder builder(this, parentTable);
    if (describe_) describe_(builder);
    properties_ = builder.Finish();
  }
  return *properties_;
}

const ClassInfo* TObject::StaticClass() {
  static const ClassInfo info("TObject", nullptr, nullptr, &detail::DescribeThunk<TObject>);
  return &info;
}
const ClassInfo* TObject::ClassType() const { return StaticClass(); }
void TObject::Describe(ClassBuilder<TObject>&) {}
void TObject::Anchor() {}

void detail::Release(Liveness* live) {
  if (--live->references == 0) delete live;
}

TObject::~TObject() {
  if (liveness_) {
    liveness_->alive = false;
    detail::Release(liveness_);
  }
}

detail::Liveness* TObject::Liveness() const {
  if (!liveness_) liveness_ = new detail::Liveness;
  return liveness_;
}

void TObject::Free() {
  if (freeing_) return;  // a handler that frees an object already being freed
  freeing_ = true;
  struct DeleteAtEnd {
    TObject* object;
    ~DeleteAtEnd() { delete object; }
  } deleteAtEnd{this};
  try {
    BeforeDestruction();
  } catch (...) {
    Destroy();
    throw;
  }
  Destroy();
}

void detail::FreeObject(TObject* object) {
  if (object) object->Free();
}

void detail::RunCreate(TObject* object, void (*create)(TObject*, void*), void* arguments) {
  try {
    create(object, arguments);
    object->AfterConstruction();
  } catch (...) {
    object->Free();
    throw;
  }
}

namespace {

struct Registry {
  std::mutex lock;
  std::unordered_map<std::string, const ClassInfo*> byName;  // upper-cased names
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterClass(const ClassInfo* cls) {
  auto& r = TheRegistry();
  std::lock_guard guard(r.lock);
  r.byName.emplace(AsciiUpper(cls->Name()), cls);
}

void UnRegisterClass(const ClassInfo* cls) {
  auto& r = TheRegistry();
  std::lock_guard guard(r.lock);
  auto it = r.byName.find(AsciiUpper(cls->Name()));
  if (it != r.byName.end() && it->second == cls) r.byName.erase(it);
}

const ClassInfo* FindClass(std::string_view name) {
  auto& r = TheRegistry();
  std::lock_guard guard(r.lock);
  auto it = r.byName.find(AsciiUpper(name));
  return it == r.byName.end() ? nullptr : it->second;
}

std::string ClassNotFoundMessage(std::string_view name) {
  const std::string n(name);
  return "Class " + n +
         " not found: a class that a form file names must be registered, the library's by "
         "InitLibrary(), a program's own by RegisterClasses<" +
         n + ">()";
}

const ClassInfo* GetClass(std::string_view name) {
  if (const ClassInfo* c = FindClass(name)) return c;
  throw EClassNotFound(ClassNotFoundMessage(name));
}

}  // namespace zyk
