// Feeds arbitrary bytes to the image list's reader of its form-file data: it may raise the read
// error and keep the images it had, never crash or leak; what it reads it can write again.
#include <cstddef>
#include <cstdint>

#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/vcl/graphics/img_list.h>

namespace {

class TReadableImageList : public zyk::TImageList {
  ZYK_LOCAL_CLASS(TReadableImageList, zyk::TImageList)

 public:
  void Read(zyk::TStream& s) { ReadData(s); }
  void Write(zyk::TStream& s) { WriteData(s); }
};

void TReadableImageList::Describe(zyk::ClassBuilder<TReadableImageList>&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zyk;
  Owned<TReadableImageList> list(New<TReadableImageList>(nullptr));
  Owned<TBytesStream> s(New<TBytesStream>(std::span<const uint8_t>(data, size)));
  try {
    list->Read(*s);
    Owned<TMemoryStream> out(New<TMemoryStream>());
    list->Write(*out);
  } catch (const EStreamError&) {
    if (list->Count() != 0) __builtin_trap();
  }
  return 0;
}
