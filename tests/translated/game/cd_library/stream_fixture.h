// The movie stream's ring in guest RAM: slot headers and data areas at the
// movie player's base, and builders of stream sectors as the disc holds them.
#pragma once
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <vector>

namespace cd_test {

constexpr u32 kRingBase = 0x80184908u, kRingSlots = 32u;

struct StreamSector {
  u16 mark = STREAM_SECTOR_MARK;
  u32 channel = 0;
  u16 sector = 0, count = 1;
  u32 frame = 1;
};

// The 2048 data bytes: the 32-byte stream header, then data bytes that
// differ per sector and per offset.
inline std::vector<u8> stream_data(const StreamSector &s) {
  std::vector<u8> d(2048);
  for (u32 i = 0; i < 2048; ++i) d[i] = (u8)(i * 7u + s.sector * 13u + s.frame * 3u + 1u);
  const u16 type = (u16)(0x8001u | ((s.channel & 0x1Fu) << 10));
  const u16 halves[] = {s.mark, type, s.sector, s.count};
  for (u32 h = 0; h < 4; ++h) {
    d[2 * h] = (u8)halves[h];
    d[2 * h + 1] = (u8)(halves[h] >> 8);
  }
  for (u32 b = 0; b < 4; ++b) d[8 + b] = (u8)(s.frame >> (8 * b));
  return d;
}

// A whole 2340-byte sector as the drive delivers it: position (BCD minute,
// second, sector, mode), the 8-byte sub-header, then the data.
inline std::vector<u8> whole_sector(const StreamSector &s, const u8 (&position)[4]) {
  std::vector<u8> w(position, position + 4);
  w.reserve(2340); // at once: GCC 12 misreads the growth in steps
  const u8 sub[8] = {1, 2, 0x48, 0, 1, 2, 0x48, 0};
  w.insert(w.end(), sub, sub + 8);
  const std::vector<u8> d = stream_data(s);
  w.insert(w.end(), d.begin(), d.end());
  w.resize(2340, 0xEE);
  return w;
}

class StreamTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    ring(kRingSlots);
  }
  void ring(u32 slots) {
    slots_ = slots;
    put_word(guest_stream_base, kRingBase);
    put_word(guest_stream_slots, slots);
  }
  u32 header(u32 slot) const { return kRingBase + STREAM_HEADER_BYTES * slot; }
  u32 data(u32 slot) const { return kRingBase + STREAM_HEADER_BYTES * slots_ + STREAM_DATA_BYTES * slot; }
  u32 state(u32 slot) { return half(header(slot) + STREAM_HDR_STATE); }
  void set_state(u32 slot, u16 v) { put_half(header(slot) + STREAM_HDR_STATE, v); }
  // Every slot header's first two words, to show what a call left alone.
  std::vector<u32> headers() {
    std::vector<u32> out;
    for (u32 i = 0; i < slots_; ++i) {
      out.push_back(word(header(i)));
      out.push_back(word(header(i) + 4));
    }
    return out;
  }
  u32 slots_ = kRingSlots;
};

} // namespace cd_test
