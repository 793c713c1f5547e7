// An image that shows the picture held by a blob field.
#pragma once

#include <string>

#include <zyk/controls/images/bitmap_image.h>
#include <zyk/data/binding/field_binding.h>

namespace zyk {

class TZYKDBNImage : public TZYKCustomNImage {
  ZYK_CLASS(TZYKDBNImage, TZYKCustomNImage)

 public:
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return binding_.DataSource(); }
  void SetDataSource(TDataSource* value) { binding_.SetDataSource(value); }
  const std::string& DataField() const { return binding_.DataField(); }
  void SetDataField(const std::string& value) { binding_.SetDataField(value); }
  /// Painting a copy fills `scratch` from the painted record's blob; otherwise the own bitmap.
  TBitmap* GetBitmap(TBitmap* scratch) override;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;

 private:
  void DataChange(TObject* sender);
  TZYKFieldBinding binding_;
};

}  // namespace zyk
