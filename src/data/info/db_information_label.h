// Labels that show facts about a data set rather than a field: one chosen fact (records, the current record, the
// state, the record size, the fields, modified, read-only), or the state as text with a matching glyph. Their line
// is composed from a caption, separators, the value and a unit text each time it is painted or measured.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/labels/base_label.h>
#include <zyk/data/info/db_info_link.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

ZYK_ENUM(TZYKDBInfoTypes, itDBRecords, itDBCurrentRecord, itDBCurrent_All, itDBState, itDBRecordSize, itDBFieldCount,
         itDBModified, itDBReadOnly)

/// The standard caption of a fact ("Records", "Current record", ...).
std::string ZYKDBInfoStandardCaption(TZYKDBInfoTypes info);
/// The word of a data source's state ("browsing", "editing", ...); empty for a state without one.
std::string ZYKDBStateText(TDataSetState state);
/// The value of a fact as the information label shows it: "n/a" without an open data set (a closed one shows
/// "inactive" for the state). itDBReadOnly says "yes" when `readOnly` (the label's link) is set or the data set
/// cannot be modified.
std::string ZYKDBInfoValue(TDataSource* source, TZYKDBInfoTypes info, bool readOnly);

/// What both information labels keep: the link to the data source and the parts of the line.
class TZYKDBInfoParts {
 public:
  /// Makes the link; its data and active changes go to `change`.
  void Create(TComponent* label, TNotifyEvent change);
  void Destroy();

  TZYKDBInfoDataLink& Link() const { return *link_; }
  TDataSource* DataSource() const { return link_ ? link_->DataSource() : nullptr; }
  /// Answers whether the data source changed; a new one is asked to tell the label when it is freed.
  bool SetDataSource(TDataSource* value);
  /// The freed data source is let go.
  void Notification(TComponent* component, TOperation operation);
  /// Puts the link into a CM_GETDATALINK message's result; false for any other message.
  bool AnswerDataLink(TMessage& message) const;
  /// The line of `caption` (the standard or own one) and `value`; `ownCaption` is the label's Caption property.
  std::string Line(const std::string& caption, const std::string& ownCaption, const std::string& value) const;

  bool useStandardCaption = true;
  int8_t insertDB = -1;
  int8_t insertTabs = 1;
  std::string units;

 private:
  TComponent* label_ = nullptr;
  Owned<TZYKDBInfoDataLink> link_;
};

class TZYKDBInformationLabel : public TZYKBaseLabel {
  ZYK_CLASS(TZYKDBInformationLabel, TZYKBaseLabel)

 public:
  void Create(TComponent* owner) override;

  TDataSource* Datasource() const { return parts_.DataSource(); }
  void SetDataSource(TDataSource* value);
  TZYKDBInfoTypes Info() const { return info_; }
  void SetInfo(TZYKDBInfoTypes value);
  bool UseStandardCaption() const { return parts_.useStandardCaption; }
  void SetStandartCaption(bool value);
  /// Where a colon goes: -1 nowhere, 0 right after the caption, k right after the k-th tab.
  int8_t InsertDB() const { return parts_.insertDB; }
  void SetInsertDB(int8_t value);
  /// Tab characters between caption and value; none when negative.
  int8_t InsertTabs() const { return parts_.insertTabs; }
  void SetInsertTabs(int8_t value);
  /// Written directly after the value.
  const std::string& Units() const { return parts_.units; }
  void SetUnits(const std::string& value);
  TZYK3DCaption& Font3D() const { return *font3D_; }
  void SetFont3D(TZYK3DCaption* value) { font3D_->Assign(value); }
  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value) { bevel_->Assign(value); }
  TZYKDBInfoDataLink& DataLink() const { return parts_.Link(); }

  /// Composes the line shown now into `text`; always true.
  bool ReturnCaption(std::string& text);
  void GetLabelText(std::string& text) override { ReturnCaption(text); }
  void CorrectBounds() override;

 protected:
  void Destroy() override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;

 private:
  TZYKDBInfoParts parts_;
  TZYKDBInfoTypes info_ = itDBRecords;
  Owned<TZYK3DCaption> font3D_;
  Owned<TZYKBevel> bevel_;
};

}  // namespace zyk
