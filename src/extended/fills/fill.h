// A windowless area painted with a fill object inside its bevel, a caption on top. It is transparent exactly
// while its fill leaves parts of the area unpainted.
#pragma once

#include <zyk/controls/base/graphic_controls.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/fill_object.h>

namespace zyk {

class TZYKFill : public TZYKGraphicControl {
  ZYK_CLASS(TZYKFill, TZYKGraphicControl)

 public:
  void Create(TComponent* owner) override;

  TZYKCaption& Caption() const { return *caption_; }
  void SetCaption(TZYKCaption* value) { caption_->Assign(value); }
  TZYKFillObject& FillObject() const { return *fillObject_; }
  void SetFillObject(TZYKFillObject* value) { fillObject_->Assign(value); }
  /// The fill's palette; 0 for a fill without one.
  win::HPALETTE GetPalette() const { return fillObject_->GetPalette(); }

 protected:
  void Destroy() override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override;
  void GetIMLChange(TObject* sender) override;

 private:
  Owned<TZYKCaption> caption_;
  Owned<TZYKFillObject> fillObject_;
};

}  // namespace zyk
