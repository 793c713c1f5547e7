#include <zyk/platform/system/shell/detail/pe_resources.h>

#include <algorithm>

namespace zyk::pe {

namespace {

constexpr uint32_t kMaxResources = 4096;
constexpr uint32_t kSubdirectory = 0x80000000u, kNamed = 0x80000000u;

struct Section {
  uint32_t address, size, rawOffset, rawSize;
};

/// The file offset of a relative address, with the bytes it has left in its section.
bool MapAddress(const std::vector<Section>& sections, uint32_t rva, uint64_t& offset, uint64_t& left) {
  for (const Section& s : sections) {
    const uint32_t span = std::max(s.size, s.rawSize);
    if (rva >= s.address && rva - s.address < span && rva - s.address < s.rawSize) {
      offset = uint64_t{s.rawOffset} + (rva - s.address);
      left = s.rawSize - (rva - s.address);
      return true;
    }
  }
  return false;
}

struct Directory {
  const Bytes& b;
  std::vector<Section> sections;
  uint64_t root = 0, end = 0;

  /// The entries of the directory at `at`: its name or id, and where it points (a subdirectory or data).
  template <class Visit>
  bool ForEntries(uint64_t at, Visit visit) const {
    if (at + 16 > end || !b.Has(at, 16)) return false;
    const uint32_t entries = std::min<uint32_t>(uint32_t{b.U16(at + 12)} + b.U16(at + 14), kMaxResources);
    for (uint32_t e = 0; e < entries; ++e) {
      const uint64_t entry = at + 16 + e * 8ull;
      if (entry + 8 > end) return false;
      const uint32_t target = b.U32(entry + 4);
      const uint64_t to = root + (target & ~kSubdirectory);
      if (to >= end) return false;
      if (!visit(b.U32(entry), to, (target & kSubdirectory) != 0)) return true;
    }
    return true;
  }

  /// The bytes of the data entry at `at`.
  std::span<const uint8_t> Data(uint64_t at) const {
    if (at + 16 > end) return {};
    uint64_t data = 0, left = 0;
    if (!MapAddress(sections, b.U32(at), data, left)) return {};
    return b.Span(data, std::min<uint64_t>(b.U32(at + 4), left));
  }
};

}  // namespace

std::vector<Resource> ResourcesOf(std::span<const uint8_t> file, uint32_t type) {
  const Bytes b(file);
  if (!b.Has(0, 0x40) || b.U16(0) != 0x5A4D) return {};  // "MZ"
  const uint64_t pe = b.U32(0x3C);
  if (!b.Has(pe, 24) || b.U32(pe) != 0x00004550) return {};  // "PE\0\0"
  const uint16_t sectionCount = b.U16(pe + 6);
  const uint16_t optionalSize = b.U16(pe + 20);
  const uint64_t optional = pe + 24;
  const uint16_t magic = b.U16(optional);
  const uint64_t directories = optional + (magic == 0x20B ? 112 : magic == 0x10B ? 96 : 0);
  const uint32_t directoryCount = b.U32(directories - 4);
  if (directories == optional || directoryCount < 3 || directories + 3 * 8 > optional + optionalSize) return {};
  const uint32_t resourceRva = b.U32(directories + 2 * 8);

  Directory d{b, {}, 0, 0};
  const uint64_t table = optional + optionalSize;
  for (uint16_t i = 0; i < sectionCount && b.Has(table + i * 40ull, 40); ++i) {
    const uint64_t s = table + i * 40ull;
    d.sections.push_back({b.U32(s + 12), b.U32(s + 8), b.U32(s + 20), b.U32(s + 16)});
  }
  uint64_t left = 0;
  if (resourceRva == 0 || !MapAddress(d.sections, resourceRva, d.root, left)) return {};
  d.end = d.root + left;

  // Three levels: type, name, language; the first language serves.
  std::vector<Resource> found;
  d.ForEntries(d.root, [&](uint32_t name, uint64_t names, bool sub) {
    if (name != type) return true;
    if (sub)
      d.ForEntries(names, [&](uint32_t id, uint64_t languages, bool sub2) {
        if (!sub2) return true;
        d.ForEntries(languages, [&](uint32_t, uint64_t data, bool sub3) {
          if (sub3) return false;
          if (const auto bytes = d.Data(data); !bytes.empty()) found.push_back({id & kNamed ? 0 : id, bytes});
          return false;
        });
        return found.size() < kMaxResources;
      });
    return false;
  });
  return found;
}

}  // namespace zyk::pe
