// Reading and writing components in the binary form-file format ("TPF0").
//
// A component is written as its class name and name, then its published
// properties in declared order (those equal to their default left out), then
// the blocks it defines with DefineProperties, then its children. Component
// references and events are written by name and resolved after the whole form
// is read, before any Loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/streams/root_registry.h>
#include <zyk/platform/rtl/streams/stream.h>

namespace zyk {

/// The tag before each value in a binary form file.
enum class TValueType : uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20,
  vaDouble = 21,
};

/// Flags of a component's prefix byte ($F0 | flags).
enum TFilerFlag : uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

constexpr char kFormSignature[4] = {'T', 'P', 'F', '0'};
/// Nesting beyond this depth is taken for a damaged file.
constexpr int kMaxFormDepth = 256;

class TCollection;

/// What readers and writers share: the root, the ancestor, and defined blocks.
class TFiler : public TObject {
  ZYK_CLASS(TFiler, TObject)

 public:
  using ReaderProc = std::function<void(TReader&)>;
  using WriterProc = std::function<void(TWriter&)>;
  using StreamProc = std::function<void(TStream&)>;

  /// Declares a block written by `writer` (when `hasData`) and read by `reader`.
  /// Either may be empty: a block that is only read, or only written.
  virtual void DefineProperty(const std::string& name, ReaderProc reader, WriterProc writer, bool hasData) = 0;
  /// The same for raw bytes, framed with their count.
  virtual void DefineBinaryProperty(const std::string& name, StreamProc reader, StreamProc writer, bool hasData) = 0;

  TComponent* Root() const { return root_; }
  /// The object whose values a descendant form leaves out; nullptr when writing whole.
  TPersistent* Ancestor() const { return ancestor_; }
  TStream& Stream() const { return *stream_; }

 protected:
  TStream* stream_ = nullptr;
  TComponent* root_ = nullptr;
  TPersistent* ancestor_ = nullptr;
};

class TReader : public TFiler {
  ZYK_CLASS(TReader, TFiler)

 public:
  void Create(TStream& stream);

  void DefineProperty(const std::string& name, ReaderProc reader, WriterProc writer, bool hasData) override;
  void DefineBinaryProperty(const std::string& name, StreamProc reader, StreamProc writer, bool hasData) override;

  /// Reads a whole form into `root`, or creates the root when nullptr.
  TComponent* ReadRootComponent(TComponent* root);
  /// Reads one component and its children; created (or found) with `Owner()` as owner.
  TComponent* ReadComponent(TComponent* component);
  /// Reads the published properties and blocks of a component, then its children.
  void ReadData(TComponent* instance);

  TComponent* Owner() const { return owner_; }
  void SetOwner(TComponent* owner) { owner_ = owner; }
  /// The parent component while a child's ReadState runs.
  TComponent* Parent() const { return parent_; }
  void SetParent(TComponent* parent) { parent_ = parent; }
  void SetRoot(TComponent* root) { root_ = root; }

  // Values, for DefineProperty readers.
  TValueType ReadValue();
  TValueType NextValue();
  bool ReadBoolean();
  char32_t ReadChar();
  int32_t ReadInteger();
  int64_t ReadInt64();
  long double ReadFloat();
  float ReadSingle();
  double ReadDouble();
  double ReadDate();
  int64_t ReadCurrency();
  std::string ReadString();
  std::string ReadIdent();
  void ReadListBegin();
  void ReadListEnd();
  bool EndOfList();
  /// Reads an unnamed collection value into the collection.
  void ReadCollection(TCollection& collection);
  /// Raw bytes without a tag, as old blocks hold them. Raises EReadError when short.
  void Read(void* buffer, int64_t count);
  void SkipValue();
  void ReadSignature();
  std::string ReadStr();  ///< a length-prefixed short string without tag

  /// The property being read, and its component: for error messages.
  const std::string& PropName() const { return propName_; }

  /// Raises EReadError with the component and property named, and the stream position.
  [[noreturn]] void Error(const std::string& message) const;

  /// Where in the stream the last error happened: used to name a text line.
  int64_t ErrorPosition() const { return errorPosition_; }

  /// Resolves component references and events recorded so far. ReadRootComponent does this.
  void FixupReferences();

  /// Asked with the message of each property that cannot be read and of each component whose class is unknown.
  /// When it answers true, the value, or the component with all it holds, is skipped and the reading goes on;
  /// unset, or answering false, the reading fails as usual.
  std::function<bool(const std::string& message)> OnError;

 protected:
  void Destroy() override;

 private:
  struct Fixup {
    TPersistent* instance;
    const PropInfo* prop;
    std::string rootName;  // empty: the reader's root
    std::string name;
    int64_t position;
  };
  TComponent* CreateRoot(const std::string& className, const std::string& name);
  /// The stored name, or the next free one when the root's owner already holds a component of that name.
  static std::string FreeRootName(TComponent* root, const std::string& name);
  /// Frees what a failed read made and takes the reading state off a root that was given.
  void UndoRootRead(const Weak<TComponent>& root, bool created);
  void NotifyLoaded();
  TComponent* CreateChild(const std::string& className, uint8_t flags);
  /// Makes a component of the class with csLoading set before its Create runs, so that it knows it is read.
  static TComponent* CreateLoading(const ClassInfo& cls, TComponent* owner, bool isInline);
  void ReadPrefix(uint8_t& flags, int& childPos);
  void ReadProperty(TPersistent* instance);
  void ReadPropertyValue(TPersistent* instance);  ///< the value of the property just named
  void ReadPropValue(TPersistent* instance, const PropInfo& prop);
  void ReadMethodValue(TPersistent* instance, const PropInfo& prop);
  void ReadObjectValue(TPersistent* instance, const PropInfo& prop);
  void SkipCollection();
  /// Skips the rest of a component whose prefix, class and name are read: its values, then its children.
  void SkipComponentBody();
  /// The message of the exception being handled, as an error of this reading; true when `OnError` takes it.
  bool ErrorHandled() const;
  void ReadDefined(TPersistent* instance, const std::string& name);
  void ReadObjectProperties(TPersistent* instance);
  bool TryDefined(const std::string& name);
  void NeedBytes(int64_t count);
  int64_t ReadOrdinalValue(const PropInfo& prop);
  void CheckValue(TValueType expected);
  /// Raises that the value read (`given`, when known) does not fit the property, with what would.
  [[noreturn]] void InvalidValue(const PropInfo& prop, const std::string& given) const;
  /// Raises the exception being handled as an error of this reading (see Error), unless it is one already.
  [[noreturn]] void RaiseAsReadError() const;

  TComponent* owner_ = nullptr;
  TComponent* parent_ = nullptr;
  std::string propName_;
  std::string currentComponent_;
  std::string definedName_;
  bool definedFound_ = false;
  bool readingDefined_ = false;
  int depth_ = 0;
  int64_t errorPosition_ = -1;
  std::vector<Fixup> fixups_;
  struct LoadedEntry {
    TComponent* component;
    int64_t position;  ///< where it starts: the line its Loaded errors name
  };
  std::vector<LoadedEntry> loaded_;
  std::vector<Weak<TComponent>> created_;
  TPersistent* definedInstance_ = nullptr;
};

class TWriter : public TFiler {
  ZYK_CLASS(TWriter, TFiler)

 public:
  void Create(TStream& stream);

  void DefineProperty(const std::string& name, ReaderProc reader, WriterProc writer, bool hasData) override;
  void DefineBinaryProperty(const std::string& name, StreamProc reader, StreamProc writer, bool hasData) override;

  /// Writes the signature and the whole form below `root`.
  void WriteDescendent(TComponent* root, TComponent* ancestor);
  void WriteRootComponent(TComponent* root) { WriteDescendent(root, nullptr); }
  void WriteComponent(TComponent* component);
  void WriteData(TComponent* instance);

  void SetRoot(TComponent* root) { root_ = root; }
  void SetAncestor(TPersistent* ancestor) { ancestor_ = ancestor; }

  // Values, for DefineProperty writers.
  void WriteBoolean(bool value);
  void WriteChar(char32_t value);
  void WriteInteger(int64_t value);
  void WriteFloat(long double value);
  void WriteSingle(float value);
  void WriteDouble(double value);
  void WriteDate(double value);
  void WriteCurrency(int64_t value);
  void WriteString(std::string_view value);
  void WriteIdent(std::string_view ident);
  void WriteListBegin();
  void WriteListEnd();
  void WriteCollection(TCollection* collection);
  void Write(const void* buffer, int64_t count);
  void WriteSignature();
  void WriteStr(std::string_view value);  ///< a length-prefixed short string without tag

 private:
  void WriteValue(TValueType type);
  void WriteProperties(TPersistent* instance, TPersistent* ancestor);
  void WriteProperty(TPersistent* instance, const PropInfo& prop, TPersistent* ancestor);
  void WriteOrdinalValue(const TypeInfo& type, int64_t value);
  void WriteFloatValue(const TypeInfo& type, long double value);
  void WriteMethodProperty(TPersistent* instance, const PropInfo& prop, TPersistent* ancestor);
  void WriteObjectProperty(TPersistent* instance, const PropInfo& prop, TPersistent* ancestor);
  void WritePrefix(uint8_t flags, int childPos);
  void WritePropName(const std::string& name);
  bool SameAsAncestor(TPersistent* instance, const PropInfo& prop, TPersistent* ancestor);
  std::string ReferenceName(TComponent* component) const;

  std::string propPath_;
  TComponent* lookupRoot_ = nullptr;
  TComponent* rootAncestor_ = nullptr;
  int depth_ = 0;
};

/// Writes a component and everything below it as a binary form into the stream.
void WriteComponentToStream(TStream& stream, TComponent* root);
/// Reads a binary form from the stream into `root` (or a new component of the stored class).
TComponent* ReadComponentFromStream(TStream& stream, TComponent* root);

}  // namespace zyk
