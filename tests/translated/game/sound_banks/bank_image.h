// A sound-bank header image in guest RAM for the tests: the header words the
// reader checks, the program table, the tone blocks and the sample sizes.
#pragma once

#include "core/types/types.h"

#include <vector>

namespace sound_banks_test {

struct BankImage {
  u32 magic = 0x56414270u;
  s32 version = 5;
  u16 program_count = 2;
  // First byte of records 0, 1, ...; the rest 0. From a static table: GCC 12
  // misreads a braced list here as used before it is set.
  static constexpr u8 kPresent[] = {1, 0, 1};
  std::vector<u8> present{std::begin(kPresent), std::end(kPresent)};
  std::vector<u16> sizes = {0x10, 0x20};  // sample_count + 1 entries

  u32 capacity() const { return (magic & 0xFFu) == 0x70u && version >= 5 ? 128u : 64u; }
  u32 tones_offset() const { return 32u + 16u * capacity(); }
  u32 sizes_offset() const { return tones_offset() + 512u * program_count; }

  // Writes the image at address through write(address, byte).
  template <class Write>
  void put(u32 at, Write write) const {
    auto word = [&](u32 a, u32 v) {
      for (u32 i = 0; i < 4; ++i) write(a + i, (u8)(v >> (8 * i)));
    };
    for (u32 i = 0; i < sizes_offset() + 2u * (u32)sizes.size() + 64u; ++i) write(at + i, (u8)(0xC0u + i % 61u));
    word(at, magic);
    word(at + 4, (u32)version);
    write(at + 18, (u8)program_count);
    write(at + 19, (u8)(program_count >> 8));
    write(at + 22, (u8)(sizes.size() - 1));
    for (u32 r = 0; r < capacity(); ++r) write(at + 32 + 16 * r, r < present.size() ? present[r] : 0);
    for (u32 i = 0; i < sizes.size(); ++i) {
      write(at + sizes_offset() + 2 * i, (u8)sizes[i]);
      write(at + sizes_offset() + 2 * i + 1, (u8)(sizes[i] >> 8));
    }
  }
};

}  // namespace sound_banks_test
