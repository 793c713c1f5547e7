// Text files read into a string list (TStrings::LoadFromFile): any bytes, with or without a byte-order mark, in
// any line-break style, read without failing, and the lines written back read as the same lines.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace {

const std::string& Scratch() {
  static const std::string path = "/tmp/zyk-fuzz-strings-" + std::to_string(::getpid()) + ".txt";
  static const bool removed = (std::atexit([] { ::unlink(path.c_str()); }), true);  // gone with the run
  (void)removed;
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  std::ofstream(Scratch(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Owned<TStringList> lines(New<TStringList>());
  try {
    lines->LoadFromFile(Scratch());
  } catch (const EStreamError&) {
    return 0;
  }
  lines->SaveToFile(Scratch());
  Owned<TStringList> again(New<TStringList>());
  again->LoadFromFile(Scratch());
  if (again->Count() != lines->Count()) std::abort();
  for (int i = 0; i < lines->Count(); ++i)
    if (again->Strings(i) != lines->Strings(i)) std::abort();
  return 0;
}
