/*
 * Shows a field as a three-state check box and writes the box back to the field. The link's
 * OnDataChange turns the field into a state through GetFieldState, Toggle opens the record before
 * it flips the box, and OnUpdateData stores the result; leaving the box asks for that write.
 * Boolean fields are read and written directly, while for other types two lists of texts decide
 * the state.
 */
#include <zyk/data/buttons/db_check_box.h>

#include <zyk/data/binding/leave_control.h>
#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/strings.h>

namespace zyk {

bool ZYKValueMatch(const std::string& values, const std::string& text) {
  std::size_t pos = 0;
  while (pos < values.size()) {
    // ExtractFieldName moves pos past the entry it returns, which ends the loop. For "Yes;Y" and
    // the text "y" the first pass compares "Yes", the second compares "Y" and matches.
    if (AnsiCompareText(ExtractFieldName(values, pos), text) == 0) return true;
  }
  return false;
}

namespace {

std::string FirstEntry(const std::string& values) {
  std::size_t pos = 0;
  return ExtractFieldName(values, pos);
}

}  // namespace

ZYK_CLASS_DEFINITION(TZYKDBCheckBox)
void TZYKDBCheckBox::Describe(ClassBuilder<TZYKDBCheckBox>& c) {
  using C = TZYKDBCheckBox;
  c.Published("DataField", &C::DataField, &C::SetDataField);
  c.Published("DataSource", &C::DataSource, &C::SetDataSource);
  c.Published("ReadOnly", &C::ReadOnly, &C::SetReadOnly).Default(false);
  c.Published("ValueChecked", &C::ValueChecked, &C::SetValueChecked);
  c.Published("ValueUnchecked", &C::ValueUnchecked, &C::SetValueUnchecked);
}

void TZYKDBCheckBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  valueChecked_ = STextTrue;
  valueUnchecked_ = STextFalse;
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetState(cbUnchecked);
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBCheckBox::DataChange);
  binding_.Link().OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBCheckBox::UpdateData);
}

void TZYKDBCheckBox::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBCheckBox::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBCheckBox::SetValueChecked(const std::string& value) {
  valueChecked_ = value;
  DataChange(this);
}

void TZYKDBCheckBox::SetValueUnchecked(const std::string& value) {
  valueUnchecked_ = value;
  DataChange(this);
}

TCheckBoxState TZYKDBCheckBox::GetFieldState() {
  TField* field = binding_.Field();
  if (!field) return cbUnchecked;
  if (field->IsNull()) return cbGrayed;
  if (field->DataType() == ftBoolean) return field->AsBoolean() ? cbChecked : cbUnchecked;
  const std::string text = field->Text();
  // The checked list is asked first, so a text found in both lists shows as checked.
  if (ZYKValueMatch(valueChecked_, text)) return cbChecked;
  if (ZYKValueMatch(valueUnchecked_, text)) return cbUnchecked;
  return cbGrayed;
}

void TZYKDBCheckBox::DataChange(TObject*) { SetState(GetFieldState()); }

void TZYKDBCheckBox::UpdateData(TObject*) {
  TField* field = binding_.Field();
  if (State() == cbGrayed) {
    // Grayed is written as null, which GetFieldState reads back as grayed.
    field->Clear();
  } else if (field->DataType() == ftBoolean) {
    field->SetAsBoolean(Checked());
  } else {
    // With ValueChecked "Yes;Y" a checked box stores "Yes", even if the field held "Y" before.
    field->SetText(FirstEntry(Checked() ? valueChecked_ : valueUnchecked_));
  }
}

void TZYKDBCheckBox::Toggle() {
  if (!binding_.Bound()) return;
  TFieldDataLink& link = binding_.Link();
  // Editing starts before the flip, because it may load the state from the field again and so undo
  // a flip made earlier. If the record cannot be edited, the box keeps its state.
  if (!link.Edit()) return;
  Inherited::Toggle();
  link.Modified();
}

void TZYKDBCheckBox::KeyPress(char32_t& key) {
  Inherited::KeyPress(key);
  if (key == 8 || key == 32) {
    binding_.Edit();
  } else if (key == 27) {
    binding_.Reset();
  }
}

void TZYKDBCheckBox::Dispatch(TMessage& message) {
  if (!binding_.Bound()) {
    Inherited::Dispatch(message);
    return;
  }
  if (binding_.AnswerDataLink(message) || ZYKFocusBack(message, *this)) return;
  Inherited::Dispatch(message);
}

void TZYKDBCheckBox::DoExit() {
  if (binding_.Bound()) ZYKUpdateOnExit(binding_.Link(), *this, [] {});
  Inherited::DoExit();
}

}  // namespace zyk
