#include <zyk/platform/rtl/objects/properties.h>

#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

bool PropInfo::IsDefault(const TObject* object) const {
  if (!defaultValue || !getOrd) return false;
  return getOrd(object) == *defaultValue;
}

bool PropInfo::IsStored(const TObject* object) const {
  switch (stored) {
    case Stored::Never:
      return false;
    case Stored::ByFunction:
      if (!storedFn(object)) return false;
      break;
    case Stored::Always:
      break;
  }
  return !IsDefault(object);
}

const PropInfo* PropertyTable::Find(std::string_view name) const {
  for (const PropInfo* p : ordered_)
    if (SameIdent(p->name, name)) return p;
  return nullptr;
}

const MethodInfo* PropertyTable::FindMethod(std::string_view name) const {
  for (auto it = methods_.rbegin(); it != methods_.rend(); ++it)
    if (SameIdent((*it)->name, name)) return it->get();
  return nullptr;
}

const MethodInfo* PropertyTable::FindMethod(const MethodIdentity& identity) const {
  for (const auto& m : methods_)
    if (m->identity.member == identity.member) return m.get();
  return nullptr;
}

std::vector<const MethodInfo*> PropertyTable::Methods() const {
  std::vector<const MethodInfo*> methods;
  methods.reserve(methods_.size());
  for (const auto& m : methods_)
    if (FindMethod(m->name) == m.get()) methods.push_back(m.get());
  return methods;
}

const FieldInfo* PropertyTable::FindField(std::string_view name) const {
  for (const auto& f : fields_)
    if (SameIdent(f->name, name)) return f.get();
  return nullptr;
}

PropertyTableBuilder::PropertyTableBuilder(const ClassInfo* cls, const PropertyTable* parent)
    : cls_(cls), table_(std::make_unique<PropertyTable>()) {
  if (parent) {
    table_->props_ = parent->props_;
    table_->methods_ = parent->methods_;
    table_->fields_ = parent->fields_;
  }
}

void PropertyTableBuilder::AddComponentField(FieldInfo info) {
  table_->fields_.push_back(std::make_shared<FieldInfo>(std::move(info)));
}

PropInfo& PropertyTableBuilder::Add(PropInfo info) {
  info.declaredIn = cls_;
  auto fresh = std::make_shared<PropInfo>(std::move(info));
  for (auto& p : table_->props_) {
    if (SameIdent(p->name, fresh->name)) {
      p = fresh;  // a redeclaration takes the place of the inherited one
      return *p;
    }
  }
  table_->props_.push_back(fresh);
  return *fresh;
}

namespace {
/// The accessor of a part's property, reached through the owner.
template <class R, class... A>
std::function<R(TObject*, A...)> OnPart(std::function<R(TObject*, A...)> inner, TObject* (*part)(const TObject*)) {
  if (!inner) return nullptr;
  return [inner = std::move(inner), part](TObject* o, A... a) { return inner(part(o), std::forward<A>(a)...); };
}
template <class R>
std::function<R(const TObject*)> OnPart(std::function<R(const TObject*)> inner, TObject* (*part)(const TObject*)) {
  if (!inner) return nullptr;
  return [inner = std::move(inner), part](const TObject* o) { return inner(part(o)); };
}
}  // namespace

PropInfo& PropertyTableBuilder::AddOfPart(std::string_view name, const ClassInfo* partClass,
                                          std::string_view partProperty, TObject* (*part)(const TObject*)) {
  const PropInfo* inner = partClass->Properties().Find(partProperty);
  if (!inner) throw EPropertyError(std::string(partClass->Name()) + " has no property " + std::string(partProperty));
  PropInfo p = *inner;  // its type, default and stored test
  p.name = name;
  p.published = true;
  p.storedFn = OnPart(inner->storedFn, part);
  p.getOrd = OnPart(inner->getOrd, part);
  p.setOrd = OnPart(inner->setOrd, part);
  p.getFloat = OnPart(inner->getFloat, part);
  p.setFloat = OnPart(inner->setFloat, part);
  p.getString = OnPart(inner->getString, part);
  p.setString = OnPart(inner->setString, part);
  p.getObject = OnPart(inner->getObject, part);
  p.setObject = OnPart(inner->setObject, part);
  p.getMethod = OnPart(inner->getMethod, part);
  p.setMethod = OnPart(inner->setMethod, part);
  return Add(std::move(p));
}

PropInfo& PropertyTableBuilder::Redeclare(std::string_view name) {
  for (auto& p : table_->props_) {
    if (SameIdent(p->name, name)) {
      auto copy = std::make_shared<PropInfo>(*p);
      copy->declaredIn = cls_;
      copy->published = true;
      p = copy;
      return *p;
    }
  }
  throw EPropertyError(std::string(cls_->Name()) + ": no inherited property " + std::string(name));
}

PropInfo& PropertyTableBuilder::Publish(std::string_view name) { return Redeclare(name); }

void PropertyTableBuilder::AddMethod(MethodInfo info) {
  table_->methods_.push_back(std::make_shared<MethodInfo>(std::move(info)));
}

PropertyTable* PropertyTableBuilder::Finish() {
  for (const auto& p : table_->props_) {
    table_->ordered_.push_back(p.get());
    if (p->published) table_->published_.push_back(p.get());
  }
  return table_.release();
}

namespace {
const PropInfo& Need(const TObject* object, std::string_view name) {
  const PropInfo* p = object->ClassType()->Properties().Find(name);
  if (!p) throw EPropertyError(object->ClassName() + " has no property " + std::string(name));
  return *p;
}
}  // namespace

int64_t GetOrdProp(const TObject* object, std::string_view name) {
  const PropInfo& p = Need(object, name);
  if (!p.getOrd) throw EPropertyError(p.name + " is no ordinal property");
  return p.getOrd(object);
}

void SetOrdProp(TObject* object, std::string_view name, int64_t value) {
  const PropInfo& p = Need(object, name);
  if (!p.setOrd) throw EPropertyError(p.name + " cannot be set as an ordinal");
  p.setOrd(object, value);
}

std::string GetStrProp(const TObject* object, std::string_view name) {
  const PropInfo& p = Need(object, name);
  if (!p.getString) throw EPropertyError(p.name + " is no string property");
  return p.getString(object);
}

void SetStrProp(TObject* object, std::string_view name, const std::string& value) {
  const PropInfo& p = Need(object, name);
  if (!p.setString) throw EPropertyError(p.name + " cannot be set as a string");
  p.setString(object, value);
}

std::string GetEnumProp(const TObject* object, std::string_view name) {
  const PropInfo& p = Need(object, name);
  const int64_t v = GetOrdProp(object, name);
  if (p.type->kind == TypeKind::Set) {
    std::string out = "[";
    for (size_t i = 0; i < p.type->element->names.size() && i < 64; ++i) {
      if (!((static_cast<uint64_t>(v) >> i) & 1)) continue;
      if (out.size() > 1) out += ',';
      out += p.type->element->names[i];
    }
    return out + "]";
  }
  return p.type->NameOf(v);
}

void SetEnumProp(TObject* object, std::string_view name, std::string_view value) {
  const PropInfo& p = Need(object, name);
  if (p.type->kind == TypeKind::Set) {
    uint64_t bits = 0;
    std::string_view rest = value;
    if (!rest.empty() && rest.front() == '[') rest.remove_prefix(1);
    if (!rest.empty() && rest.back() == ']') rest.remove_suffix(1);
    while (!rest.empty()) {
      const auto comma = rest.find(',');
      std::string_view item = rest.substr(0, comma);
      while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
      while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
      if (!item.empty()) {
        const int64_t bit = p.type->element->ValueOf(item);
        if (bit < 0 || bit >= 64) throw EPropertyError("Invalid property value " + std::string(item));
        bits |= uint64_t{1} << bit;
      }
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    SetOrdProp(object, name, static_cast<int64_t>(bits));
    return;
  }
  const int64_t v = p.type->ValueOf(value);
  if (v < 0) throw EPropertyError("Invalid property value " + std::string(value));
  SetOrdProp(object, name, v);
}

}  // namespace zyk
