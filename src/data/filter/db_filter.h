// A non-visual component that switches a record filter of a data set on and off from one place: it holds the
// form's record-filter handler, installs it as the data set's OnFilterRecord and switches the data set's Filtered
// state. It builds no query: whatever the handler reads, the data set's records are only let through or not.
#pragma once

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/db/links/data_link.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

class TZYKDBFilter;

/// The filter's link to its data source: opening or closing the data set, and gaining or losing one, switch the
/// filter off.
class TZYKFilterDataLink : public TDataLink {
  ZYK_CLASS(TZYKFilterDataLink, TDataLink)

 public:
  void Create(TZYKDBFilter* filter);

 protected:
  void Destroy() override;
  void ActiveChanged() override;

 private:
  TZYKDBFilter* filter_ = nullptr;
};

class TZYKDBFilter : public TZYKComponent {
  ZYK_CLASS(TZYKDBFilter, TZYKComponent)

 public:
  void Create(TComponent* owner) override;

  TDataSource* DataSource() const { return link_->DataSource(); }
  /// A different data source switches the filter off on the old data set first.
  void SetDataSource(TDataSource* value);
  /// True once the filter was switched on and the data set took it; never stored, and never True in the designer.
  bool Filtered() const { return filtered_; }
  /// Ignored in the designer; True calls ActivateFilter, False DeActivateFilter.
  void SetFiltered(bool value);
  /// Installs the handler as the data set's OnFilterRecord and switches the data set's filter on. Does nothing
  /// while loading or without a data set.
  void ActivateFilter();
  /// Switches the data set's filter off (it keeps the handler) and clears Filtered. Does nothing while loading.
  void DeActivateFilter();
  const TFilterRecordEvent& OnFilterRecord() const { return onFilterRecord_; }
  /// Switches the filter off, stores the handler and hands it to the data set, also in the designer.
  void SetOnFiltered(const TFilterRecordEvent& value);
  TZYKFilterDataLink& DataLink() const { return *link_; }
  /// Answers CM_GETDATALINK with the filter's link; leaves any other message as it is.
  void Dispatch(TMessage& message);

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;

 private:
  bool Loading() const { return ComponentState().Contains(csLoading); }

  Owned<TZYKFilterDataLink> link_;
  bool filtered_ = false;
  TFilterRecordEvent onFilterRecord_;
};

}  // namespace zyk
