// The SPU register section: layout, round trip, length and field checks,
// and loads that must not replay register side effects.
#include <string.h>

#include <vector>

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/checksum/checksum.h"
#include "tests/devices/spu/spu_fixture.h"

namespace spu_test {
namespace {

// The section is 3,120 bytes: 512 of registers, 24 voice records of 106 bytes (2,544), then a tail
// of 64. The tests compare whole saved images, so a difference in any saved byte counts.
class SpuSavestate : public SpuTest {
protected:
  static std::vector<u8> save() {
    std::vector<u8> b(SPU_SNAPSHOT_BYTES);
    spu_snapshot_write(b.data());
    return b;
  }

  // A state with voices mid-block, sweeps, latches, reverb and capture moved.
  static void busy_state() {
    // The block loops on itself, so both voices still sound after 777 frames. At pitch 0x0C00
    // voice 2 advances 582 whole samples, which is 20 blocks of 28 and 22 samples more, hence
    // mid-block.
    put_block(0x1000, 0x00, 0x07, {1, 3, 5, 7, 5, 3, 1, 15, 13, 11, 9, 11, 13, 15});
    key_on(2, 0x1000, 0x0C00, 0x000F, 0x1FC0);
    // Bit 15 of the volume 0x8045 selects a sweep instead of a fixed level; the right main volume
    // below does the same.
    key_on(17, 0x1000, 0x1800, 0x000F, 0x1FC0, 0x8045);
    write(kMainL, 0x3FFF);
    write(kMainR, 0xC010);
    write(kRevBase, 0xE000);
    write(kCtrl, 0x8080);
    write(kTransferAddr, 0x0100);
    write(kFifo, 0x1234);
    render(777);
  }
};

TEST_F(SpuSavestate, RoundTripRestoresTheStateBitForBit) {
  busy_state();
  std::vector<u8> buf(SPU_SNAPSHOT_BYTES + 1, 0xAB);
  spu_snapshot_write(buf.data());
  EXPECT_EQ(buf[SPU_SNAPSHOT_BYTES], 0xAB) << "nothing written past the section";
  const std::vector<u8> a(buf.begin(), buf.end() - 1);
  // The live struct is kept too, because comparing two saved images cannot reveal a voice field
  // that the section leaves out.
  const spu_voice v2 = g_spu.voices[2];

  render(300);
  // A key-on with no frame rendered after it, so the load has to replace freshly written key-on
  // state as well.
  write(kKonLo, 1u << 4);
  // Without a real difference here, a load that did nothing would pass the checks that follow.
  ASSERT_NE(save(), a);
  ASSERT_EQ(spu_snapshot_read(a.data(), (s32)a.size()), 1);
  EXPECT_EQ(save(), a);
  EXPECT_EQ(memcmp(&g_spu.voices[2], &v2, sizeof v2), 0);

  // A fresh SPU takes the same section and reproduces it too.
  spu_init();
  ASSERT_EQ(spu_snapshot_read(a.data(), (s32)a.size()), 1);
  EXPECT_EQ(save(), a);
  spu_snapshot_write(nullptr);
}

// The fields are poked directly and no frame is rendered, so the values reach the section
// unchanged. The multi-byte values have differing bytes, which exposes a swapped byte order.
TEST_F(SpuSavestate, FieldOffsets) {
  g_spu.sweep_voice_env[23][1].counter = 0x11223344;
  g_spu.voices[0].active = 0x01020304;
  g_spu.voices[1].env = 0x0506;
  g_spu.transfer_addr = 0x0007FFF8;
  g_spu.irq_flag = 0x5A;
  g_spu.capture_pos = 0x000003FE;
  g_spu.sweep_main_env[1].counter = 0x0A0B0C0D;
  g_spu.regs[255] = 0xBEEF;
  const std::vector<u8> b = save();
  struct Case {
    u32 offset, size, value;
  } cases[] = {
      {3052, 4, 0x11223344}, // voice 23, right sweep counter
      {512, 4, 0x01020304},  // voice 0 active
      {512 + 106 + 87, 2, 0x0506},
      {3056, 4, 0x0007FFF8},
      {3076, 1, 0x5A},
      {3104, 4, 0x000003FE},
      {3116, 4, 0x0A0B0C0D},
      {510, 2, 0xBEEF},
  };
  for (const Case &c : cases) {
    const u8 *p = &b[c.offset];
    // Records are packed: voice 1's envelope sits at 512 + 106 + 87 = 705, an odd offset, so
    // values are assembled by the little-endian readers and not through a cast pointer.
    const u32 got = c.size == 4 ? psx_le_get32(p) : c.size == 2 ? psx_le_get16(p) : *p;
    EXPECT_EQ(got, c.value) << "offset " << c.offset;
  }
}

TEST_F(SpuSavestate, WrongLengthOrNullIsRefusedAndChangesNothing) {
  busy_state();
  const std::vector<u8> before = save();
  // One byte longer than a section, so the length 3121 still describes memory that exists.
  std::vector<u8> other(SPU_SNAPSHOT_BYTES + 1, 0x11);
  // Both neighbours of 3,120 are tried, and its negative, which must not pass as a valid size.
  for (s32 len : {3119, 3121, 0, -1, -3120})
    EXPECT_EQ(spu_snapshot_read(other.data(), len), 0) << len;
  EXPECT_EQ(spu_snapshot_read(nullptr, (s32)SPU_SNAPSHOT_BYTES), 0);
  EXPECT_EQ(save(), before);
}

TEST_F(SpuSavestate, OutOfRangeIndicesAndAddressesAreRefused) {
  busy_state();
  const std::vector<u8> good = save();
  // Voice 5's record starts at 512 + 530 = 1042, which puts its sample_idx at 1116.
  const u32 voice5 = 512 + 5 * 106;
  // Limits are tested on both sides: addresses end below 0x80000, capture_pos is even and below
  // 0x400, and sample_idx runs from 0 to 28, where 28 means the block is used up and the next one
  // is due.
  struct Case {
    const char *what;
    u32 offset;
    u32 value;
    bool accepted;
  } cases[] = {
      {"transfer_addr at the end", 3056, 0x80000, false},
      {"transfer_addr wrapping", 3056, 0xFFFFFFFD, false},
      {"transfer_addr last halfword", 3056, 0x7FFFE, true},
      {"capture_pos past the area", 3104, 0x400, false},
      {"capture_pos odd", 3104, 0x3FF, false},
      {"capture_pos last", 3104, 0x3FE, true},
      {"sample_idx negative", voice5 + 74, 0xFFFFFFFF, false},
      {"sample_idx past the block", voice5 + 74, 29, false},
      {"sample_idx forcing a fetch", voice5 + 74, 28, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    spu_init();
    // The state right after init differs from the busy one, so a refused load that had already
    // copied some fields would show up against it.
    const std::vector<u8> fresh = save();
    // Each case starts from a valid section and alters a single field, so a refusal can only come
    // from that field.
    std::vector<u8> crafted = good;
    psx_le_put32(&crafted[c.offset], c.value);
    EXPECT_EQ(spu_snapshot_read(crafted.data(), (s32)crafted.size()), c.accepted ? 1 : 0);
    EXPECT_EQ(save(), c.accepted ? crafted : fresh);
    if (c.accepted)
      render(64); // the restored state must also be safe to run
  }
}

TEST_F(SpuSavestate, LoadNeverReplaysRegisterEffects) {
  // IRQ enabled with the IRQ address on the transfer address: a replayed
  // control or transfer-address write would raise at once.
  write(kIrqAddr, 0x0200);
  write(kTransferAddr, 0x0200);
  // Enabling comes last, with both addresses already equal. The assertion below proves that this
  // write does raise, so a replay during the load could not go unnoticed.
  write(kCtrl, 0x8040);
  ASSERT_EQ(istat_irq9(), 1u);
  for (u8 flag : {0, 1}) {
    SCOPED_TRACE((int)flag);
    g_spu.irq_flag = flag;
    const std::vector<u8> b = save();
    spu_init();
    g_i_stat = 0;
    // Both totals are taken after the init and just before the load, so only the load can change
    // them.
    const u64 events = spu_event_total();
    const u32 key_ons = g_spu.key_on_count;
    ASSERT_EQ(spu_snapshot_read(b.data(), (s32)b.size()), 1);
    EXPECT_EQ(istat_irq9(), 0u);
    EXPECT_EQ(spu_event_total(), events);
    EXPECT_EQ(g_spu.key_on_count, key_ons);
    // The flag must come back in status bit 6 even though I_STAT stays clear: restoring it is not
    // the same as raising the interrupt.
    EXPECT_EQ((read(kStat) >> 6) & 1u, (u32)flag);
  }
}

TEST_F(SpuSavestate, StatisticsContinueAcrossALoad) {
  busy_state();
  const std::vector<u8> b = save();
  // Totals are read after saving and before loading, so a load that cleared them would be caught.
  const u64 rendered = g_spu.render_frames;
  const u64 events = spu_event_total();
  ASSERT_EQ(spu_snapshot_read(b.data(), (s32)b.size()), 1);
  EXPECT_EQ(g_spu.render_frames, rendered);
  EXPECT_EQ(spu_event_total(), events);
}

TEST_F(SpuSavestate, PartDigestsCoverTheirRanges) {
  busy_state();
  const std::vector<u8> b = save();
  // Preset to arbitrary values, so a digest that is never filled in does not match its checksum.
  spu_part_digests d = {1, 2, 3};
  spu_snapshot_part_digests(&d);
  EXPECT_EQ(d.regs, crc32_compute(b.data(), 512));
  EXPECT_EQ(d.voices, crc32_compute(b.data() + 512, 2544));
  EXPECT_EQ(d.tail, crc32_compute(b.data() + 3056, 64));

  // This field is stored in the tail, so the register and voice digests must stay the same while
  // the third changes.
  g_spu.rev_out_l += 1;
  spu_part_digests e;
  spu_snapshot_part_digests(&e);
  EXPECT_EQ(e.regs, d.regs);
  EXPECT_EQ(e.voices, d.voices);
  EXPECT_NE(e.tail, d.tail);
  spu_snapshot_part_digests(nullptr);
}

} // namespace
} // namespace spu_test
