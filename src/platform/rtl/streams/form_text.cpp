/*
 * Converts component trees between binary streams, text and files, with memory streams as the step
 * between. Writing produces binary first and converts that when text is wanted. Reading tells the
 * two forms apart by their leading signature and turns text into binary before a TReader builds
 * the components. Read, parse and class errors gain the source name on their way out and are
 * rethrown as the same object.
 */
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

namespace {

/// Names where a reading error happened: the source (a file or resource) and, in a text, the line.
void NamePlace(Exception& error, std::string_view source, int line) {
  std::string place(source);
  if (line > 0) place += (place.empty() ? "line " : ", line ") + std::to_string(line);
  if (!place.empty()) error.SetMessage(error.Message() + " (" + place + ")");
}

}  // namespace

TComponent* TextToComponent(std::string_view text, TComponent* root, std::string_view source) {
  Owned<TBytesStream> input(
      New<TBytesStream>(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  FormLineMap lines;
  try {
    ObjectTextToBinary(*input, *binary, &lines);
  } catch (EParserError& e) {
    NamePlace(e, source, 0);  // the parser names its line itself
    throw;
  }
  binary->SetPosition(0);
  Owned<TReader> reader(New<TReader>(*binary));
  // The line of the text that the failing property or component came from.
  auto line = [&] {
    const int64_t at = reader->ErrorPosition();
    int found = 0;
    for (const auto& [offset, textLine] : lines)
      if (offset <= at) found = textLine;
    return found;
  };
  try {
    return reader->ReadRootComponent(root);
  } catch (EReadError& e) {
    NamePlace(e, source, line());
    throw;
  } catch (EClassNotFound& e) {
    NamePlace(e, source, line());
    throw;
  }
}

// Input shorter than the signature counts as text.
bool IsBinaryForm(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), kFormSignature, 4) == 0;
}

TComponent* ReadComponentBytes(std::span<const uint8_t> bytes, TComponent* root, std::string_view source) {
  if (!IsBinaryForm(bytes))
    return TextToComponent(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), root, source);
  Owned<TBytesStream> input(New<TBytesStream>(bytes));
  try {
    return ReadComponentFromStream(*input, root);
  } catch (EReadError& e) {
    NamePlace(e, source, 0);
    throw;
  } catch (EClassNotFound& e) {
    NamePlace(e, source, 0);
    throw;
  }
}

TComponent* LoadComponentFile(const std::string& fileName, TComponent* root) {
  const std::vector<uint8_t> bytes = ReadFileBytes(fileName);
  return ReadComponentBytes(bytes, root, fileName);
}

void SaveComponentFile(const std::string& fileName, TComponent* root, bool asText) {
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  // The form is built completely in memory first, so a component that fails to write leaves the
  // file untouched.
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
