// The version resource of a PE file. Every offset and length comes from the
// file, so each is checked against the bytes that are there before use.
#include <cctype>
#include <cstring>

#include <zyk/platform/system/shell/version_info.h>

#include <zyk/platform/system/shell/detail/pe_resources.h>

namespace zyk {

namespace {

constexpr size_t kMaxNodes = 4096;

using pe::Bytes;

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
  const auto found = pe::ResourcesOf(file, pe::kVersionResource);
  if (found.empty()) return std::nullopt;
  const Bytes b(found.front().data);
  return ParseVersionTree(b, 0, b.Size());
}

}  // namespace zyk
