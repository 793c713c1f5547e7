// The printers' DCs, for DeleteDC: a job still open goes with its DC.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::gdi {
void ReleasePrinterDC(win::HDC dc);
}  // namespace zyk::gdi
