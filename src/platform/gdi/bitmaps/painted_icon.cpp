/*
 * Lets a callback paint a colour bitmap and a 1-bit mask through two memory DCs, then joins both
 * into one icon.
 */
#include <zyk/platform/gdi/bitmaps/painted_icon.h>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/guards.h>

namespace zyk::gdi {

win::HICON PaintIcon(int width, int height, const std::function<bool(win::HDC image, win::HDC mask)>& paint) {
  OwnedObject image;
  OwnedObject mask;
  bool painted = false;
  {
    // This scope ends the selections and the DCs before the bitmaps are read below; the owners
    // outside it keep the bitmaps alive until then.
    MemoryDC imageDc;
    MemoryDC maskDc;
    image.Reset(win::CreateCompatibleBitmap(0, width, height));
    mask.Reset(win::CreateBitmap(width, height, 1, 1, nullptr));
    SelectedObject imageSelected(imageDc, image.Get());
    SelectedObject maskSelected(maskDc, mask.Get());
    // Outside the picture: black in the image and white in the mask, so that the screen shows through.
    win::PatBlt(imageDc, 0, 0, width, height, win::BLACKNESS);
    win::PatBlt(maskDc, 0, 0, width, height, win::WHITENESS);
    painted = paint(imageDc, maskDc);
  }
  if (!painted) return 0;
  win::ICONINFO info;
  info.hbmMask = mask.Get();
  info.hbmColor = image.Get();
  // The icon gets copies of both bitmaps, so the owners may free theirs on return.
  return win::CreateIconIndirect(&info);
}

}  // namespace zyk::gdi
