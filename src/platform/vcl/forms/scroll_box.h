// The scroll box: a bordered container of controls that scrolls its content.
#pragma once

#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

/// A bordered box of controls that scrolls its content.
class TScrollBox : public TScrollingWinControl {
  ZYK_CLASS(TScrollBox, TScrollingWinControl)

 public:
  void Create(TComponent* owner) override;

  /// bsSingle (the default) draws a sunken edge; bsNone none.
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;

 private:
  TFormBorderStyle borderStyle_ = bsSingle;
};

}  // namespace zyk
