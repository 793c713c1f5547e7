// Feeds arbitrary bytes to the bitmap and icon readers: they may raise the invalid-graphic
// error, never crash, leak or change the picture they were reading into.
#include <cstddef>
#include <cstdint>

#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/icon.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  const std::span<const uint8_t> bytes(data, size);
  {
    Owned<TBitmap> bitmap(New<TBitmap>());
    bitmap->SetSize(2, 2);
    Owned<TBytesStream> s(New<TBytesStream>(bytes));
    try {
      bitmap->LoadFromStream(*s);
      Owned<TMemoryStream> out(New<TMemoryStream>());
      bitmap->SaveToStream(*out);  // what was read can be written
    } catch (const EInvalidGraphic&) {
      if (bitmap->Width() != 2 || bitmap->Height() != 2) __builtin_trap();
    } catch (const EStreamError&) {
    }
  }
  {
    // The same bytes as a resource: XPM text, a picture without its file header, or a BMP file.
    const ResourceEntry entry{RT_BITMAP, "FUZZ", bytes};
    RegisterResources({&entry, 1});
    Owned<TBitmap> bitmap(New<TBitmap>());
    bitmap->SetSize(2, 2);
    try {
      bitmap->LoadFromResourceName(0, "FUZZ");
    } catch (const EInvalidGraphic&) {
      if (bitmap->Width() != 2 || bitmap->Height() != 2) __builtin_trap();
    } catch (const EStreamError&) {
    }
    UnregisterResources({&entry, 1});
  }
  {
    Owned<TIcon> icon(New<TIcon>());
    Owned<TBytesStream> s(New<TBytesStream>(bytes));
    try {
      icon->LoadFromStream(*s);
    } catch (const EInvalidGraphic&) {
      if (!icon->Empty()) __builtin_trap();
    } catch (const EStreamError&) {
    }
  }
  return 0;
}
