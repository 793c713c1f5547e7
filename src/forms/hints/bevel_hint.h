// The bevelled hint: a borderless hint window that paints the component's bevel and draws its text with the
// caption effects.
#pragma once

#include <zyk/forms/hints/custom_hint.h>
#include <zyk/foundation/graphics/bevel.h>

namespace zyk {

class TZYKHint : public TZYKCustomHint {
  ZYK_CLASS(TZYKHint, TZYKCustomHint)

 public:
  /// At design time refuses a second one on a form or data module, or another owner.
  void Create(TComponent* owner) override;
  void SetEnabled(bool value) override;

  TZYKBevel* Bevel() const { return bevel_.Get(); }
  void SetBevel(TZYKBevel* value) { bevel_->Assign(value); }

 protected:
  void Destroy() override;

 private:
  Owned<TZYKBevel> bevel_;
};

class TZYKHintWindow : public THintWindow {
  ZYK_CLASS(TZYKHintWindow, THintWindow)

 public:
  void Create(TComponent* owner) override;
  /// Sizes the window to the text measured with the current hint component's settings.
  void ActivateHint(TRect rect, const std::string& hint) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
};

/// The enabled bevelled hint whose settings the hint windows use; nullptr when none.
TZYKHint* ZYKCurrentHint();

}  // namespace zyk
