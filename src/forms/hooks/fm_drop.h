// Files dropped on one windowed control of the form by another program, reported with every name in the letter
// case asked for.
#pragma once

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/forms/hooks/hook_component.h>
#include <zyk/foundation/base/strings.h>

namespace zyk {

class TZYKFMDrop : public TZYKHookComponent {
  ZYK_CLASS(TZYKFMDrop, TZYKHookComponent)

 public:
  void Create(TComponent* owner) override;

  TZYKCharCase CharCase() const { return charCase_; }
  void SetCharCase(TZYKCharCase value) { charCase_ = value; }

  TZYKFMDragDropEvent OnFMDragDrop;

 protected:
  void Init() override;
  void RestoreState() override;
  void WndProc(TMessage& message) override;

 private:
  TZYKCharCase charCase_ = ccNormal;
};

}  // namespace zyk
