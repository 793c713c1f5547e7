// Feeds arbitrary bytes to the binary form reader: it may raise, never crash or leak.
#include <cstddef>
#include <cstdint>

#include "platform/rtl/form_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (zyk::test::RegisterFixtureClasses(), true);
  (void)registered;
  using namespace zyk;
  Owned<TBytesStream> stream(New<TBytesStream>(std::span<const uint8_t>(data, size)));
  try {
    Owned<TComponent> root(ReadComponentFromStream(*stream, nullptr));
  } catch (const Exception&) {
  }
  return 0;
}
