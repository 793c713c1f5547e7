// The list image: one item of a linked image list or bitmap list, inside its bevel. With SilentMove it composes
// the picture off screen over the parent's back bitmap, so that it moves over a picture without flicker.
#pragma once

#include <zyk/controls/images/base_image.h>

namespace zyk {

class TZYKCustomLImage : public TZYKBaseImage {
  ZYK_CLASS(TZYKCustomLImage, TZYKBaseImage)

 public:
  void Create(TComponent* owner) override;

  /// 0 ForceTransparent (drawn without its transparent colour), 1 SilentMove.
  bool GetBool(int index) const { return index == 0 ? forceTransparent_ : silentMove_; }
  void SetBool(int index, bool value);
  bool ForceTransparent() const { return forceTransparent_; }
  bool SilentMove() const { return silentMove_; }

  win::HPALETTE GetPalette() override;

 protected:
  /// True unless a linked list holds the item ListIndex / ImageIndex.
  bool GetEmpty() override;
  bool CorrectBounds() override;
  /// $0040 with ForceTransparent, then the style's flags.
  uint16_t ListFlags() const { return Flags(forceTransparent_ ? 0x0040 : 0); }
  /// SilentMove over a parent panel that offers a back bitmap.
  bool SilentMoveServes();

 private:
  bool forceTransparent_ = false;
  bool silentMove_ = false;
};

class TZYKLImage : public TZYKCustomLImage {
  ZYK_CLASS(TZYKLImage, TZYKCustomLImage)

 protected:
  void Paint() override;
  bool CheckOptimized() override;

 private:
  void DrawSilently(const TRect& picture, uint16_t flags);
  void DrawDirectly(const TRect& picture, uint16_t flags);
};

}  // namespace zyk
