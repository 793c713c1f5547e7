// Streams for record tests: bytes written by hand, and a stream that takes only so many bytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/streams/stream.h>

namespace zyk {

using Bytes = std::vector<uint8_t>;

/// A memory stream that refuses every byte past `limit`, as a full disk does.
class TLimitedStream : public TMemoryStream {
  ZYK_LOCAL_CLASS(TLimitedStream, TMemoryStream)

 public:
  void Create(int64_t limit) { limit_ = limit; }
  int64_t Write(const void* buffer, int64_t count) override {
    const int64_t room = limit_ > Position() ? limit_ - Position() : 0;
    return TMemoryStream::Write(buffer, count < room ? count : room);
  }

 private:
  int64_t limit_ = 0;
};

inline void TLimitedStream::Describe(ClassBuilder<TLimitedStream>&) {}

inline Owned<TMemoryStream> StreamOf(const Bytes& bytes) {
  Owned<TMemoryStream> s(New<TMemoryStream>());
  s->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  s->SetPosition(0);
  return s;
}

/// The test's own home folder.
inline std::string Home() { return std::getenv("HOME"); }

inline Bytes FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& name, const Bytes& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes BytesOf(TMemoryStream& s) { return Bytes(s.Bytes().begin(), s.Bytes().end()); }

}  // namespace zyk
