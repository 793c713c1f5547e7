// How a reader reads a form: values and their types, the root and its components, and what follows a read.
#include <zyk/platform/rtl/streams/filer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/detail/root_registry.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/rtl/text_compare.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TReader)
void TReader::Describe(ClassBuilder<TReader>&) {}

namespace {

// The 80-bit extended value that form files store: 10 bytes, little-endian.
long double DecodeExtended(const uint8_t in[10]) {
  long double value = 0;
  std::memcpy(&value, in, 10);
  return value;
}

/// What a property of the type takes, for the message of a value that does not fit it.
std::string WhatFits(const TypeInfo& type) {
  // A set is described by the names of its element type: elements a and b give "a set of a, b",
  // the plain enumeration "one of a, b".
  const TypeInfo& values = type.kind == TypeKind::Set && type.element ? *type.element : type;
  if (values.kind == TypeKind::Enumeration) {
    std::string list;
    for (const std::string& name : values.names) list += (list.empty() ? "" : ", ") + name;
    return (type.kind == TypeKind::Set ? "a set of " : "one of ") + list;
  }
  if (type.kind == TypeKind::Char) return "a character up to " + std::to_string(type.maxValue);
  std::string range = "a number from " + std::to_string(type.minValue) + " to " + std::to_string(type.maxValue);
  if (type.idents.fromIdent) range += " or a name of " + type.name;
  return range;
}

}  // namespace

void TReader::Create(TStream& stream) {
  Inherited::Create();
  stream_ = &stream;
}

void TReader::Destroy() { Inherited::Destroy(); }

// For component Button1 and property Width the message starts "Error reading Button1.Width: ". It
// throws on every path, which lets functions with a result end in a call to it.
void TReader::Error(const std::string& message) const {
  std::string where = currentComponent_;
  if (!propName_.empty()) where += (where.empty() ? "" : ".") + propName_;
  throw EReadError(where.empty() ? message : "Error reading " + where + ": " + message);
}

void TReader::InvalidValue(const PropInfo& prop, const std::string& given) const {
  Error("Invalid property value" + (given.empty() ? std::string() : " " + given) + ": " + prop.name + " takes " +
        WhatFits(*prop.type));
}

// Must run inside a catch handler, as the bare throw raises the exception being handled again.
// Read errors pass unchanged, so an error wrapped deep in a form is not given a second prefix by
// the outer levels. The handler for std::exception has to stay last, or it would take the others.
void TReader::RaiseAsReadError() const {
  // Errors of setters, names and Loaded become errors of this reading, which name the component, the property and
  // the line; their own message stays inside.
  try {
    throw;
  } catch (const EReadError&) {
    throw;
  } catch (const EAbort&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    Error(e.what());
  }
}

// Counts come from the stream itself, so callers check them here before they size a buffer: a
// length of two billion with 100 bytes left fails before any allocation, and so does a negative
// one.
void TReader::NeedBytes(int64_t count) {
  if (count < 0 || count > stream_->Remaining()) Error("Stream read error");
}

void TReader::Read(void* buffer, int64_t count) {
  NeedBytes(count);
  stream_->ReadBuffer(buffer, count);
}

// Refuses tags above vaDouble, so a switch over the result meets no larger number.
TValueType TReader::ReadValue() {
  uint8_t v;
  Read(&v, 1);
  if (v > static_cast<uint8_t>(TValueType::vaDouble)) Error("Invalid property value");
  return static_cast<TValueType>(v);
}

// Steps back over the byte it read, so the stream must be seekable. Unlike ReadValue it does no
// range check.
TValueType TReader::NextValue() {
  // A peek: the byte may also be a component's prefix, which is no value tag.
  uint8_t v;
  Read(&v, 1);
  stream_->Seek(-1, SeekOrigin::Current);
  return static_cast<TValueType>(v);
}

// On a mismatch the stream is put back onto the offending tag before the error is raised.
void TReader::CheckValue(TValueType expected) {
  if (ReadValue() != expected) {
    stream_->Seek(-1, SeekOrigin::Current);
    Error("Invalid property value");
  }
}

// Consumes nothing, so a loop that ends on it must be followed by ReadListEnd to step over the
// terminator.
bool TReader::EndOfList() { return NextValue() == TValueType::vaNull; }

void TReader::ReadListBegin() { CheckValue(TValueType::vaList); }
void TReader::ReadListEnd() { CheckValue(TValueType::vaNull); }

// The length is a single byte, so these strings hold at most 255 bytes; zero gives an empty
// string.
std::string TReader::ReadStr() {
  uint8_t length;
  Read(&length, 1);
  std::string s(length, '\0');
  Read(s.data(), length);
  return s;
}

// Reads from the stream directly, so that input shorter than four bytes is reported as a wrong
// format and not as a read error.
void TReader::ReadSignature() {
  char signature[4];
  if (stream_->Read(signature, 4) != 4 || std::memcmp(signature, kFormSignature, 4) != 0)
    throw EReadError("Invalid stream format");
}

void TReader::ReadPrefix(uint8_t& flags, int& childPos) {
  flags = 0;
  childPos = 0;
  uint8_t b;
  if (stream_->Read(&b, 1) != 1) Error("Stream read error");
  // The prefix is optional. A byte with the high half F is one and carries flags in its low half,
  // so 0xF2 gives flags 2; other bytes are the length of the class name that follows and are put
  // back for ReadStr.
  if ((b & 0xF0) != 0xF0) {
    stream_->Seek(-1, SeekOrigin::Current);
    return;
  }
  flags = b & 0x0F;
  if (flags & ffChildPos) childPos = ReadInteger();
}

bool TReader::ReadBoolean() {
  const TValueType v = ReadValue();
  if (v == TValueType::vaTrue) return true;
  if (v == TValueType::vaFalse) return false;
  stream_->Seek(-1, SeekOrigin::Current);
  Error("Invalid property value");
}

// Accepts an integer stored in any width as long as the value fits: 3000000000 stored as vaInt64
// is refused instead of being cut down.
int32_t TReader::ReadInteger() {
  const int64_t v = ReadInt64();
  if (v < INT32_MIN || v > INT32_MAX) Error("Invalid property value");
  return static_cast<int32_t>(v);
}

// Each width is read into a signed variable of its own size, which keeps the sign when widened:
// the byte 0xFF under vaInt8 returns -1.
int64_t TReader::ReadInt64() {
  switch (ReadValue()) {
    case TValueType::vaInt8: {
      int8_t v;
      Read(&v, 1);
      return v;
    }
    case TValueType::vaInt16: {
      int16_t v;
      Read(&v, 2);
      return v;
    }
    case TValueType::vaInt32: {
      int32_t v;
      Read(&v, 4);
      return v;
    }
    case TValueType::vaInt64: {
      int64_t v;
      Read(&v, 8);
      return v;
    }
    default:
      stream_->Seek(-1, SeekOrigin::Current);
      Error("Invalid property value");
  }
}

long double TReader::ReadFloat() {
  // Only peeks, because the default case hands the untouched tag to ReadInt64: whole numbers are
  // accepted wherever a float is expected.
  switch (NextValue()) {
    case TValueType::vaExtended: {
      ReadValue();
      uint8_t bytes[10];
      Read(bytes, 10);
      return DecodeExtended(bytes);
    }
    case TValueType::vaDouble:
    case TValueType::vaDate: {
      ReadValue();
      double v;
      Read(&v, 8);
      return v;
    }
    case TValueType::vaSingle: {
      ReadValue();
      float v;
      Read(&v, 4);
      return v;
    }
    case TValueType::vaCurrency: {
      ReadValue();
      int64_t v;
      Read(&v, 8);
      // Currency is stored as a count of ten-thousandths, so 12500 becomes 1.25.
      return static_cast<long double>(v) / 10000;
    }
    default:
      return static_cast<long double>(ReadInt64());
  }
}

float TReader::ReadSingle() { return static_cast<float>(ReadFloat()); }
double TReader::ReadDouble() { return static_cast<double>(ReadFloat()); }
double TReader::ReadDate() { return static_cast<double>(ReadFloat()); }

// Returns ten-thousandths. A stored currency value is passed on as it is and never goes through
// floating point; other numbers are scaled and rounded, so 1.25 gives 12500.
int64_t TReader::ReadCurrency() {
  if (NextValue() == TValueType::vaCurrency) {
    ReadValue();
    int64_t v;
    Read(&v, 8);
    return v;
  }
  return static_cast<int64_t>(std::llround(ReadFloat() * 10000));
}

std::string TReader::ReadString() {
  switch (ReadValue()) {
    case TValueType::vaString:
      return ReadStr();
    case TValueType::vaLString:
    case TValueType::vaUTF8String: {
      int32_t length;
      Read(&length, 4);
      NeedBytes(length);
      std::string s(static_cast<size_t>(length), '\0');
      Read(s.data(), length);
      return s;
    }
    case TValueType::vaWString: {
      int32_t units;
      Read(&units, 4);
      // The count is in 16-bit units, so it is held against half the bytes left: with 7 bytes
      // remaining at most 3 units pass.
      if (units < 0 || units > stream_->Remaining() / 2) Error("Stream read error");
      std::vector<uint16_t> utf16(static_cast<size_t>(units));
      Read(utf16.data(), int64_t{units} * 2);
      std::string s;
      for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // Joins a high and a low surrogate into one character: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600. The ++i consumes the second unit. A surrogate without its partner goes
        // to AppendUtf8 alone.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000)
          c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        AppendUtf8(s, c);
      }
      return s;
    }
    default:
      stream_->Seek(-1, SeekOrigin::Current);
      Error("Invalid property value");
  }
}

// An integer is taken as the character code itself. From a string only the character at index 0
// counts, and an empty string gives 0.
char32_t TReader::ReadChar() {
  switch (NextValue()) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
      return static_cast<char32_t>(ReadInteger());
    default: {
      const std::string s = ReadString();
      return s.empty() ? 0 : CharAt(s, 0);
    }
  }
}

// Values that have a tag of their own instead of a stored name come back as text, so callers can
// look True or nil up like any other identifier.
std::string TReader::ReadIdent() {
  switch (ReadValue()) {
    case TValueType::vaIdent:
      return ReadStr();
    case TValueType::vaFalse:
      return "False";
    case TValueType::vaTrue:
      return "True";
    case TValueType::vaNil:
      return "nil";
    case TValueType::vaNull:
      return "Null";
    default:
      stream_->Seek(-1, SeekOrigin::Current);
      Error("Invalid property value");
  }
}

// Consumes exactly one value, tag included, without storing it, so that reading can go on behind a
// value that nobody wants. It needs a case for each tag ReadValue lets through: a tag without one
// would leave its data to be read as the next name.
void TReader::SkipValue() {
  switch (ReadValue()) {
    case TValueType::vaNull:
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil:
      return;
    case TValueType::vaList:
      while (!EndOfList()) SkipValue();
      ReadListEnd();
      return;
    case TValueType::vaInt8:
      return (void)stream_->Seek(1, SeekOrigin::Current);
    case TValueType::vaInt16:
      return (void)stream_->Seek(2, SeekOrigin::Current);
    case TValueType::vaInt32:
    case TValueType::vaSingle:
      NeedBytes(4);
      return (void)stream_->Seek(4, SeekOrigin::Current);
    case TValueType::vaInt64:
    case TValueType::vaDouble:
    case TValueType::vaDate:
    case TValueType::vaCurrency:
      NeedBytes(8);
      return (void)stream_->Seek(8, SeekOrigin::Current);
    case TValueType::vaExtended:
      NeedBytes(10);
      return (void)stream_->Seek(10, SeekOrigin::Current);
    case TValueType::vaString:
    case TValueType::vaIdent:
      ReadStr();
      return;
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
    case TValueType::vaBinary: {
      int32_t n;
      Read(&n, 4);
      NeedBytes(n);
      stream_->Seek(n, SeekOrigin::Current);
      return;
    }
    case TValueType::vaWString: {
      int32_t n;
      Read(&n, 4);
      if (n < 0 || n > stream_->Remaining() / 2) Error("Stream read error");
      stream_->Seek(int64_t{n} * 2, SeekOrigin::Current);
      return;
    }
    case TValueType::vaSet:
      // A set is a run of names closed by an empty one.
      while (!ReadStr().empty()) {
      }
      return;
    case TValueType::vaCollection:
      return SkipCollection();
  }
}

// Follows the layout ReadCollection reads: each item may begin with an integer, then holds a list
// of name and value pairs, and a terminator closes the whole.
void TReader::SkipCollection() {
  while (!EndOfList()) {
    if (NextValue() != TValueType::vaList) ReadInteger();
    ReadListBegin();
    while (!EndOfList()) {
      ReadStr();
      SkipValue();
    }
    ReadListEnd();
  }
  ReadListEnd();
}

// An instance calls this from DefineProperties for each extra property it knows. Only the one
// whose name TryDefined is looking for is read, and after the first match the rest are ignored.
void TReader::DefineProperty(const std::string& name, ReaderProc reader, WriterProc, bool) {
  if (definedFound_ || !reader || !SameIdent(name, definedName_)) return;
  definedFound_ = true;
  reader(*this);
}

void TReader::DefineBinaryProperty(const std::string& name, StreamProc reader, StreamProc, bool) {
  if (definedFound_ || !reader || !SameIdent(name, definedName_)) return;
  definedFound_ = true;
  CheckValue(TValueType::vaBinary);
  int32_t count;
  Read(&count, 4);
  NeedBytes(count);
  // The reader gets a copy of the block in a stream of its own. However much of it the reader
  // uses, the form stream already stands behind the block.
  Owned<TMemoryStream> block(New<TMemoryStream>());
  block->SetSize(count);
  Read(block->Memory(), count);
  block->SetPosition(0);
  reader(*block);
}

// Looks for a reader by letting the instance declare its extra properties with this object as the
// filer. The caller sets definedInstance_ first; false means that no declaration matched and the
// value is still unread.
bool TReader::TryDefined(const std::string& name) {
  if (!definedInstance_) return false;
  definedName_ = name;
  definedFound_ = false;
  definedInstance_->DefineProperties(*this);
  definedName_.clear();
  return definedFound_;
}

// Reads the root and everything below it, then sets the references between components, then sends
// Loaded. Fixups must come before Loaded, so that a component sees its references in place there.
// With a null root, one is made from the stored class name.
TComponent* TReader::ReadRootComponent(TComponent* root) {
  ReadSignature();
  const int64_t start = errorPosition_ = stream_->Position();
  uint8_t flags;
  int childPos;
  ReadPrefix(flags, childPos);
  const std::string className = ReadStr();
  const std::string name = ReadStr();
  const bool created = !root;
  if (created) root = CreateRoot(className, name);
  // Code run while reading may free the root, so the cleanup goes through a weak reference.
  Weak<TComponent> guard(root);
  root_ = root;
  owner_ = root;
  try {
    root->state_ += csLoading;
    root->state_ += csReading;
    currentComponent_ = name;
    if (!name.empty() && root->Name() != name) root->SetName(FreeRootName(root, name));
    loaded_.push_back({root, start});
    root->ReadState(*this);
    // Reading ends here but csLoading stays until NotifyLoaded, so setters called by the fixups
    // still find the component loading.
    root->state_ -= csReading;
    FixupReferences();
  } catch (...) {
    UndoRootRead(guard, created);
    // The original exception is still the one being handled after the cleanup, so this raises that
    // one, with the component and property names left as they stood at the failure.
    RaiseAsReadError();
  }
  try {
    NotifyLoaded();
  } catch (...) {
    // The whole form is built, but a root made here reaches nobody when Loaded fails: it goes with its parts.
    if (TComponent* r = guard.Get(); r && created) r->Free();
    throw;
  }
  return root;
}

// Raises EClassNotFound directly, not through Error, so that callers can tell a missing class from
// damaged data.
TComponent* TReader::CreateRoot(const std::string& className, const std::string& name) {
  const ClassInfo* cls = FindClass(className);
  if (!cls) throw EClassNotFound("Error reading " + name + ": " + ClassNotFoundMessage(className));
  return CreateLoading(*cls, nullptr, false);
}

TComponent* TReader::CreateLoading(const ClassInfo& cls, TComponent* owner, bool isInline) {
  TObject* object = cls.Allocate();
  auto* component = static_cast<TComponent*>(object);
  // The state is set between allocation and Create, so the component's own Create already sees
  // that it is being loaded.
  component->state_ += csLoading;
  if (isInline) component->state_ += csInline;
  detail::RunCreate(
      object, [](TObject* o, void* owner) { static_cast<TComponent*>(o)->Create(static_cast<TComponent*>(owner)); },
      owner);
  return component;
}

std::string TReader::FreeRootName(TComponent* root, const std::string& name) {
  // A second instance of a form in one owner takes the next free name: Form1_1, Form1_2, ...
  std::string unique = name;
  TComponent* owner = root->Owner();
  // With Form1 and Form1_1 taken in the owner, the result is Form1_2. Without an owner, or while
  // designing, the stored name is returned even if it is in use.
  for (int n = 1; owner && !root->ComponentState().Contains(csDesigning) && owner->FindComponent(unique) &&
                  owner->FindComponent(unique) != root;
       ++n)
    unique = name + "_" + std::to_string(n);
  return unique;
}

void TReader::UndoRootRead(const Weak<TComponent>& root, bool created) {
  // Leave nothing half-built: components made by this read go again, newest first.
  fixups_.clear();
  // Emptied before anything is freed, since the entries refer to components about to go. The list
  // of created components holds weak references, so one that went with an earlier one is skipped.
  loaded_.clear();
  for (auto it = created_.rbegin(); it != created_.rend(); ++it)
    if (TComponent* c = it->Get()) c->Free();
  created_.clear();
  if (created) {
    if (TComponent* r = root.Get()) r->Free();
  } else if (TComponent* r = root.Get()) {
    // A root supplied by the caller is not freed; it only leaves the loading state.
    r->state_ -= csReading;
    r->state_ -= csLoading;
  }
}

void TReader::NotifyLoaded() {
  // Every component hears Loaded once the whole form is in, in the order read.
  struct Entry {
    Weak<TComponent> component;
    std::string name;
    int64_t position;
  };
  std::vector<Entry> order;
  order.reserve(loaded_.size());
  // Works on a local list of weak references, because a Loaded method may free components that are
  // still waiting for theirs.
  for (const LoadedEntry& r : loaded_) order.push_back({r.component, {}, r.position});
  loaded_.clear();
  std::exception_ptr failure;
  const Entry* failed = nullptr;
  for (auto& e : order) {
    TComponent* c = e.component.Get();
    if (!c) continue;
    try {
      c->Loaded();
    } catch (...) {
      // One failure does not keep the others from hearing Loaded: the first is kept and raised at
      // the end. The name is copied now, as the component may be gone by then.
      if (!failure) failure = std::current_exception(), failed = &e, e.name = c->Name();
    }
    // Cleared only after the component's own Loaded, which therefore still runs with csLoading
    // set.
    if (TComponent* still = e.component.Get()) still->state_ -= csLoading;
  }
  if (!failure) return;
  // Points the error state back at the component that failed; otherwise the message and the
  // position would be those of whatever was read last.
  currentComponent_ = failed->name;
  propName_.clear();
  errorPosition_ = failed->position;
  try {
    std::rethrow_exception(failure);
  } catch (...) {
    RaiseAsReadError();
  }
}

// Fills the given component, or finds an inherited one by name in the current owner, or creates a
// new one. Returns null only when creation failed and OnError accepted that.
TComponent* TReader::ReadComponent(TComponent* component) {
  if (depth_ + 1 > kMaxFormDepth) Error("Components are nested too deeply");
  Restore nesting(depth_, depth_ + 1);

  errorPosition_ = stream_->Position();
  uint8_t flags;
  int childPos;
  ReadPrefix(flags, childPos);
  const std::string className = ReadStr();
  const std::string name = ReadStr();
  // Put back by hand on the normal paths only: when an exception leaves, the names must still be
  // those of the failing component for the message.
  const std::string savedComponent = currentComponent_;
  const std::string savedProp = propName_;
  currentComponent_ = name.empty() ? className : name;
  propName_.clear();

  TComponent* result = component;
  bool created = false;
  if (!result && (flags & ffInherited)) {
    result = owner_ ? owner_->FindComponent(name) : nullptr;
    if (!result) Error("Ancestor for '" + name + "' not found");
  } else if (!result) {
    try {
      result = CreateChild(className, flags);
    } catch (...) {
      if (!ErrorHandled()) RaiseAsReadError();
      // The class and name are already consumed, so the rest is skipped with all its children, and
      // the caller goes on with the next sibling.
      SkipComponentBody();
      currentComponent_ = savedComponent;
      propName_ = savedProp;
      return nullptr;
    }
    created = true;
  }
  Weak<TComponent> guard(result);
  try {
    result->state_ += csLoading;
    result->state_ += csReading;
    // An inherited component was found by this name and keeps it.
    if (!(flags & ffInherited) && !name.empty()) result->SetName(name);
    // A component read again (an inherited form) is told Loaded once.
    const int64_t start = errorPosition_;
    if (created ||
        std::none_of(loaded_.begin(), loaded_.end(), [&](const LoadedEntry& r) { return r.component == result; }))
      loaded_.push_back({result, start});
    result->ReadState(*this);
    result->state_ -= csReading;
    // Done after the component has read its state; parent_ is the one ReadData set for this list
    // of children.
    if ((flags & ffChildPos) && parent_) parent_->SetChildOrder(result, childPos);
  } catch (...) {
    if (TComponent* alive = guard.Get()) {
      // Entries for the component are dropped before it is freed, so that neither the fixups nor
      // NotifyLoaded can reach it afterwards.
      std::erase_if(loaded_, [&](const LoadedEntry& r) { return r.component == alive; });
      std::erase_if(fixups_, [&](const Fixup& f) { return f.instance == alive; });
      if (created) {
        alive->Free();
      } else {
        alive->state_ -= csReading;
      }
    }
    propName_.clear();  // what failed here is no property: one would have raised as its own
    RaiseAsReadError();
  }
  currentComponent_ = savedComponent;
  propName_ = savedProp;
  return result;
}

TComponent* TReader::CreateChild(const std::string& className, uint8_t flags) {
  const ClassInfo* cls = FindClass(className);
  if (!cls) Error(ClassNotFoundMessage(className));
  if (!cls->InheritsFrom(TComponent::StaticClass())) Error(className + " is no component class");
  TComponent* fresh = CreateLoading(*cls, owner_, flags & ffInline);
  // Recorded at once, so that UndoRootRead can free it if a later part of the form fails.
  created_.emplace_back(fresh);
  return fresh;
}

// Starts right after a component's class and name and consumes its property list and its child
// list, each with its terminator. Nested levels count against the same depth limit as in
// ReadComponent.
void TReader::SkipComponentBody() {
  while (!EndOfList()) {
    ReadStr();
    SkipValue();
  }
  ReadListEnd();
  while (!EndOfList()) {
    if (depth_ + 1 > kMaxFormDepth) Error("Components are nested too deeply");
    Restore nesting(depth_, depth_ + 1);
    uint8_t flags;
    int childPos;
    ReadPrefix(flags, childPos);
    ReadStr();
    ReadStr();
    SkipComponentBody();
  }
  ReadListEnd();
}

// The stream holds the properties first and the children second, each list with its own
// terminator. Parent and owner change only for the children and return to their old values on
// leaving, also by exception. Where the instance names no owner for its children, the root owns
// them.
void TReader::ReadData(TComponent* instance) {
  while (!EndOfList()) ReadProperty(instance);
  ReadListEnd();
  Restore parent(parent_, instance->GetChildParent());
  TComponent* childOwner = instance->GetChildOwner();
  Restore owner(owner_, childOwner ? childOwner : root_);
  while (!EndOfList()) ReadComponent(nullptr);
  ReadListEnd();
}

}  // namespace zyk
