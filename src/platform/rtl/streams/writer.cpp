/*
 * Turns a tree of components into the binary form format on a stream. WriteDescendent sets the
 * root and its ancestor, writes the signature and starts the recursion: WriteComponent picks the
 * matching ancestor and calls the component's WriteState, WriteData emits one record, and its
 * children come back to WriteComponent. WriteProperties sends published properties through
 * WriteProperty, which leaves out what equals the ancestor, or the default when there is none. The
 * fields ancestor_, propPath_ and depth_ describe the current position and are changed through
 * scoped guards, so that nested calls leave them as they found them.
 */
#include <zyk/platform/rtl/streams/filer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/design_handlers.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TWriter)
void TWriter::Describe(ClassBuilder<TWriter>&) {}

namespace {

// The 80-bit extended value that form files store: 10 bytes, little-endian.
void EncodeExtended(long double value, uint8_t out[10]) {
  // The copy below reads 10 bytes from the value, so a platform with a shorter long double must
  // not compile. Where the type is padded to 16 bytes, the padding stays out of the file.
  static_assert(sizeof(long double) >= 10);
  std::memset(out, 0, 10);
  std::memcpy(out, &value, 10);
}

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string ComponentLabel(const TComponent* c) {
  if (!c) return {};
  return c->Name().empty() ? c->ClassName() : c->Name();
}

}  // namespace

void TWriter::Create(TStream& stream) {
  Inherited::Create();
  // Only the address is kept, so the stream must outlive all writing through this object.
  stream_ = &stream;
}

void TWriter::Write(const void* buffer, int64_t count) { stream_->WriteBuffer(buffer, count); }

void TWriter::WriteValue(TValueType type) {
  const auto b = static_cast<uint8_t>(type);
  Write(&b, 1);
}

// The length takes a single byte, so at most 255 bytes of text follow: a name of 300 bytes is cut
// to its first 255. WriteString chooses another form for longer text.
void TWriter::WriteStr(std::string_view value) {
  const auto length = static_cast<uint8_t>(std::min<size_t>(value.size(), 255));
  Write(&length, 1);
  Write(value.data(), length);
}

void TWriter::WriteSignature() { Write(kFormSignature, 4); }

void TWriter::WriteListBegin() { WriteValue(TValueType::vaList); }
// The end of a list is the same tag that WriteIdent uses for "Null"; its position tells the two
// apart.
void TWriter::WriteListEnd() { WriteValue(TValueType::vaNull); }
void TWriter::WriteBoolean(bool value) { WriteValue(value ? TValueType::vaTrue : TValueType::vaFalse); }

// Picks the narrowest tag that holds the value: 127 takes vaInt8 and one byte, 128 no longer fits
// and takes vaInt16 and two bytes, 40000 takes vaInt32 and four.
void TWriter::WriteInteger(int64_t value) {
  if (value >= INT8_MIN && value <= INT8_MAX) {
    WriteValue(TValueType::vaInt8);
    const auto v = static_cast<int8_t>(value);
    Write(&v, 1);
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    WriteValue(TValueType::vaInt16);
    const auto v = static_cast<int16_t>(value);
    Write(&v, 2);
  } else if (value >= INT32_MIN && value <= INT32_MAX) {
    WriteValue(TValueType::vaInt32);
    const auto v = static_cast<int32_t>(value);
    Write(&v, 4);
  } else {
    WriteValue(TValueType::vaInt64);
    Write(&value, 8);
  }
}

void TWriter::WriteFloat(long double value) {
  WriteValue(TValueType::vaExtended);
  uint8_t bytes[10];
  EncodeExtended(value, bytes);
  Write(bytes, 10);
}

void TWriter::WriteSingle(float value) {
  WriteValue(TValueType::vaSingle);
  Write(&value, 4);
}

void TWriter::WriteDouble(double value) {
  WriteValue(TValueType::vaDouble);
  Write(&value, 8);
}

void TWriter::WriteDate(double value) {
  WriteValue(TValueType::vaDate);
  Write(&value, 8);
}

void TWriter::WriteCurrency(int64_t value) {
  WriteValue(TValueType::vaCurrency);
  Write(&value, 8);
}

void TWriter::WriteString(std::string_view value) {
  // Plain bytes (ASCII, or an older file's own code page) keep the classic tags;
  // other text goes as UTF-8, so that every byte comes back as it went.
  const bool utf8 = !IsAscii(value) && IsValidUtf8(value);
  // The short form has a one-byte length, hence the limit of 255. ASCII text of 256 bytes moves to
  // vaLString with a four-byte length, while valid non-ASCII text takes vaUTF8String even when it
  // is short.
  if (!utf8 && value.size() <= 255) {
    WriteValue(TValueType::vaString);
    WriteStr(value);
    return;
  }
  WriteValue(utf8 ? TValueType::vaUTF8String : TValueType::vaLString);
  const auto length = static_cast<int32_t>(value.size());
  Write(&length, 4);
  Write(value.data(), length);
}

void TWriter::WriteChar(char32_t value) {
  std::string s;
  AppendUtf8(s, value);
  WriteString(s);
}

// These four words have tags of their own and are stored without text; any other identifier is
// stored by name after vaIdent.
void TWriter::WriteIdent(std::string_view ident) {
  if (SameIdent(ident, "False")) return WriteValue(TValueType::vaFalse);
  if (SameIdent(ident, "True")) return WriteValue(TValueType::vaTrue);
  if (SameIdent(ident, "nil")) return WriteValue(TValueType::vaNil);
  if (SameIdent(ident, "Null")) return WriteValue(TValueType::vaNull);
  WriteValue(TValueType::vaIdent);
  WriteStr(ident);
}

void TWriter::WritePrefix(uint8_t flags, int childPos) {
  // Without flags no byte is written at all, and the record starts directly with the class name.
  if (flags == 0) return;
  const auto b = static_cast<uint8_t>(0xF0 | flags);
  Write(&b, 1);
  if (flags & ffChildPos) WriteInteger(childPos);
}

// Properties of nested objects are stored flat under a dotted name: with propPath_ "Font." the
// property "Size" is written as "Font.Size".
void TWriter::WritePropName(const std::string& name) { WriteStr(propPath_ + name); }

void TWriter::DefineProperty(const std::string& name, ReaderProc, WriterProc writer, bool hasData) {
  // The name goes out only when a value will follow it, since a lone name would make the next item
  // read as its value.
  if (!hasData || !writer) return;
  WritePropName(name);
  writer(*this);
}

void TWriter::DefineBinaryProperty(const std::string& name, StreamProc, StreamProc writer, bool hasData) {
  if (!hasData || !writer) return;
  // The byte count stands before the data, so the block is first collected in memory to learn its
  // size.
  Owned<TMemoryStream> block(New<TMemoryStream>());
  writer(*block);
  WritePropName(name);
  WriteValue(TValueType::vaBinary);
  const auto count = static_cast<int32_t>(block->Size());
  Write(&count, 4);
  Write(block->Memory(), count);
}

// The root is compared with the given ancestor itself; for components below it, WriteComponent
// looks up the counterpart by name in rootAncestor_. A null ancestor makes every component be
// written in full.
void TWriter::WriteDescendent(TComponent* root, TComponent* ancestor) {
  root_ = root;
  rootAncestor_ = ancestor;
  ancestor_ = ancestor;
  lookupRoot_ = root;
  WriteSignature();
  WriteComponent(root);
}

void TWriter::WriteComponent(TComponent* component) {
  // The limit is checked before anything of this component is written. WriteProperties raises the
  // same counter, so components and nested objects share one limit.
  if (depth_ + 1 > kMaxFormDepth) throw EWriteError("Components are nested too deeply: " + ComponentLabel(component));
  Restore nesting(depth_, depth_ + 1);
  Restore ancestor(ancestor_);
  if (component != root_ && rootAncestor_) {
    // The counterpart is found by name, so a component that was renamed or added has no ancestor
    // here and is written as new.
    ancestor_ = rootAncestor_->FindComponent(component->Name());
  } else if (component != root_) {
    ancestor_ = nullptr;
  }
  component->state_ += csWriting;
  // Takes csWriting off again even when WriteState throws, so a failed save does not leave the
  // component marked.
  ScopeExit written([component] { component->state_ -= csWriting; });
  component->WriteState(*this);
}

// Writes one record: optional prefix, class name, component name, properties, end mark, child
// records, end mark. Both end marks are needed even when a list is empty, because they are what
// separates properties from children.
void TWriter::WriteData(TComponent* instance) {
  uint8_t flags = 0;
  // The root never gets ffInherited here, even when it has an ancestor.
  if (ancestor_ && instance != root_) flags |= ffInherited;
  if (instance->ComponentState().Contains(csInline)) flags |= ffInline;
  WritePrefix(flags, 0);
  WriteStr(instance->ClassName());
  WriteStr(instance->Name());
  WriteProperties(instance, ancestor_);
  WriteListEnd();
  {
    Restore ancestor(ancestor_);
    instance->GetChildren([this](TComponent* child) { WriteComponent(child); }, root_);
  }
  WriteListEnd();
}

void TWriter::WriteProperties(TPersistent* instance, TPersistent* ancestor) {
  if (depth_ + 1 > kMaxFormDepth) throw EWriteError("Objects are nested too deeply in " + propPath_);
  Restore nesting(depth_, depth_ + 1);
  // An ancestor of another class has nothing to compare.
  if (ancestor && ancestor->ClassType() != instance->ClassType()) ancestor = nullptr;
  // A read-only property that holds an object is still visited: the reference cannot be set, but
  // the object's own properties can differ.
  for (const PropInfo* p : instance->ClassType()->Properties().Published())
    if (!p->readOnly || p->type->kind == TypeKind::Class) WriteProperty(instance, *p, ancestor);
  // While DefineProperties runs, ancestor_ is the counterpart of this very object, which may be a
  // nested one, and not that of the enclosing component.
  Restore defining(ancestor_, ancestor);
  instance->DefineProperties(*this);
}

bool TWriter::SameAsAncestor(TPersistent* instance, const PropInfo& p, TPersistent* ancestor) {
  if (!ancestor) return false;
  switch (p.type->kind) {
    case TypeKind::Float:
      return p.getFloat(instance) == p.getFloat(ancestor);
    case TypeKind::String:
      return p.getString(instance) == p.getString(ancestor);
    case TypeKind::Method: {
      const MethodRef a = p.getMethod(instance), b = p.getMethod(ancestor);
      // Only the method is compared, not the target: the two forms are separate instances, so the
      // targets differ even when both events use the same handler.
      return a.method == b.method;
    }
    case TypeKind::Class:
      // Objects are never taken as equal here; WriteObjectProperty compares them in its own way.
      return false;
    default:
      return p.getOrd(instance) == p.getOrd(ancestor);
  }
}

std::string TWriter::ReferenceName(TComponent* component) const {
  // A component owned by the form being written, or by nobody, is named plainly. One owned
  // elsewhere gets its owner's name in front, as in "Data.Table".
  if (component == lookupRoot_ || component->Owner() == lookupRoot_ || !component->Owner()) return component->Name();
  return component->Owner()->Name() + "." + component->Name();
}

void TWriter::WriteProperty(TPersistent* instance, const PropInfo& p, TPersistent* ancestor) {
  if (p.stored == PropInfo::Stored::Never) return;
  if (p.stored == PropInfo::Stored::ByFunction && !p.storedFn(instance)) return;
  if (p.type->kind != TypeKind::Class && SameAsAncestor(instance, p, ancestor)) return;
  switch (p.type->kind) {
    case TypeKind::Integer:
    case TypeKind::Int64:
    case TypeKind::Char:
    case TypeKind::Enumeration:
    case TypeKind::Set:
      // The default may be left out only when there is no ancestor. If the ancestor holds 5 and
      // this object the default 0, the 0 must be written, or loading would keep the 5. The zero
      // float and the empty string below follow the same rule.
      if (!ancestor && p.IsDefault(instance)) return;
      WritePropName(p.name);
      return WriteOrdinalValue(*p.type, p.getOrd(instance));
    case TypeKind::Float: {
      const long double v = p.getFloat(instance);
      if (!ancestor && v == 0) return;
      WritePropName(p.name);
      return WriteFloatValue(*p.type, v);
    }
    case TypeKind::String: {
      const std::string v = p.getString(instance);
      if (!ancestor && v.empty()) return;
      WritePropName(p.name);
      WriteString(v);
      return;
    }
    case TypeKind::Method:
      return WriteMethodProperty(instance, p, ancestor);
    case TypeKind::Class:
      return WriteObjectProperty(instance, p, ancestor);
  }
}

void TWriter::WriteOrdinalValue(const TypeInfo& type, int64_t v) {
  if (type.kind == TypeKind::Enumeration) {
    if (type.names.size() == 2 && type.name == "Boolean") {
      WriteBoolean(v != 0);
    } else {
      WriteIdent(type.NameOf(v));
    }
  } else if (type.kind == TypeKind::Set) {
    WriteValue(TValueType::vaSet);
    // Bit i of the value stands for element i, so 5 (binary 101) writes the names of elements 0
    // and 2. The empty string after the loop ends the set.
    for (size_t i = 0; i < type.element->names.size() && i < 64; ++i)
      if ((static_cast<uint64_t>(v) >> i) & 1) WriteStr(type.element->names[i]);
    WriteStr("");
  } else if (type.kind == TypeKind::Char) {
    WriteChar(static_cast<char32_t>(v));
  } else {
    std::string ident;
    // Some integer types have names for certain values; a value without a name is written as a
    // number.
    if (type.idents.toIdent && type.idents.toIdent(v, ident)) {
      WriteIdent(ident);
    } else {
      WriteInteger(v);
    }
  }
}

void TWriter::WriteFloatValue(const TypeInfo& type, long double v) {
  switch (type.floatType) {
    case FloatType::Single:
      WriteSingle(static_cast<float>(v));
      break;
    case FloatType::Currency:
      // Currency is stored as a whole number of ten-thousandths: 1.25 becomes 12500.
      WriteCurrency(static_cast<int64_t>(std::llround(v * 10000)));
      break;
    default:
      if (type.name == "TDateTime") {
        WriteDate(static_cast<double>(v));
      } else {
        WriteFloat(v);
      }
  }
}

void TWriter::WriteMethodProperty(TPersistent* instance, const PropInfo& p, TPersistent* ancestor) {
  const MethodRef ref = p.getMethod(instance);
  if (!ref.method) {
    // An event of a designed form that names a handler it cannot call yet.
    if (const DesignHandlers* names = DesignHandlers::Of(lookupRoot_)) {
      const std::string name = names->Name(instance, p);
      if (!name.empty() && !(ancestor && names->Name(ancestor, p) == name)) {
        WritePropName(p.name);
        WriteIdent(name);
        return;
      }
    }
  }
  // A handler that belongs to another object than lookupRoot_ cannot be named in this form and
  // counts as none. Where the ancestor has a handler, vaNil is written to cancel it; otherwise
  // nothing is needed.
  if (!ref.method || ref.target != lookupRoot_) {
    if (ancestor && p.getMethod(ancestor).method) {
      WritePropName(p.name);
      WriteValue(TValueType::vaNil);
    }
    return;
  }
  WritePropName(p.name);
  WriteIdent(ref.method->name);
}

void TWriter::WriteObjectProperty(TPersistent* instance, const PropInfo& p, TPersistent* ancestor) {
  TObject* value = p.getObject(instance);
  TObject* inherited = ancestor ? p.getObject(ancestor) : nullptr;
  // Components are tested first because they are TPersistent too: they are stored as a reference
  // by name, whereas other persistent objects are written in place, property by property.
  if (auto* component = Cast<TComponent>(value)) {
    if (p.readOnly) return;
    if (ancestor && Cast<TComponent>(inherited) && SameIdent(Cast<TComponent>(inherited)->Name(), component->Name()))
      return;
    // A reference is nothing but a name, so an unnamed component cannot be referred to.
    if (component->Name().empty()) return;
    WritePropName(p.name);
    WriteIdent(ReferenceName(component));
    return;
  }
  if (!value) {
    // The ancestor has an object where this one has none, so the absence has to be stated.
    if (ancestor && inherited && !p.readOnly) {
      WritePropName(p.name);
      WriteValue(TValueType::vaNil);
    }
    return;
  }
  if (auto* collection = Cast<TCollection>(value)) {
    // With an ancestor even an empty collection is written, since the ancestor's may hold items.
    if (collection->Count() == 0 && !ancestor) return;
    WritePropName(p.name);
    WriteCollection(collection);
    return;
  }
  if (auto* sub = Cast<TPersistent>(value)) {
    Restore path(propPath_, propPath_ + p.name + ".");
    WriteProperties(sub, Cast<TPersistent>(inherited));
  }
}

void TWriter::WriteCollection(TCollection* collection) {
  WriteValue(TValueType::vaCollection);
  if (collection) {
    // Names inside an item start afresh, without the path that leads to the collection; the path
    // returns when the block ends.
    Restore path(propPath_, std::string());
    for (int i = 0; i < collection->Count(); ++i) {
      WriteListBegin();
      // Items have no ancestor to compare with, so each is written with everything that differs
      // from the defaults.
      WriteProperties(collection->Items(i), nullptr);
      WriteListEnd();
    }
  }
  WriteListEnd();
}

}  // namespace zyk
