/*
 * Drives the decoder through its data port: commands and half-words are packed into words, and
 * output words are split back into bytes. The helpers share the global decoder that SetUp
 * restarts, so tables uploaded in a test last for its later decodes.
 */
#include "tests/devices/mdec/mdec_fixture.h"

namespace mdec_test {

// Masking keeps the DC's low ten bits: -7 becomes 0x3F9.
std::vector<u16> dc_block(int dc, u32 q) { return {(u16)(q << 10 | ((u32)dc & 0x3FFu)), 0xFE00}; }

std::vector<u16> dc_macroblock(int cr, int cb, int y) {
  std::vector<u16> h;
  for (int dc : {cr, cb, y, y, y, y}) {
    auto b = dc_block(dc);
    h.insert(h.end(), b.begin(), b.end());
  }
  return h;
}

void MdecTest::SetUp() {
  psx_cycle_count = 0;
  mdec_init();
}

void MdecTest::write_halfwords(const std::vector<u16> &h) {
  for (size_t i = 0; i < h.size(); i += 2) mdec_write(kData, h[i] | (i + 1 < h.size() ? (u32)h[i + 1] << 16 : 0));
}

// The word count must match what write_halfwords sends: 5 half-words make 3 words.
void MdecTest::decode(u32 depth_and_flags, const std::vector<u16> &h) {
  u32 words = (u32)(h.size() + 1) / 2;
  u32 flags = depth_and_flags & ~3u;
  mdec_write(kData, 1u << 29 | (depth_and_flags & 3) << 27 | flags | words);
  write_halfwords(h);
}

void MdecTest::upload_scale(const std::vector<u16> &h) {
  mdec_write(kData, 3u << 29);
  write_halfwords(h);
}

void MdecTest::upload_dc_scale(u16 dc_weight) {
  std::vector<u16> h(64, 0);
  for (int b = 0; b < 8; ++b) h[b] = dc_weight;
  upload_scale(h);
}

// Low byte first; spare bytes of the last word are dropped.
std::vector<u8> MdecTest::read_output(size_t bytes) {
  std::vector<u8> out;
  while (out.size() < bytes) {
    u32 w = mdec_read(kData);
    for (int i = 0; i < 4 && out.size() < bytes; ++i) out.push_back((u8)(w >> (8 * i)));
  }
  return out;
}

std::vector<u8> MdecTest::snapshot() {
  std::vector<u8> b(mdec_snapshot_bytes());
  mdec_snapshot_write(b.data());
  return b;
}

MdecDebugState MdecTest::state() {
  MdecDebugState s;
  mdec_debug_get_state(&s);
  return s;
}

} // namespace mdec_test
