/*
 * Waits for the display, then prints the peak resident memory that Linux keeps as VmHWM, or 0 when
 * that cannot be read, and flushes.
 */
#include "painted.h"

#include <cstdio>

#include <zyk/platform/user/display.h>

namespace {

long PeakMemoryKb() {
  long kb = 0;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    std::fclose(status);
  }
  return kb;
}

}  // namespace

void SayPainted() {
  zyk::user::CurrentDisplay()->Sync();
  std::printf("painted %ld\n", PeakMemoryKb());
  std::fflush(stdout);
}
