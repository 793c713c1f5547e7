// The library's own control messages, numbered from the class library's CM_BASE. Both parameters are 0 wherever
// the library sends them.
#pragma once

#include <zyk/platform/vcl/graphics/messages.h>

namespace zyk {

/// A graphic control's transparency changed (sent to itself).
constexpr win::UINT CM_ZYKTRANSPARENTCHANGED = CM_BASE + 0xCD;
/// The back bitmap behind the child controls changed (sent to every child, which passes it on).
constexpr win::UINT CM_ZYKBACKCHANGED = CM_BASE + 0xCE;
/// Posted by a control to itself after it got the focus, and after it lost it.
constexpr win::UINT CM_ZYKAFTERENTER = CM_BASE + 0xCF;
constexpr win::UINT CM_ZYKAFTEREXIT = CM_BASE + 0xD0;
/// A control's bevel object was replaced by assignment (sent to itself).
constexpr win::UINT CM_ZYKBEVELCHANGED = CM_BASE + 0xD1;

}  // namespace zyk
