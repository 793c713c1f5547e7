// Data modules: non-visual containers of components, read from a layout as forms are.
#pragma once

#include <zyk/platform/rtl/objects/component.h>

namespace zyk {

/// A non-visual container of components, read from a layout like a form.
class TDataModule : public TComponent {
  ZYK_CLASS(TDataModule, TComponent)

 public:
  void Create(TComponent* owner) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

 protected:
  void AfterConstruction() override;
  void Destroy() override;
};

}  // namespace zyk
