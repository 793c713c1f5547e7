/*
 * Paints a windowless area in three layers: the bevel, the fill inside it and the caption on top.
 * The caption and the fill object are owned here and report their changes to GetChange, which
 * repaints and, for the fill, first takes over its transparency. An image chosen from the image
 * list reaches the fill as its list bitmap.
 */
#include <zyk/extended/fills/fill.h>

#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKFill)
void TZYKFill::Describe(ClassBuilder<TZYKFill>& c) {
  c.Published("Caption", &TZYKFill::Caption, &TZYKFill::SetCaption);
  c.Published("FillObject", &TZYKFill::FillObject, &TZYKFill::SetFillObject);
  c.Publish({"About",      "Align",     "Bevel",       "Color",       "DragCursor",  "DragMode",
             "Enabled",    "ImageList", "ImageIndex",  "ListIndex",   "ParentColor", "ParentShowHint",
             "PopupMenu",  "ShowHint",  "Visible",     "OnClick",     "OnDblClick",  "OnDragDrop",
             "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp",   "OnStartDrag"});
}

void TZYKFill::Create(TComponent* owner) {
  Inherited::Create(owner);
  caption_ = MakeOwned<TZYKCaption>();
  caption_->OnChange = TNotifyEvent::Bind(this, &TZYKFill::GetChange);
  fillObject_ = MakeOwned<TZYKFillObject>();
  fillObject_->OnChange = TNotifyEvent::Bind(this, &TZYKFill::GetChange);
}

void TZYKFill::Destroy() {
  // The handlers are detached first so that no change reported during the release reaches a
  // control being torn down; the tests cover a Create that stopped halfway.
  if (caption_) caption_->OnChange = nullptr;
  if (fillObject_) fillObject_->OnChange = nullptr;
  caption_.Reset();
  fillObject_.Reset();
  Inherited::Destroy();
}

void TZYKFill::GetChange(TObject* sender) {
  if (sender && fillObject_ && sender == fillObject_.Get()) SetTransparent(fillObject_->GetTransparent());
  InvalidateControl();
}

bool TZYKFill::GetEmpty() {
  // A caption without text counts as nothing, while a bevel with any extent keeps the control from
  // being empty.
  return (!fillObject_ || fillObject_->GetEmpty()) && BevelExt() == 0 && (!caption_ || caption_->Caption().empty());
}

void TZYKFill::GetIMLChange(TObject* sender) {
  // Without an image the list bitmap is cleared, so an earlier image does not stay in the fill.
  if (!IMLEmpty())
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), &fillObject_->ListBitmap());
  else
    fillObject_->SetListBitmap(nullptr);
  Inherited::GetIMLChange(sender);
}

void TZYKFill::Paint() {
  if (ComponentState().Contains(csLoading)) return;
  if (GetEmpty()) {
    Inherited::Paint();
    return;
  }
  try {
    TCanvas& canvas = Canvas();
    const TRect r = Bevel().PaintBevel(canvas, ClientRect(), Transparent());
    const uint32_t offset = ZYKPackOffset(Left(), Top());  // the place in the parent's device context
    fillObject_->ClipFill(canvas, r, Color(), offset);
    const TZYKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled, dtClip};
    caption_->DrawCaption(canvas, caption_->Caption(), r, styles, canvas.Brush().Color(), offset);
  } catch (...) {
    // A fill or caption that cannot be drawn leaves what was painted so far.
  }
}

}  // namespace zyk
