// BMP files from any bytes: refused with the invalid-graphic error and the bitmap kept, or read and written again.
#include <cstdint>
#include <cstdlib>

#include <zyk/platform/rtl/stream.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  stream->WriteBuffer(data, static_cast<int64_t>(size));
  stream->SetPosition(0);
  Owned<TBitmap> bitmap(New<TBitmap>());
  bitmap->SetSize(2, 3);
  try {
    bitmap->LoadFromStream(*stream);
  } catch (const EInvalidGraphic&) {
    if (bitmap->Width() != 2 || bitmap->Height() != 3) std::abort();
    return 0;
  } catch (const EReadError&) {
    return 0;
  }
  Owned<TMemoryStream> out(New<TMemoryStream>());
  bitmap->SaveToStream(*out);
  return 0;
}
