/*
 * Implements the components that the inspector tests edit and the designer that stands behind
 * them. Each Describe publishes properties under the names that the tests use as row paths, and
 * edits pass through the setters given there. The designer keeps its own list of selected objects
 * and passes selection changes, modifications and deletions on to the design windows, which is how
 * an inspector or collection editor hears of them.
 */
#include "inspected.h"

#include <zyk/platform/ide/design_window.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk::test {

void TInspectedInner::Describe(ClassBuilder<TInspectedInner>& c) {
  // The declared default repeats the initial value of the field in the header; change both
  // together.
  c.Published("Depth", &TInspectedInner::Depth, &TInspectedInner::SetDepth).Default(1);
}

void TInspectedPart::Describe(ClassBuilder<TInspectedPart>& c) {
  c.Published("Width", &TInspectedPart::Width, &TInspectedPart::SetWidth).Default(10);
  c.Published("Inner", &TInspectedPart::Inner, &TInspectedPart::SetInner);
}

// The inner object must exist before the property is set, because SetInner copies the depth into
// it and does not take over the object passed in.
void TInspectedPart::Create() {
  Inherited::Create();
  inner_.Reset(New<TInspectedInner>());
}

void TInspectedItem::Describe(ClassBuilder<TInspectedItem>& c) {
  c.Published("Caption", &TInspectedItem::Caption, &TInspectedItem::SetCaption);
}

void TInspectedItem::SetCaption(const std::string& v) {
  caption_ = v;
  // Reported even when the new caption equals the old one, as no comparison is made.
  Changed(false);
}

void TInspected::Describe(ClassBuilder<TInspected>& c) {
  c.Published("Caption", &TInspected::Caption, &TInspected::SetCaption);
  c.Published("Count", &TInspected::Count, &TInspected::SetCount).Default(0);
  c.Published("Active", &TInspected::Active, &TInspected::SetActive).Default(false);
  c.Published("Shape", &TInspected::Shape, &TInspected::SetShape).Default(isCircle);
  c.Published("Options", &TInspected::Options, &TInspected::SetOptions).Default(TInspectedOptions{});
  c.Published("Part", &TInspected::Part, &TInspected::SetPart);
  c.Published("Link", &TInspected::Link, &TInspected::SetLink);
  c.Published("Items", &TInspected::Items, &TInspected::SetItems);
  // Without a setter the row is read-only; the value is counted from the items at each read.
  c.Published("Total", &TInspected::Total, nullptr).NotStored();
  c.Published("Note", &TInspected::Note, &TInspected::SetNote);
  c.Published("OnChange", &TInspected::OnChange);
  c.Published("OnClick", &TInspected::OnClick);
}

void TInspected::Create(TComponent* owner) {
  Inherited::Create(owner);
  part_.Reset(New<TInspectedPart>());
  items_.Reset(New<TOwnedCollection>(this, TInspectedItem::StaticClass()));
}

void TInspected::Destroy() {
  // The items go first, while the component that owns their collection is still whole.
  items_.Reset();
  Inherited::Destroy();
}

void TInspected::SetCount(int v) {
  // Thrown before the assignment, so after a try with -1 the old count stands; 0 is accepted.
  if (v < 0) throw EInvalidOperation("A count is never negative");
  count_ = v;
}

// The temporary list can go at the end, since SetSelections copies its entries.
void FakeDesigner::SelectComponent(TPersistent* instance) {
  Owned<TComponentList> list(New<TComponentList>());
  list->Add(instance);
  SetSelections(*list);
}

void FakeDesigner::SetSelections(const TComponentList& list) {
  // The list passed in must not be selection_ itself, which is emptied before the copy. Windows
  // are told only once the new selection is complete.
  selection_->Clear();
  for (int i = 0; i < list.Count(); ++i) selection_->Add(list.Items(i));
  ForEachDesignWindow([&](TDesignWindow& window) { window.SelectionChanged(*selection_); });
}

void FakeDesigner::GetSelections(TComponentList& list) {
  list.Clear();
  for (int i = 0; i < selection_->Count(); ++i) list.Add(selection_->Items(i));
}

void FakeDesigner::GetComponentNames(const ClassInfo* cls, FunctionRef<void(const std::string&)> add) {
  // Descendants of the class count too. The form itself is not offered, though GetComponent does
  // find it by name.
  for (int i = 0; i < form_->ComponentCount(); ++i)
    if (form_->Components(i)->InheritsFrom(cls)) add(form_->Components(i)->Name());
}

TComponent* FakeDesigner::GetComponent(std::string_view name) {
  if (SameText(form_->Name(), name)) return form_;
  for (int i = 0; i < form_->ComponentCount(); ++i)
    if (SameText(form_->Components(i)->Name(), name)) return form_->Components(i);
  return nullptr;
}

void FakeDesigner::Modified() {
  ++modifications;
  ForEachDesignWindow([](TDesignWindow& window) { window.FormModified(); });
}

void FakeDesigner::Delete(TComponent* component) {
  ForEachDesignWindow([&](TDesignWindow& window) { window.ComponentDeleted(component); });
  // Done before the component is freed, so the selection never holds a dangling pointer.
  selection_->Remove(component);
  component->Free();
}

}  // namespace zyk::test
