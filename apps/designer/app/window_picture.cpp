#include "app/window_picture.h"

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/png.h>
#include <zyk/platform/gdi/guards.h>
#include <zyk/platform/user/painting/window_dc_guard.h>

namespace zyk::designer {

bool SaveScreenPicture(const std::string& path, int width, int height) {
  user::TakenDC screen(0);
  gdi::MemoryDC memory(screen);
  gdi::OwnedObject bitmap(win::CreateCompatibleBitmap(screen, width, height));
  {
    gdi::SelectedObject selected(memory, bitmap.Get());
    win::BitBlt(memory, 0, 0, width, height, screen, 0, 0, win::SRCCOPY);
  }
  return gdi::SaveBitmapPng(static_cast<win::HBITMAP>(bitmap.Get()), path);
}

}  // namespace zyk::designer
