// Images: a windowless control that shows a picture, as it is, centred or stretched.
#pragma once

#include <zyk/platform/vcl/controls/win_control.h>
#include <zyk/platform/vcl/graphics/picture.h>

namespace zyk {

class TImage : public TGraphicControl {
  ZYK_CLASS(TImage, TGraphicControl)

 public:
  void Create(TComponent* owner) override;

  TPicture& Picture() const { return *picture_; }
  void SetPicture(TPicture* value) { picture_->Assign(value); }
  /// The picture's bitmap to draw on; an empty picture becomes a bitmap of the control's size first. Raises
  /// EInvalidOperation when the picture holds another kind of graphic.
  TCanvas& Canvas();
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  void Destroy() override;
  void Paint() override;
  /// Where the picture is drawn, in client coordinates.
  TRect DestRect() const;

 private:
  void PictureChanged(TObject*);
  Owned<TPicture> picture_;
  bool autoSize_ = false;
  bool center_ = false;
  bool stretch_ = false;
  bool transparent_ = false;
};

}  // namespace zyk
