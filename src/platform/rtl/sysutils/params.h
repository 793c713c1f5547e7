// The program's own path and its command-line arguments.
#pragma once

#include <string>

namespace zyk {

/// The number of arguments after the program's name.
int ParamCount();
/// 0: the program's absolute path; 1..ParamCount: the arguments; "" beyond.
std::string ParamStr(int index);

}  // namespace zyk
