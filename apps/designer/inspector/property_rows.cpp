/*
 * Builds the inspector's rows as one flat list in which a sub-property follows its parent with a
 * depth one greater. Fill takes the selection's editors for one page, Insert turns each into a row
 * that owns it, and Expand and Collapse add or remove the deeper rows below a row. Open rows are
 * remembered by path in expandedPaths_, which Fill leaves alone, so they open again after a
 * refill. Callers must pass valid indexes, as none is checked.
 */
#include "property_rows.h"

#include <zyk/platform/ide/component_list.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

bool IsEvent(TPropertyEditor& editor) {
  // An editor without type info counts as a property, not an event.
  const TypeInfo* type = editor.GetPropType();
  return type && type->kind == TypeKind::Method;
}

}  // namespace

void InspectorRows::Fill(const TComponentList& selection, TFormDesigner* designer, InspectorPage page) {
  rows_.clear();
  std::vector<Owned<TPropertyEditor>> editors;
  GetComponentProperties(selection, designer, [&](Owned<TPropertyEditor> editor) {
    if (IsEvent(*editor) == (page == InspectorPage::Events)) editors.push_back(std::move(editor));
  });
  rows_.reserve(editors.size());
  for (auto& editor : editors) Insert(Count(), 0, {}, std::move(editor));
  // Count() is read anew on each pass because Expand adds rows. The loop reaches those too, and
  // Expand returns at once for the ones already open.
  for (int i = 0; i < Count(); ++i)
    if (rows_[static_cast<size_t>(i)].Expandable() && expandedPaths_.count(rows_[static_cast<size_t>(i)].path))
      Expand(i);
}

int InspectorRows::Find(std::string_view path) const {
  for (int i = 0; i < Count(); ++i)
    if (rows_[static_cast<size_t>(i)].path == path) return i;
  return -1;
}

std::string InspectorRows::ValueOf(TPropertyEditor& editor) {
  // A getter that raises shows its message rather than breaking the whole list.
  try {
    // Several objects with differing values show a blank.
    if (editor.PropCount() > 1 && !editor.AllEqual()) return {};
    return editor.GetValue();
  } catch (const std::exception& error) {
    return "(" + std::string(error.what()) + ")";
  }
}

void InspectorRows::Insert(int at, int depth, const std::string& parentPath, Owned<TPropertyEditor> editor) {
  InspectorRow row;
  row.depth = depth;
  row.name = editor->GetName();
  row.path = parentPath.empty() ? row.name : parentPath + "." + row.name;
  row.attributes = editor->GetAttributes();
  // A property without a setter takes no typing, whatever its editor says; its sub-properties and dialog stay.
  const PropInfo* prop = editor->GetPropInfo();
  if (prop && prop->readOnly && !row.attributes.Contains(paSubProperties) && !row.attributes.Contains(paDialog))
    row.attributes.Include(paReadOnly);
  row.value = ValueOf(*editor);
  row.editor = std::move(editor);
  rows_.insert(rows_.begin() + at, std::move(row));
}

bool InspectorRows::Expand(int index) {
  InspectorRow& row = rows_[static_cast<size_t>(index)];
  if (!row.Expandable()) return false;
  if (row.expanded) return true;
  std::vector<Owned<TPropertyEditor>> subEditors;
  row.editor->GetProperties([&](Owned<TPropertyEditor> editor) { subEditors.push_back(std::move(editor)); });
  row.expanded = true;
  expandedPaths_.insert(row.path);
  // Copied out of row before the inserts: growing rows_ can move its elements and leave the
  // reference dangling.
  const int depth = row.depth + 1;
  const std::string path = row.path;
  int at = index + 1;
  for (auto& editor : subEditors) Insert(at++, depth, path, std::move(editor));
  // Sub-rows that were open before open again, deepest last.
  for (int i = index + 1; i < at; ++i) {
    InspectorRow& sub = rows_[static_cast<size_t>(i)];
    if (sub.depth == depth && sub.Expandable() && expandedPaths_.count(sub.path)) {
      const int before = Count();
      Expand(i);
      // Moves the end past the rows the nested call added. With index 2 and three sub-rows, at is
      // 6; if row 3 opens two rows, at becomes 8, and the depth test skips the new rows 4 and 5.
      at += Count() - before;
    }
  }
  return true;
}

void InspectorRows::Collapse(int index) {
  InspectorRow& row = rows_[static_cast<size_t>(index)];
  if (!row.expanded) return;
  row.expanded = false;
  // Only this row's path is forgotten; open rows below it keep theirs and open again with it.
  expandedPaths_.erase(row.path);
  // The descendants are the unbroken run of deeper rows that follows, ending at the next row of
  // the same or lesser depth.
  auto first = rows_.begin() + index + 1;
  auto last = first;
  while (last != rows_.end() && last->depth > row.depth) ++last;
  rows_.erase(first, last);
}

void InspectorRows::RefreshValues() {
  for (auto& row : rows_) row.value = ValueOf(*row.editor);
}

}  // namespace zyk
