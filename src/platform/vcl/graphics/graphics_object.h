// The base of fonts, pens and brushes: a persistent that says when it changes.
#pragma once

#include <zyk/platform/rtl/event.h>
#include <zyk/platform/rtl/persistent.h>

namespace zyk {

class TGraphicsObject : public TPersistent {
  ZYK_CLASS(TGraphicsObject, TPersistent)

 public:
  /// Fires after a real change (and on every Assign); the sender is the object.
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
};

}  // namespace zyk
