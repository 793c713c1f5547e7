// Points and rectangles as the single-line texts that settings store: a point
// as [x,y], a rectangle as l,t,r,b, with the default delimiter ",". Readers
// give the zero value for a text of the wrong shape and never raise.
#pragma once

#include <string>
#include <string_view>

#include <zyk/platform/rtl/geometry.h>

namespace zyk {

std::string ZYKPointToString(TPoint p);
/// (0, 0) when the text holds no delimiter or ends in it. Blanks around the
/// text and a bracket ("[" or "(", "]" or ")") at either end are skipped, each
/// coordinate is trimmed and reads as 0 when it is no number.
TPoint ZYKStringToPoint(std::string_view s);

std::string ZYKRectToString(const TRect& r);
/// (0, 0, 0, 0) unless the text has exactly four fields; a bracket at either
/// end is skipped, and a field that is no number reads as 0.
TRect ZYKStringToRect(std::string_view s);

}  // namespace zyk
