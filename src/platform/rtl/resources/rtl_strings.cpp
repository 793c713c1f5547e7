#include <zyk/platform/rtl/resources/rtl_strings.h>

namespace zyk {

std::span<const ResString> RtlStrings() {
  static constexpr ResString kAll[] = {
      SListIndexError, SListCapacityError, SListCountError, SSortedListError, SDuplicateString, SBitsIndexError, SFOpenError, SFCreateError, SReadError, SWriteError, SResNotFound, SAssignError, SInvalidInteger, SInvalidFloat, SInvalidDate, SInvalidTime, SInvalidDateTime, SDateEncodeError, STimeEncodeError, SInvalidFormat, SArgumentMissing, SIntOverflow, SDivByZero, SInvalidPointer, SOutOfResources, SThreadCreateError, SInOutError, SFileNotFound, SInvalidPropertyValue, SNoTimers, SInvalidImageSize, STooManyImages, SInvalidBitmap, SInvalidIcon, SCustomColors, SColorPrefix, SColorTags, srUnknown, srNone, SDefaultFilter, SOKButton, SCancelButton, SAbortButton, SRetryButton, SYesButton, SNoButton, SIgnoreButton, SAllButton, SHelpButton};
  return kAll;
}

}  // namespace zyk
