/*
 * Shows a field's text on an LED label through a field binding. When the data changes, the
 * binding's link runs DataChange, which puts FieldText into the caption, and painting fetches that
 * caption through GetLabelText. Create has to set up the binding before the link's handler can be
 * assigned, and Destroy takes it down before the inherited teardown.
 */
#include <zyk/data/labels/db_led_label.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBLEDLabel)
void TZYKDBLEDLabel::Describe(ClassBuilder<TZYKDBLEDLabel>& c) {
  c.Publish({"About",       "Align",       "Autosize",  "Bevel",          "Color",      "DragCursor", "DragMode",
             "Digits",      "Enabled",     "LED",       "ParentShowHint", "PopupMenu",  "ShowHint",   "Style",
             "Transparent", "Visible",     "OnClick",   "OnDblClick",     "OnDragDrop", "OnDragOver", "OnEndDrag",
             "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
  c.Redeclare("Color").Default(clBlack);
  c.Redeclare("Transparent").Default(false);
  c.Published("DataField", &TZYKDBLEDLabel::DataField, &TZYKDBLEDLabel::SetDataField);
  c.Published("DataSource", &TZYKDBLEDLabel::DataSource, &TZYKDBLEDLabel::SetDataSource);
}

void TZYKDBLEDLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBLEDLabel::DataChange);
}

void TZYKDBLEDLabel::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBLEDLabel::Loaded() {
  Inherited::Loaded();
  // A binding that reports design mode gets its caption filled once here, after the properties are
  // loaded.
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBLEDLabel::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBLEDLabel::Dispatch(TMessage& message) {
  if (!binding_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

std::string TZYKDBLEDLabel::FieldText() const {
  TField* field = binding_.Field();
  // Without a field the style plays no part and the binding supplies the text.
  if (field && Style() == lsInteger) return ValueString(field->AsInteger());
  return binding_.FieldText();
}

void TZYKDBLEDLabel::DataChange(TObject*) { SetCaption(FieldText()); }

void TZYKDBLEDLabel::GetLabelText(std::string& text) {
  // During a paint copy the caption still belongs to the current record, so the field is read
  // afresh.
  text = ControlState().Contains(csPaintCopy) ? FieldText() : Caption();
}

}  // namespace zyk
