// The image list box: a list box whose items show, beside their text, an image of a linked image list, in 3D or
// effect text, sized to image and wrapped text where asked, and painted over the back bitmap that its parent or
// the form's shape offers when transparent.
#pragma once

#include <zyk/extended/images/image_items_host.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

namespace zyk {

class TZYKCustomImageListBox : public TZYKImageItemsHost<TCustomListBox> {
  ZYK_CLASS(TZYKCustomImageListBox, TZYKImageItemsHost<TCustomListBox>)

 public:
  void Create(TComponent* owner) override;

  void SetMultiline(bool value);
  /// Painted over the back bitmap of the parent or the form's shape, where one is offered.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void CreateParams(TCreateParams& params) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void ApplyOwnerDrawStyle() override;

 private:
  /// Transparent, and a back bitmap is offered.
  bool BackBitmapAvailable();
  /// Copies the rectangle of the back bitmap that lies under `r` of the client area onto the canvas.
  void PaintBack(const TRect& r);
  void DrawRequest(const win::DRAWITEMSTRUCT& request);

  bool transparent_ = false;
  bool scrolling_ = false;
  std::string about_;
};

class TZYKImageListBox : public TZYKCustomImageListBox {
  ZYK_CLASS(TZYKImageListBox, TZYKCustomImageListBox)
  void Anchor() override;
};

}  // namespace zyk
