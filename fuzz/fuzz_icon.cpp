// ICO and CUR files from any bytes: refused with the invalid-graphic error, or read, drawn and written again.
#include <cstdint>
#include <cstdlib>

#include <zyk/platform/rtl/stream.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/icon.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  Owned<TMemoryStream> stream(New<TMemoryStream>());
  stream->WriteBuffer(data, static_cast<int64_t>(size));
  stream->SetPosition(0);
  Owned<TIcon> icon(New<TIcon>());
  try {
    icon->LoadFromStream(*stream);
  } catch (const EInvalidGraphic&) {
    if (!icon->Empty()) std::abort();
    return 0;
  } catch (const EReadError&) {
    return 0;
  }
  Owned<TBitmap> target(New<TBitmap>());
  target->SetSize(8, 8);
  target->Canvas().Draw(0, 0, icon.Get());
  Owned<TMemoryStream> out(New<TMemoryStream>());
  icon->SaveToStream(*out);
  return 0;
}
