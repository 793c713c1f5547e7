#include <zyk/platform/dialogs/dialog_paint_box.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TDialogPaintBox)
void TDialogPaintBox::Describe(ClassBuilder<TDialogPaintBox>& c) {
  c.Publish({"Visible", "Enabled", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  c.Published("OnPaint", &TDialogPaintBox::OnPaint);
}

void TDialogPaintBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(Left(), Top(), 105, 105);
}

void TDialogPaintBox::Paint() {
  Canvas().SetFont(&Font());
  Canvas().Brush().SetColor(Color());
  if (OnPaint) OnPaint(this);
}

}  // namespace zyk
