#include <zyk/platform/user/shell/notify_icon.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/shell/detail/tray_events.h>
#include <zyk/platform/user/windows/window_state.h>

namespace zyk::win {

namespace {

/// What the notification area shows where the icon is transparent, and for an icon without a picture.
constexpr uint32_t kTrayBackground = 0xC0C0C0;
constexpr int kEmptyIconSize = 16;

struct ShownIcon {
  uint32_t displayId = 0;
  UINT callbackMessage = 0;
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  std::string tip;
};

struct Tray {
  std::map<std::pair<HWND, UINT>, ShownIcon> icons;
  uint32_t nextId = 1;
};

Tray& TheTray() {
  static Tray tray;
  return tray;
}

/// The icon on the tray's grey; an empty square for none.
void TakePicture(HICON icon, ShownIcon& shown) {
  IconImage image;
  if (!icon || !GetIconImage(icon, &image) || image.width <= 0 || image.height <= 0) {
    shown.width = shown.height = kEmptyIconSize;
    shown.pixels.assign(kEmptyIconSize * kEmptyIconSize, kTrayBackground);
    return;
  }
  shown.width = image.width;
  shown.height = image.height;
  shown.pixels.resize(image.argb.size());
  for (size_t i = 0; i < image.argb.size(); ++i) {
    const uint32_t p = image.argb[i];
    const uint32_t alpha = p >> 24;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const uint32_t fore = (p >> shift) & 0xFF, back = (kTrayBackground >> shift) & 0xFF;
      out |= ((fore * alpha + back * (255 - alpha) + 127) / 255) << shift;
    }
    shown.pixels[i] = out;
  }
}

std::string TipOf(const NOTIFYICONDATA& data) {
  return std::string(data.szTip, strnlen(data.szTip, sizeof data.szTip));
}

bool Show(const ShownIcon& shown) {
  user::PixelView view{shown.pixels.data(), shown.width, shown.height, shown.width};
  return user::TheDisplay().SetTrayIcon(shown.displayId, view, shown.tip);
}

}  // namespace

BOOL Shell_NotifyIcon(DWORD message, const NOTIFYICONDATA* data) {
  if (!data || !user::AvailableDisplay()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Tray& tray = TheTray();
  const std::pair<HWND, UINT> key{data->hWnd, data->uID};
  const auto found = tray.icons.find(key);
  switch (message) {
    case NIM_ADD: {
      if (found != tray.icons.end()) break;
      ShownIcon shown;
      shown.displayId = tray.nextId++;
      if (data->uFlags & NIF_MESSAGE) shown.callbackMessage = data->uCallbackMessage;
      TakePicture(data->uFlags & NIF_ICON ? data->hIcon : 0, shown);
      if (data->uFlags & NIF_TIP) shown.tip = TipOf(*data);
      if (!Show(shown)) break;
      tray.icons.emplace(key, std::move(shown));
      return TRUE;
    }
    case NIM_MODIFY: {
      if (found == tray.icons.end()) break;
      ShownIcon& shown = found->second;
      if (data->uFlags & NIF_MESSAGE) shown.callbackMessage = data->uCallbackMessage;
      if (data->uFlags & NIF_ICON) TakePicture(data->hIcon, shown);
      if (data->uFlags & NIF_TIP) shown.tip = TipOf(*data);
      return Show(shown) ? TRUE : FALSE;
    }
    case NIM_DELETE: {
      if (found == tray.icons.end()) break;
      user::TheDisplay().RemoveTrayIcon(found->second.displayId);
      tray.icons.erase(found);
      return TRUE;
    }
    default:
      break;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

}  // namespace zyk::win

namespace zyk::user {

void TrayMouseArrived(const DisplayEvent& e) {
  for (const auto& [key, shown] : win::TheTray().icons) {
    if (shown.displayId != e.trayIcon) continue;
    if (shown.callbackMessage) win::PostMessage(key.first, shown.callbackMessage, key.second, e.trayMessage);
    return;
  }
}

void ForgetTrayIcons() { win::TheTray().icons.clear(); }

}  // namespace zyk::user
