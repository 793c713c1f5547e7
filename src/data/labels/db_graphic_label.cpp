/*
 * Copies the bound field's text into the caption on each data change and then fires the public
 * OnDataChange. Create makes the binding before hooking its link, and Destroy drops it before the
 * base is torn down.
 */
#include <zyk/data/labels/db_graphic_label.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBGraphicLabel)
void TZYKDBGraphicLabel::Describe(ClassBuilder<TZYKDBGraphicLabel>& c) {
  c.Publish({"DragCursor", "DragMode", "Enabled", "ParentShowHint", "PopupMenu", "ShowHint", "Visible"});
  c.Published("DataField", &TZYKDBGraphicLabel::DataField, &TZYKDBGraphicLabel::SetDataField);
  c.Published("DataSource", &TZYKDBGraphicLabel::DataSource, &TZYKDBGraphicLabel::SetDataSource);
  c.Published("OnDataChange", &TZYKDBGraphicLabel::OnDataChange);
}

void TZYKDBGraphicLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  // Allows a replicating parent, such as a control grid, to paint copies of the label for several
  // records.
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, true);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBGraphicLabel::DataChange);
}

void TZYKDBGraphicLabel::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBGraphicLabel::SetDataSource(TDataSource* value) {
  if (value != binding_.DataSource()) binding_.SetDataSource(value);
}

void TZYKDBGraphicLabel::SetDataField(const std::string& value) {
  if (value != binding_.DataField()) binding_.SetDataField(value);
}

void TZYKDBGraphicLabel::Loaded() {
  Inherited::Loaded();
  // At run time the caption waits for the link's first data change instead.
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBGraphicLabel::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBGraphicLabel::Dispatch(TMessage& message) {
  if (!binding_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

void TZYKDBGraphicLabel::DataChange(TObject* sender) {
  SetCaption(binding_.FieldText());
  if (OnDataChange) OnDataChange(sender);
}

std::string TZYKDBGraphicLabel::GetLabelText() {
  // The caption holds the current record's text, so a copy painted for another record has to read
  // the field itself.
  return ControlState().Contains(csPaintCopy) ? binding_.FieldText() : std::string(Caption());
}

}  // namespace zyk
