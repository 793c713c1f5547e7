/*
 * Moves a track bar with a field's integer and writes the position back on leaving. Keyboard and
 * mouse input goes through EditedInput, which lets the base act only if the link agrees to edit; a
 * resulting Change marks the link. When a copy is painted for another record, the value is read
 * straight from the field, and the bar's own position is left alone.
 */
#include <zyk/data/editing/db_track_bar.h>

#include <zyk/data/binding/leave_control.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBTrackBar)
void TZYKDBTrackBar::Describe(ClassBuilder<TZYKDBTrackBar>& c) {
  c.Published("DataField", &TZYKDBTrackBar::DataField, &TZYKDBTrackBar::SetDataField);
  c.Published("DataSource", &TZYKDBTrackBar::DataSource, &TZYKDBTrackBar::SetDataSource);
  c.Published("ReadOnly", &TZYKDBTrackBar::ReadOnly, &TZYKDBTrackBar::SetReadOnly).Default(false);
}

void TZYKDBTrackBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBTrackBar::DataChange);
  binding_.Link().OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBTrackBar::UpdateData);
}

void TZYKDBTrackBar::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBTrackBar::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBTrackBar::Dispatch(TMessage& message) {
  if (!binding_.Bound()) {
    Inherited::Dispatch(message);
    return;
  }
  if (binding_.AnswerDataLink(message) || ZYKFocusBack(message, *this)) return;
  Inherited::Dispatch(message);
}

void TZYKDBTrackBar::DoExit() {
  // The record update is the whole of leaving: OnExit does not fire; the focus mark goes.
  Invalidate();
  // A bar has no text to select, so the step handed over is empty.
  if (binding_.Bound()) ZYKUpdateOnExit(binding_.Link(), *this, [] {});
}

void TZYKDBTrackBar::DataChange(TObject*) {
  TField* field = binding_.Field();
  // Without a field the bar rests at its lowest value.
  SetPosition(field ? field->AsInteger() : MinValue());
}

// Needs a field; the link raises this when the changed value is to be written.
void TZYKDBTrackBar::UpdateData(TObject*) { binding_.Field()->SetAsInteger(Position()); }

void TZYKDBTrackBar::Change() {
  binding_.Modified();
  Inherited::Change();
}

int TZYKDBTrackBar::GetPosition() {
  // Outside copy painting this is the bar's own position. In a copy, a missing field counts as 0,
  // not as MinValue() as in DataChange.
  if (!ControlState().Contains(csPaintCopy)) return Position();
  TField* field = binding_.Field();
  return field ? field->AsInteger() : 0;
}

void TZYKDBTrackBar::Paint() {
  if (ControlState().Contains(csPaintCopy)) {
    PaintPos(GetPosition());
  } else {
    Inherited::Paint();
  }
}

void TZYKDBTrackBar::DoEnter() {
  // The parent is recognised by its exact class name, so a derived panel with another name takes
  // the ordinary path. Inside such a panel the bar is only redrawn and the base's entry step is
  // skipped.
  if (Parent() && Parent()->ClassName() == "TDBCtrlPanel") {
    Invalidate();
  } else {
    Inherited::DoEnter();
  }
}

template <class F>
void TZYKDBTrackBar::EditedInput(F&& base) {
  if (!binding_.Edit()) return;  // a bar whose field may not change does not move
  TFieldDataLink& link = binding_.Link();
  // The position is compared around the base's handling: a key that takes the bar from 3 to 4 asks
  // for editing again, one that leaves it at 3 does not.
  const int before = Position();
  base();
  if (Position() != before) link.Edit();
}

void TZYKDBTrackBar::KeyDown(uint16_t& key, TShiftState shift) {
  // The key is captured by reference, so a key the base changes or clears reaches the caller.
  EditedInput([&] { Inherited::KeyDown(key, shift); });
}

void TZYKDBTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  EditedInput([&] { Inherited::MouseDown(button, shift, x, y); });
}

void TZYKDBTrackBar::MouseMove(TShiftState shift, int x, int y) {
  EditedInput([&] { Inherited::MouseMove(shift, x, y); });
}

}  // namespace zyk
