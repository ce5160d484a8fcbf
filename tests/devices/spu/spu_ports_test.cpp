// SPU registers: volumes and their sweep levels, key-on and key-off, the
// IRQ address, status, the FIFO and the DMA word ports.
#include "tests/devices/spu/spu_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <cstring>

namespace spu_test {
namespace {

using SpuPorts = SpuTest;

TEST_F(SpuPorts, SweepModeKeepsLevelFixedModeDoublesValue) {
  const int v = 5;
  write(voice_reg(v, 0), 0x1000); // fixed: level 0x2000
  // A nonzero counter is planted so that the reset made by the next volume write can be seen.
  g_spu.sweep_voice_env[v][0].counter = 1234;
  write(voice_reg(v, 0), 0x9234);
  EXPECT_EQ(g_spu.sweep_voice_env[v][0].counter, 0);
  EXPECT_EQ(read(voice_reg(v, 0)), 0x2000u) << "sweep mode reads the kept level";
  // The current-volume window has four bytes per voice, left level first and right level second.
  EXPECT_EQ(read(kCurVol + 4u * v), 0x2000u);
  write(voice_reg(v, 0), 0x1234);
  EXPECT_EQ(read(voice_reg(v, 0)), 0x1234u);
  EXPECT_EQ(read(kCurVol + 4u * v), 0x2468u);
  EXPECT_EQ(read(kCurVol + 4u * v + 2), 0u) << "right side untouched";

  write(kMainR, 0x4000);
  EXPECT_EQ(read(kMainR), 0x4000u);
  EXPECT_EQ(read(0x1F801DBAu), 0x8000u) << "current main volume is register x 2";
}

TEST_F(SpuPorts, KeyOnStartsVoicesAndRecordsEvents) {
  // The 24 end flags start out set, so key-on of voice 3 can be seen to clear bit 3 and leave the
  // others.
  g_spu.endx_latch = 0xFFFFFFu;
  write(voice_reg(3, 6), 0x1235); // bit 0 is dropped at key-on
  write(voice_reg(3, 4), 0x1000);
  write(kKonLo, 1u << 3);
  EXPECT_EQ(g_spu.endx_latch, 0xFFFFF7u);
  EXPECT_EQ(g_spu.key_on_count, 1u);
  EXPECT_EQ(g_spu.voices[3].cur_addr, 0x1234u * 8u);
  // An index of 28 means the block is used up, which makes the first rendered frame fetch the one
  // at cur_addr.
  EXPECT_EQ(g_spu.voices[3].sample_idx, 28);
  EXPECT_EQ(read(kEndxLo), 0xFFF7u);
  spu_event e[4];
  ASSERT_EQ(spu_event_get(e, 4), 1u);
  EXPECT_EQ(e[0].kind, SPU_EV_KEYON);
  EXPECT_EQ(e[0].v, 3);
  EXPECT_EQ(e[0].addr, 0x1234u * 8u);
  EXPECT_EQ(e[0].pitch, 0x1000);

  write(kKonHi, 0xFFFF);
  for (int v = 16; v < 24; ++v)
    EXPECT_TRUE(g_spu.voices[v].active) << v;
  // The latch keeps each half as last written: 0xFFFF above and the earlier 0x0008 below.
  EXPECT_EQ(g_spu.kon_latch, 0xFFFF0008u);
  EXPECT_EQ(spu_event_total(), 9u) << "bits 8-15 of the high register start nothing";
}

TEST_F(SpuPorts, KeyOffReleasesOnlySoundingVoices) {
  // Key-off of an idle voice reaches the latch but logs no event.
  write(kKoffLo, 1u << 2);
  EXPECT_EQ(g_spu.koff_latch, 4u);
  EXPECT_EQ(spu_event_total(), 0u);

  write(kKonLo, 1u << 2);
  // No frame has been rendered, so the envelope is given a level by hand to show that key-off
  // preserves it.
  g_spu.voices[2].env = 0x1234;
  write(kKoffLo, 1u << 2);
  EXPECT_EQ(g_spu.voices[2].env_phase, SPU_ENV_RELEASE);
  EXPECT_EQ(g_spu.voices[2].env, 0x1234) << "release starts from the level";
  spu_event e[2];
  ASSERT_EQ(spu_event_get(e, 2), 2u);
  EXPECT_EQ(e[1].kind, SPU_EV_KEYOFF);
}

TEST_F(SpuPorts, IrqAddressRaisesOnceUntilControlClearsTheFlag) {
  constexpr u32 N = 0x0400;
  write(kIrqAddr, N);
  // The IRQ address is compared in 8-byte units. Starting one unit early, four 16-bit writes fill
  // unit N - 1 and the fifth is the first to land in unit N, at byte 0x2000.
  write(kTransferAddr, N - 1);
  write(kCtrl, 0x8040);
  EXPECT_EQ(istat_irq9(), 0u);
  for (int i = 0; i < 4; ++i)
    write(kFifo, 0x1111);
  EXPECT_EQ(istat_irq9(), 0u) << "unit N - 1 does not match";
  write(kFifo, 0x2222); // N * 8
  EXPECT_EQ(istat_irq9(), 1u);
  // Clearing the interrupt bit while the SPU's own flag stays set lets the test see whether the
  // other writes inside unit N raise it again.
  g_i_stat = 0;
  write(kFifo, 0x3333);
  write(kFifo, 0x4444);
  write(kFifo, 0x5555); // N * 8 + 6
  EXPECT_EQ(istat_irq9(), 0u) << "flag still set";
  EXPECT_EQ(irq_events(), 1u);
  spu_event e[8];
  const u32 n = spu_event_get(e, 8);
  EXPECT_EQ(e[n - 1].addr, N * 8u);
  EXPECT_EQ(e[n - 1].v, 0xFF);
  EXPECT_EQ(read(kStat) & 0x40u, 0x40u);

  // Clearing bit 6 resets the flag, which allows a second interrupt once the bit is set again.
  write(kCtrl, 0x8000);
  EXPECT_EQ(read(kStat) & 0x40u, 0u);
  write(kCtrl, 0x8040); // transfer address is now in unit N + 1
  EXPECT_EQ(istat_irq9(), 0u);
  write(kTransferAddr, N);
  EXPECT_EQ(istat_irq9(), 1u) << "the transfer address write itself matches";
  EXPECT_EQ(irq_events(), 2u);
}

TEST_F(SpuPorts, StatusComposition) {
  write(kCtrl, 0x00E0);
  g_spu.irq_flag = 1;
  g_spu.capture_pos = 0x1FE;
  // Bit 5 comes from control, bit 6 from the IRQ flag and bit 7 repeats bit 5: 0x20 + 0x40 + 0x80
  // = 0xE0.
  EXPECT_EQ(read(kStat), 0x00E0u);
  // Bit 11 tells which half of the capture buffer is being written; 0x200 is the first position of
  // the second half.
  g_spu.capture_pos = 0x200;
  EXPECT_EQ(read(kStat), 0x08E0u);
  write(kCtrl, 0x003F);
  g_spu.capture_pos = 0;
  EXPECT_EQ(read(kStat), 0x00BFu) << "bit 6 cleared by the control write, bit 5 mirrored to 7";
}

TEST_F(SpuPorts, FifoAndDmaWrapAtTheEndOfSoundRam) {
  // 0xFFFF * 8 = 0x7FFF8, which leaves room for four 16-bit writes before the end.
  write(kTransferAddr, 0xFFFF);
  for (u16 i = 1; i <= 5; ++i)
    write(kFifo, 0x0100u * i + i);
  EXPECT_EQ(spu_get_ram_ptr()[0x7FFF8], 1);
  EXPECT_EQ(spu_get_ram_ptr()[0], 5) << "fifth write wraps to byte 0";
  EXPECT_EQ(g_spu.transfer_addr, 2u);

  write(kTransferAddr, 0xFFFF);
  // Three writes move the address to 0x7FFFE, two bytes before the end, so a 32-bit word would
  // straddle it.
  for (int i = 0; i < 3; ++i)
    write(kFifo, 0);
  ASSERT_EQ(g_spu.transfer_addr, 0x7FFFEu);
  const u8 before0 = spu_get_ram_ptr()[0];
  spu_dma_write(0xAABBCCDDu);
  // The address still advances by 4 and wraps, 0x7FFFE + 4 to 2, although nothing is stored.
  EXPECT_EQ(g_spu.transfer_addr, 2u) << "the crossing word is dropped";
  EXPECT_EQ(spu_get_ram_ptr()[0], before0);

  write(kTransferAddr, 0x10);
  spu_dma_write(0x44332211u);
  // The DMA write moved the address on by 4, so it is set back before reading the word.
  write(kTransferAddr, 0x10);
  EXPECT_EQ(spu_get_ram_ptr()[0x80], 0x11);
  EXPECT_EQ(spu_dma_read(), 0x44332211u);
  EXPECT_EQ(g_spu.transfer_addr, 0x84u);
  // A read that crosses the end returns 0, matching the write that stores nothing there.
  g_spu.transfer_addr = 0x7FFFE;
  EXPECT_EQ(spu_dma_read(), 0u);
  EXPECT_EQ(spu_dma_ready(), 1);
}

TEST_F(SpuPorts, AddressesOutsideTheRanges) {
  write(0x1F801E00u, 0x1234); // the current-volume window ignores writes
  EXPECT_EQ(read(0x1F801E00u), 0u);
  // 24 voices at four bytes each take 0x60 bytes, so this is the first address after the
  // current-volume window.
  EXPECT_EQ(read(0x1F801E60u), 0u);
  EXPECT_EQ(read(0x1F801BFEu), 0u);
  write(0x1F801DB4u, 0x5555);
  EXPECT_EQ(read(0x1F801DB4u), 0x5555u) << "plain registers read back";
  write(kEndxLo, 0xFFFF);
  EXPECT_EQ(read(kEndxLo), 0u) << "end flags are not writable";
  audio_event ev[1];
  // The ignored write is still traced, with its address in a and its value in b.
  ASSERT_EQ(audio_trace_events_get(ev, 1), 1u);
  EXPECT_EQ(ev[0].kind, AUDIO_EV_REG);
  EXPECT_EQ(ev[0].a, kEndxLo);
  EXPECT_EQ(ev[0].b, 0xFFFFu);
}

} // namespace
} // namespace spu_test
