// The data source: the component between a data set and the links of the controls that show it.
#pragma once

#include <vector>

#include <zyk/platform/db/datasets/dataset.h>

namespace zyk {

class TDataLink;

using TDataChangeEvent = Event<void(TObject* sender, TField* field)>;

class TDataSource : public TComponent {
  ZYK_CLASS(TDataSource, TComponent)

 public:
  void Create(TComponent* owner) override;

  TDataSet* DataSet() const { return dataSet_; }
  /// Tells the links that their data set changed. A freed data set clears it.
  void SetDataSet(TDataSet* value);
  /// The data set's state; dsInactive without an open data set, or while disabled.
  TDataSetState State() const;
  /// While off, the links see no data set.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  /// Whether a link's Edit may put the data set into its edit state.
  bool AutoEdit() const { return autoEdit_; }
  void SetAutoEdit(bool value) { autoEdit_ = value; }
  /// Puts a browsing data set into its edit state when AutoEdit allows it.
  void Edit();

  /// Called by TDataLink.
  void AddDataLink(TDataLink* link);
  void RemoveDataLink(TDataLink* link);
  int DataLinkCount() const { return static_cast<int>(links_.size()); }
  /// Called by the data set: tells every link.
  void DataEvent(TDataEvent event, TObject* info);

  TNotifyEvent OnStateChange;
  TDataChangeEvent OnDataChange;
  TNotifyEvent OnUpdateData;

 protected:
  /// Detaches every link, with its notifications, before the free notifications go out.
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;

 private:
  TDataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  bool autoEdit_ = true;
  TDataSetState lastState_ = dsInactive;
  std::vector<TDataLink*> links_;
};

}  // namespace zyk
