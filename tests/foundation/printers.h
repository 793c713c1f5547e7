// How test failures show points and rectangles.
#pragma once

#include <ostream>

#include <zyk/platform/rtl/geometry.h>

namespace zyk {

inline std::ostream& operator<<(std::ostream& out, const TRect& r) {
  return out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
inline std::ostream& operator<<(std::ostream& out, const TPoint& p) { return out << "(" << p.X << ", " << p.Y << ")"; }

}  // namespace zyk
