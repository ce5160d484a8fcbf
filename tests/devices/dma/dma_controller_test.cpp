// The controller: reset values, DICR flags and the DMA interrupt, starts by
// narrow stores, delayed completions and the savestate section.
#include "tests/devices/dma/dma_fixture.h"

#include "core/bus/bus.h"
#include "core/bus/mmio.h"

namespace dma_test {
namespace {

using DmaController = DmaTest;

// In DPCR each channel has four bits, the top one being its enable. 0x07654321 holds only
// priorities, while 0x08000000 sets bit 27, the enable of channel 6.
TEST_F(DmaController, StartUpValuesEnableNoChannel) {
  EXPECT_EQ(dma_read(kDpcr), 0x07654321u);
  EXPECT_EQ(dma_read(kDicr), 0u);
  dma_write(madr_port(6), 0x80010000u);
  dma_write(bcr_port(6), 4);
  dma_write(chcr_port(6), kBusy);
  EXPECT_TRUE(busy(6)) << "a disabled channel keeps its busy bit";
  EXPECT_EQ(word(0x10000), 0u) << "and moves nothing";
  dma_write(kDpcr, 0x08000000u);
  EXPECT_TRUE(busy(6)) << "enabling it later does not start it";
  dma_write(chcr_port(6), kBusy);
  EXPECT_FALSE(busy(6));
  // Four entries run down from 0x10000, so the last one, at 0xFFF4, holds the end marker.
  EXPECT_EQ(word(0xFFF4), 0xFFFFFFu);
}

TEST_F(DmaController, CompletionFlagsAndTheMasterFlagEdge) {
  // Bit 23 is the master enable, and bits 18 and 19 enable channels 2 and 3. Their flags are bits
  // 26 and 27, and bit 31 is the master flag.
  const u32 enables = 1u << 23 | 1u << 18 | 1u << 19;
  dma_write(kDicr, enables);
  ASSERT_FALSE(irq3());

  start(2, 0x1000, 0, 0); // GPU to RAM outside block mode: completes at once
  EXPECT_EQ(dma_read(kDicr), enables | 1u << 26 | 0x80000000u);
  EXPECT_TRUE(irq3());
  // This clears only the interrupt status. Flag 26 and the master flag stay set in DICR, so the
  // next completion makes no new edge.
  ack_irq3();

  start(3, 0x2000, 0, kFromRam); // dropped: never completes
  // With BCR 0 the length comes from the drive's sector word count, which the fixture otherwise
  // sets to 512.
  FakeEnds::cd_sector_words = 0;
  start(3, 0x2000, 0, 0); // a zero-length drive transfer completes at once
  EXPECT_EQ(dma_read(kDicr), enables | 1u << 26 | 1u << 27 | 0x80000000u);
  EXPECT_FALSE(irq3()) << "the master flag was already high";

  // Flags are cleared by writing 1 to them, but the enables are plain bits and have to be written
  // again to survive.
  dma_write(kDicr, 1u << 26 | enables);
  EXPECT_EQ(dma_read(kDicr), enables | 1u << 27 | 0x80000000u) << "only bit 26 is acknowledged";
  EXPECT_FALSE(irq3());

  // Flag 26 is already clear here. The write drops all the enables, so the master flag falls while
  // flag 27 stays pending.
  dma_write(kDicr, 1u << 26);
  EXPECT_EQ(dma_read(kDicr), 1u << 27) << "bits 16-23 take the written value";
  EXPECT_FALSE(irq3());

  // Channel 3's own enable, bit 19, is still 0. A flag that is already set needs only the master
  // enable to raise the interrupt.
  dma_write(kDicr, 1u << 23);
  EXPECT_TRUE(irq3()) << "master enable over a pending flag raises at once";
}

TEST_F(DmaController, ForceBitRaisesOnlyOnTheRisingEdge) {
  dma_write(kDicr, 1u << 15);
  EXPECT_EQ(dma_read(kDicr), 0x80008000u);
  EXPECT_TRUE(irq3());
  ack_irq3();
  // The master flag is still high from the first write, so forcing it again gives no edge.
  dma_write(kDicr, 1u << 15);
  EXPECT_FALSE(irq3());
  dma_write(kDicr, 0x7F00u | 0x80u); // bits 7-14 stay 0
  EXPECT_EQ(dma_read(kDicr), 0u);
}

TEST_F(DmaController, SilentCompletionWithoutEnables) {
  // Without the master enable, the completion does not even set flag 26, so nothing is left
  // pending for later.
  dma_write(kDicr, 1u << 18); // channel enabled, master off
  start(2, 0x1000, 0, 0);
  EXPECT_FALSE(busy(2));
  EXPECT_EQ(dma_read(kDicr), 1u << 18);
  EXPECT_FALSE(irq3());
}

TEST_F(DmaController, NarrowStoresReachTheBusyBitOnlyThroughItsLane) {
  dma_write(kDpcr, 0x0FEDCBA9u);
  dma_write(madr_port(6), 0x80010000u);
  dma_write(bcr_port(6), 4);
  // The channel is enabled and its registers are loaded, so only the missing bit 24 holds the
  // transfer back.
  mmio_write8(chcr_port(6), 0xFF);
  EXPECT_EQ(word(0xFFF4), 0u) << "a byte store to bits 0-7 starts nothing";
  EXPECT_EQ(chcr(6), 0xFFu);
  mmio_write16(chcr_port(6) + 2, 0x0100);
  EXPECT_EQ(word(0xFFF4), 0xFFFFFFu) << "a half-word store of bit 24 starts the channel";
  EXPECT_EQ(chcr(6), 0xFFu) << "merged, then busy cleared by the completion";

  // A running drive transfer survives byte stores and ends on a cleared busy bit.
  start(3, 0x3000, 16, 0);
  // These two stores cover bits 0-15. The half-word store after them covers bits 16-31, and its 0
  // in bit 24 cancels the transfer.
  mmio_write8(chcr_port(3), 0x00);
  mmio_write8(chcr_port(3) + 1, 0x00);
  EXPECT_TRUE(dma_cdrom_transfer_active());
  mmio_write16(chcr_port(3) + 2, 0);
  EXPECT_FALSE(dma_cdrom_transfer_active());
}

TEST_F(DmaController, OpenBusPortsReadZeroAndChangeNothing) {
  // The counters are not reset between tests, so only their growth is compared.
  const u64 reads = g_io_openbus_reads, writes = g_io_openbus_writes;
  EXPECT_EQ(dma_read(0x1F8010F8u), 0u);
  EXPECT_EQ(dma_read(madr_port(1) + 1), 0u);
  EXPECT_EQ(dma_read(madr_port(1) + 12), 0u) << "the fourth word of a channel reads 0 without counting";
  dma_write(0x1F8010FCu, 0xFFFFFFFFu);
  dma_write(madr_port(1) + 12, 0xFFFFFFFFu);
  EXPECT_EQ(g_io_openbus_reads, reads + 2);
  EXPECT_EQ(g_io_openbus_writes, writes + 1);
  EXPECT_EQ(dma_read(madr_port(1)), 0u);
  EXPECT_EQ(dma_read(kDpcr), 0x07654321u);
}

TEST_F(DmaController, SpuCompletionIsDelayedFortyEightCyclesPerWord) {
  start(4, 0x4000, 16, kFromRam);
  EXPECT_EQ(FakeEnds::spu_in.size(), 16u);
  EXPECT_TRUE(busy(4));
  // 16 words at 48 cycles give 768. The argument is a mask of interrupt status bits, with 8
  // standing for the DMA line. A mask without it gets 0xFFFFFFFF, meaning no such interrupt is
  // coming.
  EXPECT_EQ(dma_cycles_to_irq(8), 768u);
  EXPECT_EQ(dma_cycles_to_irq(0), 0xFFFFFFFFu);
  // This query takes DICR into account. The plain one above and the internal event below report
  // the completion whether or not it can raise an interrupt.
  EXPECT_EQ(dma_cycles_to_deliverable_irq(8), 0xFFFFFFFFu) << "DICR enables nothing";
  EXPECT_EQ(dma_cycles_to_internal_event(), 768u);
  dma_write(kDicr, 1u << 23 | 1u << 20);
  EXPECT_EQ(dma_cycles_to_deliverable_irq(8), 768u);
  dma_advance(767);
  EXPECT_TRUE(busy(4));
  EXPECT_EQ(dma_cycles_to_irq(8), 1u);
  dma_advance(1);
  EXPECT_FALSE(busy(4)) << "a completion due at the end of a step fires in it";
  EXPECT_TRUE(irq3());
  EXPECT_EQ(dma_cycles_to_irq(8), 0xFFFFFFFFu);
}

TEST_F(DmaController, SnapshotRoundTripAndLengthCheck) {
  EXPECT_EQ(dma_snapshot_bytes(), 209u);
  // Each piece of state the section must carry is set up: a latched flag, a delayed completion and
  // a drive transfer stopped partway.
  dma_write(kDicr, 1u << 23 | 1u << 20 | 1u << 18);
  start(2, 0x1000, 0, 0);    // flag 26 pending
  start(4, 0x4000, 16, kFromRam); // delayed completion pending
  start(3, 0x8000, 8, 0);    // drive transfer armed
  FakeEnds::cd_words = {1, 2, 3};
  // Two of the eight drive words move, leaving MADR at 0x8008 with 6 words owed, and the SPU
  // completion drops from 768 to 766 cycles.
  dma_advance(2);
  // The 0xAA fill exposes any byte the writer skips: it would stay 0xAA here but 0 in the buffer
  // compared after the restore.
  std::vector<u8> saved(209, 0xAA);
  dma_snapshot_write(saved.data());
  const u32 dicr = dma_read(kDicr);
  ASSERT_EQ(dicr & 1u << 26, 1u << 26);

  // The reset state differs from the saved one, so a refused read that had changed something would
  // show in the comparison.
  dma_init();
  std::vector<u8> reset(209);
  dma_snapshot_write(reset.data());
  EXPECT_EQ(dma_snapshot_read(saved.data(), 208), 0);
  EXPECT_EQ(dma_snapshot_read(saved.data(), 210), 0);
  EXPECT_EQ(dma_snapshot_read(nullptr, 209), 0);
  std::vector<u8> now(209);
  dma_snapshot_write(now.data());
  EXPECT_EQ(now, reset) << "a refused section changes nothing";

  ASSERT_EQ(dma_snapshot_read(saved.data(), 209), 1);
  dma_snapshot_write(now.data());
  EXPECT_EQ(now, saved);
  EXPECT_EQ(dma_read(kDicr), dicr);
  EXPECT_EQ(dma_read(madr_port(3)), 0x8008u);
  // The nearest completion counts: 6 cycles for the drive against 766 for the SPU.
  EXPECT_EQ(dma_cycles_to_irq(8), 6u) << "the drive transfer owes 6 words";
  EXPECT_TRUE(dma_cdrom_transfer_active());
  dma_advance(768);
  EXPECT_FALSE(busy(4)) << "the restored delayed completion fires";
}

// These offsets fix the savestate format, so a change here means older sections no longer load
// correctly. Channel registers take 12 bytes each, which puts channel 6 at 72 and DPCR at 84. The
// delayed completions start at 146 with 9 bytes each: an active byte, then the words and the
// cycles left. Numbers are little-endian, and MADR is kept as written, top byte included.
TEST_F(DmaController, SnapshotLayout) {
  dma_write(madr_port(6), 0x11223344u);
  dma_write(kDpcr, 0x0FEDCBA9u);
  start(4, 0x4000, 2, kFromRam);
  std::vector<u8> b(209);
  dma_snapshot_write(b.data());
  EXPECT_EQ(b[72], 0x44);
  EXPECT_EQ(b[75], 0x11);
  EXPECT_EQ(b[84], 0xA9);
  EXPECT_EQ(b[146 + 4 * 9], 1) << "channel 4's delayed completion is active";
  EXPECT_EQ(b[146 + 4 * 9 + 1], 2) << "two words";
  EXPECT_EQ(b[146 + 4 * 9 + 5], 96) << "96 cycles left";
}

TEST_F(DmaController, InsaneLengthHalts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A block size of 0 counts as 0x10000 words, so 9 blocks make 0x90000. CHCR shows the busy bit,
  // sync mode 1 and the from-RAM bit.
  EXPECT_DEATH(start(4, 0x1000, 0x00090000u, kFromRam | kSync1),
               "DMA ch4 insane transfer length 0x90000 words \\(MADR=0x00001000 BCR=0x00090000 "
               "CHCR=0x01000201\\)");
}

TEST_F(DmaController, BlockModeNineBlocksIsOnlyInsaneInSyncMode1) {
  // Sync mode 0 ignores the block count in the upper half, so the same BCR is just 0x10000 words.
  start(4, 0x1000, 0x00090000u, kFromRam);
  EXPECT_EQ(FakeEnds::spu_in.size(), 0x10000u);
}

} // namespace
} // namespace dma_test
