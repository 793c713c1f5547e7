/*
 * Keeps one set of scroll bar settings and copies it into a bar on request. Changes are announced
 * through GetChange: the indexed setters call it when a value really differs, and the owned fill
 * and bevel objects are bound to it through OnChange. AssignToScrollBar pushes the values into a
 * bar, while Assign takes them over from another settings object inside one update bracket.
 * Boolean and integer indices both start at 0, so an index has a meaning only with its own
 * accessor pair.
 */
#include <zyk/controls/scrollbars/scroll_bar_object.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKScrollBarObject)
void TZYKScrollBarObject::Describe(ClassBuilder<TZYKScrollBarObject>& c) {
  using O = TZYKScrollBarObject;
  c.Published("Back", &O::Back, &O::SetBack);
  // The defaults here repeat the initial field values in the header, such as 16 for buttonWidth_.
  // VCL streaming skips a property that equals its default, so the two must change together.
  c.Published("Cursor", &O::Cursor).Default(crDefault);
  c.Published("Bevel", &O::Bevel, &O::SetBevel);
  c.Indexed("ButtonWidth", kButtonWidth, &O::GetInteger, &O::SetInteger).Default(16);
  c.Indexed("SmallChange", kSmallChange, &O::GetInteger, &O::SetInteger).Default(1);
  c.Indexed("LargeChange", kLargeChange, &O::GetInteger, &O::SetInteger).Default(10);
  c.Indexed("Transparent", kTransparent, &O::GetBoolean, &O::SetBoolean).Default(false);
  c.Indexed("Ctl3D", kCtl3D, &O::GetBoolean, &O::SetBoolean).Default(true);
  c.Indexed("ParentCtl3D", kParentCtl3D, &O::GetBoolean, &O::SetBoolean).Default(true);
  c.Published("AllowMousePos", &O::AllowMousePos).Default(true);
  c.Published("BackStyle", &O::BackStyle).Default(bsDefault);
}

void TZYKScrollBarObject::Create() {
  Inherited::Create();
  back_.Reset(New<TZYKFillObject>());
  back_->SetFillStyle(sfBrush);
  back_->Brush().SetStyle(bsSolid);
  back_->Brush().SetColor(clBlue);
  // Bound after the fill has its starting style and colour, so that setting these up announces no
  // change.
  back_->OnChange = TNotifyEvent::Bind(this, &TZYKScrollBarObject::GetChange);
  bevel_.Reset(New<TZYKBevel>());
  bevel_->SetMode(bmStandard);
  bevel_->SetStyle(lsSingleLowered);
  bevel_->OnChange = TNotifyEvent::Bind(this, &TZYKScrollBarObject::GetChange);
}

void TZYKScrollBarObject::Destroy() {
  // Both parts are unhooked before they are released, so nothing they do on the way out reaches
  // GetChange. The tests cover an object whose Create stopped early.
  if (bevel_) bevel_->OnChange = nullptr;
  if (back_) back_->OnChange = nullptr;
  bevel_.Reset();
  back_.Reset();
  Inherited::Destroy();
}

bool TZYKScrollBarObject::GetBoolean(int index) const {
  switch (index) {
    case kTransparent:
      return transparent_;
    case kCtl3D:
      return ctl3D_;
    case kParentCtl3D:
      return parentCtl3D_;
    default:
      return false;
  }
}

void TZYKScrollBarObject::SetBoolean(int index, bool value) {
  bool* field = index == kTransparent   ? &transparent_
                : index == kCtl3D       ? &ctl3D_
                : index == kParentCtl3D ? &parentCtl3D_
                                        : nullptr;
  // An unknown index or an equal value ends here without an announcement.
  if (!field || *field == value) return;
  *field = value;
  GetChange(nullptr);
}

int32_t TZYKScrollBarObject::GetInteger(int index) const {
  switch (index) {
    case kButtonWidth:
      return buttonWidth_;
    case kSmallChange:
      return smallChange_;
    case kLargeChange:
      return largeChange_;
    default:
      return 0;
  }
}

void TZYKScrollBarObject::SetInteger(int index, int32_t value) {
  int32_t* field = index == kButtonWidth   ? &buttonWidth_
                   : index == kSmallChange ? &smallChange_
                   : index == kLargeChange ? &largeChange_
                                           : nullptr;
  if (!field || *field == value) return;
  *field = value;
  GetChange(nullptr);
}

void TZYKScrollBarObject::AssignToScrollBar(TZYKScrollBar* scrollBar) const {
  if (!scrollBar) return;
  scrollBar->SetBack(back_.Get());
  scrollBar->SetBevel(bevel_.Get());
  scrollBar->SetTransparent(transparent_);
  scrollBar->SetCtl3D(ctl3D_);
  // In the VCL, writing Ctl3D clears ParentCtl3D, so this one has to come second to keep its
  // value.
  scrollBar->SetParentCtl3D(parentCtl3D_);
  // The bar's own kButtonWidth is 3, while the constant of this class is 0, so the qualifier is
  // needed.
  scrollBar->SetInteger(TZYKScrollBar::kButtonWidth, buttonWidth_);
  scrollBar->SmallChange = smallChange_;
  scrollBar->LargeChange = largeChange_;
  scrollBar->AllowMousePos = AllowMousePos;
  scrollBar->BackStyle = BackStyle;
}

void TZYKScrollBarObject::Assign(TPersistent* source) {
  auto* other = Cast<TZYKScrollBarObject>(source);
  if (!other) {
    Inherited::Assign(source);
    return;
  }
  if (other == this) return;
  // The nested Assign calls can fire OnChange and so GetChange; the bracket holds these back until
  // the remaining fields, written directly, are in place.
  BeginUpdate();
  back_->Assign(other->back_.Get());
  bevel_->Assign(other->bevel_.Get());
  transparent_ = other->transparent_;
  ctl3D_ = other->ctl3D_;
  parentCtl3D_ = other->parentCtl3D_;
  buttonWidth_ = other->buttonWidth_;
  largeChange_ = other->largeChange_;
  smallChange_ = other->smallChange_;
  AllowMousePos = other->AllowMousePos;
  BackStyle = other->BackStyle;
  Endupdate(true);
}

}  // namespace zyk
