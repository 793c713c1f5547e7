// The system's metrics, from the same constants that the frame's drawing uses, and its settings.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <zyk/platform/user/frame/detail/frame_parts.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/window_state.h>

namespace zyk::win {

using namespace zyk::user;

namespace {

using namespace user::metric;

// One pair of the table below. GetSystemMetrics searches the table from the top, so the order of
// the rows carries no meaning as long as an index stands there once.
struct FixedMetric {
  int index;
  int value;
};

/// The metrics that do not depend on the screen: frames, bars, buttons, icons, the mouse.
constexpr FixedMetric kFixedMetrics[] = {
    {SM_CXVSCROLL, kScrollBar},
    {SM_CYHSCROLL, kScrollBar},
    {SM_CYVSCROLL, kScrollBar},
    {SM_CXHSCROLL, kScrollBar},
    {SM_CYVTHUMB, kScrollBar},
    {SM_CXHTHUMB, kScrollBar},
    {SM_CYCAPTION, kCaption},
    {SM_CXBORDER, kBorder},
    {SM_CYBORDER, kBorder},
    {SM_CXDLGFRAME, kDialogFrame},
    {SM_CYDLGFRAME, kDialogFrame},
    {SM_CXFRAME, kSizeFrame},
    {SM_CYFRAME, kSizeFrame},
    {SM_CXEDGE, kEdge},
    {SM_CYEDGE, kEdge},
    {SM_CXICON, kIcon},
    {SM_CYICON, kIcon},
    {SM_CXCURSOR, kIcon},
    {SM_CYCURSOR, kIcon},
    {SM_CXSMICON, kSmallIcon},
    {SM_CYSMICON, kSmallIcon},
    {SM_CXICONSPACING, 75},
    {SM_CYICONSPACING, 75},
    {SM_CYMENU, kMenu},
    {SM_CYMENUSIZE, kMenu},
    {SM_CXMENUSIZE, kMenu},
    {SM_CXSIZE, kCaptionButton},
    {SM_CYSIZE, kCaptionButton},
    {SM_CXSMSIZE, kSmallCaptionButton},
    {SM_CYSMSIZE, kSmallCaptionButton},
    {SM_CYSMCAPTION, kSmallCaption},
    {SM_CXMIN, kMinTrackX},
    {SM_CYMIN, kMinTrackY},
    {SM_CXMINTRACK, kMinTrackX},
    {SM_CYMINTRACK, kMinTrackY},
    {SM_CXMINIMIZED, 160},
    {SM_CYMINIMIZED, kCaption + 5},
    {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4},
    {SM_CXDRAG, 4},
    {SM_CYDRAG, 4},
    {SM_CXMENUCHECK, 13},
    {SM_CYMENUCHECK, 13},
    {SM_CMOUSEBUTTONS, 3},
    {SM_MOUSEWHEELPRESENT, 1},
    {SM_CMONITORS, 1},
    {SM_NETWORK, 1},
};

/// The metrics that follow the screen and its work area.
int ScreenMetric(int index) {
  // Without a display the screen counts as 1280 by 1024 at the origin, with the whole of it as
  // work area, so callers still get usable sizes.
  TRect screen = HasDisplay() ? TheDisplay().ScreenRect() : TRect{0, 0, 1280, 1024};
  TRect work = HasDisplay() ? TheDisplay().WorkArea() : screen;
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
      return screen.Width();
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
      return screen.Height();
    case SM_XVIRTUALSCREEN:
      return screen.Left;
    case SM_YVIRTUALSCREEN:
      return screen.Top;
    case SM_CXFULLSCREEN:
      return work.Width();
    case SM_CYFULLSCREEN:
      // The client height of a full-screen window: the work area less a caption, 1024 - kCaption
      // without a display.
      return work.Height() - kCaption;
    case SM_CXMAXTRACK:
      return screen.Width() + 12;
    case SM_CYMAXTRACK:
      return screen.Height() + 12;
    case SM_CXMAXIMIZED:
      // A maximized window's sizing frame hangs over the work area on both sides, hence twice its
      // width.
      return work.Width() + 2 * kSizeFrame;
    case SM_CYMAXIMIZED:
      return work.Height() + 2 * kSizeFrame;
    default:
      return 0;
  }
}

}  // namespace

int GetSystemMetrics(int index) {
  for (const FixedMetric& m : kFixedMetrics)
    if (m.index == index) return m.value;
  // An index that neither the table nor the screen knows ends up as 0.
  return ScreenMetric(index);
}

namespace {
// The values live for the whole process and start with these defaults. Those that the window
// server keeps are refreshed by PullServerSettings before an answer, so for them the defaults
// count only where the server cannot be read.
struct Settings {
  BOOL beep = TRUE;
  UINT keyboardSpeed = 31, keyboardDelay = 1, screenSaveTimeout = 600;
  BOOL screenSaveActive = FALSE, dragFullWindows = TRUE, fontSmoothing = FALSE, snapToDefault = FALSE;
  int animation = 0;
  std::string wallpaper;
} g_settings;

// The plain settings: a get and a set code for one field, the set taking the value in `param`.
struct PlainSetting {
  // A row has exactly one of `flag` and `number`, the other being null. The code tests `flag`
  // first and reads `max` for numbers alone.
  UINT get, set;
  BOOL Settings::*flag;  // a yes/no setting, or
  UINT Settings::*number;
  UINT max;  // the largest number kept
};
constexpr PlainSetting kPlainSettings[] = {
    {SPI_GETBEEP, SPI_SETBEEP, &Settings::beep, nullptr, 0},
    {SPI_GETKEYBOARDSPEED, SPI_SETKEYBOARDSPEED, nullptr, &Settings::keyboardSpeed, 31},
    {SPI_GETKEYBOARDDELAY, SPI_SETKEYBOARDDELAY, nullptr, &Settings::keyboardDelay, 3},
    {SPI_GETSCREENSAVETIMEOUT, SPI_SETSCREENSAVETIMEOUT, nullptr, &Settings::screenSaveTimeout, UINT_MAX},
    {SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE, &Settings::screenSaveActive, nullptr, 0},
    {SPI_GETDRAGFULLWINDOWS, SPI_SETDRAGFULLWINDOWS, &Settings::dragFullWindows, nullptr, 0},
    {SPI_GETFONTSMOOTHING, SPI_SETFONTSMOOTHING, &Settings::fontSmoothing, nullptr, 0},
    {SPI_GETSNAPTODEFBUTTON, SPI_SETSNAPTODEFBUTTON, &Settings::snapToDefault, nullptr, 0},
};

/// What a read or a change of a setting answers, and whether it changed one.
struct SettingAnswer {
  // Written as {FALSE} or {TRUE}, it leaves `changed` false; only the set codes pass true, which
  // is what makes SystemParametersInfo write back and notify.
  BOOL result;
  bool changed = false;
};

/// A read or a change of one of the plain settings; none when `action` names none of them.
std::optional<SettingAnswer> PlainSettingAnswer(UINT action, UINT param, void* value) {
  for (const PlainSetting& p : kPlainSettings) {
    if (action == p.get) {
      if (!value) return SettingAnswer{FALSE};
      if (p.flag) {
        *static_cast<BOOL*>(value) = g_settings.*p.flag;
      } else {
        *static_cast<UINT*>(value) = g_settings.*p.number;
      }
      return SettingAnswer{TRUE};
    }
    if (action == p.set) {
      if (p.flag) {
        // Any value but zero is kept as TRUE, so a later read gives just TRUE or FALSE.
        g_settings.*p.flag = param ? TRUE : FALSE;
      } else {
        // Too large a number is cut, not refused: a keyboard speed of 40 is kept as 31. UINT_MAX
        // in the table means no limit.
        g_settings.*p.number = std::min(param, p.max);
      }
      return SettingAnswer{TRUE, true};
    }
  }
  return std::nullopt;
}

// The bell, key repeat and the screen saver are the window server's: read from it before an answer and written
// back after a change, where the display keeps them.
bool IsServerSetting(UINT action) {
  switch (action) {
    case SPI_GETBEEP:
    case SPI_SETBEEP:
    case SPI_GETKEYBOARDSPEED:
    case SPI_SETKEYBOARDSPEED:
    case SPI_GETKEYBOARDDELAY:
    case SPI_SETKEYBOARDDELAY:
    case SPI_GETSCREENSAVETIMEOUT:
    case SPI_SETSCREENSAVETIMEOUT:
    case SPI_GETSCREENSAVEACTIVE:
    case SPI_SETSCREENSAVEACTIVE:
      return true;
    default:
      return false;
  }
}

// The keyboard delay 0..3 stands for 250 ms to 1 s; the speed 0..31 for about 2.5 to 30 repeats a second.
constexpr double kSlowestRate = 2.5, kRateRange = 27.5, kSpeeds = 31;
constexpr unsigned kDelayStepMs = 250;

// Turns the server's milliseconds into the small numbers of the settings. When there is no
// display, or it cannot be read, the values in g_settings stand.
void PullServerSettings() {
  ServerSettings server;
  if (!HasDisplay() || !TheDisplay().ReadServerSettings(server)) return;
  g_settings.beep = server.bell ? TRUE : FALSE;
  // 500 ms is two steps and gives delay 1; 600 ms rounds to the same. 2000 ms would give 7 and is
  // held at 3.
  const long delay = std::lround(static_cast<double>(server.repeatDelayMs) / kDelayStepMs) - 1;
  g_settings.keyboardDelay = static_cast<UINT>(std::clamp(delay, 0L, 3L));
  // An interval of 0 counts as 1 ms, which keeps the division defined.
  const double rate = 1000.0 / std::max(server.repeatIntervalMs, 1u);
  // An interval of 100 ms is 10 repeats a second: 7.5 * 31 / 27.5 = 8.45, so speed 8.
  // PushServerSettings writes 8 back as 104 ms, which reads as 8 again, so the rounding does not
  // drift.
  g_settings.keyboardSpeed =
      static_cast<UINT>(std::clamp(std::lround((rate - kSlowestRate) * kSpeeds / kRateRange), 0L, 31L));
  g_settings.screenSaveActive = server.screenSaverSeconds > 0 ? TRUE : FALSE;
  // Zero seconds means that the saver is off. The last timeout is then kept, so turning the saver
  // on again has a time to restore.
  if (server.screenSaverSeconds > 0) g_settings.screenSaveTimeout = server.screenSaverSeconds;
}

// Writes all the server's settings at once. A change of one of them must therefore follow a pull,
// or older values would overwrite what the server holds for the others.
void PushServerSettings() {
  if (!HasDisplay()) return;
  ServerSettings server;
  server.bell = g_settings.beep != FALSE;
  server.repeatDelayMs = kDelayStepMs * (g_settings.keyboardDelay + 1);
  const double rate = kSlowestRate + g_settings.keyboardSpeed * kRateRange / kSpeeds;
  server.repeatIntervalMs = static_cast<unsigned>(std::lround(1000.0 / rate));
  server.screenSaverSeconds = g_settings.screenSaveActive ? g_settings.screenSaveTimeout : 0;
  TheDisplay().WriteServerSettings(server);
}

// Fills in the sizes from the constants that GetSystemMetrics answers with, so the two agree. A
// change to the menu's or the caption's font here does not reach the drawing, which makes its own
// fonts.
void FillNonClientMetrics(NONCLIENTMETRICS& m) {
  m.iBorderWidth = user::metric::kBorder;
  m.iScrollWidth = m.iScrollHeight = user::metric::kScrollBar;
  m.iCaptionWidth = m.iCaptionHeight = user::metric::kCaptionButton;
  m.lfCaptionFontName = "MS Sans Serif";
  // A negative height asks for the height of the characters, without the internal leading of the
  // cell.
  m.lfCaptionFontHeight = -11;
  m.lfCaptionFontBold = true;
  m.iSmCaptionWidth = m.iSmCaptionHeight = user::metric::kSmallCaptionButton;
  m.lfSmCaptionFontName = "MS Sans Serif";
  m.lfSmCaptionFontHeight = -11;
  m.iMenuWidth = m.iMenuHeight = user::metric::kMenu;
  m.lfMenuFontName = m.lfStatusFontName = m.lfMessageFontName = "MS Sans Serif";
  m.lfMenuFontHeight = m.lfStatusFontHeight = m.lfMessageFontHeight = -11;
}

/// The settings with a structure of their own.
SettingAnswer StructuredSettingAnswer(UINT action, void* value) {
  switch (action) {
    case SPI_GETANIMATION:
      if (!value) return {FALSE};
      // The value is the second int of the structure; the first holds the structure's size and is
      // left alone.
      static_cast<int*>(value)[1] = g_settings.animation;
      return {TRUE};
    case SPI_SETANIMATION:
      if (!value) return {FALSE};
      g_settings.animation = static_cast<int*>(value)[1];
      return {TRUE, true};
    case SPI_SETDESKWALLPAPER:
      // The text is copied, so the caller's buffer need not outlive the call. A null pointer
      // clears the name.
      g_settings.wallpaper = value ? static_cast<const char*>(value) : "";
      return {TRUE, true};
    case SPI_GETWORKAREA:
      if (!value) return {FALSE};
      *static_cast<RECT*>(value) = TheDisplay().WorkArea();
      return {TRUE};
    case SPI_GETWINDOWSEXTENSION:
      return {FALSE};
    case SPI_GETWHEELSCROLLLINES:
      if (!value) return {FALSE};
      *static_cast<UINT*>(value) = 3;
      return {TRUE};
    case SPI_GETNONCLIENTMETRICS:
      if (!value) return {FALSE};
      FillNonClientMetrics(*static_cast<NONCLIENTMETRICS*>(value));
      return {TRUE};
    default:
      // A code that is not known fails here, since the plain settings have been tried before.
      return {FALSE};
  }
}

}  // namespace

// The order matters: read the server, apply the change to g_settings, write the server, then tell
// the windows. A window that asks for the setting while it handles the notice so gets the new
// value.
BOOL SystemParametersInfo(UINT action, UINT param, void* value, UINT winIni) {
  const bool server = IsServerSetting(action);
  if (server) PullServerSettings();
  std::optional<SettingAnswer> answer = PlainSettingAnswer(action, param, value);
  if (!answer) answer = StructuredSettingAnswer(action, value);
  if (server && answer->changed) PushServerSettings();
  // Goes through a copy of the list, because a window that handles the notice may open or close
  // top-level windows.
  if (answer->changed && (winIni & SPIF_SENDCHANGE))
    for (HWND top : std::vector<HWND>(TheDesktop().topLevels)) SendMessage(top, WM_SETTINGCHANGE, action, 0);
  return answer->result;
}

// A base unit is 8 pixels wide, in the low word, and 16 high, in the high word.
LONG GetDialogBaseUnits() { return MAKELONG(8, 16); }

}  // namespace zyk::win
