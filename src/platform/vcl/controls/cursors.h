// The cursors that the stock cursor indexes (crArrow ... crSizeAll) stand for.
#pragma once

#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/controls/control.h>

namespace zyk {

/// The handle of a stock index; crDefault is the arrow, crNone and any index outside the stock ones give 0. The
/// drag cursors are drawn here once and live as long as the program.
win::HCURSOR StockCursorOf(TCursor index);

}  // namespace zyk
