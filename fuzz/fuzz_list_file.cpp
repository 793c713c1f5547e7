// List files as the containers open them: the probe (kind, count and index), single items read at the index's
// positions, and whole lists through LoadFromFile. Each may raise, never crash, leak or make items on the word of
// a damaged count.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/string_list.h>
#include <zyk/foundation/containers/wave_list.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/lists/list.h>

namespace {

using namespace zyk;

const std::string& Scratch() {
  static const std::string path = "/tmp/zyk-fuzz-list-" + std::to_string(::getpid()) + ".lst";
  static const bool removed = (std::atexit([] { ::unlink(path.c_str()); }), true);  // gone with the run
  (void)removed;
  return path;
}

Owned<TZYKCustomContainer> ListOf(TZYKListItemClassType kind) {
  switch (kind) {
    case icStringList:
      return Owned<TZYKCustomContainer>(New<TZYKStringList>(nullptr));
    case icWave:
      return Owned<TZYKCustomContainer>(New<TZYKWaveList>(nullptr));
    case icBitmap:
      return Owned<TZYKCustomContainer>(New<TZYKBitmapList>(nullptr));
    default:
      return Owned<TZYKCustomContainer>(New<TZYKImageList>(nullptr));
  }
}

template <class Read>
void Tolerant(Read read) {
  try {
    read();
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(Scratch(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  int32_t count = 0;
  Owned<TList> offsets(New<TList>());
  TZYKListItemClassType kind = icInvalid;
  Tolerant([&] { kind = ZYKListGetFileType(Scratch(), count, offsets.Get()); });
  if (kind == icInvalid) return 0;
  if (offsets->Count() > static_cast<int>(size)) std::abort();  // four bytes of index for each
  Owned<TZYKCustomContainer> list = ListOf(kind);
  for (int i = 0; i < offsets->Count() && i < 8; ++i) {
    Owned<TZYKListItem> item(static_cast<TZYKListItem*>(CreateComponent(list->ItemClass(), nullptr)));
    Tolerant([&] { ZYKListGetItemFromFile(Scratch(), kind, offsets.Get(), i, item.Get()); });
  }
  Tolerant([&] { list->LoadFromFile(Scratch()); });
  if (list->Count() > static_cast<int>(size)) std::abort();
  return 0;
}
