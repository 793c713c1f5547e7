#include <zyk/platform/vcl/controls/cursors.h>

#include <array>
#include <string_view>
#include <vector>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/gdi/guards.h>

namespace zyk {

namespace {

// Pictures of the cursors that the window system has no shape for: 'X' black, 'o' white, ' ' see-through.
constexpr std::string_view kArrow[] = {"X",           "XX",      "XoX",      "XooX",      "XoooX",
                                       "XooooX",      "XoooooX", "XooooooX", "XoooooooX", "XooooooooX",
                                       "XoooooXXXXX", "XooXooX", "XoX XooX", "XX  XooX",  "X    XooX"};
// What hangs below the arrow: one dragged object, or several.
constexpr std::string_view kDragBox[] = {"     XooX",       "      XXXXXXXXX", "      XoooooooX", "      XoooooooX",
                                         "      XoooooooX", "      XoooooooX", "      XXXXXXXXX"};
constexpr std::string_view kMultiDragBox[] = {"     XooX  XXXXXXX",  "      XXXXXXXXXoooX", "      XoooooooXoooX",
                                              "      XoooooooXoooX", "      XoooooooXXXXX", "      XoooooooX",
                                              "      XXXXXXXXX"};

/// A 32 x 32 cursor of the arrow with `below` under it, its hot spot at the top-left corner.
win::HCURSOR Draw(std::span<const std::string_view> below) {
  std::vector<std::string_view> rows(std::begin(kArrow), std::end(kArrow));
  rows.insert(rows.end(), below.begin(), below.end());
  constexpr int kSize = 32;
  // One-bit rows, 32 pixels each: AND (1 = see-through), then XOR (1 = white).
  std::array<uint32_t, 2 * kSize> bits{};
  for (int y = 0; y < kSize; ++y) {
    uint32_t andRow = 0xFFFFFFFFu, xorRow = 0;
    if (y < static_cast<int>(rows.size())) {
      for (int x = 0; x < kSize && x < static_cast<int>(rows[y].size()); ++x) {
        const uint32_t bit = 0x80000000u >> x;
        if (rows[y][x] == ' ') continue;
        andRow &= ~bit;
        if (rows[y][x] == 'o') xorRow |= bit;
      }
    }
    // Bits of a one-bit bitmap run from the most significant of each byte.
    bits[y] = __builtin_bswap32(andRow);
    bits[kSize + y] = __builtin_bswap32(xorRow);
  }
  const gdi::OwnedObject mask(win::CreateBitmap(kSize, 2 * kSize, 1, 1, bits.data()));
  win::ICONINFO info;
  info.fIcon = win::FALSE;
  info.hbmMask = mask.Get();
  return win::CreateIconIndirect(&info);
}

}  // namespace

win::HCURSOR StockCursorOf(TCursor index) {
  switch (index) {
    case crDefault:
    case crArrow:
      return win::LoadCursor(0, win::IDC_ARROW);
    case crCross:
      return win::LoadCursor(0, win::IDC_CROSS);
    case crIBeam:
      return win::LoadCursor(0, win::IDC_IBEAM);
    case crSize:
    case crSizeAll:
      return win::LoadCursor(0, win::IDC_SIZEALL);
    case crSizeNESW:
      return win::LoadCursor(0, win::IDC_SIZENESW);
    case crSizeNS:
    case crVSplit:
      return win::LoadCursor(0, win::IDC_SIZENS);
    case crSizeNWSE:
      return win::LoadCursor(0, win::IDC_SIZENWSE);
    case crSizeWE:
    case crHSplit:
      return win::LoadCursor(0, win::IDC_SIZEWE);
    case crUpArrow:
      return win::LoadCursor(0, win::IDC_UPARROW);
    case crHourGlass:
    case crSQLWait:
      return win::LoadCursor(0, win::IDC_WAIT);
    case crDrag: {
      static const win::HCURSOR drag = Draw(kDragBox);
      return drag;
    }
    case crMultiDrag: {
      static const win::HCURSOR multi = Draw(kMultiDragBox);
      return multi;
    }
    case crNoDrop:
    case crNo:
      return win::LoadCursor(0, win::IDC_NO);
    case crAppStart:
      return win::LoadCursor(0, win::IDC_APPSTARTING);
    case crHelp:
      return win::LoadCursor(0, win::IDC_HELP);
    case crHandPoint:
      return win::LoadCursor(0, win::IDC_HAND);
    default:
      return 0;
  }
}

}  // namespace zyk
