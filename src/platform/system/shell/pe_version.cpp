// The version resource of a PE file. Every offset and length comes from the
// file, so each is checked against the bytes that are there before use.
#include <cctype>
#include <cstring>

#include <zyk/platform/system/shell/version_info.h>

namespace zyk {

namespace {

constexpr uint32_t kResourceVersion = 16;
constexpr size_t kMaxNodes = 4096;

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

struct Section {
  uint32_t address, size, rawOffset, rawSize;
};

// The file offset of a relative address, with the bytes it has left in its section.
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

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16 from `at` up to a zero or `end`; answers the offset after the zero.
uint64_t ReadText(const Bytes& b, uint64_t at, uint64_t end, std::string& out) {
  while (at + 2 <= end) {
    uint32_t c = b.U16(at);
    at += 2;
    if (c == 0) return at;
    if (c >= 0xD800 && c < 0xDC00 && at + 2 <= end && b.U16(at) >= 0xDC00 && b.U16(at) < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (b.U16(at) - 0xDC00);
      at += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return end;
}

uint64_t Align4(uint64_t at, uint64_t base) { return base + ((at - base + 3) & ~uint64_t{3}); }

struct Node {
  std::string key;
  uint64_t value = 0, valueLength = 0;  // bytes
  bool text = false;
  uint64_t children = 0, end = 0;
};

// One node of the version tree at `at`, within `limit`; false when damaged.
bool ReadNode(const Bytes& b, uint64_t base, uint64_t at, uint64_t limit, Node& node) {
  const uint16_t length = b.U16(at);
  if (length < 6 || !b.Has(at, length) || at + length > limit) return false;
  node.end = at + length;
  const uint16_t valueLength = b.U16(at + 2);
  node.text = b.U16(at + 4) == 1;
  const uint64_t afterKey = ReadText(b, at + 6, node.end, node.key);
  node.value = std::min(Align4(afterKey, base), node.end);
  node.valueLength = std::min<uint64_t>(node.text ? uint64_t{valueLength} * 2 : valueLength, node.end - node.value);
  node.children = std::min(Align4(node.value + node.valueLength, base), node.end);
  return true;
}

template <class Visit>
void ForChildren(const Bytes& b, uint64_t base, const Node& parent, size_t& budget, Visit visit) {
  for (uint64_t at = parent.children; at + 6 <= parent.end && budget > 0; --budget) {
    Node child;
    if (!ReadNode(b, base, at, parent.end, child)) return;
    visit(child);
    at = Align4(child.end, base);
  }
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::optional<VersionRecord> ParseVersionTree(const Bytes& b, uint64_t at, uint64_t limit) {
  Node root;
  if (!ReadNode(b, at, at, limit, root) || root.key != "VS_VERSION_INFO") return std::nullopt;
  VersionRecord record;
  if (root.valueLength >= sizeof(win::VS_FIXEDFILEINFO) && b.U32(root.value) == 0xFEEF04BD) {
    win::VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, b.Span(root.value, sizeof fixed).data(), sizeof fixed);
    record.fixed = fixed;
  }
  size_t budget = kMaxNodes;
  ForChildren(b, at, root, budget, [&](const Node& info) {
    if (SameText(info.key, "StringFileInfo")) {
      ForChildren(b, at, info, budget, [&](const Node& table) {
        VersionStringTable strings;
        strings.key = table.key;
        ForChildren(b, at, table, budget, [&](const Node& entry) {
          std::string value;
          ReadText(b, entry.value, entry.value + entry.valueLength, value);
          strings.values.emplace_back(entry.key, value);
        });
        record.tables.push_back(std::move(strings));
      });
    } else if (SameText(info.key, "VarFileInfo")) {
      ForChildren(b, at, info, budget, [&](const Node& var) {
        if (!SameText(var.key, "Translation")) return;
        for (uint64_t v = var.value; v + 4 <= var.value + var.valueLength; v += 4)
          record.translations.push_back(b.U32(v));
      });
    }
  });
  return record;
}

}  // namespace

std::optional<VersionRecord> ReadPeVersion(std::span<const uint8_t> file) {
  const Bytes b(file);
  if (!b.Has(0, 0x40) || b.U16(0) != 0x5A4D) return std::nullopt;  // "MZ"
  const uint64_t pe = b.U32(0x3C);
  if (!b.Has(pe, 24) || b.U32(pe) != 0x00004550) return std::nullopt;  // "PE\0\0"
  const uint16_t sectionCount = b.U16(pe + 6);
  const uint16_t optionalSize = b.U16(pe + 20);
  const uint64_t optional = pe + 24;
  const uint16_t magic = b.U16(optional);
  const uint64_t directories = optional + (magic == 0x20B ? 112 : magic == 0x10B ? 96 : 0);
  const uint32_t directoryCount = b.U32(directories - 4);
  if (directories == optional || directoryCount < 3 || directories + 3 * 8 > optional + optionalSize)
    return std::nullopt;
  const uint32_t resourceRva = b.U32(directories + 2 * 8);

  std::vector<Section> sections;
  const uint64_t table = optional + optionalSize;
  for (uint16_t i = 0; i < sectionCount && b.Has(table + i * 40ull, 40); ++i) {
    const uint64_t s = table + i * 40ull;
    sections.push_back({b.U32(s + 12), b.U32(s + 8), b.U32(s + 20), b.U32(s + 16)});
  }
  uint64_t root = 0, left = 0;
  if (resourceRva == 0 || !MapAddress(sections, resourceRva, root, left)) return std::nullopt;
  const uint64_t rootEnd = root + left;

  // Three levels: type, name, language; the first name and language serve.
  uint64_t directory = root;
  for (int level = 0; level < 3; ++level) {
    if (directory + 16 > rootEnd || !b.Has(directory, 16)) return std::nullopt;
    const uint32_t entries = uint32_t{b.U16(directory + 12)} + b.U16(directory + 14);
    uint64_t found = 0;
    bool subdirectory = false;
    for (uint32_t e = 0; e < entries; ++e) {
      const uint64_t entry = directory + 16 + e * 8ull;
      if (entry + 8 > rootEnd) return std::nullopt;
      const uint32_t name = b.U32(entry);
      if (level == 0 && name != kResourceVersion) continue;
      const uint32_t target = b.U32(entry + 4);
      subdirectory = target & 0x80000000u;
      found = root + (target & 0x7FFFFFFFu);
      break;
    }
    if (found == 0 || found >= rootEnd || subdirectory != (level < 2)) return std::nullopt;
    directory = found;
  }
  if (directory + 16 > rootEnd) return std::nullopt;
  uint64_t data = 0, dataLeft = 0;
  if (!MapAddress(sections, b.U32(directory), data, dataLeft)) return std::nullopt;
  const uint64_t size = std::min<uint64_t>(b.U32(directory + 4), dataLeft);
  if (!b.Has(data, size)) return std::nullopt;
  return ParseVersionTree(b, data, data + size);
}

}  // namespace zyk
