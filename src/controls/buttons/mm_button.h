// The button-face button: a graphic button whose face is a picture of an image list for each state, of any
// shape. It reacts only where the face shown is not of its transparent colour, so a round face is pressed only
// inside the circle. Faces are chosen at design time with the face editor.
#pragma once

#include <cstdint>

#include <zyk/controls/buttons/faces/button_face.h>
#include <zyk/controls/buttons/graphic_button.h>
#include <zyk/foundation/containers/base_container.h>
#include <zyk/foundation/containers/custom_image_list.h>

namespace zyk {

class TZYKCustomMMButton : public TZYKBaseGraphicButton {
  ZYK_CLASS(TZYKCustomMMButton, TZYKBaseGraphicButton)

 public:
  void Create(TComponent* owner) override;
  void DefineProperties(TFiler& filer) override;

  /// Always nil: the property only offers the face editor.
  TZYKButtonFace* ButtonFace() const { return nullptr; }
  void SetButtonFace(TZYKButtonFace*) {}
  TZYKCustomImageList* ButtonFaceImageList() const { return faceList_; }
  /// Also for the same list or nil: the link registers anew and the button repaints.
  void SetButtonFaceImageList(TZYKCustomImageList* value);
  TZYKFaceIndex ButtonFaceIndex(TZYKButtonState state) const { return indices_[state]; }
  /// Repaints when `state` is the one shown.
  void SetButtonFaceIndex(TZYKButtonState state, TZYKFaceIndex value);
  const TZYKButtonFaceIndices& ButtonFaceIndices() const { return indices_; }
  void SetButtonFaceIndices(const TZYKButtonFaceIndices& value);
  /// The face list's transparent colour of the up face becomes the colour that the hit test skips. Needs a
  /// linked face list.
  void SetTransCol();
  TColor TransCol() const { return transCol_; }

  /// Pixels by which glyph and caption move right and down while pressed; shows at the next painting.
  int32_t CaptionDown() const { return captionDown_; }
  void SetCaptionDown(int32_t value) { captionDown_ = value; }
  /// An opaque button still leaves out the face's transparent colour.
  bool ForceTransparent() const { return forceTransparent_; }
  void SetForceTransparent(bool value);
  /// No palette is selected and realised.
  bool QuickDraw() const { return quickDraw_; }
  void SetQuickDraw(bool value);
  TZYKBitmapStyle ButtonFaceStyle() const { return faceStyle_; }
  void SetButtonFaceStyle(TZYKBitmapStyle value);
  /// The area that the last painting covered with the face picture.
  const TRect& FaceRect() const { return faceRect_; }

  /// No face list linked, or the list has no item for the state's entry.
  bool IsFaceEmpty(TZYKButtonState state) const;

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Paint() override;
  bool GetEmpty() override { return !faceList_; }
  bool VerifyTransparency(int x, int y) override;
  bool HotChangeRepaints() const override { return true; }
  /// The face link's handler: the button repaints.
  virtual void GetButtonFaceIMLChange(TObject* sender) { GetChange(sender); }
  win::HPALETTE GetPalette() const;

 private:
  bool ButtonFaceHasControl() const;
  /// The state whose face is shown for `state`: its own, or the up or down face in its place.
  TZYKButtonState FaceState(TZYKButtonState state) const;
  uint16_t DrawFlags() const;
  /// With sbAutosize, gives the button its face's size; answers whether the size changed.
  bool SizeToFace();
  /// Fills the picture being made with what lies behind the button; answers whether it could.
  bool PaintBackground(TCanvas& canvas, const TRect& client);
  /// Draws the face for `state` onto the picture being made.
  void PaintFace(TCanvas& canvas, const TRect& client, TZYKButtonState state, bool prepared);
  /// Puts the finished picture on the button; `prepared` tells whether its background was painted.
  void ShowPicture(TBitmap& picture, TZYKButtonState state, bool prepared);
  void ReadIndices(TStream& stream);
  void WriteIndices(TStream& stream);

  TZYKCustomImageList* faceList_ = nullptr;
  Owned<TZYKChangeLink> faceLink_;
  TZYKButtonFaceIndices indices_{};
  int32_t captionDown_ = 1;
  TColor transCol_ = static_cast<TColor>(0xFFFFFF);
  bool forceTransparent_ = true;
  bool quickDraw_ = false;
  TZYKBitmapStyle faceStyle_ = sbNone;
  TRect faceRect_{};
};

class TZYKMMButton : public TZYKCustomMMButton {
  ZYK_CLASS(TZYKMMButton, TZYKCustomMMButton)
  void Anchor() override;
};

}  // namespace zyk
