// Version resources and the PE files that hold them, made byte by byte as the formats describe, for tests that
// read them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zyk::testing::pe {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, static_cast<uint16_t>(v));
  Put16(b, static_cast<uint16_t>(v >> 16));
}
inline void Pad4(Bytes& b) {
  while (b.size() % 4) b.push_back(0);
}
inline Bytes Utf16(const std::string& ascii) {
  Bytes b;
  for (char c : ascii) Put16(b, static_cast<uint8_t>(c));
  Put16(b, 0);
  return b;
}

// One node of a version resource, laid out as the format describes.
inline Bytes Node(const std::string& key, const Bytes& value, bool text, const std::vector<Bytes>& children) {
  Bytes b(6, 0);
  const Bytes name = Utf16(key);
  b.insert(b.end(), name.begin(), name.end());
  Pad4(b);
  b.insert(b.end(), value.begin(), value.end());
  for (const Bytes& child : children) {
    Pad4(b);
    b.insert(b.end(), child.begin(), child.end());
  }
  const uint16_t length = static_cast<uint16_t>(b.size());
  const uint16_t valueLength = static_cast<uint16_t>(text ? value.size() / 2 : value.size());
  std::memcpy(b.data(), &length, 2);
  std::memcpy(b.data() + 2, &valueLength, 2);
  b[4] = text ? 1 : 0;
  return b;
}

struct Resource {
  uint32_t type = 0, id = 0;
  Bytes data;
};

// A 64-bit PE file with one resource section that holds the resources, each in one language, with the types in
// the order given and the resources of a type in theirs.
inline Bytes PeFileOf(const std::vector<Resource>& list) {
  constexpr uint32_t kRawAt = 0x200, kRva = 0x1000;
  std::vector<uint32_t> types;
  for (const Resource& r : list)
    if (std::find(types.begin(), types.end(), r.type) == types.end()) types.push_back(r.type);
  // Where each part goes: the root, one directory for each type, one for each resource's languages, the data
  // entries, then the data.
  uint32_t at = 16 + 8 * static_cast<uint32_t>(types.size());
  std::vector<uint32_t> typeAt, languageAt(list.size()), entryAt(list.size()), dataAt(list.size());
  for (uint32_t type : types) {
    typeAt.push_back(at);
    at += 16 + 8 * static_cast<uint32_t>(
                       std::count_if(list.begin(), list.end(), [&](const Resource& r) { return r.type == type; }));
  }
  for (size_t i = 0; i < list.size(); ++i, at += 24) languageAt[i] = at;
  for (size_t i = 0; i < list.size(); ++i, at += 16) entryAt[i] = at;
  for (size_t i = 0; i < list.size(); ++i) {
    dataAt[i] = at;
    at += (static_cast<uint32_t>(list[i].data.size()) + 3) & ~3u;
  }
  Bytes resources;
  auto directory = [&](uint16_t count) {
    for (int i = 0; i < 12; ++i) resources.push_back(0);
    Put16(resources, 0);
    Put16(resources, count);
  };
  directory(static_cast<uint16_t>(types.size()));
  for (size_t t = 0; t < types.size(); ++t) {
    Put32(resources, types[t]);
    Put32(resources, 0x80000000u | typeAt[t]);
  }
  for (uint32_t type : types) {
    directory(static_cast<uint16_t>(
        std::count_if(list.begin(), list.end(), [&](const Resource& r) { return r.type == type; })));
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].type == type) {
        Put32(resources, list[i].id);
        Put32(resources, 0x80000000u | languageAt[i]);
      }
  }
  for (size_t i = 0; i < list.size(); ++i) {
    directory(1);
    Put32(resources, 0x409);
    Put32(resources, entryAt[i]);
  }
  for (size_t i = 0; i < list.size(); ++i) {
    Put32(resources, kRva + dataAt[i]);
    Put32(resources, static_cast<uint32_t>(list[i].data.size()));
    Put32(resources, 0);
    Put32(resources, 0);
  }
  for (const Resource& r : list) {
    resources.insert(resources.end(), r.data.begin(), r.data.end());
    Pad4(resources);
  }

  Bytes file(0x40, 0);
  file[0] = 'M';
  file[1] = 'Z';
  file[0x3C] = 0x40;
  file.insert(file.end(), {'P', 'E', 0, 0});
  Put16(file, 0x8664);
  Put16(file, 1);
  Put32(file, 0);
  Put32(file, 0);
  Put32(file, 0);
  Put16(file, 240);
  Put16(file, 0x22);
  Bytes optional(240, 0);
  optional[0] = 0x0B;
  optional[1] = 0x02;
  optional[108] = 16;  // data directories
  std::memcpy(optional.data() + 112 + 2 * 8, &kRva, 4);
  const auto size = static_cast<uint32_t>(resources.size());
  std::memcpy(optional.data() + 112 + 2 * 8 + 4, &size, 4);
  file.insert(file.end(), optional.begin(), optional.end());
  Bytes section(40, 0);
  std::memcpy(section.data(), ".rsrc", 5);
  std::memcpy(section.data() + 8, &size, 4);
  std::memcpy(section.data() + 12, &kRva, 4);
  std::memcpy(section.data() + 16, &size, 4);
  std::memcpy(section.data() + 20, &kRawAt, 4);
  file.insert(file.end(), section.begin(), section.end());
  file.resize(kRawAt, 0);
  file.insert(file.end(), resources.begin(), resources.end());
  return file;
}

// A PE file that holds only the version resource.
inline Bytes PeFile(const Bytes& version) { return PeFileOf({{16, 1, version}}); }

}  // namespace zyk::testing::pe
