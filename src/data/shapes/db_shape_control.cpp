/*
 * Keeps a shape's caption equal to the text of a bound field. The binding holds the link, whose
 * data changes arrive in DataChange; that writes the text through UpdateCaption and then raises
 * OnDataChange. Changes made to the caption from elsewhere come in through GetChange, which writes
 * the field's text back.
 */
#include <zyk/data/shapes/db_shape_control.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBShapeControl)
void TZYKDBShapeControl::Describe(ClassBuilder<TZYKDBShapeControl>& c) {
  c.Published("DataField", &TZYKDBShapeControl::DataField, &TZYKDBShapeControl::SetDataField);
  c.Published("DataSource", &TZYKDBShapeControl::DataSource, &TZYKDBShapeControl::SetDataSource);
  c.Published("OnDataChange", &TZYKDBShapeControl::OnDataChange);
}

void TZYKDBShapeControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  // The binding has to exist before its link can take a handler or UpdateCaption can ask for text.
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBShapeControl::DataChange);
  UpdateCaption(false);
}

void TZYKDBShapeControl::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBShapeControl::SetDataSource(TDataSource* value) {
  if (value != binding_.DataSource()) binding_.SetDataSource(value);
}

void TZYKDBShapeControl::SetDataField(const std::string& value) {
  if (value != binding_.DataField()) binding_.SetDataField(value);
}

void TZYKDBShapeControl::Loaded() {
  Inherited::Loaded();
  // In the designer the text is refreshed once all properties are read, as the source or field may
  // have been set in either order.
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBShapeControl::SetName(const std::string& name) {
  Inherited::SetName(name);
  // While loading this is left to Loaded; with a field bound, the name does not affect the text.
  if (binding_.Designing() && !binding_.Field() && !ComponentState().Contains(csLoading)) UpdateCaption(true);
}

void TZYKDBShapeControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBShapeControl::Dispatch(TMessage& message) {
  // A message the binding answers does not go on to the base.
  if (!binding_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

void TZYKDBShapeControl::UpdateCaption(bool notify) {
  // GetChange calls this from within a caption change, so it passes false: a notice from here
  // would lead straight back into GetChange.
  Caption().Batch(notify, [this] { Caption().SetCaption(binding_.FieldText()); });
}

void TZYKDBShapeControl::DataChange(TObject* sender) {
  UpdateCaption(true);
  if (OnDataChange) OnDataChange(sender);
}

void TZYKDBShapeControl::GetChange(TObject* sender) {
  // Not while the base makes its parts, nor once the link is gone.
  if (binding_.Bound() && sender == &Caption()) UpdateCaption(false);
  // The base reacts after the text is restored, so it works with the field's text.
  Inherited::GetChange(sender);
}

std::string TZYKDBShapeControl::GetLabelText() {
  // During a paint copy one control is drawn for several records, as in a control grid, so the
  // caption object may hold another record's text.
  return ControlState().Contains(csPaintCopy) ? binding_.FieldText() : Caption().Caption();
}

ZYK_CLASS_DEFINITION(TZYKDBShapeLabel)
void TZYKDBShapeLabel::Describe(ClassBuilder<TZYKDBShapeLabel>& c) { c.Redeclare("Mode").Default(scmShapeFill); }

void TZYKDBShapeLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Sets the value that Describe redeclares as the default of Mode; the two must agree.
  SetMode(scmShapeFill);
}

}  // namespace zyk
