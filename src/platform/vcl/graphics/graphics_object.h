// The base of pens, brushes and fonts: a shared change event.
#pragma once

#include <zyk/platform/rtl/objects/persistent.h>

namespace zyk {

class TGraphicsObject : public TPersistent {
  ZYK_CLASS(TGraphicsObject, TPersistent)
  void Anchor() override;

 public:
  /// Fires after every real change; the sender is the object itself.
  TNotifyEvent OnChange;

 protected:
  virtual void Changed() { OnChange(this); }
};

}  // namespace zyk
