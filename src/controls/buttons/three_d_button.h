// The 3D buttons: graphic buttons whose whole face is a prepared picture. A strip of six cells holds the up, down
// and disabled pictures and a mask for each; the button lays the state's picture over its background through the
// state's mask, adds glyph and caption, and takes only the clicks that fall on a black pixel of its up mask. The
// cells come from the face generator at design time and are stored in the form file.
#pragma once

#include <cstdint>

#include <zyk/controls/buttons/faces/button_face.h>
#include <zyk/controls/buttons/faces/clip.h>
#include <zyk/controls/buttons/graphic_button.h>
#include <zyk/foundation/bitmaps/bmp_save.h>

namespace zyk {

class TZYKCustom3DButton : public TZYKBaseGraphicButton {
  ZYK_CLASS(TZYKCustom3DButton, TZYKBaseGraphicButton)

 public:
  /// The cells of the strip.
  static constexpr int kUp = 0, kDown = 1, kDisabled = 2, kUpMask = 3, kDownMask = 4, kDisabledMask = 5;

  void Create(TComponent* owner) override;
  void DefineProperties(TFiler& filer) override;

  /// The marker that offers the face generator; no data of its own.
  TZYKButtonFace* ButtonFace() const { return buttonFace_.Get(); }
  void SetButtonFace(TZYKButtonFace*) {}
  TZYKClip& Clip() const { return *clip_; }
  /// Whether the form file holds the strip compressed.
  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { compressed_ = value; }
  /// The colour depth of the strip in the form file.
  TZYKSavePixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TZYKSavePixelFormat value) { pixelFormat_ = value; }
  /// No palette is selected and realised.
  bool QuickDraw() const { return quickDraw_; }
  void SetQuickDraw(bool value);
  /// 0 for the effect button, 1 for the caption button: the face generator's mode.
  int32_t FaceKind() const { return faceKind_; }

  /// Makes the six cells from the pictures and masks, sized by `up`; nothing when `up` is empty. A nil argument
  /// leaves its cell as it was. The button keeps its size.
  void Set3DPics(TBitmap* up, TBitmap* down, TBitmap* disabled, TBitmap* upMask, TBitmap* downMask,
                 TBitmap* disabledMask);

 protected:
  void Destroy() override;
  void Paint() override;
  void GetChange(TObject* sender) override { Invalidate(); }
  bool VerifyTransparency(int x, int y) override;
  win::HPALETTE GetPalette() const;

  int32_t faceKind_ = 0;
  bool quickDraw_ = true;

 private:
  void ReadCellBitmap(TStream& stream);
  void WriteCellBitmap(TStream& stream);
  bool HasCells() const { return clip_ && clip_->CellCount() != 0; }

  Owned<TZYKButtonFace> buttonFace_;
  TZYKSavePixelFormat pixelFormat_ = spfDefault;
  Owned<TZYKClip> clip_;
  bool compressed_ = false;
};

class TZYK3DEffectButton : public TZYKCustom3DButton {
  ZYK_CLASS(TZYK3DEffectButton, TZYKCustom3DButton)

 public:
  void Create(TComponent* owner) override;
};

class TZYK3DCaptionButton : public TZYKCustom3DButton {
  ZYK_CLASS(TZYK3DCaptionButton, TZYKCustom3DButton)

 public:
  void Create(TComponent* owner) override;
};

}  // namespace zyk
