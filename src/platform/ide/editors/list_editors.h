// The host's editors of string lists and collections.
#pragma once

#include <zyk/platform/ide/editors/string_editors.h>

namespace zyk {

class TCollection;

/// A string list: the ellipsis opens a dialog with a memo of its lines.
class TStringsProperty : public TClassProperty {
  ZYK_CLASS(TStringsProperty, TClassProperty)

 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
};

/// Opens the collection editor of the host for `collection`, the property `propertyName` of `owner`.
using TCollectionEditorProc = void (*)(TFormDesigner* designer, TPersistent* owner, TCollection* collection,
                                       const std::string& propertyName);

/// A collection: the ellipsis opens the host's collection editor, which the host installs with
/// `SetCollectionEditor`; without one the ellipsis does nothing.
class TCollectionProperty : public TClassProperty {
  ZYK_CLASS(TCollectionProperty, TClassProperty)

 public:
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
};

/// Installs the host's collection editor (nullptr: none) and gives back the one before.
TCollectionEditorProc SetCollectionEditor(TCollectionEditorProc editor);

}  // namespace zyk
