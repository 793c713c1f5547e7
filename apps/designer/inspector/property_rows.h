// The rows of the object inspector: one per property of the selection, with the sub-properties of the rows that
// are expanded, in the order shown.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/ide/property_editor.h>

namespace zyk {

class TComponentList;
class TFormDesigner;

/// Which properties a list of rows shows: the plain ones, or the events.
enum class InspectorPage { Properties, Events };

struct InspectorRow {
  Owned<TPropertyEditor> editor;
  int depth = 0;  ///< 0 for a property of the selection, 1 for its sub-properties, ...
  bool expanded = false;
  TPropertyAttributes attributes;
  std::string name;
  std::string value;  ///< empty when the selected objects differ
  std::string path;   ///< "Font.Style": what keeps a row expanded or current across rebuilds
  bool Expandable() const { return attributes.Contains(paSubProperties); }
  bool ReadOnly() const { return attributes.Contains(paReadOnly); }
};

class InspectorRows {
 public:
  /// Makes the rows of `page` for the selection; rows whose paths were expanded before are expanded again.
  void Fill(const TComponentList& selection, TFormDesigner* designer, InspectorPage page);
  /// Frees every editor; the expanded paths stay.
  void Clear() { rows_.clear(); }
  /// Forgets which paths were expanded.
  void ForgetExpansion() { expandedPaths_.clear(); }

  int Count() const { return static_cast<int>(rows_.size()); }
  InspectorRow& operator[](int index) { return rows_[static_cast<size_t>(index)]; }
  const InspectorRow& operator[](int index) const { return rows_[static_cast<size_t>(index)]; }
  /// The row of that path; -1 when none.
  int Find(std::string_view path) const;

  /// Shows the row's sub-properties under it (paSubProperties), and those of any expanded before; false when
  /// the row has none.
  bool Expand(int index);
  /// Takes the rows under it away.
  void Collapse(int index);
  /// Reads every row's value again, the editors kept: for values changed while an editor is busy.
  void RefreshValues();

 private:
  void Insert(int at, int depth, const std::string& parentPath, Owned<TPropertyEditor> editor);
  static std::string ValueOf(TPropertyEditor& editor);

  std::vector<InspectorRow> rows_;
  std::set<std::string> expandedPaths_;
};

}  // namespace zyk
