// Random input over the gallery: seeded clicks, drags, keys, typing, resizes, page changes and clock steps, on the
// headless display, with opening programs and addresses switched off. The same seed gives the same run.
#pragma once

#include <cstdint>

namespace zyk::gallery {

/// Runs `events` random events; answers the process status (0 when the gallery came through).
int RunMonkey(uint64_t seed, uint64_t events);

}  // namespace zyk::gallery
