#include <zyk/data/filter/db_filter.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKFilterDataLink)
void TZYKFilterDataLink::Describe(ClassBuilder<TZYKFilterDataLink>&) {}

void TZYKFilterDataLink::Create(TZYKDBFilter* filter) {
  Inherited::Create();
  filter_ = filter;
}

void TZYKFilterDataLink::Destroy() {
  filter_ = nullptr;
  Inherited::Destroy();
}

void TZYKFilterDataLink::ActiveChanged() {
  if (filter_) filter_->DeActivateFilter();
}

ZYK_CLASS_DEFINITION(TZYKDBFilter)
void TZYKDBFilter::Describe(ClassBuilder<TZYKDBFilter>& c) {
  using T = TZYKDBFilter;
  c.Property("About", &T::about_);
  c.Published("DataSource", &T::DataSource, &T::SetDataSource);
  c.Published("Filtered", &T::Filtered, &T::SetFiltered).Default(false).NotStored();
  // A form file binds the handler in place; it reaches the data set when the filter is switched on.
  c.Published("OnFilterRecord", &T::onFilterRecord_);
}

void TZYKDBFilter::Create(TComponent* owner) {
  Inherited::Create(owner);
  link_ = MakeOwned<TZYKFilterDataLink>(this);
}

void TZYKDBFilter::Destroy() {
  // The data set keeps the handler it was given, as it does when the filter is switched off.
  link_.Reset();
  Inherited::Destroy();
}

void TZYKDBFilter::SetDataSource(TDataSource* value) {
  if (value != link_->DataSource()) {
    DeActivateFilter();
    link_->SetDataSource(value);
  }
  if (value) value->FreeNotification(this);
}

void TZYKDBFilter::SetFiltered(bool value) {
  if (ComponentState().Contains(csDesigning)) return;
  if (value)
    ActivateFilter();
  else
    DeActivateFilter();
}

void TZYKDBFilter::ActivateFilter() {
  TDataSet* data = link_ ? link_->DataSet() : nullptr;
  if (Loading() || !data) return;
  data->OnFilterRecord = onFilterRecord_;
  data->SetFiltered(true);
  filtered_ = data->Filtered();
}

void TZYKDBFilter::DeActivateFilter() {
  if (Loading()) return;
  // Cleared first: the links that switching the data set's filter tells find the filter off.
  filtered_ = false;
  if (TDataSet* data = link_ ? link_->DataSet() : nullptr) data->SetFiltered(false);
}

void TZYKDBFilter::SetOnFiltered(const TFilterRecordEvent& value) {
  if (filtered_) DeActivateFilter();
  onFilterRecord_ = value;
  if (TDataSet* data = link_->DataSet()) {
    data->OnFilterRecord = nullptr;
    data->OnFilterRecord = onFilterRecord_;
  }
}

void TZYKDBFilter::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && link_ && component == link_->DataSource()) SetDataSource(nullptr);
}

void TZYKDBFilter::Dispatch(TMessage& message) {
  if (message.Msg == CM_GETDATALINK) message.Result = reinterpret_cast<win::LRESULT>(link_.Get());
}

}  // namespace zyk
