/*
 * Binds the month calendar to a date field and lets days be picked while the data set is editing.
 * A left click asks the link to edit, EditingChange then lifts ReadOnly, the inherited mouse
 * handling picks the day, and DoDateChange marks the link as modified. Leaving the calendar writes
 * the day through UpdateData, after which DataChange shows the field's date again.
 */
#include <zyk/data/editing/db_calendar.h>

#include <zyk/data/binding/leave_control.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/constants.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBCalendar)
void TZYKDBCalendar::Describe(ClassBuilder<TZYKDBCalendar>& c) {
  c.Publish({"Cursor",
             "Hint",
             "HelpContext",
             "About",
             "Align",
             "Bevel",
             "CellStyle",
             "DayCaptionCellStyle",
             "DayCaptions",
             "DayDirection",
             "DragMode",
             "FillObject",
             "FixedDimens",
             "Flat",
             "GridPen",
             "Header",
             "ImageIndex",
             "ImageList",
             "ListIndex",
             "MarkedCellStyle",
             "MarkedDay",
             "ReadOnly",
             "SelectedCellStyle",
             "ShowDayHint",
             "ShowGrid",
             "ShowHint",
             "ShowSpecialDayHint",
             "SpecialDates",
             "StartDay",
             "StartWithActualDate",
             "TabOrder",
             "TabStop",
             "Transparent",
             "UseLongDayNames",
             "OnClick",
             "OnDayChange",
             "OnDateSel",
             "OnDblClick",
             "OnDragDrop",
             "OnDragOver",
             "OnDraw",
             "OnEndDrag",
             "OnKeyPressed",
             "OnMonthChange",
             "OnMouseClick",
             "OnMouseDown",
             "OnMouseEnter",
             "OnMouseExit",
             "OnMouseMove",
             "OnMouseUp",
             "OnMouseWheel",
             "OnStartDrag",
             "OnYearChange"});
  c.Redeclare("TabStop").Default(false);
  // Starts on and is stored in every form; the link's editing state decides it at run time.
  c.Redeclare("ReadOnly").NoDefault();
  c.Published("DataField", &TZYKDBCalendar::DataField, &TZYKDBCalendar::SetDataField);
  c.Published("DataSource", &TZYKDBCalendar::DataSource, &TZYKDBCalendar::SetDataSource);
}

void TZYKDBCalendar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, true);
  TFieldDataLink& link = binding_.Link();
  link.OnDataChange = TNotifyEvent::Bind(this, &TZYKDBCalendar::DataChange);
  link.OnEditingChange = TNotifyEvent::Bind(this, &TZYKDBCalendar::EditingChange);
  link.OnUpdateData = TNotifyEvent::Bind(this, &TZYKDBCalendar::UpdateData);
  SetBoolean(kReadOnly, true);
}

void TZYKDBCalendar::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBCalendar::Loaded() {
  Inherited::Loaded();
  // The stored properties have all been read by now, so the designer can show the field's date; at
  // run time the link's own data changes do this.
  if (binding_.Designing()) DataChange(this);
}

void TZYKDBCalendar::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBCalendar::Dispatch(TMessage& message) {
  if (binding_.Bound()) {
    if (binding_.AnswerDataLink(message) || ZYKFocusBack(message, *this)) return;
    // Must come before the inherited handling of the click: opening the edit clears ReadOnly,
    // without which the same click could not pick a day.
    if (message.Msg == win::WM_LBUTTONDOWN) binding_.Edit();
  }
  Inherited::Dispatch(message);
}

void TZYKDBCalendar::DataChange(TObject* sender) {
  TFieldDataLink& link = binding_.Link();
  if (TField* field = binding_.Field()) {
    SetDate(field->AsDateTime());
    // Raised when the data changes during an edit and the calendar either lacks the focus or may
    // not change the field. A focused calendar with a changeable field leaves the flag alone.
    if ((!Focused() || !link.CanModify()) && link.Editing()) SetBoolean(kDayClicked, true);
  }
  // Fires without a field too, in which case the date shown stays as it was.
  if (OnDataChange) OnDataChange(sender);
}

void TZYKDBCalendar::EditingChange(TObject*) { SetBoolean(kReadOnly, !binding_.Link().Editing()); }

void TZYKDBCalendar::UpdateData(TObject*) { binding_.Field()->SetAsDateTime(GetDate()); }

void TZYKDBCalendar::DoDateChange() {
  Inherited::DoDateChange();
  // A date that changes while the link is not editing does not count as input for the record and
  // leaves the link unmarked.
  if (binding_.Bound() && binding_.Link().Editing()) binding_.Modified();
}

void TZYKDBCalendar::DoEnter() {
  Inherited::DoEnter();
  // Reads the field again, so that the calendar starts from the record's date and not from one
  // left showing.
  binding_.Reset();
}

void TZYKDBCalendar::DoExit() {
  if (binding_.Bound()) {
    // The picked day goes into the record, as the other editing controls do; then the field's date shows again.
    ZYKUpdateOnExit(binding_.Link(), *this, [] {});
    // Has to follow the update: a reset beforehand would discard the pending day.
    binding_.Reset();
  }
  Inherited::DoExit();
}

}  // namespace zyk
