/*
 * Turns one chosen fact about a data set into a line of text and paints it as a label. Changes of
 * the data link, the bevel and the line's settings end in GetChange, which refits the bounds and
 * asks for a repaint. The line is not stored: measuring and painting each fetch it through
 * LabelText, and ReturnCaption composes it from the current state. TZYKDBInfoParts owns the link
 * and the line settings, and its Create has to run before a data source can be set.
 */
#include <zyk/data/info/db_information_label.h>

#include <array>

#include <zyk/data/info/db_info_strings.h>
#include <zyk/extended/labels/information_label.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

std::string ZYKDBInfoStandardCaption(TZYKDBInfoTypes info) {
  // The enum value is the index, so this order has to follow TZYKDBInfoTypes: itDBState is 3 and
  // picks IDS_STATE.
  static constexpr std::array<const ResString*, 8> kCaptions{&IDS_RECORDS,  &IDS_CURRENTRECORD, &IDS_CURRENTALL,
                                                             &IDS_STATE,    &IDS_RECORDSIZE,    &IDS_FIELDS,
                                                             &IDS_MODIFIED, &IDS_READONLY};
  const auto index = static_cast<size_t>(info);
  // A value outside the enum gives an empty caption; a negative one turns into a huge size_t and
  // fails the same test.
  return index < kCaptions.size() ? LoadResString(*kCaptions[index]) : std::string();
}

std::string ZYKDBStateText(TDataSetState state) {
  switch (state) {
    case dsBrowse:
      return IDS_BROWSING;
    case dsEdit:
      return IDS_EDITING;
    case dsInsert:
      return IDS_INSERTING;
    case dsSetKey:
      return IDS_SETKEY;
    case dsCalcFields:
      return IDS_CALCULATING;
    case dsFilter:
      return IDS_FILTER;
    default:
      return {};
  }
}

namespace {

std::string YesNo(bool value) { return value ? IDS_YES : IDS_NO; }

}  // namespace

std::string ZYKDBInfoValue(TDataSource* source, TZYKDBInfoTypes info, bool readOnly) {
  TDataSet* data = source ? source->DataSet() : nullptr;
  // The cases below rely on this test for an open data set. A closed one gives "inactive" for
  // itDBState but "n/a" for itDBRecords; with no data set at all both give "n/a".
  if (!data || !data->Active()) return data && info == itDBState ? IDS_INACTIVE : IDS_NOTAVAILABLE;
  switch (info) {
    case itDBRecords:
      return std::to_string(data->RecordCount());
    case itDBCurrentRecord:
      return std::to_string(data->RecNo());
    case itDBCurrent_All:
      return std::to_string(data->RecNo()) + "/" + std::to_string(data->RecordCount());
    case itDBState:
      // The state is asked of the source, not of the data set; one without a word leaves the value
      // empty.
      return ZYKDBStateText(source->State());
    case itDBRecordSize:
      return std::to_string(data->RecordSize());
    case itDBFieldCount:
      return std::to_string(data->FieldCount());
    case itDBModified:
      return YesNo(data->Modified());
    case itDBReadOnly:
      return YesNo(readOnly || !data->CanModify());
  }
  // Reached only by a value outside the enum.
  return {};
}

// The parts both labels keep.

void TZYKDBInfoParts::Create(TComponent* label, TNotifyEvent change) {
  label_ = label;
  link_ = MakeOwned<TZYKDBInfoDataLink>();
  link_->OnDataChange = change;
  link_->OnActiveChange = change;
}

void TZYKDBInfoParts::Destroy() {
  // Returns here when Create has not run or the link is already gone.
  if (!link_) return;
  // The handlers are cleared before the link is released, so that letting go of the source cannot
  // call back into a label being destroyed.
  link_->OnDataChange = {};
  link_->OnActiveChange = {};
  link_->OnEditingChange = {};
  link_->OnUpdateData = {};
  link_.Reset();
}

bool TZYKDBInfoParts::SetDataSource(TDataSource* value) {
  // The link is used unchecked, so this needs Create first. An unchanged source answers false,
  // which spares the caller a refresh.
  if (value == link_->DataSource()) return false;
  link_->SetDataSource(value);
  // Source and label may have different owners; this request makes the source's removal reach the
  // label's Notification all the same.
  if (value) value->FreeNotification(label_);
  return true;
}

void TZYKDBInfoParts::Notification(TComponent* component, TOperation operation) {
  // The link is tested because notifications can arrive while the label has none, before Create
  // made it or after Destroy released it.
  if (operation == opRemove && link_ && component == link_->DataSource()) SetDataSource(nullptr);
}

bool TZYKDBInfoParts::AnswerDataLink(TMessage& message) const {
  if (message.Msg != CM_GETDATALINK) return false;
  message.Result = reinterpret_cast<win::LRESULT>(link_.Get());
  return true;
}

std::string TZYKDBInfoParts::Line(const std::string& caption, const std::string& ownCaption,
                                  const std::string& value) const {
  // The line holds views of these strings, not copies; that works because the text is built before
  // the call returns.
  return ZYKDBInfoCaption({caption, ownCaption.empty(), insertDB, insertTabs, value, units});
}

// The information label.

ZYK_CLASS_DEFINITION(TZYKDBInformationLabel)
void TZYKDBInformationLabel::Describe(ClassBuilder<TZYKDBInformationLabel>& c) {
  using T = TZYKDBInformationLabel;
  c.Published("Datasource", &T::Datasource, &T::SetDataSource);
  // Without a default, Info is stored even when it is itDBRecords.
  c.Published("Info", &T::Info, &T::SetInfo).NoDefault();
  // The defaults here and below have to equal the initial values in TZYKDBInfoParts: a property at
  // its default is not stored, so a differing initial value would come back after loading.
  c.Published("UseStandardCaption", &T::UseStandardCaption, &T::SetStandartCaption).Default(true);
  c.Published("InsertDB", &T::InsertDB, &T::SetInsertDB).Default(-1);
  c.Published("InsertTabs", &T::InsertTabs, &T::SetInsertTabs).Default(1);
  c.Published("Units", &T::Units, &T::SetUnits);
  c.Published("Bevel", &T::Bevel, &T::SetBevel);
  c.Published("Font3D", &T::Font3D, &T::SetFont3D);
  c.Redeclare("Transparent").Default(false);
  c.Publish({"Alignment",      "AutoSize",    "ShowAccelChar", "Caption",      "Color",      "Font",
             "Enabled",        "Visible",     "Align",         "Cursor",       "Hint",       "ShowHint",
             "ParentShowHint", "ParentFont",  "ParentColor",   "About",        "OnClick",    "OnDblClick",
             "OnMouseDown",    "OnMouseMove", "OnMouseUp",     "OnMouseEnter", "OnMouseExit"});
}

void TZYKDBInformationLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  DisableTransMode();
  font3D_ = MakeOwned<TZYK3DCaption>();
  font3D_->OnChange = [this](TObject* sender) { FontChange(sender); };
  bevel_ = MakeOwned<TZYKBevel>();
  bevel_->OnChange = [this](TObject* sender) { GetChange(sender); };
  parts_.Create(this, [this](TObject* sender) { GetChange(sender); });
}

void TZYKDBInformationLabel::Destroy() {
  // The link goes first, so no data change can arrive while the font and bevel are released.
  parts_.Destroy();
  if (font3D_) font3D_->OnChange = nullptr;
  if (bevel_) bevel_->OnChange = nullptr;
  font3D_.Reset();
  bevel_.Reset();
  Inherited::Destroy();
}

void TZYKDBInformationLabel::SetDataSource(TDataSource* value) {
  if (parts_.SetDataSource(value)) GetChange(nullptr);
}

void TZYKDBInformationLabel::SetInfo(TZYKDBInfoTypes value) {
  if (value == info_) return;
  info_ = value;
  GetChange(nullptr);
}

void TZYKDBInformationLabel::SetStandartCaption(bool value) {
  if (value == parts_.useStandardCaption) return;
  parts_.useStandardCaption = value;
  GetChange(nullptr);
}

void TZYKDBInformationLabel::SetInsertDB(int8_t value) {
  if (value == parts_.insertDB) return;
  parts_.insertDB = value;
  GetChange(nullptr);
}

void TZYKDBInformationLabel::SetInsertTabs(int8_t value) {
  if (value == parts_.insertTabs) return;
  parts_.insertTabs = value;
  GetChange(nullptr);
}

void TZYKDBInformationLabel::SetUnits(const std::string& value) {
  if (value == parts_.units) return;
  parts_.units = value;
  GetChange(nullptr);
}

// The label's own Caption is passed on even when the standard one shows, because with no tabs it
// decides on the space. For 12 records with insertDB 0 and insertTabs 0, an empty Caption gives
// "Records:12" and a filled one "Records: 12".
bool TZYKDBInformationLabel::ReturnCaption(std::string& text) {
  const std::string own(Caption());
  const std::string caption = parts_.useStandardCaption ? ZYKDBInfoStandardCaption(info_) : own;
  // DataSource() is null without a link, so testing it first also keeps Link() from dereferencing
  // null.
  const bool readOnly = parts_.DataSource() && parts_.Link().ReadOnly();
  text = parts_.Line(caption, own, ZYKDBInfoValue(parts_.DataSource(), info_, readOnly));
  return true;
}

void TZYKDBInformationLabel::GetChange(TObject*) {
  // Bounds come first, so that the repaint covers the new size.
  CorrectBounds();
  InvalidateControl();
}

void TZYKDBInformationLabel::CorrectBounds() {
  // The font and bevel are null until Create has made them, and while a form is being read the
  // properties that decide the size may not all be set.
  if (!AutoSize() || !bevel_ || !font3D_ || Loading() || ComponentState().Contains(csReading)) return;
  TRect r = ClientRect();
  ZYKDrawTextCalcExt(Canvas(), LabelText(), font3D_.Get(), r, Font(), MultiLine(), ShowAccelChar(),
                     bevel_->BevelExtent(), 0);
  // The measured rectangle started as the client rectangle, whose origin is 0,0, so Right and
  // Bottom serve as width and height.
  SetBounds(Left(), Top(), r.Right, r.Bottom);
}

void TZYKDBInformationLabel::Paint() {
  if (Loading()) return;
  const std::string text = LabelText();
  // The fill has to precede the bevel, which it would otherwise cover; the text then goes into the
  // rectangle the bevel answers.
  if (!Transparent()) FillControl();
  const TRect r = bevel_->PaintBevel(Canvas(), ClientRect(), Transparent());
  ZYKDrawInformationLine(*this, Canvas(), r, text, font3D_.Get(), 0);
}

void TZYKDBInformationLabel::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  parts_.Notification(component, operation);
}

void TZYKDBInformationLabel::Dispatch(TMessage& message) {
  if (!parts_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

}  // namespace zyk
