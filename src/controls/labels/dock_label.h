// A label that docks beside a windowed control: it stands left, right, above or below it at a margin, follows
// its moves, size, enabled and visible state, can take its height or width, can move it along, and focuses it
// when pressed.
#pragma once

#include <zyk/controls/base/docking.h>
#include <zyk/controls/labels/simple_label.h>

namespace zyk {

class TZYKCustomDockLabel : public TZYKCustomSimpleLabel {
  ZYK_CLASS(TZYKCustomDockLabel, TZYKCustomSimpleLabel)

 public:
  void Create(TComponent* owner) override;
  void DefineProperties(TFiler& filer) override;

  /// Ends the docking of the old control; a new one is asked for a free notification and, when it has a
  /// window, docked.
  void SetFocusControl(TWinControl* value) override;
  /// 0 AdjustDockedSize, 1 Docked, 2 ReflectOwnChanges.
  bool GetDockBool(int index) const { return docking_.GetBool(index); }
  void SetDockBool(int index, bool value) { docking_.SetBool(index, value); }
  bool AdjustDockedSize() const { return docking_.AdjustDockedSize(); }
  bool Docked() const { return docking_.Docked(); }
  bool ReflectOwnChanges() const { return docking_.ReflectOwnChanges(); }
  int32_t Margin() const { return docking_.Margin(); }
  void SetMargin(int32_t value) { docking_.SetMargin(value); }
  TZYKDockPosition Position() const { return docking_.Position(); }
  void SetPosition(TZYKDockPosition value) { docking_.SetPosition(value); }

  /// Hooks the control's window and places the label beside it, when docked and not loading.
  void DockControl() { docking_.DockControl(); }
  bool IsDocked() const { return docking_.IsDocked(); }
  /// Whether the control's window procedure leads to this label.
  bool Hooked() const { return docking_.Hooked(); }

 protected:
  void Destroy() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void BoundsChange(TZYKBoundsChangeStates state) override;
  void CorrectBounds() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TZYKDocking docking_{*this, focusControl_};
};

class TZYKDockLabel : public TZYKCustomDockLabel {
  ZYK_CLASS(TZYKDockLabel, TZYKCustomDockLabel)
  void Anchor() override;
};

}  // namespace zyk
