// The INI reader on any bytes: the text survives unchanged, and a value written
// into it (names and value cut from the input) reads back alone and exactly.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <zyk/platform/system/settings/ini_document.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  zyk::IniDocument document(text);
  if (document.Text() != text) std::abort();
  (void)document.SectionNames();

  const size_t third = size / 3;
  const std::string section = text.substr(0, third), key = text.substr(third, third), value = text.substr(2 * third);
  const size_t sectionsBefore = document.SectionNames().size();
  document.SetValue(section, key, value);
  zyk::IniDocument reread(document.Text());
  if (reread.Value(section, key) != value) std::abort();
  if (reread.SectionNames().size() > sectionsBefore + 1) std::abort();
  reread.EraseSection(section);
  if (reread.Value(section, key)) std::abort();
  return 0;
}
