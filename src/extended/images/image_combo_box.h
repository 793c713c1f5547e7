// The image combo box: the library's combo box whose items show, beside their text, an image of a linked image
// list, in 3D or effect text, sized to image and wrapped text where asked.
#pragma once

#include <zyk/controls/combo/custom_combo_box.h>
#include <zyk/extended/images/image_items_host.h>

namespace zyk {

class TZYKCustomImageComboBox : public TZYKImageItemsHost<TZYKCustomComboBox> {
  ZYK_CLASS(TZYKCustomImageComboBox, TZYKImageItemsHost<TZYKCustomComboBox>)

 public:
  void Create(TComponent* owner) override;

  void SetMultiline(bool value);

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;
  void Dispatch(TMessage& message) override;
  void ApplyOwnerDrawStyle() override;
};

class TZYKImageComboBox : public TZYKCustomImageComboBox {
  ZYK_CLASS(TZYKImageComboBox, TZYKCustomImageComboBox)
  void Anchor() override;
};

}  // namespace zyk
