// Feeds arbitrary text to the text form reader and, when it parses, writes it back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtl/form_fixture.h"

#include <zyk/platform/rtl/streams/form_text.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (zyk::test::RegisterFixtureClasses(), true);
  (void)registered;
  using namespace zyk;
  try {
    Owned<TComponent> root(TextToComponent(std::string_view(reinterpret_cast<const char*>(data), size), nullptr));
    (void)ComponentToText(root.Get());
  } catch (const Exception&) {
  }
  return 0;
}
