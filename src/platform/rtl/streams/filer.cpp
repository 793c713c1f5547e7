#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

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
