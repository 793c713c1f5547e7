// The texts of the run-time and class library, as string resources. Their ids
// are fixed (0xFE00 upwards); a translation replaces them by id.
#pragma once

#include <span>

#include <zyk/platform/rtl/resources/string_table.h>

namespace zyk {

inline constexpr ResString SListIndexError{0xFE00, "List index out of bounds (%d)"};
inline constexpr ResString SListCapacityError{0xFE01, "List capacity out of bounds (%d)"};
inline constexpr ResString SListCountError{0xFE02, "List count out of bounds (%d)"};
inline constexpr ResString SSortedListError{0xFE03, "Operation not allowed on sorted string list"};
inline constexpr ResString SDuplicateString{0xFE04, "String list does not allow duplicates"};
inline constexpr ResString SBitsIndexError{0xFE05, "Bits index out of range"};
inline constexpr ResString SFOpenError{0xFE06, "Cannot open file %s"};
inline constexpr ResString SFCreateError{0xFE07, "Cannot create file %s"};
inline constexpr ResString SReadError{0xFE08, "Stream read error"};
inline constexpr ResString SWriteError{0xFE09, "Stream write error"};
inline constexpr ResString SResNotFound{0xFE0A, "Resource %s not found"};
inline constexpr ResString SAssignError{0xFE0B, "Cannot assign a %s to a %s"};
inline constexpr ResString SInvalidInteger{0xFE0C, "'%s' is not a valid integer value"};
inline constexpr ResString SInvalidFloat{0xFE0D, "'%s' is not a valid floating point value"};
inline constexpr ResString SInvalidDate{0xFE0E, "'%s' is not a valid date"};
inline constexpr ResString SInvalidTime{0xFE0F, "'%s' is not a valid time"};
inline constexpr ResString SInvalidDateTime{0xFE10, "'%s' is not a valid date and time"};
inline constexpr ResString SDateEncodeError{0xFE11, "Invalid argument to date encode"};
inline constexpr ResString STimeEncodeError{0xFE12, "Invalid argument to time encode"};
inline constexpr ResString SInvalidFormat{0xFE13, "Format '%s' invalid or incompatible with argument"};
inline constexpr ResString SArgumentMissing{0xFE14, "No argument for format '%s'"};
inline constexpr ResString SIntOverflow{0xFE15, "Integer overflow"};
inline constexpr ResString SDivByZero{0xFE16, "Division by zero"};
inline constexpr ResString SInvalidPointer{0xFE17, "Invalid pointer operation"};
inline constexpr ResString SOutOfResources{0xFE18, "Out of system resources"};
inline constexpr ResString SThreadCreateError{0xFE19, "Thread creation error: %s"};
inline constexpr ResString SInOutError{0xFE1A, "I/O error %d"};
inline constexpr ResString SFileNotFound{0xFE1B, "File not found"};
inline constexpr ResString SInvalidPropertyValue{0xFE1C, "Invalid property value"};
inline constexpr ResString SNoTimers{0xFE1D, "Not enough timers available"};
inline constexpr ResString SInvalidImageSize{0xFE1E, "Invalid image size"};
inline constexpr ResString STooManyImages{0xFE1F, "Too many images"};
inline constexpr ResString SInvalidBitmap{0xFE20, "Bitmap image is not valid"};
inline constexpr ResString SInvalidIcon{0xFE21, "Icon image is not valid"};
inline constexpr ResString SCustomColors{0xFE22, "Custom Colors"};
inline constexpr ResString SColorPrefix{0xFE23, "Color"};
inline constexpr ResString SColorTags{0xFE24, "ABCDEFGHIJKLMNOP"};
inline constexpr ResString srUnknown{0xFE25, "(Unknown)"};
inline constexpr ResString srNone{0xFE26, "(None)"};
inline constexpr ResString SDefaultFilter{0xFE27, "All files (*.*)|*.*"};
inline constexpr ResString SOKButton{0xFE28, "OK"};
inline constexpr ResString SCancelButton{0xFE29, "Cancel"};
inline constexpr ResString SAbortButton{0xFE2A, "&Abort"};
inline constexpr ResString SRetryButton{0xFE2B, "&Retry"};
inline constexpr ResString SYesButton{0xFE2C, "&Yes"};
inline constexpr ResString SNoButton{0xFE2D, "&No"};
inline constexpr ResString SIgnoreButton{0xFE2E, "&Ignore"};
inline constexpr ResString SAllButton{0xFE2F, "&All"};
inline constexpr ResString SHelpButton{0xFE30, "&Help"};

/// Every text above, for the string table.
std::span<const ResString> RtlStrings();

}  // namespace zyk
