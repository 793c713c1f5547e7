// What every data-aware control does for its field, written once: it owns a field link, publishes the link's
// data source and field name, hears of the data source's freeing, answers CM_GETDATALINK with the link, and
// knows the text that stands for the field.
#pragma once

#include <string>

#include <zyk/controls/meters/base_meter.h>
#include <zyk/platform/db/links/data_link.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

class TZYKFieldBinding {
 public:
  /// Makes the link of `control`; with `editing` the link's Control is the control.
  void Create(TComponent* control, bool editing);
  /// Frees the link, its data change detached first.
  void Destroy();

  TFieldDataLink& Link() const { return *link_; }
  /// Whether the link exists: not while the control's base is made, nor once it is freed.
  bool Bound() const { return static_cast<bool>(link_); }
  /// The link's steps, which do nothing while the control is made or freed (it has no link then).
  bool Edit() { return Bound() && link_->Edit(); }
  void Modified() {
    if (link_) link_->Modified();
  }
  void Reset() {
    if (link_) link_->Reset();
  }
  bool ReadOnly() const { return Bound() && link_->ReadOnly(); }
  void SetReadOnly(bool value) {
    if (link_) link_->SetReadOnly(value);
  }
  TDataSource* DataSource() const { return link_ ? link_->DataSource() : nullptr; }
  /// The link takes the data source, which is asked to tell the control when it is freed.
  void SetDataSource(TDataSource* value);
  const std::string& DataField() const { return link_->FieldName(); }
  void SetDataField(const std::string& value) { link_->SetFieldName(value); }
  TField* Field() const { return link_ ? link_->Field() : nullptr; }

  /// The freed data source is let go.
  void Notification(TComponent* component, TOperation operation);
  /// Puts the link into a CM_GETDATALINK message's result; false for any other message.
  bool AnswerDataLink(TMessage& message) const;
  /// The field's display text; without a field the control's name at design time, else empty.
  std::string FieldText() const;
  bool Designing() const { return control_->ComponentState().Contains(csDesigning); }

 private:
  TComponent* control_ = nullptr;
  Owned<TFieldDataLink> link_;
};

/// The percent (0 to 100) that a meter shows for an integer field: the value itself with `percentMode`, else
/// its place between the meter's limits; 0 without a field.
int ZYKFieldPercent(TField* field, bool percentMode, const TZYKBaseMeter& meter);

}  // namespace zyk
