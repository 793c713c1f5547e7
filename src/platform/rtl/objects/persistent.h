// Objects that can be copied into each other and stored in form files.
#pragma once

#include <string>

#include <zyk/platform/rtl/objects/object.h>

namespace zyk {

class TFiler;

class TPersistent : public TObject {
  ZYK_CLASS(TPersistent, TObject)

 public:
  /// Copies the source into this object. The base asks the source to AssignTo
  /// this object and raises EConvertError when neither knows the other.
  virtual void Assign(TPersistent* source);
  /// The dotted path of names that the object inspector shows.
  virtual std::string GetNamePath() const;

 protected:
  virtual void AssignTo(TPersistent* dest);
  /// Declares the blocks that this object writes besides its published properties.
  virtual void DefineProperties(TFiler& filer);
  virtual TPersistent* GetOwner() const { return nullptr; }

  /// Raises the conversion error for an assignment from `source`.
  [[noreturn]] void AssignError(const TPersistent* source) const;

  friend class TFiler;
  friend class TReader;
  friend class TWriter;
  friend class TComponent;
  friend class TCollection;
  friend class TCollectionItem;
};

}  // namespace zyk
