/*
 * Serves the command line from a list of strings that is built at the first call and kept for the
 * life of the program. ParamCount and ParamStr both go through Arguments(), whose entry 0 always
 * exists, so the count is never negative.
 */
#include <zyk/platform/rtl/sysutils/params.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace zyk {

namespace {

// Read once from the process's own record: no start-up code has to hand them over.
const std::vector<std::string>& Arguments() {
  static const std::vector<std::string> arguments = [] {
    std::vector<std::string> out;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t start = 0;
    while (start < all.size()) {
      const size_t end = all.find('\0', start);
      // An empty argument stays in the list as "". Without a closing zero byte, substr takes the
      // rest of the text.
      out.push_back(all.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Entry 0 must exist before the line below writes to it; if the link cannot be read, the name
    // from the command line stays.
    if (out.empty()) out.emplace_back();
    if (!error) out[0] = self.string();
    return out;
  }();
  return arguments;
}

}  // namespace

int ParamCount() { return static_cast<int>(Arguments().size()) - 1; }

std::string ParamStr(int index) {
  const auto& arguments = Arguments();
  return index >= 0 && static_cast<size_t>(index) < arguments.size() ? arguments[static_cast<size_t>(index)]
                                                                     : std::string();
}

}  // namespace zyk
