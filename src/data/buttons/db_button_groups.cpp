/*
 * Ties a radio group and a check group to a data set field through a binding that each of them
 * owns. A change in the record arrives by the link's OnDataChange and sets the selection or the
 * bits. A click goes the other way: it marks the link as modified, and OnUpdateData later writes
 * the held value into the field; leaving the control asks for that write. The binding is made
 * after the inherited Create and dropped before the inherited Destroy, so the message and click
 * handlers test Bound first.
 */
#include <zyk/data/buttons/db_button_groups.h>

#include <zyk/data/binding/leave_control.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

template <class T>
void DescribeGroup(ClassBuilder<T>& c) {
  // Skips the three names that need their own treatment: ReadOnly is tied to the link below, and
  // each group publishes Items and OnChange itself.
  for (const std::string_view name : kZYKButtonGroupPublished)
    if (name != "ReadOnly" && name != "OnChange" && name != "Items") c.Publish(name);
  c.Published("DataField", &T::DataField, &T::SetDataField);
  c.Published("DataSource", &T::DataSource, &T::SetDataSource);
  c.Published("ReadOnly", &T::GetReadOnly, &T::SetReadOnly).Default(false);
  c.Redeclare("ParentColor").Default(false);
  c.Redeclare("Color").Default(clBtnFace);
}

void KeyToLink(TFieldDataLink& link, char32_t key) {
  // Backspace (8) and space (32) open the record for editing, while Escape (27) drops the pending
  // change and shows the field again. Other keys leave the link alone.
  if (key == 8 || key == 32) {
    link.Edit();
  } else if (key == 27) {
    link.Reset();
  }
}

}  // namespace

// The radio group.

ZYK_CLASS_DEFINITION(TZYKDBRadioGroup)
void TZYKDBRadioGroup::Describe(ClassBuilder<TZYKDBRadioGroup>& c) {
  DescribeGroup(c);
  c.Published("Items", &TZYKDBRadioGroup::GetItems, &TZYKDBRadioGroup::SetItems);
  c.Published("Values", &TZYKDBRadioGroup::Values, &TZYKDBRadioGroup::SetValues);
  c.Published("OnChange", &TZYKDBRadioGroup::OnChange);
  c.Redeclare("GlyphTransparent").Default(true);
}

void TZYKDBRadioGroup::Create(TComponent* owner) {
  Inherited::Create(owner);
  // The list must exist before the link does, since a data change searches it through ButtonValue.
  values_ = MakeOwned<TStringList>();
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBRadioGroup::DataChange);
  binding_.Link().OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBRadioGroup::UpdateData);
}

void TZYKDBRadioGroup::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
  values_.Reset();
}

void TZYKDBRadioGroup::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBRadioGroup::SetValues(TStrings* value) {
  values_->Assign(value);
  DataChange(this);
}

void TZYKDBRadioGroup::SetItems(TStrings* value) {
  Items().Assign(value);
  DataChange(this);
}

// With Values "1", "" and Items "Yes", "No", index 0 gives "1" and index 1 falls back to the
// caption "No". An index outside both lists gives an empty string.
std::string TZYKDBRadioGroup::ButtonValue(int index) const {
  if (index >= 0 && index < values_->Count() && !values_->Strings(index).empty()) return values_->Strings(index);
  if (index >= 0 && index < Items().Count()) return Items().Strings(index);
  return {};
}

void TZYKDBRadioGroup::SetValue(const std::string& value) {
  if (value == value_) return;
  int index = -1;
  for (int i = 0; i < Items().Count(); ++i) {
    if (ButtonValue(i) == value) {
      index = i;
      break;
    }
  }
  // While this is set Click returns at once, so selecting an item for the field's sake cannot
  // start an edit. It is cleared on the exception path too, or later clicks would stay ignored.
  inSetValue_ = true;
  try {
    SetItemIndex(index);
  } catch (...) {
    inSetValue_ = false;
    throw;
  }
  inSetValue_ = false;
  // Kept even when no item matched: nothing is selected then, but UpdateData still writes this
  // text back instead of losing it.
  value_ = value;
  Change();
}

void TZYKDBRadioGroup::Change() {
  if (OnChange) OnChange(this);
}

void TZYKDBRadioGroup::DataChange(TObject*) {
  TField* field = binding_.Field();
  SetValue(field ? field->Text() : std::string());
}

void TZYKDBRadioGroup::UpdateData(TObject*) {
  if (TField* field = binding_.Field()) field->SetText(value_);
}

void TZYKDBRadioGroup::Click() {
  if (inSetValue_ || !binding_.Bound()) return;
  // A handler run by the inherited click may destroy the group; the weak reference tells whether
  // the members may still be touched.
  Weak<TZYKDBRadioGroup> self(this);
  Inherited::Click();
  if (!self) return;
  TFieldDataLink& link = binding_.Link();
  const int index = ItemIndex();
  if (index >= 0) {
    link.Edit();
    SetValue(ButtonValue(index));
  }
  if (link.Editing()) link.Modified();
}

void TZYKDBRadioGroup::KeyPress(char32_t& key) {
  Inherited::KeyPress(key);
  KeyToLink(binding_.Link(), key);
}

void TZYKDBRadioGroup::Dispatch(TMessage& message) {
  if (!binding_.Bound()) {
    Inherited::Dispatch(message);
    return;
  }
  if (binding_.AnswerDataLink(message) || ZYKFocusBack(message, FocusTarget())) return;
  Inherited::Dispatch(message);
}

TWinControl& TZYKDBRadioGroup::FocusTarget() {
  // With nothing selected (-1) the first button is taken; a group without buttons falls through to
  // itself.
  const int index = ItemIndex() >= 0 ? ItemIndex() : 0;
  if (index < ButtonCount()) return *Buttons(index);
  return *this;
}

void TZYKDBRadioGroup::DoExit() {
  if (binding_.Bound()) ZYKUpdateOnExit(binding_.Link(), *this, [] {});
  Inherited::DoExit();
}

// The check group.

ZYK_CLASS_DEFINITION(TZYKDBCheckGroup)
void TZYKDBCheckGroup::Describe(ClassBuilder<TZYKDBCheckGroup>& c) {
  DescribeGroup(c);
  c.Publish({"Items", "OnChange", "GlyphNumber"});
}

void TZYKDBCheckGroup::Create(TComponent* owner) {
  Inherited::Create(owner);
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBCheckGroup::DataChange);
  binding_.Link().OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBCheckGroup::UpdateData);
}

void TZYKDBCheckGroup::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBCheckGroup::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

int32_t TZYKDBCheckGroup::GetFieldValue() {
  // During a copy paint Value still holds the bits loaded for the current record, so the field is
  // read directly; a null or missing field counts as no bits.
  if (!ControlState().Contains(csPaintCopy)) return Value();
  TField* field = binding_.Field();
  return field && !field->IsNull() ? field->AsInteger() : 0;
}

void TZYKDBCheckGroup::DataChange(TObject*) {
  TField* field = binding_.Field();
  SetValue(field && !field->IsNull() ? field->AsInteger() : 0);
}

void TZYKDBCheckGroup::UpdateData(TObject*) { binding_.Field()->SetAsInteger(Value()); }

void TZYKDBCheckGroup::Click() {
  if (!binding_.Bound()) return;
  Weak<TZYKDBCheckGroup> self(this);
  Inherited::Click();
  if (self) binding_.Modified();
}

void TZYKDBCheckGroup::KeyPress(char32_t& key) {
  Inherited::KeyPress(key);
  KeyToLink(binding_.Link(), key);
}

void TZYKDBCheckGroup::Dispatch(TMessage& message) {
  if (!binding_.Bound()) {
    Inherited::Dispatch(message);
    return;
  }
  if (binding_.AnswerDataLink(message) || ZYKFocusBack(message, *this)) return;
  Inherited::Dispatch(message);
}

void TZYKDBCheckGroup::DoExit() {
  // The record update is the whole of leaving: OnExit does not fire.
  if (binding_.Bound()) ZYKUpdateOnExit(binding_.Link(), *this, [] {});
}

}  // namespace zyk
