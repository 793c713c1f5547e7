#include <zyk/controls/labels/dock_label.h>

#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKCustomDockLabel)
void TZYKCustomDockLabel::Describe(ClassBuilder<TZYKCustomDockLabel>& c) {
  c.Indexed("AdjustDockedSize", 0, &TZYKCustomDockLabel::GetDockBool, &TZYKCustomDockLabel::SetDockBool, false)
      .Default(false);
  c.Indexed("Docked", 1, &TZYKCustomDockLabel::GetDockBool, &TZYKCustomDockLabel::SetDockBool, false).Default(true);
  c.Indexed("ReflectOwnChanges", 2, &TZYKCustomDockLabel::GetDockBool, &TZYKCustomDockLabel::SetDockBool, false)
      .Default(false);
  c.Property("Margin", &TZYKCustomDockLabel::Margin, &TZYKCustomDockLabel::SetMargin).Default(1);
  c.Property("Position", &TZYKCustomDockLabel::Position, &TZYKCustomDockLabel::SetPosition).Default(dpLeft);
}

void TZYKDockLabel::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKDockLabel)
void TZYKDockLabel::Describe(ClassBuilder<TZYKDockLabel>& c) {
  c.Publish({"AdjustDockedSize",
             "Docked",
             "ReflectOwnChanges",
             "Margin",
             "Position",
             "FocusControl",
             "Alignment",
             "Caption",
             "Font3D",
             "MultiLine",
             "ShowAccelChar",
             "Transparent",
             "About",
             "Color",
             "DragCursor",
             "DragMode",
             "Enabled",
             "Font",
             "ParentColor",
             "ParentFont",
             "ParentShowHint",
             "PopupMenu",
             "ShowHint",
             "Visible",
             "OnClick",
             "OnDblClick",
             "OnDragDrop",
             "OnDragOver",
             "OnEndDrag",
             "OnMouseDown",
             "OnMouseEnter",
             "OnMouseExit",
             "OnMouseMove",
             "OnMouseUp",
             "OnStartDrag"});
  c.Publish("AutoSize").Default(false);
}

void TZYKCustomDockLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetAutoSize(false);
  docking_.Init(false, false, dpLeft);
}

void TZYKCustomDockLabel::Destroy() {
  docking_.RestoreControl();
  focusControl_ = nullptr;
  Inherited::Destroy();
}

void TZYKCustomDockLabel::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      "AdjustSize", [this](TReader& reader) { docking_.ReadAdjustDockedSize(reader.ReadBoolean()); }, nullptr, false);
}

void TZYKCustomDockLabel::Loaded() {
  Inherited::Loaded();
  DockControl();
}

void TZYKCustomDockLabel::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && docking_.Removed(component)) return;
  Inherited::Notification(component, operation);
}

void TZYKCustomDockLabel::SetFocusControl(TWinControl* value) {
  if (value == focusControl_) return;
  docking_.RestoreControl();
  focusControl_ = value;
  if (!value) return;
  // Every control is asked, with a window or not yet: one freed before it has a window must not be left behind.
  value->FreeNotification(this);
  if (value->HandleAllocated()) DockControl();
}

void TZYKCustomDockLabel::BoundsChange(TZYKBoundsChangeStates) { docking_.PartnerMoved(); }

void TZYKCustomDockLabel::CorrectBounds() {
  if (!focusControl_ || !Docked()) {
    Inherited::CorrectBounds();
    return;
  }
  if (!AutoSize() || Loading()) return;
  TRect r = MeasuredText(0);
  if (AdjustDockedSize()) {
    if (Position() == dpTop || Position() == dpBottom)
      r.Right = Width();
    else
      r.Bottom = Height();
  }
  SetBounds(Left(), Top(), r.Right, r.Bottom);
}

void TZYKCustomDockLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Weak<TZYKCustomDockLabel> self(this);
  Inherited::MouseDown(button, shift, x, y);
  if (self) docking_.FocusControl();
}

}  // namespace zyk
