/*
 * Shows a field's integer through SetValue and writes Value() back when the focus leaves. The text
 * stays locked until an input handler calls binding_.Edit(); EditingChange then unlocks it. Two
 * read-only states exist side by side: the link's flag, which is the published property, and the
 * edit's own state, reached through TCustomEdit::SetReadOnly.
 */
#include <zyk/data/editing/db_spin_edit.h>

#include <zyk/data/binding/leave_control.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBSpinEdit)
void TZYKDBSpinEdit::Describe(ClassBuilder<TZYKDBSpinEdit>& c) {
  c.Published("DataField", &TZYKDBSpinEdit::DataField, &TZYKDBSpinEdit::SetDataField);
  c.Published("DataSource", &TZYKDBSpinEdit::DataSource, &TZYKDBSpinEdit::SetDataSource);
  c.Published("ReadOnly", &TZYKDBSpinEdit::GetReadOnly, &TZYKDBSpinEdit::SetReadOnly).Default(false);
}

void TZYKDBSpinEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Nothing in this class paints another record's value, so it does not offer itself for
  // replicated painting.
  SetControlStyle(ControlStyle() - TControlStyle{csReplicatable});
  // The qualified call locks only the text. This class's own SetReadOnly would also set the link's
  // flag, and the binding is not created yet.
  TCustomEdit::SetReadOnly(true);
  binding_.Create(this, true);
  TFieldDataLink& link = binding_.Link();
  link.OnDataChange = TNotifyEvent::Bind(this, &TZYKDBSpinEdit::DataChange);
  link.OnEditingChange = TNotifyEvent::Bind(this, &TZYKDBSpinEdit::EditingChange);
  link.OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBSpinEdit::UpdateData);
}

void TZYKDBSpinEdit::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBSpinEdit::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

// Reading has a side effect: the text's own state is set from the link's flag.
bool TZYKDBSpinEdit::GetReadOnly() {
  const bool value = binding_.ReadOnly();
  TCustomEdit::SetReadOnly(value);
  return value;
}

void TZYKDBSpinEdit::SetReadOnly(bool value) {
  binding_.SetReadOnly(value);
  TCustomEdit::SetReadOnly(value);
}

void TZYKDBSpinEdit::DataChange(TObject*) {
  // Without a field the last value stays in the box.
  if (TField* field = binding_.Field()) SetValue(field->AsInteger());
}

void TZYKDBSpinEdit::EditingChange(TObject*) { TCustomEdit::SetReadOnly(!binding_.Link().Editing()); }

void TZYKDBSpinEdit::UpdateData(TObject*) { binding_.Field()->SetAsInteger(Value()); }

void TZYKDBSpinEdit::Change() {
  // The link is marked before the base's handling of the change runs.
  binding_.Modified();
  Inherited::Change();
}

void TZYKDBSpinEdit::KeyDown(uint16_t& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  // These keys change the text without producing a character, so KeyPress would not catch them.
  if (key == win::VK_DELETE || (key == win::VK_INSERT && shift.Contains(ssShift))) binding_.Edit();
}

void TZYKDBSpinEdit::KeyPress(char32_t& key) {
  Inherited::KeyPress(key);
  TField* field = binding_.Field();
  // A refused character is zeroed and so matches no later test: 'a' on an integer field beeps and
  // starts no editing, while '7' passes and reaches Edit().
  if (key >= 32 && key <= 255 && field && !field->IsValidChar(key)) {
    win::MessageBeep(0);
    key = 0;
  }
  if (key == 27) {
    binding_.Reset();
    SelectAll();
    key = 0;
  } else if (key >= '0' && key <= '9') {
    binding_.Edit();
  }
}

void TZYKDBSpinEdit::UpClick(TObject* sender) {
  Inherited::UpClick(sender);
  binding_.Edit();
}

void TZYKDBSpinEdit::DownClick(TObject* sender) {
  Inherited::DownClick(sender);
  binding_.Edit();
}

void TZYKDBSpinEdit::Dispatch(TMessage& message) {
  if (!binding_.Bound()) {
    Inherited::Dispatch(message);
    return;
  }
  if (binding_.AnswerDataLink(message) || ZYKFocusBack(message, *this)) return;
  switch (message.Msg) {
    // Paste and cut can also come from the context menu, with no key pressed. Editing must start
    // before the base sees the message, because a read-only edit control ignores both.
    case win::WM_PASTE:
    case win::WM_CUT:
      binding_.Edit();
      break;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

void TZYKDBSpinEdit::DoExit() {
  // The record update is the whole of leaving: neither the range check of the base nor OnExit follows.
  if (binding_.Bound()) ZYKUpdateOnExit(binding_.Link(), *this, [this] { SelectAll(); });
}

}  // namespace zyk
