// The common controls' window classes that the layer provides. A class exists once its group has been asked for;
// controls of the class library subclass them and paint for themselves.
#pragma once

#include <zyk/platform/user/types.h>

namespace zyk::win {

constexpr DWORD ICC_BAR_CLASSES = 0x0004;  ///< the status bar
constexpr const char* STATUSCLASSNAME = "msctls_statusbar32";

// Styles of the common controls and of the status bar.
constexpr DWORD CCS_TOP = 0x0001, CCS_BOTTOM = 0x0003;
constexpr DWORD SBARS_SIZEGRIP = 0x0100;

struct INITCOMMONCONTROLSEX {
  DWORD dwSize = sizeof(INITCOMMONCONTROLSEX);
  DWORD dwICC = 0;
};

/// Registers the classes of the groups asked for; false for a record of the wrong size or no known group.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

}  // namespace zyk::win
