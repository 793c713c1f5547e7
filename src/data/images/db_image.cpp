/*
 * Copies the picture in a blob field into the image's own bitmap whenever the link reports a data
 * change. Data flows one way: no update handler is connected, so the field is never written here.
 * For copies of other records, GetBitmap fills the caller's bitmap instead.
 */
#include <zyk/data/images/db_image.h>

#include <zyk/platform/db/fields/field_kinds.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKDBNImage)
void TZYKDBNImage::Describe(ClassBuilder<TZYKDBNImage>& c) {
  c.Published("DataField", &TZYKDBNImage::DataField, &TZYKDBNImage::SetDataField);
  c.Published("DataSource", &TZYKDBNImage::DataSource, &TZYKDBNImage::SetDataSource);
}

void TZYKDBNImage::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  binding_.Create(this, false);
  binding_.Link().OnDataChange = TNotifyEvent::Bind(this, &TZYKDBNImage::DataChange);
}

void TZYKDBNImage::Destroy() {
  binding_.Destroy();
  Inherited::Destroy();
}

void TZYKDBNImage::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  binding_.Notification(component, operation);
}

void TZYKDBNImage::Dispatch(TMessage& message) {
  if (!binding_.AnswerDataLink(message)) Inherited::Dispatch(message);
}

void TZYKDBNImage::DataChange(TObject*) {
  // Emptied first, so that a missing field or one that is not a blob leaves no picture of the
  // previous record.
  SetBitmap(nullptr);
  TField* field = binding_.Field();
  if (field && Cast<TBlobField>(field)) Bitmap()->Assign(field);
  const TZYKTransparentMode mode = TransparentStyle().Mode();
  if (mode == tpNone || mode == tpTransparentColor) Repaint();
}

TBitmap* TZYKDBNImage::GetBitmap(TBitmap* scratch) {
  // A null scratch asks for the own bitmap. Otherwise scratch is always returned, unchanged if
  // there is no blob field to read.
  if (!scratch) return Bitmap();
  TField* field = binding_.Field();
  if (field && field->IsBlob()) scratch->Assign(field);
  return scratch;
}

}  // namespace zyk
