// Icons as ICO files and PE icon groups store them, made byte by byte as the formats describe, for tests that
// read them.
#pragma once

#include <cstdint>
#include <vector>

#include "support/pe_fixture.h"

namespace zyk::testing::icons {

using pe::Bytes;
using pe::Put16;
using pe::Put32;

/// A stored picture `side` pixels square of one colour (0xRRGGBB), in `bits` bits a pixel, whose top left pixel
/// is see-through: by the mask, or for 32 bits by the alpha channel.
inline Bytes Picture(int side, int bits, uint32_t colour) {
  Bytes b;
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(side));
  Put32(b, static_cast<uint32_t>(side * 2));
  Put16(b, 1);
  Put16(b, static_cast<uint16_t>(bits));
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  if (bits <= 8) {
    Put32(b, 0);  // 0: black, 1: the colour
    Put32(b, colour);
    for (int i = 2; i < (1 << bits); ++i) Put32(b, 0x808080);
  }
  const size_t colourRow = ((static_cast<size_t>(side) * bits + 31) / 32) * 4, maskRow = ((side + 31) / 32) * 4;
  for (int row = 0; row < side; ++row) {  // bottom-up: the last row stored is the top one
    Bytes line(colourRow, 0);
    for (int x = 0; x < side; ++x) {
      const bool corner = row == side - 1 && x == 0;
      if (bits <= 8) {
        const int index = corner ? 0 : 1;
        line[x * bits / 8] |= static_cast<uint8_t>(index << (8 - bits - (x * bits) % 8));
      } else {
        uint8_t* p = &line[x * (bits / 8)];
        p[0] = static_cast<uint8_t>(colour), p[1] = static_cast<uint8_t>(colour >> 8);
        p[2] = static_cast<uint8_t>(colour >> 16);
        if (bits == 32) p[3] = corner ? 0 : 0xFF;
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
  for (int row = 0; row < side; ++row) {
    Bytes line(maskRow, 0);
    if (row == side - 1 && bits != 32) line[0] = 0x80;
    b.insert(b.end(), line.begin(), line.end());
  }
  return b;
}

struct Stored {
  int side, bits;
  Bytes data;
};

/// The directory of an ICO file (entries of 16 bytes, with offsets) or of a PE file's icon group (14 bytes, with
/// the ids of the icon resources, numbered from `firstId`).
inline Bytes Directory(const std::vector<Stored>& pictures, bool group, uint16_t firstId = 1) {
  Bytes b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, static_cast<uint16_t>(pictures.size()));
  uint32_t offset = static_cast<uint32_t>(6 + 16 * pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Stored& p = pictures[i];
    b.push_back(static_cast<uint8_t>(p.side >= 256 ? 0 : p.side));
    b.push_back(static_cast<uint8_t>(p.side >= 256 ? 0 : p.side));
    b.push_back(0);
    b.push_back(0);
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(p.bits));
    Put32(b, static_cast<uint32_t>(p.data.size()));
    if (group) {
      Put16(b, static_cast<uint16_t>(firstId + i));
    } else {
      Put32(b, offset);
      offset += static_cast<uint32_t>(p.data.size());
    }
  }
  if (!group)
    for (const Stored& p : pictures) b.insert(b.end(), p.data.begin(), p.data.end());
  return b;
}

inline Stored Of(int side, int bits, uint32_t colour) { return {side, bits, Picture(side, bits, colour)}; }

}  // namespace zyk::testing::icons
