// The words of a text form: identifiers, and the dotted property paths made of them.
#pragma once

namespace zyk::detail {

inline bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
inline bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

}  // namespace zyk::detail
