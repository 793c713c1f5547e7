// The label with a bevel frame and an effect caption that may be rotated; the text is drawn inside the frame
// and clipped to it, and on a status bar the label leaves the bar's control gap free on its left.
#pragma once

#include <zyk/controls/labels/base_label.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/foundation/graphics/captions.h>

namespace zyk {

class TZYKCustomLabel : public TZYKBaseLabel {
  ZYK_CLASS(TZYKCustomLabel, TZYKBaseLabel)

 public:
  void Create(TComponent* owner) override;

  TZYKBevel& Bevel() const { return *bevel_; }
  /// Takes over the given object's values.
  void SetBevel(TZYKBevel* value) { bevel_->Assign(value); }
  TZYKFxCaption& FontFx() const { return *fontFx_; }
  void SetFontFx(TZYKFxCaption* value) { fontFx_->Assign(value); }

 protected:
  void Destroy() override;
  void Paint() override;
  void CorrectBounds() override;
  void FontChange(TObject* sender) override;
  bool GetEmpty() override;

 private:
  Owned<TZYKBevel> bevel_;
  Owned<TZYKFxCaption> fontFx_;
};

class TZYKLabel : public TZYKCustomLabel {
  ZYK_CLASS(TZYKLabel, TZYKCustomLabel)
  void Anchor() override;
};

}  // namespace zyk
