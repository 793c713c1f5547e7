#include "files/form_files.h"

#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/streams/stream.h>

#include "form/form_designer.h"

namespace zyk::designer {

namespace {

/// The class that the first object line of a text form names: "object Form1: TMainForm" gives TMainForm.
std::string RootClassOf(const std::string& text) {
  const size_t colon = text.find(':');
  const size_t end = text.find_first_of("\r\n", colon);
  if (colon == std::string::npos || end == std::string::npos) return {};
  size_t start = colon + 1;
  while (start < end && text[start] == ' ') ++start;
  return text.substr(start, end - start);
}

std::string AsText(std::span<const uint8_t> bytes) {
  if (!IsBinaryForm(bytes)) return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  Owned<TBytesStream> input(New<TBytesStream>(bytes));
  Owned<TMemoryStream> text(New<TMemoryStream>());
  ObjectBinaryToText(*input, *text);
  const auto out = text->Bytes();
  return std::string(reinterpret_cast<const char*>(out.data()), out.size());
}

}  // namespace

std::vector<std::string> ReadForm(FormDesigner& designer, std::span<const uint8_t> bytes, const std::string& source) {
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  if (IsBinaryForm(bytes)) {
    binary->WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  } else {
    Owned<TBytesStream> input(New<TBytesStream>(bytes));
    ObjectTextToBinary(*input, *binary);
  }
  designer.SetStoredClassName(RootClassOf(AsText(bytes)));
  binary->SetPosition(0);
  std::vector<std::string> dropped;
  Owned<TReader> reader(New<TReader>(*binary));
  reader->OnError = [&](const std::string& message) {
    dropped.push_back(message);
    return true;
  };
  designer.BeginLoading();
  try {
    reader->ReadRootComponent(&designer.DesignedForm());
  } catch (Exception& e) {
    designer.EndLoading();
    if (!source.empty()) e.SetMessage(source + ": " + e.Message());
    throw;
  }
  designer.EndLoading();
  designer.SetModified(false);
  return dropped;
}

void CheckFormText(std::span<const uint8_t> bytes, const std::string& source) {
  if (IsBinaryForm(bytes)) return;
  Owned<TBytesStream> input(New<TBytesStream>(bytes));
  Owned<TMemoryStream> binary(New<TMemoryStream>());
  try {
    ObjectTextToBinary(*input, *binary);
  } catch (Exception& e) {
    e.SetMessage(source + ": " + e.Message());
    throw;
  }
}

std::string FormText(FormDesigner& designer) {
  std::string text = ComponentToText(&designer.DesignedForm());
  const std::string stored = designer.StoredClassName();
  const std::string written = RootClassOf(text);
  if (!stored.empty() && !written.empty() && stored != written) {
    const size_t at = text.find(written, text.find(':'));
    text.replace(at, written.size(), stored);
  }
  return text;
}

void SaveFormFile(FormDesigner& designer, const std::string& fileName, bool asText) {
  const std::string text = FormText(designer);
  const std::span<const uint8_t> textBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (asText) {
    WriteFileAtomically(fileName, textBytes);
  } else {
    Owned<TBytesStream> input(New<TBytesStream>(textBytes));
    Owned<TMemoryStream> binary(New<TMemoryStream>());
    ObjectTextToBinary(*input, *binary);
    WriteFileAtomically(fileName, binary->Bytes());
  }
  designer.SetModified(false);
}

}  // namespace zyk::designer
