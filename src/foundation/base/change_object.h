// The root of the library's value objects and non-visual components, and their change protocol.
//
// A setter stores its value and calls Change. Change fires OnChange with the object as sender,
// unless the object is updating or nobody listens. An owner points a sub-object's OnChange at its
// own GetChange, so a change climbs one level at a time and the sender becomes the owner.
// BeginUpdate sets a flag and nothing more: there is no nesting count, the first Endupdate ends the
// batch, and changes suppressed meanwhile are not remembered.
#pragma once

#include <zyk/platform/rtl/guards.h>
#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/objects/persistent.h>

namespace zyk {

/// The change protocol over either root, value object or component: written once, given to both.
template <class Root>
class TZYKChanging : public Root {
 public:
  /// Fires OnChange (sender: this object) unless updating or unassigned.
  virtual void Change();
  /// The target owners give their sub-objects' OnChange; the base ignores Sender and calls Change.
  virtual void GetChange(TObject* sender);
  void BeginUpdate() { updating_ = true; }
  /// Ends the batch (whatever number of BeginUpdate calls began it) and, when asked, tells of one change.
  void Endupdate(bool doChange);
  bool Updating() const { return updating_; }
  /// Runs `work` as one batch, which ends (with one change when `doChange`) also when `work` raises.
  template <class F>
  void Batch(bool doChange, F&& work) {
    BeginUpdate();
    ScopeExit endOnError([this, doChange] { Endupdate(doChange); });
    work();
    endOnError.Dismiss();  // a handler of the change may raise: on the way out it raises from here
    Endupdate(doChange);
  }

  TNotifyEvent OnChange;

 protected:
  TZYKChanging() = default;
  ~TZYKChanging() override = default;

 private:
  bool updating_ = false;
};

extern template class TZYKChanging<TPersistent>;
extern template class TZYKChanging<TComponent>;

/// The base of every value object that a control or component owns and publishes.
class TZYKObject : public TZYKChanging<TPersistent> {
  ZYK_CLASS(TZYKObject, TPersistent)
  void Anchor() override;
};

/// The setter convention of value objects: an unchanged value is ignored, a new one stored and announced.
template <class T, class O>
void Store(O& object, T& field, T value) {
  if (field == value) return;
  field = value;
  object.Change();
}

/// The root of the library's non-visual components; descendants publish `About`.
class TZYKCustomComponent : public TZYKChanging<TComponent> {
  ZYK_CLASS(TZYKCustomComponent, TComponent)
  void Anchor() override;

 protected:
  /// The design-time About text; never read by code.
  std::string about_;
};

/// The common base of the library's non-visual components.
class TZYKComponent : public TZYKCustomComponent {
  ZYK_CLASS(TZYKComponent, TZYKCustomComponent)
  void Anchor() override;
};

}  // namespace zyk
