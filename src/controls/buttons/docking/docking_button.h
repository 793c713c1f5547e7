// What the docking push button and the docking speed buttons share on top of their own kind of button: the docked
// control with its settings, the older form files' "AdjustSize", and letting the control go when freed.
#pragma once

#include <cstdint>

#include <zyk/controls/base/docking.h>
#include <zyk/controls/buttons/faces/glyph_kind.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

template <class Button>
class TZYKDockingButton : public Button {
 public:
  /// Adds the read-only block of older versions "AdjustSize", which goes to AdjustDockedSize.
  void DefineProperties(TFiler& filer) override {
    Button::DefineProperties(filer);
    filer.DefineProperty(
        "AdjustSize", [this](TReader& reader) { docking_.ReadAdjustDockedSize(reader.ReadBoolean()); }, nullptr, false);
  }

  TWinControl* Control() const { return control_; }
  /// Ends the docking of the old control; a new one is asked for a free notification and docked. The button
  /// itself is refused.
  void SetControl(TWinControl* value) {
    if (value == control_ || static_cast<TControl*>(value) == static_cast<TControl*>(this)) return;
    docking_.RestoreControl();
    control_ = value;
    if (!value) return;
    value->FreeNotification(this);
    DockControl();
  }
  /// 0 AdjustDockedSize, 1 Docked, 2 ReflectOwnChanges.
  bool GetDockBool(int index) const { return docking_.GetBool(index); }
  void SetDockBool(int index, bool value) { docking_.SetBool(index, value); }
  int32_t Margin() const { return docking_.Margin(); }
  void SetMargin(int32_t value) { docking_.SetMargin(value); }
  TZYKDockPosition Position() const { return docking_.Position(); }
  void SetPosition(TZYKDockPosition value) { docking_.SetPosition(value); }
  bool IsDocked() const { return docking_.IsDocked(); }
  bool Hooked() const { return docking_.Hooked(); }
  /// Hooks the control's window and places the button beside it, when docked and not loading.
  void DockControl() { docking_.DockControl(); }

 protected:
  TZYKDockingButton() = default;
  ~TZYKDockingButton() override = default;

  /// The docking properties both publish, in their order; an ellipsis glyph by default.
  template <class Self>
  static void DescribeDocking(ClassBuilder<Self>& c) {
    c.Indexed("AdjustDockedSize", 0, &Self::GetDockBool, &Self::SetDockBool).Default(true);
    c.Published("Control", &Self::Control, &Self::SetControl);
    c.Indexed("Docked", 1, &Self::GetDockBool, &Self::SetDockBool).Default(true);
    c.Publish("GlyphKind").Default(gkEllipsis);
    c.Published("Margin", &Self::Margin, &Self::SetMargin).Default(1);
    c.Published("Position", &Self::Position, &Self::SetPosition).Default(dpRight);
    c.Indexed("ReflectOwnChanges", 2, &Self::GetDockBool, &Self::SetDockBool).Default(true);
  }
  /// The defaults of a new docking button: docked to the right, taking the control's size, 22 x 22, an ellipsis.
  void InitDocking() {
    docking_.Init(true, true, dpRight);
    this->SetGlyphKind(gkEllipsis);
    this->SetBounds(this->Left(), this->Top(), 22, 22);
  }
  void Destroy() override {
    docking_.RestoreControl();
    control_ = nullptr;
    Button::Destroy();
  }
  /// For the button's Notification, which each button declares itself.
  void NotifyDocking(TComponent* component, TOperation operation) {
    if (operation == opRemove) docking_.Removed(component);
  }

  TWinControl* control_ = nullptr;
  TZYKDocking docking_{*this, control_};
};

}  // namespace zyk
