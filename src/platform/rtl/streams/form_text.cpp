#include <zyk/platform/rtl/streams/form_text.h>

#include <cstring>

namespace zyk {

std::string ComponentToText(TComponent* root) {
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  WriteComponentToStream(*binary, root);
  binary->SetPosition(0);
  Owned<TMemoryStream> text(New<TMemoryStream>());
  ObjectBinaryToText(*binary, *text);
  return {reinterpret_cast<const char*>(text->Memory()), static_cast<size_t>(text->Size())};
}

TComponent* TextToComponent(std::string_view text, TComponent* root) {
  Owned<TBytesStream> input(
      New<TBytesStream>(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  FormLineMap lines;
  ObjectTextToBinary(*input, *binary, &lines);
  binary->SetPosition(0);
  Owned<TReader> reader(New<TReader>(*binary));
  try {
    return reader->ReadRootComponent(root);
  } catch (EReadError& e) {
    // Name the line of the text that the failing property came from.
    const int64_t at = reader->ErrorPosition();
    int line = 0;
    for (const auto& [offset, textLine] : lines)
      if (offset <= at) line = textLine;
    if (line > 0) e.SetMessage(e.Message() + " (line " + std::to_string(line) + ")");
    throw;
  }
}

bool IsBinaryForm(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), kFormSignature, 4) == 0;
}

TComponent* LoadComponentFile(const std::string& fileName, TComponent* root) {
  const std::vector<uint8_t> bytes = ReadFileBytes(fileName);
  if (IsBinaryForm(bytes)) {
    Owned<TBytesStream> input(New<TBytesStream>(std::span<const uint8_t>(bytes)));
    return ReadComponentFromStream(*input, root);
  }
  return TextToComponent(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), root);
}

void SaveComponentFile(const std::string& fileName, TComponent* root, bool asText) {
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  WriteComponentToStream(*binary, root);
  if (!asText) {
    WriteFileAtomically(fileName, binary->Bytes());
    return;
  }
  binary->SetPosition(0);
  Owned<TMemoryStream> text(New<TMemoryStream>());
  ObjectBinaryToText(*binary, *text);
  WriteFileAtomically(fileName, text->Bytes());
}

}  // namespace zyk
