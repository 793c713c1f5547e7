// Forged list streams must read or raise, never step outside a buffer, make
// items on the word of a damaged count, or leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/string_list.h>
#include <zyk/foundation/containers/wave_list.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/stream.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  if (size < 1) return 0;
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  stream->Write(data + 1, static_cast<int64_t>(size - 1));
  stream->SetPosition(0);
  // Bits 0 and 1 pick the kind, bit 2 whether an index follows the count.
  Owned<TZYKCustomContainer> list;
  switch (data[0] & 3) {
    case 0:
      list = Owned<TZYKCustomContainer>(New<TZYKStringList>(nullptr));
      break;
    case 1:
      list = Owned<TZYKCustomContainer>(New<TZYKWaveList>(nullptr));
      break;
    case 2:
      list = Owned<TZYKCustomContainer>(New<TZYKBitmapList>(nullptr));
      break;
    default:
      list = Owned<TZYKCustomContainer>(New<TZYKImageList>(nullptr));
      break;
  }
  const bool withIndex = (data[0] & 4) != 0;
  try {
    list->ReadData(*stream, withIndex);
  } catch (const Exception&) {
    return 0;
  }
  // Each item takes at least its flag byte.
  if (list->Count() > static_cast<int>(size)) std::abort();
  Owned<TMemoryStream> again(New<TMemoryStream>());
  list->WriteData(*again, withIndex);
  again->SetPosition(0);
  list->ReadData(*again, withIndex);
  return 0;
}
