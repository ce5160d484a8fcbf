// The SIO savestate section: its layout, the older layout, and a restore
// that validates everything before it changes anything.
#include <gtest/gtest.h>

#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "devices/sio/pad.h"
#include "devices/sio/sio.h"
#include "devices/sio/pad_state.h"
#include "tests/devices/sio/memcard_fixture.h"

namespace sio_test {
namespace {

using SioSavestate = CardTest;

std::vector<u8> snapshot() {
  // The buffer is sized by the port itself, so comparing two snapshots covers every byte of the
  // section.
  std::vector<u8> b(sio_snapshot_bytes());
  sio_snapshot_write(b.data());
  return b;
}

// Bytes of an exchange already selected: shifted, read back, acknowledged.
std::vector<u8> continue_with(int n) {
  std::vector<u8> rx;
  for (int i = 0; i < n; ++i) {
    sio_write(kData, 0x00);
    sio_advance(1088);
    // The acknowledge level is sampled as soon as the shift ends. Without one there is no
    // interrupt to wait for or clear, so the remaining steps are skipped.
    bool ack = sio_read(kStat) & 0x80u;
    rx.push_back((u8)sio_read(kData));
    if (ack) {
      sio_advance(170);
      sio_write(kCtrl, kSelect | 0x10u);
      g_i_stat = 0;
    }
  }
  return rx;
}

TEST_F(SioSavestate, LayoutLengthAndPartEnds) {
  EXPECT_EQ(sio_snapshot_bytes(), 557u);
  u32 ends[5];
  sio_snapshot_section_ends(ends);
  // The ends are exclusive offsets, so the parts take 10, 28, 437, 58 and 24 bytes, and the last
  // end equals the whole length.
  EXPECT_EQ(std::vector<u32>(ends, ends + 5), (std::vector<u32>{10, 38, 475, 533, 557}));
  std::vector<u8> b = snapshot();
  EXPECT_EQ(psx_le_get16(&b[2]), 0x0005u) << "status";
  EXPECT_EQ(psx_le_get16(&b[34]), 0xFFFFu) << "no mode request, sign-extended";
  EXPECT_EQ(b[184], 0x08) << "flag byte";
  // Each port context is 143 bytes long: port 0 starts at 185 and port 1 at 328, with the flag as
  // the last byte of each.
  EXPECT_EQ(b[185 + 142], 0x08) << "port 0 context flag";
  EXPECT_EQ(b[328 + 142], 0x08) << "port 1 context flag";
  EXPECT_EQ(std::vector<u8>(b.begin() + 541, b.begin() + 547), std::vector<u8>(6, 0xFF)) << "rumble map";
}

TEST_F(SioSavestate, RoundTripMidReadContinuesTheSameWay) {
  bind();
  sio_set_pad_connected(1, 1);
  sio_request_pad_type(1, 1);
  exchange(read_command(0)); // the flag byte is spent
  std::vector<u8> cmd = read_command(0x21);
  ctrl(0);
  ctrl(kSelect);
  // Twenty bytes complete here, the next is saved in mid-shift, and continue_with sends 119 more:
  // 140 bytes for the whole read.
  for (size_t i = 0; i < 20; ++i) {
    send(cmd[i]);
    advance(1088);
    data();
    advance(170);
    ctrl(kSelect | 0x10u);
    g_i_stat = 0;
  }
  send(0x00);
  advance(500); // mid-shift
  std::vector<u8> saved = snapshot();
  u32 seq = sio_get_seq();
  // The shift had 1088 - 500 = 588 cycles left when it was saved; the restored port must need
  // exactly as many.
  advance(588);
  data();
  advance(170);
  ctrl(kSelect | 0x10u);
  g_i_stat = 0;
  std::vector<u8> rest = continue_with(119);

  // The port is reset and the second pad unplugged, so whatever matches afterwards must have come
  // from the snapshot.
  sio_init();
  sio_set_pad_connected(1, 0);
  ASSERT_EQ(sio_snapshot_read(saved.data(), (u32)saved.size()), 1);
  EXPECT_EQ(snapshot(), saved);
  EXPECT_EQ(sio_get_seq(), seq);
  advance(588);
  data();
  advance(170);
  ctrl(kSelect | 0x10u);
  g_i_stat = 0;
  EXPECT_EQ(continue_with(119), rest) << "the restored read goes on as the saved one did";
  EXPECT_EQ(rest.back(), 0x47);
  EXPECT_EQ(sio_get_pad_connected(1), 1);
}

TEST_F(SioSavestate, OlderLayoutSetsTheDefaultRumbleMapping) {
  std::vector<u8> b = snapshot();
  std::fill(b.begin() + 541, b.end(), 0x77);
  ASSERT_EQ(sio_snapshot_read(b.data(), 557), 1);
  // The full-length restore puts 0x77 in place first. The defaults seen after the 541-byte restore
  // therefore cannot be left over from start-up.
  EXPECT_EQ(snapshot()[541], 0x77);
  ASSERT_EQ(sio_snapshot_read(b.data(), 541), 1);
  std::vector<u8> now = snapshot();
  const std::vector<u8> map = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::vector<u8>(now.begin() + 541, now.begin() + 547), map);
  EXPECT_EQ(std::vector<u8>(now.begin() + 547, now.begin() + 553), map);
  EXPECT_EQ(std::vector<u8>(now.begin() + 553, now.end()), std::vector<u8>(4, 0));
}

// Rejected payloads leave every field as it was.
TEST_F(SioSavestate, BadPayloadsAreRefusedAndChangeNothing) {
  bind();
  exchange(read_command(0));
  std::vector<u8> before = snapshot();
  std::vector<u8> other(600, 0x00);
  // Only 541 and 557 are valid lengths. The list takes the neighbours of both, and the 600-byte
  // buffer covers the longest.
  for (u32 len : {0u, 1u, 540u, 542u, 556u, 558u, 600u})
    EXPECT_EQ(sio_snapshot_read(other.data(), len), 0) << len;
  EXPECT_EQ(sio_snapshot_read(nullptr, 557), 0);

  struct Poke {
    const char *field;
    u32 offset;
    u32 value;
    int accepted;
  };
  // An index of 128 is accepted and 129 refused, so the bound is inclusive. 0x80000000 would be
  // negative as a signed number and slip past a signed upper limit.
  const Poke pokes[] = {
      {"mc_data_idx 128", 179, 128, 1},
      {"mc_data_idx 129", 179, 129, 0},
      {"mc_data_idx huge", 179, 0x80000000u, 0},
      {"port 0 context index 129", 185 + 137, 129, 0},
      {"port 1 context index 4096", 328 + 137, 4096, 0},
      {"mc_slot 2", 42, 2, 0},
  };
  for (const Poke &p : pokes) {
    SCOPED_TRACE(p.field);
    std::vector<u8> b = snapshot();
    psx_le_put32(&b[p.offset], p.value);
    EXPECT_EQ(sio_snapshot_read(b.data(), 557), p.accepted);
    if (!p.accepted) {
      EXPECT_EQ(snapshot(), before);
    }
    // An accepted poke really changes the state, so the original is put back before the next case
    // compares against it.
    ASSERT_EQ(sio_snapshot_read(before.data(), 557), 1);
  }
}

TEST_F(SioSavestate, RestoredPadExchangeIsBounded) {
  std::vector<u8> b = snapshot();
  psx_le_put32(&b[13], 2); // streaming
  b[29] = 9;               // a reply longer than the buffer
  b[30] = 3;
  b[31] = 0x42;
  psx_le_put32(&b[17], 5); // no such port
  // Unlike a bad card index, an impossible pad exchange does not refuse the payload: the restore
  // succeeds and the exchange is put back to idle.
  ASSERT_EQ(sio_snapshot_read(b.data(), 557), 1);
  EXPECT_EQ(g_pad.x.state, 0u);
  EXPECT_EQ(g_pad.x.response_len, 0);
  EXPECT_EQ(g_pad.x.current_cmd, 0);
  EXPECT_EQ(g_pad.x.active_logical, -1);

  // Only the port number is corrected; the other bad exchange fields stay in the payload, and a
  // valid port is kept all the same.
  psx_le_put32(&b[17], 1);
  psx_le_put32(&b[537], 0xABCD0123u);
  ASSERT_EQ(sio_snapshot_read(b.data(), 557), 1);
  EXPECT_EQ(g_pad.x.active_logical, 1);
  EXPECT_EQ(sio_get_seq(), 0xABCD0123u);
}

} // namespace
} // namespace sio_test
