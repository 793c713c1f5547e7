// How a reader reads the properties of a component: ordinal, string, method, object and collection values, and
// the references to other components, fixed up once the whole form is read.
#include <zyk/platform/rtl/streams/filer.h>

#include <algorithm>

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/design_handlers.h>
#include <zyk/platform/rtl/streams/detail/root_registry.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

void TReader::ReadProperty(TPersistent* instance) {
  errorPosition_ = stream_->Position();
  propName_ = ReadStr();
  if (propName_.empty()) Error("Invalid property path");
  // A failed read can stop anywhere inside the value, so its start is kept as the one place from
  // which SkipValue can step over it correctly.
  const int64_t valueStart = stream_->Position();
  try {
    ReadPropertyValue(instance);
  } catch (...) {
    if (!ErrorHandled()) RaiseAsReadError();
    // What the value holds is of no use: the reading goes on after it.
    stream_->SetPosition(valueStart);
    SkipValue();
  }
}

// Must be called from a catch handler. It raises the current exception again as a read error to
// get the full message for OnError, whose answer decides whether reading goes on. Aborts and
// failed allocations are not offered to OnError and count as unhandled.
bool TReader::ErrorHandled() const {
  if (!OnError) return false;
  try {
    RaiseAsReadError();
  } catch (const EReadError& e) {
    return OnError(e.what());
  } catch (const EClassNotFound& e) {
    return OnError(e.what());
  } catch (...) {
  }
  return false;
}

void TReader::ReadPropertyValue(TPersistent* instance) {
  // A dotted name reaches into published sub-objects: "Font.Style".
  std::string_view path = propName_;
  TPersistent* target = instance;
  int hops = 0;
  // For "Font.Style" the first pass fetches the object behind Font and leaves "Style" as the path;
  // the last part is looked up below. Every step needs a property that yields a persistent object.
  for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
    if (++hops > kMaxFormDepth) Error("Invalid property path");
    const PropInfo* p = target->ClassType()->Properties().Find(path.substr(0, dot));
    if (!p || !p->getObject) Error("Invalid property path");
    auto* sub = Cast<TPersistent>(p->getObject(target));
    if (!sub) Error("Invalid property path");
    target = sub;
    path.remove_prefix(dot + 1);
  }
  // Copied because path is a view into propName_, which is assigned anew when the value is a
  // collection with properties of its own.
  const std::string last(path);
  const PropInfo* prop = target->ClassType()->Properties().Find(last);
  // A block may carry the name of a published property that is never stored, or of an
  // object property whose value is a block: the block wins there.
  const bool preferBlock = prop && (prop->stored == PropInfo::Stored::Never ||
                                    (prop->type->kind == TypeKind::Class && NextValue() == TValueType::vaBinary));
  if (prop && !preferBlock && prop->published) {
    ReadPropValue(target, *prop);
    return;
  }
  Restore defined(definedInstance_, target);
  if (TryDefined(last)) return;
  // Reached when no declared block took the name: a property that is unpublished or never stored
  // is then read the ordinary way.
  if (prop) {
    ReadPropValue(target, *prop);
    return;
  }
  Error("Property " + last + " does not exist");
}

// Tags are mostly peeked at before reading, so that a value of the wrong kind gets the message
// that says what the property takes.
int64_t TReader::ReadOrdinalValue(const PropInfo& prop) {
  const TypeInfo& type = *prop.type;
  switch (type.kind) {
    case TypeKind::Integer:
    case TypeKind::Int64: {
      int64_t v;
      switch (NextValue()) {
        case TValueType::vaIdent: {
          const std::string ident = ReadIdent();
          if (!type.idents.fromIdent || !type.idents.fromIdent(ident, v)) InvalidValue(prop, ident);
          break;
        }
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64:
          v = ReadInt64();
          break;
        default:
          InvalidValue(prop, {});
      }
      // Applies to numbers that came from a name as well as to those stored directly.
      if (v < type.minValue || v > type.maxValue) InvalidValue(prop, std::to_string(v));
      return v;
    }
    case TypeKind::Char: {
      const char32_t c = ReadChar();
      if (static_cast<int64_t>(c) > type.maxValue) InvalidValue(prop, std::to_string(static_cast<int64_t>(c)));
      return static_cast<int64_t>(c);
    }
    case TypeKind::Enumeration: {
      switch (NextValue()) {
        case TValueType::vaIdent:
        // Booleans pass as enumerations: ReadIdent turns these tags into "False" and "True", which
        // ValueOf then looks up among the type's names.
        case TValueType::vaFalse:
        case TValueType::vaTrue:
          break;
        default:
          InvalidValue(prop, {});
      }
      const std::string ident = ReadIdent();
      const int64_t v = type.ValueOf(ident);
      if (v < 0) InvalidValue(prop, ident);
      return v;
    }
    case TypeKind::Set: {
      if (NextValue() != TValueType::vaSet) InvalidValue(prop, {});
      CheckValue(TValueType::vaSet);
      uint64_t bits = 0;
      // Each name sets the bit of its ordinal: with elements a, b, c, the stored names a and c
      // give 1 + 4 = 5. Ordinals from 64 up do not fit the mask, and guard stops a list that goes
      // on repeating names.
      for (int guard = 0;; ++guard) {
        const std::string item = ReadStr();
        if (item.empty()) break;
        const int64_t bit = type.element->ValueOf(item);
        if (bit < 0 || bit >= 64 || guard > 256) InvalidValue(prop, item);
        bits |= uint64_t{1} << bit;
      }
      return static_cast<int64_t>(bits);
    }
    default:
      Error("Invalid property value");
  }
}

void TReader::ReadPropValue(TPersistent* instance, const PropInfo& prop) {
  switch (prop.type->kind) {
    case TypeKind::Integer:
    case TypeKind::Int64:
    case TypeKind::Char:
    case TypeKind::Enumeration:
    case TypeKind::Set: {
      const int64_t v = ReadOrdinalValue(prop);
      if (!prop.setOrd) Error("Property is read-only");
      prop.setOrd(instance, v);
      return;
    }
    case TypeKind::Float: {
      const long double v = ReadFloat();
      if (!prop.setFloat) Error("Property is read-only");
      prop.setFloat(instance, v);
      return;
    }
    case TypeKind::String: {
      const std::string v = ReadString();
      if (!prop.setString) Error("Property is read-only");
      prop.setString(instance, v);
      return;
    }
    case TypeKind::Method:
      return ReadMethodValue(instance, prop);
    case TypeKind::Class:
      return ReadObjectValue(instance, prop);
  }
}

void TReader::ReadMethodValue(TPersistent* instance, const PropInfo& prop) {
  if (NextValue() == TValueType::vaNil) {
    ReadValue();
    prop.setMethod(instance, nullptr, nullptr);
    return;
  }
  const std::string method = ReadIdent();
  // Handlers are looked up in the class of the root, not in that of the component that has the
  // event.
  TComponent* methodRoot = root_;
  const MethodInfo* m = methodRoot ? methodRoot->ClassType()->Properties().FindMethod(method) : nullptr;
  if (!m && methodRoot && methodRoot->ComponentState().Contains(csDesigning)) {
    // A designed form has no compiled handlers: the event keeps the name.
    prop.setMethod(instance, nullptr, nullptr);
    DesignHandlers::For(methodRoot).SetName(instance, prop, method);
    return;
  }
  if (!m) Error("Method " + method + " not found");
  prop.setMethod(instance, methodRoot, m);
}

void TReader::ReadObjectValue(TPersistent* instance, const PropInfo& prop) {
  const TValueType next = NextValue();
  if (next == TValueType::vaNil) {
    ReadValue();
    // A nil for a property without a setter is consumed and otherwise ignored.
    if (prop.setObject) prop.setObject(instance, nullptr);
    return;
  }
  if (next == TValueType::vaCollection) {
    // A collection is filled in place, so the property needs a getter that yields one but no
    // setter.
    auto* collection = prop.getObject ? Cast<TCollection>(prop.getObject(instance)) : nullptr;
    if (!collection) Error("Invalid property value");
    ReadCollection(*collection);
    return;
  }
  if (next != TValueType::vaIdent) Error("Invalid property value");
  if (!prop.type->classType->InheritsFrom(TComponent::StaticClass()) || !prop.setObject)
    Error("Invalid property value");
  // References are kept as names until the whole form is read: they may point forward, or to another form.
  const int64_t at = stream_->Position();
  std::string reference = ReadIdent();
  Fixup f{instance, &prop, {}, reference, at};
  // "Form2.Button1" is split at the first dot into root Form2 and component Button1; a name
  // without a dot leaves rootName empty, which FixupReferences takes as a search from the current
  // root.
  if (const auto dot = reference.find('.'); dot != std::string::npos) {
    f.rootName = reference.substr(0, dot);
    f.name = reference.substr(dot + 1);
  }
  fixups_.push_back(std::move(f));
}

void TReader::ReadCollection(TCollection& collection) {
  CheckValue(TValueType::vaCollection);
  if (depth_ + 1 > kMaxFormDepth) Error("Collections are nested too deeply");
  Restore nesting(depth_, depth_ + 1);
  // Opened before Clear, so the batch spans the removal of the old items and the adding of all new
  // ones.
  UpdateBatch batch(collection);
  collection.Clear();
  while (!EndOfList()) {
    const TValueType next = NextValue();
    // The integer in front of an item is read and dropped: items are added in the order they are
    // stored.
    if (next == TValueType::vaInt8 || next == TValueType::vaInt16 || next == TValueType::vaInt32) ReadInteger();
    ReadListBegin();
    TCollectionItem* item = collection.Add();
    // Reading an item's properties overwrites propName_; it is put back so that a later error
    // names the collection again.
    const std::string savedProp = propName_;
    while (!EndOfList()) ReadProperty(item);
    ReadListEnd();
    propName_ = savedProp;
  }
  ReadListEnd();
}

void TReader::FixupReferences() {
  // Taken into a local list, so the member is already empty while setters run.
  std::vector<Fixup> list = std::move(fixups_);
  fixups_.clear();
  // References to a form not loaded yet wait for it only once every other reference is set: a read that fails
  // here leaves nothing waiting.
  std::vector<const Fixup*> awaiting;
  for (const Fixup& f : list) {
    TComponent* target = nullptr;
    if (f.rootName.empty()) {
      // A bare name is tried as the root itself, then as one of its components, and last as
      // another registered root.
      if (root_) target = SameIdent(root_->Name(), f.name) ? root_ : root_->FindComponent(f.name);
      if (!target) target = FindRootComponent(f.name);
    } else if (root_ && SameIdent(root_->Name(), f.rootName)) {
      target = root_->FindComponent(f.name);
    } else if (TComponent* other = FindRootComponent(f.rootName)) {
      target = other->FindComponent(f.name);
    } else {
      awaiting.push_back(&f);  // resolved when that form registers
      continue;
    }
    // A name that is not found in a form that is present raises no error: the property keeps its
    // value.
    if (!target) continue;
    try {
      f.prop->setObject(f.instance, target);
    } catch (...) {
      // By now the reader has moved on to the end of the form, so the error is pointed back at the
      // place, owner and property where the reference was read.
      errorPosition_ = f.position;
      currentComponent_ = f.instance->GetNamePath();
      propName_ = f.prop->name;
      RaiseAsReadError();
    }
  }
  if (awaiting.empty() || !root_) return;
  root_->state_ += csFixups;  // so that its Destroy drops what waits for its sake
  for (const Fixup* f : awaiting)
    detail::AwaitRoot(Weak<TPersistent>(f->instance), f->prop, f->rootName, f->name, root_);
}

}  // namespace zyk
