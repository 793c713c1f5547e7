/*
 * Passes a data set's events to the links and to the source's own handlers, and puts the data set
 * into its edit state when a link asks for it. Changing the data set or the enabled flag sends
 * deUpdateState, on which each link reads the state again. Data set and links are held by plain
 * pointers, so both sides must unregister before they go.
 */
#include <zyk/platform/db/links/data_source.h>

#include <algorithm>

#include <zyk/platform/db/links/data_link.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TDataSource)
void TDataSource::Describe(ClassBuilder<TDataSource>& c) {
  c.Published("AutoEdit", &TDataSource::AutoEdit, &TDataSource::SetAutoEdit).Default(true);
  c.Published("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
  c.Published("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled).Default(true);
  c.Published("OnStateChange", &TDataSource::OnStateChange);
  c.Published("OnDataChange", &TDataSource::OnDataChange);
  c.Published("OnUpdateData", &TDataSource::OnUpdateData);
}

void TDataSource::Create(TComponent* owner) { Inherited::Create(owner); }

void TDataSource::Destroy() {
  // The source's own handlers belong to components that may be gone already.
  OnStateChange = {};
  OnDataChange = {};
  OnUpdateData = {};
  // The links go first, each told as it goes; then the components that asked to be told hear of the freeing.
  while (!links_.empty()) links_.back()->SetDataSource(nullptr);
  SetDataSet(nullptr);
  Inherited::Destroy();
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == dataSet_) SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet* value) {
  if (value == dataSet_) return;
  if (dataSet_) {
    dataSet_->RemoveDataSource(this);
    dataSet_->RemoveFreeNotification(this);
  }
  dataSet_ = value;
  if (dataSet_) {
    dataSet_->AddDataSource(this);
    dataSet_->FreeNotification(this);
  }
  DataEvent(deUpdateState, nullptr);
}

TDataSetState TDataSource::State() const { return dataSet_ && enabled_ ? dataSet_->State() : dsInactive; }

void TDataSource::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  DataEvent(deUpdateState, nullptr);
}

void TDataSource::Edit() {
  // State() gives dsInactive without a data set, so dsBrowse also proves that dataSet_ is set. A
  // data set already editing or inserting is left as it is.
  if (autoEdit_ && State() == dsBrowse) dataSet_->Edit();
}

void TDataSource::AddDataLink(TDataLink* link) {
  if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void TDataSource::RemoveDataLink(TDataLink* link) { std::erase(links_, link); }

void TDataSource::DataEvent(TDataEvent event, TObject* info) {
  // State events pass even while disabled, because links learn from them that the source was
  // switched off. lastState_ is stored before the handler runs, so an event raised from inside it
  // compares with the new state.
  if (event == deUpdateState) {
    const TDataSetState state = State();
    if (state != lastState_) {
      lastState_ = state;
      if (OnStateChange) OnStateChange(this);
    }
  } else if (!enabled_) {
    return;
  }
  // A link may go, or come, while the others are told.
  const std::vector<TDataLink*> links = links_;
  // A link that left meanwhile fails the second lookup and is not called; a link that joined is
  // not in the copy, but has read the state itself in SetDataSource.
  for (TDataLink* link : links)
    if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->DataEvent(event, info);
  if (event == deFieldChange || event == deRecordChange || event == deDataSetChange || event == deDataSetScroll ||
      event == deLayoutChange) {
    if (OnDataChange) OnDataChange(this, event == deFieldChange ? static_cast<TField*>(info) : nullptr);
  } else if (event == deUpdateRecord) {
    if (OnUpdateData) OnUpdateData(this);
  }
}

}  // namespace zyk
