// Inside the shell: the resources of a PE file (a program or a library), as its resource directory lists them.
// Every offset and length comes from the file, so each is checked against the bytes that are there before use.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zyk::pe {

/// Little-endian reads that answer 0 past the end.
class Bytes {
 public:
  explicit Bytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool Has(uint64_t at, uint64_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
  uint16_t U16(uint64_t at) const { return Has(at, 2) ? static_cast<uint16_t>(bytes_[at] | bytes_[at + 1] << 8) : 0; }
  uint32_t U32(uint64_t at) const { return Has(at, 4) ? uint32_t{U16(at)} | uint32_t{U16(at + 2)} << 16 : 0; }
  std::span<const uint8_t> Span(uint64_t at, uint64_t count) const {
    return Has(at, count) ? bytes_.subspan(at, count) : std::span<const uint8_t>();
  }
  size_t Size() const { return bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
};

constexpr uint32_t kIconResource = 3, kIconGroupResource = 14, kVersionResource = 16;

struct Resource {
  uint32_t id = 0;  ///< 0 for a resource known by a name
  std::span<const uint8_t> data;
};

/// The resources of the type in the directory's order, each in its first language; empty for a file that is no
/// PE file, has no resources or none of the type. At most a few thousand: a damaged directory ends the list.
std::vector<Resource> ResourcesOf(std::span<const uint8_t> file, uint32_t type);

}  // namespace zyk::pe
