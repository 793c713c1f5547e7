/*
 * Binds three kinds of label to one field of the current record. Each class makes its binding in
 * Create and hooks the link's data change, which writes the field's text into the caption; the
 * simple label and the label then fire their own OnDataChange. Notifications go to the base and
 * then to the binding, while messages are offered to the binding first and reach the base only if
 * it does not answer them. The shared template supplies the accessors and the text for painted
 * copies.
 */
#include <zyk/data/labels/db_labels.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

// What the simple label publishes of its base, without Caption, Jump and Options.
constexpr std::string_view kSimpleLabelPublished[] = {
    "Alignment",     "AutoSize",      "MultiLine",   "FocusControl", "Font3D",     "Transparent",    "ActiveColor",
    "InActiveColor", "JumpUnderline", "JumpMode",    "About",        "Align",      "Color",          "DragCursor",
    "DragMode",      "Enabled",       "Font",        "ParentColor",  "ParentFont", "ParentShowHint", "PopupMenu",
    "ShowHint",      "Visible",       "OnClick",     "OnDblClick",   "OnDragDrop", "OnDragOver",     "OnEndDrag",
    "OnMouseDown",   "OnMouseEnter",  "OnMouseExit", "OnMouseMove",  "OnMouseUp",  "OnStartDrag"};

// Caption is left out here too, since each data change overwrites it. ShowAccelChar is published
// separately because it needs its default removed.
constexpr std::string_view kLabelPublished[] = {
    "Alignment",   "AutoSize",    "Bevel",      "FontFx",         "MultiLine",  "FocusControl", "Transparent",
    "Options",     "About",       "Align",      "Color",          "DragCursor", "DragMode",     "Enabled",
    "Font",        "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",  "ShowHint",     "Visible",
    "OnClick",     "OnDblClick",  "OnDragDrop", "OnDragOver",     "OnEndDrag",  "OnMouseDown",  "OnMouseEnter",
    "OnMouseExit", "OnMouseMove", "OnMouseUp",  "OnStartDrag"};

// The binding's properties, one table for the three labels.
template <class T>
void DescribeBinding(ClassBuilder<T>& c) {
  // Works for any class with these four accessors; the three labels get them from
  // TZYKDBLabelBinding.
  c.Published("DataField", &T::DataField, &T::SetDataField);
  c.Published("DataSource", &T::DataSource, &T::SetDataSource);
}

}  // namespace

// The simple label.

ZYK_CLASS_DEFINITION(TZYKDBSimpleLabel)
void TZYKDBSimpleLabel::Describe(ClassBuilder<TZYKDBSimpleLabel>& c) {
  for (std::string_view name : kSimpleLabelPublished) c.Publish(name);
  // Started off, so True is written too: a form read back keeps the user's True.
  c.Publish("ShowAccelChar");
  c.Redeclare("ShowAccelChar").NoDefault();
  DescribeBinding(c);
  c.Published("OnDataChange", &TZYKDBSimpleLabel::OnDataChange);
}

void TZYKDBSimpleLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, false);
  // The link belongs to the binding, so it can be hooked only after binding_.Create.
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBSimpleLabel::DataChange);
  // Field text is data: with accelerators on, "R&D" would show as "RD" with the D underlined. Set
  // after Inherited::Create, so that it overrides the base's choice.
  SetShowAccelChar(false);
}

void TZYKDBSimpleLabel::Destroy() {
  // The binding goes while the base still works, so that a late data change cannot set the caption
  // of a label already torn down.
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBSimpleLabel::Loaded() {
  Inherited::Loaded();
  // A form being designed shows the field's text as soon as it is loaded; at run time the link's
  // data change brings it.
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBSimpleLabel::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBSimpleLabel::Dispatch(TMessage& message) {
  if (!binding_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

void TZYKDBSimpleLabel::DataChange(TObject* sender) {
  // The caption is set before the event, so a handler sees the new text and may replace it; its
  // replacement lasts until the next data change.
  SetCaption(binding_.FieldText());
  if (OnDataChange) OnDataChange(sender);
}

// The label.

ZYK_CLASS_DEFINITION(TZYKDBLabel)
void TZYKDBLabel::Describe(ClassBuilder<TZYKDBLabel>& c) {
  for (std::string_view name : kLabelPublished) c.Publish(name);
  c.Publish("ShowAccelChar");
  // As for the simple label, the value is stored either way, because Create starts it off.
  c.Redeclare("ShowAccelChar").NoDefault();
  DescribeBinding(c);
  c.Published("OnDataChange", &TZYKDBLabel::OnDataChange);
}

void TZYKDBLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, false);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBLabel::DataChange);
  // Keeps an ampersand in the field's text visible instead of marking an accelerator.
  SetShowAccelChar(false);
}

void TZYKDBLabel::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBLabel::Loaded() {
  Inherited::Loaded();
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBLabel::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBLabel::Dispatch(TMessage& message) {
  // A data link query ends here with the binding's answer, and the base does not see it.
  if (!binding_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

void TZYKDBLabel::DataChange(TObject* sender) {
  SetCaption(binding_.FieldText());
  if (OnDataChange) OnDataChange(sender);
}

// The fill label.

ZYK_CLASS_DEFINITION(TZYKDBLabelFill)
void TZYKDBLabelFill::Describe(ClassBuilder<TZYKDBLabelFill>& c) { DescribeBinding(c); }

// Unlike the other two labels, this one leaves ShowAccelChar as the base set it.
void TZYKDBLabelFill::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, false);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBLabelFill::DataChange);
}

void TZYKDBLabelFill::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBLabelFill::Loaded() {
  Inherited::Loaded();
  // Calls DataChange directly, since loading alone does not count as a data change of the link.
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBLabelFill::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBLabelFill::Dispatch(TMessage& message) {
  if (!binding_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

// There is no public event to pass the sender to, so setting the caption is the whole effect.
void TZYKDBLabelFill::DataChange(TObject*) { SetCaption(binding_.FieldText()); }

}  // namespace zyk
