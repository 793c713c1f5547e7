#include <zyk/platform/user/shell/notify_icon.h>

#include <atomic>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/shell/status_notifier.h>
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
  std::vector<uint32_t> pixels;  ///< on the tray's grey, for the system tray
  std::vector<uint32_t> argb;    ///< with its transparency, for a status notifier host
  int width = 0;
  int height = 0;
  std::string tip;
  bool onBus = false;  ///< shown by the desktop's status notifier host rather than in the system tray
};

struct Tray {
  std::map<std::pair<HWND, UINT>, ShownIcon> icons;
  uint32_t nextId = 1;
  /// A host or the watcher came or went since the icons were last placed.
  std::atomic<bool> hostsChanged{false};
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
    shown.argb.assign(kEmptyIconSize * kEmptyIconSize, 0);
    return;
  }
  shown.width = image.width;
  shown.height = image.height;
  shown.argb = image.argb;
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

void PostTrayMouse(const sni::Target& target, uint32_t mouse) {
  PostMessage(reinterpret_cast<HWND>(target.window), target.message, target.id, mouse);
}

void HostsChanged() {
  TheTray().hostsChanged = true;
  user::WakeMainThread();
}

/// Shows the icon by the desktop's status notifier host where one is registered, else in the system tray; an icon
/// that moves from one to the other leaves the first.
bool Show(HWND window, UINT id, ShownIcon& shown) {
  static const bool handlersSet = [] {
    sni::SetHandlers(PostTrayMouse, HostsChanged);
    return true;
  }();
  (void)handlersSet;
  const sni::Target target{reinterpret_cast<uintptr_t>(window), id, shown.callbackMessage};
  if (sni::HostPresent() &&
      sni::Show(shown.displayId, target, shown.argb.data(), shown.width, shown.height, shown.tip)) {
    if (!shown.onBus) user::TheDisplay().RemoveTrayIcon(shown.displayId);
    shown.onBus = true;
    return true;
  }
  if (shown.onBus) sni::Remove(shown.displayId);
  shown.onBus = false;
  user::PixelView view{shown.pixels.data(), shown.width, shown.height, shown.width};
  return user::TheDisplay().SetTrayIcon(shown.displayId, view, shown.tip);
}

void Hide(ShownIcon& shown) {
  if (shown.onBus)
    sni::Remove(shown.displayId);
  else
    user::TheDisplay().RemoveTrayIcon(shown.displayId);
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
      if (!Show(key.first, key.second, shown)) break;
      tray.icons.emplace(key, std::move(shown));
      return TRUE;
    }
    case NIM_MODIFY: {
      if (found == tray.icons.end()) break;
      ShownIcon& shown = found->second;
      if (data->uFlags & NIF_MESSAGE) shown.callbackMessage = data->uCallbackMessage;
      if (data->uFlags & NIF_ICON) TakePicture(data->hIcon, shown);
      if (data->uFlags & NIF_TIP) shown.tip = TipOf(*data);
      return Show(key.first, key.second, shown) ? TRUE : FALSE;
    }
    case NIM_DELETE: {
      if (found == tray.icons.end()) break;
      Hide(found->second);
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

void PlaceTrayIcons() {
  win::Tray& tray = win::TheTray();
  if (!tray.hostsChanged.exchange(false)) return;
  for (auto& [key, shown] : tray.icons) {
    // A host that came back (or a watcher that restarted) knows none of the items: each is registered anew.
    if (shown.onBus) sni::Remove(shown.displayId);
    shown.onBus = false;
    win::Show(key.first, key.second, shown);
  }
}

void ForgetTrayIcons() {
  for (auto& [key, shown] : win::TheTray().icons)
    if (shown.onBus) sni::Remove(shown.displayId);
  win::TheTray().icons.clear();
}

}  // namespace zyk::user
