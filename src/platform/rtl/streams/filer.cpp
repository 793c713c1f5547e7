#include <zyk/platform/rtl/streams/filer.h>

#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/sysutils/utf8.h>
#include <zyk/platform/rtl/text_compare.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
namespace zyk {

ZYK_CLASS_DEFINITION(TFiler)
void TFiler::Describe(ClassBuilder<TFiler>&) {}

// Whole forms.

void WriteComponentToStream(TStream& stream, TComponent* root) {
  Owned<TWriter> writer(New<TWriter>(stream));
  writer->WriteRootComponent(root);
}

TComponent* ReadComponentFromStream(TStream& stream, TComponent* root) {
  Owned<TReader> reader(New<TReader>(stream));
  return reader->ReadRootComponent(root);
}

}  // namespace zyk
