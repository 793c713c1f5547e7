// The answers of the waiting functions and the handle that stands for none, shared by kernel handles and the
// window layer's message waits.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr HANDLE INVALID_HANDLE_VALUE = ~HANDLE{0};

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED = 0x80;
constexpr DWORD WAIT_TIMEOUT = 0x102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

}  // namespace zyk::win
