// compile: `c++ -std=c++20 -O2 -c` of the twenty-control program (twenty.cpp) against the library's public headers,
// one header a class, no precompiled headers, no link. Prints `zyk compile <median of 3> s`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main() {
  const std::string command =
      std::string(ZYK_CXX) + " -std=c++20 -O2 " + ZYK_INCLUDES + " -c " + ZYK_TWENTY_SOURCE + " -o /dev/null";
  std::vector<double> seconds;
  for (int i = 0; i < 4; ++i) {  // the first warms the file cache
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "bench_compile: the compiler failed: %s\n", command.c_str());
      return 1;
    }
    if (i > 0) seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("zyk compile %.2f s\n", seconds[seconds.size() / 2]);
  return 0;
}
